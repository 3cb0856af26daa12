/*
 * Answers a request from the file on disk, by joining a download under way, or by queueing a new
 * one. `Admit` makes that choice under `cacheLock`, and both public entry points answer at once
 * unless it says `Downloading`. `DownloadFileHandle` then fetches over many frames and writes the
 * file on a worker. Success and failure alike lead to `FinishDownload`, which drops the entry,
 * unlocks the id and answers all who joined.
 */
#include "content/cache/DownloadStatus.h"
#include "content/cache/ResourceLocks.h"
#include "content/cache/StaticController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jobs/Jobs.h"
#include "engine/net/WebRequest.h"
#include "foundations/constants/EventID.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace velmora {
namespace {

bool IsTrustedAddress(std::string_view url)
{
    return url.starts_with("https://") || IsLoopbackAddress(url);
}

} // namespace

// True from the moment the download is queued until `FinishDownload`, and so also while it waits
// for a place or writes its file.
bool StaticController::IsResourceOnDownload(const std::string& resourceId) const
{
    const std::scoped_lock guard(cacheLock);
    return _currentDownloadFileList.contains(resourceId);
}

void StaticController::DownloadResource(const std::string& resourceId, Action<> onSuccess, Action<> onError,
                                        Action<> onCompleted, Action<float> onProgress)
{
    const Requester<> requester{std::move(onSuccess), std::move(onError), std::move(onCompleted),
                                std::move(onProgress)};
    const auto admission = Admit(resourceId, requester);
    // A requester that `Admit` kept is answered by `FinishDownload`; answering it here as well
    // would call it twice. `Locked` and `Refused` look the same to these callbacks.
    if (admission == Admission::Present) {
        requester.Succeed();
    } else if (admission != Admission::Downloading) {
        requester.Fail();
    }
}

std::future<void> StaticController::DownloadResourceAsync(const std::string& resourceId, Action<float> progress)
{
    // Shared because both callbacks hold the promise, though just one of them settles it. That may
    // happen before this method returns.
    const auto task = std::make_shared<std::promise<void>>();
    auto outcome = task->get_future();
    DownloadForTask(resourceId, std::move(progress), {this, [task] { task->set_value(); }},
                    {this, [task](const std::exception_ptr& error) { task->set_exception(error); }});
    return outcome;
}

void StaticController::DownloadForTask(const std::string& resourceId, Action<float> progress, Action<> onSuccess,
                                       TaskFailure onError)
{
    // Joins the reason and the id: for "map.json", a locked resource gives "Resource is locked:
    // map.json".
    const auto failWith = [onError, resourceId](const char* reason) {
        onError(std::make_exception_ptr(ContentError(reason + resourceId)));
    };
    const Requester<> requester{.onSuccess = std::move(onSuccess),
                                .onError = {this, [failWith] { failWith("Failed to download resource: "); }},
                                .onProgress = std::move(progress)};
    switch (Admit(resourceId, requester)) {
    case Admission::Downloading:
        break;
    case Admission::Present:
        requester.Succeed();
        break;
    case Admission::Locked:
        failWith("Resource is locked: ");
        break;
    case Admission::Refused:
        requester.Fail();
        break;
    }
}

StaticController::Admission StaticController::Admit(const std::string& resourceId, const Requester<>& requester)
{
    if (!Files::IsSafeName(resourceId)) {
        Log::Warning("Refused an unsafe resource id, like {}", Files::SafeName(resourceId));
        return Admission::Refused;
    }
    // Held from the check to the joining, so two threads that ask for the same missing id cannot
    // both queue a download.
    const std::scoped_lock guard(cacheLock);
    // A running download is looked for first, since its id is locked and its file may already
    // exist. A latecomer would otherwise be told `Present` or `Locked` instead of joining.
    if (!_currentDownloadFileList.contains(resourceId)) {
        if (IsResourceExist(resourceId)) {
            MarkUsed(resourceId);
            return Admission::Present;
        }
        // Stays locked until `FinishDownload`, which keeps the collector away from the file
        // meanwhile.
        if (!_lockResourceList->Lock(resourceId)) {
            return Admission::Locked;
        }
        _mainThreadQueue.push_back(DownloadFileHandle(resourceId));
    }
    // Makes the entry for the first requester and finds it for later ones.
    _currentDownloadFileList[resourceId].Join(requester);
    return Admission::Downloading;
}

// Takes the id by value, as the routine goes on long after the caller's string may be gone.
Routine StaticController::DownloadFileHandle(std::string resourceId)
{
    const auto url = GetNetPath(resourceId);
    // Comes before the address check, which an empty address would fail with a misleading error
    // about HTTPS.
    if (StaticServerPath.empty()) {
        Log::Warning("Cannot download {}: the game plays offline, as it has no service host", resourceId);
        FinishDownload(resourceId, false);
        co_return;
    }
    if (!IsTrustedAddress(url)) {
        Log::Error("Cannot download {}: the content server must use HTTPS, or be on this machine", resourceId);
        FinishDownload(resourceId, false);
        co_return;
    }

    const auto request = WebRequest::Send(this, {.url = url, .maxBytes = MaxResourceBytes});
    request.AbortWhenStalled(DownloadIntervalTime, WebRequest::Timing::GameTime);
    while (!request.IsDone()) {
        RequestersOf(resourceId).Progress(request.Progress());
        co_await NextFrame();
    }
    auto& response = request.Response();
    if (!response.Succeeded()) {
        Log::Warning("Cannot download {}: {}", resourceId, response.error);
        FinishDownload(resourceId, false);
        co_return;
    }

    const auto localPath = GetLocalPath(resourceId);
    const auto written = std::make_shared<Files::Result>();
    const auto write = Jobs::Run(
        [written, localPath, bytes = std::move(response.body)] { *written = Files::Write(localPath, bytes); });
    co_await write.Finished();
    if (!*written) {
        Log::Error("{} {} {}", written->error, resourceId, localPath);
    }
    // Both are checked, because a job that throws never sets `written`.
    FinishDownload(resourceId, *written && !write.Failed());
}

// Returns a copy, so callbacks run without the lock and may themselves join. The id must still
// have its entry, or `at` throws.
StaticController::CurrentDownloadFile StaticController::RequestersOf(const std::string& resourceId) const
{
    const std::scoped_lock guard(cacheLock);
    return _currentDownloadFileList.at(resourceId);
}

void StaticController::FinishDownload(const std::string& resourceId, bool succeeded)
{
    // Posted before `cacheLock` is taken, so a listener can call the cache.
    EventDispatcher::PostEvent(EventID::DOWNLOAD_COMPLETE, DownloadStatus{GetLocalPath(resourceId), succeeded});

    std::unique_lock guard(cacheLock);
    // Entry and lock go under one guard. In between, `Admit` would find no download to join and
    // answer `Locked`.
    const auto requesters = std::move(_currentDownloadFileList.extract(resourceId).mapped());
    _lockResourceList->Unlock(resourceId);
    // A callback may ask for another download, which takes `cacheLock` again and would deadlock if
    // it were still held.
    guard.unlock();

    if (succeeded) {
        requesters.Succeed();
    } else {
        requesters.Fail();
    }
}

} // namespace velmora
