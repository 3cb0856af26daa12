/*
 * Computes digests at once or on the sub-thread, where the same synchronous overloads do the work.
 */
#include "foundations/files/MD5Utilities.h"

#include "foundations/threads/SubThreadController.h"
#include "platform/Digest.h"

namespace velmora::MD5Utilities {
namespace {

// Takes over its input, so the caller's copy may go away meanwhile. `packaged_task` cannot be
// copied, so a shared pointer lets the lambda be copied and keeps the task alive until it has run.
// An exception from `CalculateMD5` lands in the future.
template <class Input>
std::future<std::string> OnSubThread(Input input)
{
    const auto task =
        std::make_shared<std::packaged_task<std::string()>>([input = std::move(input)] { return CalculateMD5(input); });
    auto digest = task->get_future();
    SubThreadController::RunOnSubThread([task] { (*task)(); });
    return digest;
}

} // namespace

std::string CalculateMD5(const std::filesystem::path& filePath)
{
    auto digest = Digest::Md5OfFile(filePath);
    if (!digest) {
        throw std::runtime_error("Cannot read " + filePath.string());
    }
    return std::move(*digest);
}

std::string CalculateMD5(std::span<const std::byte> buffer)
{
    return Digest::Md5({reinterpret_cast<const char*>(buffer.data()), buffer.size()});
}

std::future<std::string> CalculateMD5Async(std::filesystem::path path)
{
    return OnSubThread(std::move(path));
}

std::future<std::string> CalculateMD5Async(std::vector<std::byte> buffer)
{
    return OnSubThread(std::move(buffer));
}

} // namespace velmora::MD5Utilities
