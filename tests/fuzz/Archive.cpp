/*
 * Unpacks arbitrary bytes as an archive under small limits and aborts if that leaves something
 * beside the target folder.
 */
#include "foundations/files/ZipUtilities.h"
#include "platform/Device.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    static const auto device = Device::Create(DeviceOptions::ForTests());
    // Holds nothing but the target, so whatever remains once that is removed got out. The archive
    // itself lies outside the box.
    const auto box = device->DataFolder() / "box";
    const auto archive = device->DataFolder() / "input.tgz";
    std::ofstream(archive, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
    std::filesystem::create_directories(box / "target");
    try {
        ZipUtilities::ExtractTgz(archive, box / "target", {.totalBytes = 1 << 16, .entries = 8});
    } catch (const std::runtime_error&) {
        // Refusing is fine; writing beside the target is not.
    }
    std::filesystem::remove_all(box / "target");
    if (!std::filesystem::is_empty(box)) {
        std::abort();
    }
    return 0;
}
