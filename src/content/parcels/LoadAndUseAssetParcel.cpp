/*
 * A click turns the fixed file name into a path, and the routine reads the file itself before a
 * job parses the bytes. The result reaches `package` once the job is over; while a package is
 * held, later clicks end at once.
 */
#include "content/parcels/LoadAndUseAssetParcel.h"

#include "content/parcels/DownloadAssetParcel.h"
#include "engine/assets/Package.h"
#include "engine/assets/PackageFile.h"
#include "engine/jobs/Jobs.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace velmora {

void LoadAndUseAssetParcel::HandOnClick(const std::string& name)
{
    StartRoutine(LoadFromMemoryAsync(DownloadAssetParcel::PathOf(FileName), name));
}

Routine LoadAndUseAssetParcel::LoadFromMemoryAsync(std::filesystem::path path, std::string /*name*/)
{
    if (package) {
        co_return;
    }
    auto bytes = Files::Read(path);
    if (!bytes) {
        throw std::runtime_error("There is no package at " + path.string());
    }
    // Shared by the job and the routine, so it lives as long as either needs it; it stays null
    // when the bytes are no package.
    const auto opened = std::make_shared<std::shared_ptr<const Package>>();
    const auto job = Jobs::Run([opened, bytes = std::move(*bytes)] {
        try {
            *opened = Package::Open(bytes);
        } catch (const PackageError& error) {
            Log::Warning("Not a package: {}", error.what());
        }
    });
    co_await job.Finished();
    package = *opened;
}

} // namespace velmora
