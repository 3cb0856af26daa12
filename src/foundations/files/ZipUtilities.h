#pragma once

#include <cstdint>
#include <filesystem>

struct archive;

/// Gzip-compressed tar archives. Every failure is thrown as `std::runtime_error`. Any thread may call these.
namespace velmora::ZipUtilities {

/// What one archive may unpack to, so that a small download cannot fill the disk.
struct Limits {
    std::uint64_t fileBytes = std::uint64_t{128} << 20;
    std::uint64_t totalBytes = std::uint64_t{512} << 20;
    int entries = 10'000;
};

/// Unpacks plain files and folders below `destFolder`, replacing files of the same name. It stops at any other kind of
/// entry and at a path that leads outside; the files before that stay, and each of them is whole.
void ExtractTgz(const std::filesystem::path& gzArchiveName, const std::filesystem::path& destFolder,
                Limits limits = {});

/// Entries are named from `sourceDirectory` down.
void CreateTarGZ_FromDirectory(const std::filesystem::path& tgzFilename, const std::filesystem::path& sourceDirectory);

/// An archive that is open for writing, and the folder from which its entries are named.
struct TarArchive {
    archive* writer = nullptr;
    std::filesystem::path rootPath;
};

void AddDirectoryFilesToTar(const TarArchive& tarArchive, const std::filesystem::path& sourceDirectory, bool recurse);

} // namespace velmora::ZipUtilities
