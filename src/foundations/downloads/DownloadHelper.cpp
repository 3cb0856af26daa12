#include "foundations/downloads/DownloadHelper.h"

#include "engine/net/WebRequest.h"

namespace velmora {

Routine DownloadHelper::DownloadToCache(std::string url, Action<const std::string&> onComplete, Action<> onFail,
                                        int timeout)
{
    // The request ends with this routine.
    const Owner requestOwner;
    const auto request = WebRequest::Send(requestOwner, {.url = std::move(url), .timeout = double(timeout)});
    // Real time, so that a paused game does not keep a dead download alive.
    request.AbortWhenStalled(StallSeconds, WebRequest::Timing::RealTime);
    co_await request.Finished();
    if (const auto& response = request.Response(); response.result == WebResult::Success) {
        onComplete(response.body);
    } else {
        onFail();
    }
}

} // namespace velmora
