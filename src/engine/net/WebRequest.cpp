/*
 * Runs web requests and brings each outcome back to the main thread. The state that all handles on
 * a request share sits in a running list until it completes, which keeps it alive after the
 * handles are dropped. Once a frame, each listed request is aborted if its owner has gone or its
 * download has stalled. The transfer's end is posted to the main thread, where the state leaves
 * the list, receives the response and runs its callback.
 */
#include "engine/net/WebRequest.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/jobs/Jobs.h"
#include "platform/Device.h"

#include <mutex>

namespace velmora {

struct WebRequest::State {
    struct StallWatch {
        double interval = 0;
        double (*now)() = nullptr;
        double nextLook = 0;
        std::uint64_t lastBytes = 0;
    };

    /// Those that have not completed.
    static std::vector<std::shared_ptr<State>>& Running()
    {
        static std::vector<std::shared_ptr<State>> running;
        return running;
    }

    static void HookIntoTheFrame()
    {
        Engine::On().update.Add([] {
            for (const auto& state : Running()) {
                state->Watch();
            }
        });
        Engine::On().shutDown.Add([] {
            // The list is emptied before the aborts, so a completion that follows finds nothing to
            // erase and runs no callback.
            for (const auto& state : std::exchange(Running(), {})) {
                state->transfer->Abort();
            }
        });
    }

    void Watch()
    {
        if (!owner) {
            transfer->Abort();
        } else if (stallWatch && stallWatch->now() >= stallWatch->nextLook) {
            // Counted from now, so a long frame is not followed by several looks in a row. With an
            // interval of 10 set at time 5, the first look comes at 15 and aborts if the count is
            // still 0.
            stallWatch->nextLook = stallWatch->now() + stallWatch->interval;
            const auto bytes = transfer->DownloadedBytes();
            if (std::exchange(stallWatch->lastBytes, bytes) == bytes) {
                transfer->Abort();
            }
        }
    }

    static void Complete(const std::shared_ptr<State>& state)
    {
        // Nothing is erased for a null state, or for one already completed or dropped at shutdown,
        // so the callback runs at most once.
        if (std::erase(Running(), state) > 0) {
            state->response = std::move(state->transfer->Response());
            // Taken out first, so that what the callback holds, perhaps a handle on this very
            // request, is let go after the call.
            std::exchange(state->onDone, nullptr)(state->response);
        }
    }

    OwnerRef owner;
    Action<HttpResponse&> onDone;
    std::shared_ptr<WebTransfer> transfer;
    HttpResponse response;
    std::optional<StallWatch> stallWatch;
};

WebRequest WebRequest::Send(HttpRequest request, Action<HttpResponse&> onDone)
{
    // Read before the move, since the order in which a call's arguments are evaluated is not
    // fixed.
    OwnerRef owner = onDone.GetOwner();
    return Start(std::move(owner), std::move(request), std::move(onDone));
}

WebRequest WebRequest::Send(OwnerRef owner, HttpRequest request)
{
    return Start(std::move(owner), std::move(request), nullptr);
}

WebRequest WebRequest::Start(OwnerRef owner, HttpRequest request, Action<HttpResponse&> onDone)
{
    static std::once_flag hooked;
    std::call_once(hooked, State::HookIntoTheFrame);

    WebRequest started;
    started.state = std::make_shared<State>(State{.owner = std::move(owner), .onDone = std::move(onDone)});
    // Weak, so that the state and what its callback holds are never freed on the web thread.
    const Action<> complete{Owner::WholeRun(), [weak = std::weak_ptr(started.state)] { State::Complete(weak.lock()); }};
    started.state->transfer =
        Device::Current().GetWeb().Send(std::move(request), [complete] { Jobs::OnMainThread(complete); });
    State::Running().push_back(started.state);
    return started;
}

const WebRequest& WebRequest::AbortWhenStalled(double interval, Timing timing) const
{
    if (state) {
        const auto now = timing == Timing::GameTime ? Time::Now : Time::RealNow;
        state->stallWatch = {.interval = interval, .now = now, .nextLook = now() + interval};
    }
    return *this;
}

void WebRequest::Abort() const
{
    if (state) {
        state->transfer->Abort();
    }
}

bool WebRequest::IsDone() const
{
    return Response().result != WebResult::InProgress;
}

float WebRequest::Progress() const
{
    return state ? state->transfer->Progress() : 0;
}

std::uint64_t WebRequest::DownloadedBytes() const
{
    return state ? state->transfer->DownloadedBytes() : 0;
}

HttpResponse& WebRequest::Response() const
{
    static HttpResponse neverSent{.result = WebResult::Aborted, .error = "No request was sent"};
    return state ? state->response : neverSent;
}

Wait WebRequest::Finished() const
{
    // The copied handle keeps the state alive for as long as the wait holds it.
    return WaitUntil([request = *this] { return request.IsDone(); });
}

} // namespace velmora
