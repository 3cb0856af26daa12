#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Routine.h"
#include "platform/Web.h"

namespace velmora {

/// A web request that is aborted when its owner goes, and completes on the main thread, early in a later frame. Copies
/// are handles on the same request; dropping them does not end it. Main thread only.
class WebRequest {
public:
    /// An empty one, which is done and has failed.
    WebRequest() = default;

    /// Belongs to the owner of `onDone`, which may move the body out.
    static WebRequest Send(HttpRequest request, Action<HttpResponse&> onDone);
    /// For a routine to poll, or to wait for.
    static WebRequest Send(OwnerRef owner, HttpRequest request);
    static WebRequest Get(OwnerRef owner, std::string url) { return Send(std::move(owner), {.url = std::move(url)}); }

    enum class Timing { GameTime, RealTime };
    /// Every `interval` seconds, aborts it unless bytes have come since the last look.
    const WebRequest& AbortWhenStalled(double interval, Timing timing) const;
    /// It still completes, as `Aborted`.
    void Abort() const;

    bool IsDone() const;
    float Progress() const;
    std::uint64_t DownloadedBytes() const;
    /// Its result is `InProgress` until it is done.
    HttpResponse& Response() const;
    /// `co_await request.Finished();`
    Wait Finished() const;

private:
    struct State;

    static WebRequest Start(OwnerRef owner, HttpRequest request, Action<HttpResponse&> onDone);

    std::shared_ptr<State> state;
};

} // namespace velmora
