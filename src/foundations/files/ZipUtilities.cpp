/*
 * Unpacks and packs gzip-compressed tar archives with libarchive. Extraction checks the place,
 * count, kind and size of an entry before writing it, while packing builds the whole archive in
 * memory and writes it to disk last. Failures become `std::runtime_error` through the `Check`
 * overloads and `Refuse`; entries extracted before a failure stay on disk.
 */
#include "foundations/files/ZipUtilities.h"

#include "platform/Files.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>

namespace velmora::ZipUtilities {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = std::size_t{64} << 10;

void Check(archive* handle, bool worked)
{
    if (!worked) {
        // Libarchive may have no message, and a null pointer must not reach `fmt::format`.
        const char* reason = archive_error_string(handle);
        throw std::runtime_error(fmt::format("Archive error: {}", reason ? reason : "it is damaged"));
    }
}

void Check(const Files::Result& result)
{
    if (!result) {
        throw std::runtime_error(result.error);
    }
}

[[noreturn]] void Refuse(const fs::path& name, std::string_view why)
{
    throw std::runtime_error(fmt::format("The archive entry \"{}\" {}", name.string(), why));
}

// Builds the target one step at a time, so that each folder on the way is examined, not just the
// end. For `a/b.txt` it checks `a`, then `a/b.txt`. A name with a root is refused first, because
// `/=` would let it replace `destFolder`. Any `..` is refused, even in `a/../b`, which would stay
// inside.
fs::path PlaceOf(const fs::path& name, const fs::path& destFolder)
{
    if (name.empty() || name.has_root_path()) {
        Refuse(name, "leads outside the folder");
    }
    fs::path place = destFolder;
    for (const auto& step : name) {
        place /= step;
        // A link that is already in the folder could lead anywhere.
        if (step == ".." || fs::is_symlink(place)) {
            Refuse(name, "leads outside the folder");
        }
    }
    return place;
}

// Counts the bytes really unpacked, not the size the header states, and checks before appending.
// With a `room` of 100000, a first full block of 65536 fits, but a second would make 131072 and is
// refused. Filling `room` exactly is allowed.
std::string ReadEntry(archive* reader, const fs::path& name, std::uint64_t room)
{
    std::string bytes;
    std::array<char, BlockSize> block;
    while (const auto count = archive_read_data(reader, block.data(), block.size())) {
        // A negative count is an error and must be caught before it enters the unsigned sum below.
        Check(reader, count > 0);
        if (bytes.size() + count > room) {
            Refuse(name, "is too large");
        }
        bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteEntry(const TarArchive& tar, const fs::path& path, bool isFolder)
{
    const auto bytes = isFolder ? std::string() : Files::Read(path);
    if (!bytes) {
        throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    }
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
    // Names are relative to `rootPath`, so the root folder itself is stored as `.`.
    archive_entry_set_pathname(entry.get(), fs::relative(path, tar.rootPath).c_str());
    archive_entry_set_filetype(entry.get(), isFolder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry.get(), isFolder ? 0755 : 0644);
    // A tar header precedes its data and states the length, so the size has to be set before the
    // header is written.
    archive_entry_set_size(entry.get(), std::ssize(*bytes));
    // Libarchive's codes fall as they get worse, so this accepts a warning and rejects real
    // failures.
    Check(tar.writer, archive_write_header(tar.writer, entry.get()) >= ARCHIVE_WARN);
    Check(tar.writer, archive_write_data(tar.writer, bytes->data(), bytes->size()) == std::ssize(*bytes));
}

// Libarchive's write callback, where `packed` is the string given to `archive_write_open`.
// Returning the full count reports that everything was taken.
la_ssize_t Append(archive*, void* packed, const void* bytes, std::size_t count)
{
    static_cast<std::string*>(packed)->append(static_cast<const char*>(bytes), count);
    return static_cast<la_ssize_t>(count);
}

} // namespace

void ExtractTgz(const fs::path& gzArchiveName, const fs::path& destFolder, Limits limits)
{
    const std::unique_ptr<archive, decltype(&archive_read_free)> owner(archive_read_new(), archive_read_free);
    archive* reader = owner.get();
    archive_read_support_filter_gzip(reader);
    archive_read_support_format_tar(reader);
    Check(reader, archive_read_open_filename(reader, gzArchiveName.c_str(), BlockSize) == ARCHIVE_OK);

    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader, &entry)) != ARCHIVE_EOF;) {
        Check(reader, (status == ARCHIVE_OK || status == ARCHIVE_WARN) && archive_entry_pathname(entry));
        // Copied, since the entry belongs to the reader, which reuses it for the next header.
        const fs::path name = archive_entry_pathname(entry);
        const fs::path place = PlaceOf(name, destFolder);
        const auto type = archive_entry_filetype(entry);
        // With a limit of 3 the counter goes 2, 1, 0 and then -1, so the fourth entry is refused.
        // `limits` is a copy, and the caller's stays unchanged.
        if (--limits.entries < 0) {
            Refuse(name, "is one too many");
        }
        if (archive_entry_hardlink(entry) || (type != AE_IFDIR && type != AE_IFREG)) {
            Refuse(name, "is neither a plain file nor a folder");
        }
        // Taking the smaller limit also keeps the subtraction below from wrapping: with 10 bytes
        // per file and 4 left in total, at most 4 are read.
        const auto bytes = ReadEntry(reader, name, std::min(limits.fileBytes, limits.totalBytes));
        limits.totalBytes -= bytes.size();
        Check(type == AE_IFDIR ? Files::CreateFolder(place) : Files::Write(place, bytes));
    }
}

void CreateTarGZ_FromDirectory(const fs::path& tgzFilename, const fs::path& sourceDirectory)
{
    // Declared before `owner` so that it is destroyed after it: freeing an open writer may still
    // flush through `Append` into this string.
    std::string packed;
    const std::unique_ptr<archive, decltype(&archive_write_free)> owner(archive_write_new(), archive_write_free);
    archive* writer = owner.get();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    // Turns off the padding of the last block, which would otherwise follow the gzip data.
    archive_write_set_bytes_in_last_block(writer, 1);
    Check(writer, archive_write_open(writer, &packed, nullptr, Append, nullptr) == ARCHIVE_OK);
    // Removed before the folder is listed, so that an old archive lying inside `sourceDirectory`
    // is not packed into the new one.
    Check(Files::Remove(tgzFilename));
    AddDirectoryFilesToTar({writer, sourceDirectory}, sourceDirectory, true);
    // Closing flushes the remaining compressed bytes into `packed`, so it must come before the
    // file is written.
    Check(writer, archive_write_close(writer) == ARCHIVE_OK);
    Check(Files::Write(tgzFilename, packed));
}

void AddDirectoryFilesToTar(const TarArchive& tarArchive, const fs::path& sourceDirectory, bool recurse)
{
    // The folder's own entry comes before its contents, and so an empty folder is kept too.
    WriteEntry(tarArchive, sourceDirectory, true);
    for (const auto& file : Files::List(sourceDirectory)) {
        WriteEntry(tarArchive, file, false);
    }
    for (const auto& child : fs::directory_iterator(sourceDirectory)) {
        // Linked folders are not entered, so a link back to a parent cannot make the recursion
        // endless.
        if (recurse && child.is_directory() && !child.is_symlink()) {
            AddDirectoryFilesToTar(tarArchive, child.path(), true);
        }
    }
}

} // namespace velmora::ZipUtilities
