#pragma once

#include "content/cache/IStaticGarbage.h"
#include "content/cache/Requesters.h"
#include "engine/assets/Json.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <any>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace velmora {

class Package;
class ResourceLocks;

/// Why a task of the cache failed.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The content cache: one file for each resource id, fetched from the content server when it is missing.
///
/// A request is answered with `onCompleted`, then `onSuccess` or `onError`. An id that is not a safe file name fails
/// every request. The loaders are for the main thread; any thread may call the rest, and a download that needs no
/// waiting answers on the thread that asked.
class StaticController : public Component {
public:
    /// A download that receives nothing for this many seconds of game time is given up.
    static constexpr float DownloadIntervalTime = 3;
    static constexpr int MostRunningJobs = 10;
    static constexpr std::uint64_t MaxResourceBytes = std::uint64_t{32} << 20;

    /// Makes the cache, once, before the first scene. Downloads fail unless `serverAddress` is HTTPS or on loopback.
    static void InitInstant(std::string serverAddress);
    static Ref<StaticController> Instance() { return instance; }
    /// Removes every cached file and every pin, as they came from another content server. Before `InitInstant`.
    static void ForgetEverything();

    /// What a view shows until its picture has arrived.
    static Sprite DefaultSprite() { return instance->defaultSprite; }
    /// The cache's folder for an empty id, and empty for an unsafe one.
    static std::string GetLocalPath(const std::string& fileId);
    /// Empty for an unsafe id, or when there is no server.
    static std::string GetNetPath(const std::string& fileId);

    /// Pins an id, so that it is never evicted, in this run or a later one.
    void AddDefaultResources(const std::string& resourceId);
    void RemoveDefaultResources(const std::string& resourceId);
    bool IsDefaultResource(const std::string& resourceId) const;

    bool IsResourceExist(const std::string& fileId) const;
    bool IsResourceOnDownload(const std::string& resourceId) const;
    bool IsResourceLock(const std::string& fileId) const;
    /// Holds until a forced deletion of the id ends.
    void LockResource(const std::string& resourceId);
    /// Deletes on a worker, and locks the id meanwhile. A locked id is left alone unless `isForceLock`.
    void DeleteResource(const std::string& resourceId, bool isForceLock);

    /// Requests for the same id share one download.
    void DownloadResource(const std::string& resourceId, Action<> onSuccess = {}, Action<> onError = {},
                          Action<> onCompleted = {}, Action<float> onProgress = {});
    /// Fails with `ContentError`. The main thread does the work, so it may poll the task but never wait for it.
    std::future<void> DownloadResourceAsync(const std::string& resourceId, Action<float> progress = {});

    /// Decoded once, on a worker, and kept for the run. A file that is no picture is deleted.
    void LoadSprite(const std::string& resourceId, Action<const Sprite&> onSuccess, Action<> onError = {},
                    Action<> onCompleted = {}, Action<float> onProgress = {});

    /// Reads the file anew with `static T T::FromJson(const Json&)`, which throws to refuse a document.
    template <class T>
    void LoadJson(const std::string& resourceId, Action<const T&> onSuccess, Action<> onError = {},
                  Action<> onCompleted = {}, Action<float> onProgress = {})
    {
        LoadDocument(
            resourceId, ReadDocument<T>,
            {Unwrapping(std::move(onSuccess)), std::move(onError), std::move(onCompleted), std::move(onProgress)});
    }

    /// The same as a task, read on a worker.
    template <class T>
    std::future<T> LoadJsonAsync(const std::string& resourceId, Action<float> progress = {})
    {
        const auto task = std::make_shared<std::promise<T>>();
        LoadDocumentAsync(
            resourceId, ReadDocument<T>, std::move(progress),
            {this, [task](const std::any& document) { task->set_value(std::any_cast<const T&>(document)); }},
            {this, [task](const std::exception_ptr& error) { task->set_exception(error); }});
        return task->get_future();
    }

    /// Opens the package on a worker, then calls `static std::shared_ptr<TResult> TResult::FromPackage(PackagePtr)` on
    /// the main thread. That gives null for a package of another kind, and throws `PackageError` for a damaged one,
    /// which is deleted. The result is kept for the run; asking for it as another type succeeds with null.
    template <class TResult>
    void LoadAssetParcel(const std::string& resourceId, Action<std::shared_ptr<TResult>> onSuccess,
                         Action<> onError = {}, Action<> onCompleted = {}, Action<float> onProgress = {})
    {
        const auto read = [](const std::shared_ptr<const Package>& package) {
            std::shared_ptr<TResult> result = TResult::FromPackage(package);
            return result ? std::any(std::move(result)) : std::any();
        };
        const auto deliver = [onSuccess](const std::any& loaded) {
            const auto* result = std::any_cast<std::shared_ptr<TResult>>(&loaded);
            onSuccess(result ? *result : nullptr);
        };
        LoadParcel(resourceId, read,
                   {{this, deliver}, std::move(onError), std::move(onCompleted), std::move(onProgress)});
    }

protected:
    void OnDestroy() override;

private:
    using CurrentDownloadFile = Requesters<>;
    using CurrentAssetParcelLoad = Requesters<const std::any&>;
    using AnyRequester = Requester<const std::any&>;
    using DocumentReader = std::any (*)(const Json&);
    using ParcelReader = std::any (*)(const std::shared_ptr<const Package>&);
    using TaskFailure = Action<const std::exception_ptr&>;

    struct CacheAssetParcel {
        std::shared_ptr<const Package> AssetParcel;
        std::any CacheObject;

        void UnloadAsset() { *this = {}; }
    };

    enum class Admission { Downloading, Present, Locked, Refused };

    template <class T>
    static std::any ReadDocument(const Json& json)
    {
        return T::FromJson(json);
    }

    template <class T>
    Action<const std::any&> Unwrapping(Action<const T&> action)
    {
        return {this, [action](const std::any& value) { action(std::any_cast<const T&>(value)); }};
    }

    void Init();
    void ReadPins();
    void WritePins() const;
    static void MarkUsed(const std::string& resourceId);

    Routine MainThreadHandle();
    Routine Runner(Routine job);
    std::optional<Routine> TakeJob();

    /// Keeps `requester` only when the answer is `Downloading`.
    Admission Admit(const std::string& resourceId, const Requester<>& requester);
    void DownloadForTask(const std::string& resourceId, Action<float> progress, Action<> onSuccess,
                         TaskFailure onError);
    Routine DownloadFileHandle(std::string resourceId);
    CurrentDownloadFile RequestersOf(const std::string& resourceId) const;
    void FinishDownload(const std::string& resourceId, bool succeeded);

    /// Runs `load` once the file is there. Getting it is the first half of the requester's progress.
    template <class Result>
    void WhenCached(const std::string& resourceId, const Requester<Result>& requester, std::function<void()> load);
    void DecodeSprite(const std::string& resourceId, const Requester<const Sprite&>& requester);
    void FinishSprite(const std::string& resourceId, const Sprite& sprite);
    void LoadDocument(const std::string& resourceId, DocumentReader read, const AnyRequester& requester);
    void LoadDocumentAsync(const std::string& resourceId, DocumentReader read, Action<float> progress,
                           Action<const std::any&> onSuccess, TaskFailure onError);
    void LoadParcel(const std::string& resourceId, ParcelReader read, const AnyRequester& requester);
    void LoadCachedParcel(const std::string& resourceId, ParcelReader read, const AnyRequester& requester);
    Routine LoadAssetParcelHandle(std::string resourceId, ParcelReader read);
    void FinishParcel(const std::string& resourceId, const CacheAssetParcel& parcel);

    static inline Ref<StaticController> instance;
    /// Both end in a separator.
    static inline std::string StaticServerPath;
    static inline std::string StaticHomePath;

    /// Guards the three members below it. No callback runs while it is held.
    mutable std::mutex cacheLock;
    std::deque<Routine> _mainThreadQueue;
    std::map<std::string, CurrentDownloadFile> _currentDownloadFileList;
    std::set<std::string> _defaultResourceList;

    /// Shared with the workers that delete files.
    std::shared_ptr<ResourceLocks> _lockResourceList;

    int coCurrent = 0;
    Sprite defaultSprite;
    std::map<std::string, Requesters<const Sprite&>> _currentSpriteLoadList;
    std::map<std::string, Sprite> _spriteCacheList;
    std::map<std::string, CurrentAssetParcelLoad> _currentAssetParcelLoadList;
    std::map<std::string, CacheAssetParcel> _assetParcelCacheList;

    /// Last, so that its thread ends before anything that it uses.
    std::unique_ptr<IStaticGarbage> _basicGarbageCollector;
};

} // namespace velmora
