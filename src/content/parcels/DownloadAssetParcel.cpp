/*
 * Downloads one package on a click and keeps it as a file in the data folder. OnClick checks the
 * name and looks for the file, downloadAsset waits for the web answer, and save writes the body
 * and logs the outcome. A failed request is logged and writes nothing.
 */
#include "content/parcels/DownloadAssetParcel.h"

#include "engine/net/WebRequest.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>

namespace velmora {
namespace {

/// As the log has always shown paths.
std::string WithBackslashes(const std::filesystem::path& path)
{
    std::string text = path.string();
    std::ranges::replace(text, '/', '\\');
    return text;
}

} // namespace

std::filesystem::path DownloadAssetParcel::PathOf(std::string_view name)
{
    // The suffix goes on before the check so that the whole file name is judged; an empty path
    // means it was refused.
    const std::string file = std::string(name) + ".File";
    return Files::IsSafeName(file) ? Device::Current().DataFolder() / file : std::filesystem::path();
}

void DownloadAssetParcel::OnClick()
{
    const auto path = PathOf(fileName);
    if (path.empty()) {
        Log::Error("Cannot keep a package under the name \"{}\"", fileName);
        return;
    }
    // A file that can be read counts as already downloaded and is not fetched again.
    if (!Files::Read(path)) {
        StartRoutine(downloadAsset(url));
    }
}

Routine DownloadAssetParcel::downloadAsset(std::string address)
{
    const auto request = WebRequest::Get(this, std::move(address));
    // The routine is suspended here, so the address is taken by value: it has to outlast the click
    // that started it.
    co_await request.Finished();
    const auto& response = request.Response();
    // An error status is a failure too: its body is the server's complaint, not the package.
    if (response.result != WebResult::Success) {
        Log::Info("Error while Downloading Data: {}", response.error);
        co_return;
    }
    Log::Info("Success");
    const auto path = PathOf(fileName);
    Log::Error("{}", path.string());
    save(response.body, path);
}

void DownloadAssetParcel::save(std::string_view data, const std::filesystem::path& path)
{
    if (const auto written = Files::Write(path, data)) {
        Log::Info("Saved Data to: {}", WithBackslashes(path));
    } else {
        Log::Warning("Failed To Save Data to: {}", WithBackslashes(path));
        Log::Warning("Error: {}", written.error);
    }
}

} // namespace velmora
