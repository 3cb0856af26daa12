/*
 * Reads, replaces, lists and removes files, and hands failures back as values rather than
 * exceptions. `Write` never changes a file in place: the bytes go to a file with
 * `UnfinishedPrefix` in the same folder, are synced, and are then renamed over the target, so a
 * reader sees the old content or the new. `List` leaves such files out, and
 * `RemoveUnfinishedWrites` deletes those that an interrupted write left behind. File times come
 * from the device's clock when there is a device. The list of unreadable things is the process's
 * own and is guarded by a mutex.
 */
#include "platform/Files.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/linux/Descriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace velmora::Files {
namespace {

namespace fs = std::filesystem;

// The leading dot keeps these names apart from those that `SafeName` gives, which never start with
// one.
constexpr std::string_view UnfinishedPrefix = ".writing-";
constexpr std::size_t LongestName = 200;

Result Outcome(std::string_view what, const Path& path, std::error_code error)
{
    return {error ? fmt::format("Cannot {} {}: {}", what, path.string(), error.message()) : std::string()};
}

// Reads errno, so it has to come before any call that may overwrite it.
Result LastFailure(std::string_view what, const Path& path)
{
    return Outcome(what, path, {errno, std::generic_category()});
}

/// For the times of last access and last change.
std::array<timespec, 2> Stamps()
{
    timespec now{.tv_nsec = UTIME_NOW};
    if (Device::Exists()) {
        // A tick is 100 nanoseconds, so 12,345,678 ticks become 1 second and 234,567,800
        // nanoseconds.
        const auto ticks = (Device::Current().GetClock().UtcNow() - DateTime::FromUnixSeconds(0)).ticks;
        // A date before 1970 would leave a negative remainder, which is no valid nanosecond count.
        const auto sinceEpoch = std::max<std::int64_t>(ticks, 0);
        now = {sinceEpoch / TimeSpan::TicksPerSecond, sinceEpoch % TimeSpan::TicksPerSecond * 100};
    }
    return {now, now};
}

bool WriteAndSync(const Path& path, std::string_view bytes)
{
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    // One write may take only part of the bytes, and the rest goes round again. Empty input still
    // leaves an empty file.
    while (file && !bytes.empty()) {
        const auto written = TEMP_FAILURE_RETRY(write(*file, bytes.data(), bytes.size()));
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    if (file) {
        // Comes after the last write, which would set the time of change anew, and before the
        // sync, which stores the times too.
        futimens(*file, Stamps().data());
    }
    return file && fsync(*file) == 0;
}

/// Makes a rename last through a power cut. Some file systems cannot, and the file is whole either way.
void SyncFolder(const Path& folder)
{
    if (const Descriptor opened{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
        fsync(*opened);
    }
}

// Gives either the finished files or the unfinished ones, sorted because a folder is read in no
// particular order. Subfolders are left out, and a folder that cannot be read gives an empty list.
std::vector<Path> FilesIn(const Path& folder, bool unfinished)
{
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path()) && entry->path().filename().native().starts_with(UnfinishedPrefix) == unfinished) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool IsSafeCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

} // namespace

// Nothing comes back for a file that cannot be read or is larger than `maxSize`; an empty file
// gives an empty string.
std::optional<std::string> Read(const Path& path, std::uintmax_t maxSize)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status{};
    if (!file || fstat(*file, &status) != 0 || static_cast<std::uintmax_t>(status.st_size) > maxSize) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(status.st_size);
    std::array<char, 65536> block;
    while (const auto count = TEMP_FAILURE_RETRY(read(*file, block.data(), block.size()))) {
        // The size is checked again here, as the file may have grown since `fstat` or have
        // reported less than it holds.
        if (count < 0 || bytes.size() + count > maxSize) {
            return std::nullopt;
        }
        bytes.append(block.data(), count);
    }
    return bytes;
}

Result Write(const Path& path, std::string_view bytes)
{
    static std::atomic<unsigned> writes = 0;
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (auto made = CreateFolder(folder); !made) {
        return made;
    }
    // The process number and the counter keep writers in other processes and threads from sharing
    // a file, as in ".writing-4321-1". It lies in the target's folder because a rename cannot
    // cross file systems.
    const Path beside = folder / fmt::format("{}{}-{}", UnfinishedPrefix, getpid(), ++writes);
    if (!WriteAndSync(beside, bytes) || rename(beside.c_str(), path.c_str()) != 0) {
        // Taken before `unlink`, which may change errno.
        auto failure = LastFailure("write", path);
        unlink(beside.c_str());
        return failure;
    }
    SyncFolder(folder);
    return {};
}

Result Remove(const Path& path)
{
    // A file that is already gone counts as removed.
    return unlink(path.c_str()) == 0 || errno == ENOENT ? Result() : LastFailure("remove", path);
}

Result CreateFolder(const Path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return Outcome("create", path, error);
}

std::optional<Path> SetAside(const Path& path)
{
    std::error_code error;
    Path aside = path.native() + ".damaged";
    // Earlier damaged copies are kept: "a.db" goes to "a.db.damaged", then to "a.db.damaged-2".
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.native(), number);
    }
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

namespace {

struct UnreadableList {
    std::mutex mutex;
    std::vector<std::string> noted;
};

// Made at the first call, so it is ready however early something is noted.
UnreadableList& Noted()
{
    static UnreadableList list;
    return list;
}

} // namespace

void NoteUnreadable(std::string what)
{
    auto& list = Noted();
    std::scoped_lock lock(list.mutex);
    list.noted.push_back(std::move(what));
}

std::vector<std::string> Unreadable()
{
    auto& list = Noted();
    std::scoped_lock lock(list.mutex);
    // A copy, made while the lock is still held.
    return list.noted;
}

// Follows links, and is false for a folder or for a path that cannot be looked at.
bool Exists(const Path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsInTheWay(const Path& path)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// Looks at a link itself, unlike `Exists`, so even a link to a regular file is turned down. A null
// result means there is no objection.
const char* NotAPlainFile(const Path& path)
{
    std::error_code error;
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::none: // It could not be looked at, and opening it will say why.
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return nullptr;
    case fs::file_type::directory:
        return "it is a folder";
    case fs::file_type::symlink:
        return "it is a link";
    default:
        return "it is not a plain file";
    }
}

std::vector<Path> List(const Path& folder)
{
    return FilesIn(folder, false);
}

// Goes by the prefix alone, so a write still under way in the folder would lose its file and fail
// at the rename.
void RemoveUnfinishedWrites(const Path& folder)
{
    for (const auto& file : FilesIn(folder, true)) {
        unlink(file.c_str());
    }
}

Result Touch(const Path& path)
{
    return utimensat(AT_FDCWD, path.c_str(), Stamps().data(), 0) == 0 ? Result() : LastFailure("touch", path);
}

// Uses the time of last change, which `Write` and `Touch` both set; reading a file does not move
// it.
std::optional<DateTime> LastUsedUtc(const Path& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return DateTime::FromUnixSeconds(static_cast<double>(status.st_mtim.tv_sec)) +
           TimeSpan{status.st_mtim.tv_nsec / 100};
}

bool IsSafeName(std::string_view name)
{
    // Whatever `SafeName` would alter is unsafe: an empty name, a leading dot, a foreign character
    // or more than 200 bytes.
    return SafeName(name) == name;
}

// Works on bytes, so a letter of two bytes becomes two underscores. Different names can end up the
// same, such as "a b" and "a_b".
std::string SafeName(std::string_view name)
{
    std::string safe(name.substr(0, LongestName));
    std::ranges::replace_if(safe, [](char c) { return !IsSafeCharacter(c); }, '_');
    if (safe.empty() || safe.front() == '.') {
        // Also fills an empty name. "../a b" is ".._a_b" by now and leaves as "_._a_b".
        safe.replace(0, 1, "_");
    }
    return safe;
}

} // namespace velmora::Files
