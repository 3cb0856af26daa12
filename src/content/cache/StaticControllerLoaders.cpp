/*
 * Loads sprites, JSON documents and parcels by resource id, once their files are on disk. The
 * callback loaders pass through WhenCached, which downloads an absent file and then runs the
 * reading step; LoadDocumentAsync goes through DownloadForTask instead. Sprites and parcels that
 * loaded stay in memory, and requests that reach the decoding step while a load is running join
 * it, so one load answers them together. Documents are read anew for each request. Workers do the
 * decoding of sprites and the opening of packages, and the Finish methods then record the result
 * and answer the requesters.
 */
#include "content/cache/ResourceLocks.h"
#include "content/cache/StaticController.h"
#include "engine/assets/Package.h"
#include "engine/jobs/Jobs.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace velmora {
namespace {

/// How much of a loader's progress is the download.
constexpr float DownloadShare = 0.5f;
/// How much of a package's load is the opening of its file.
constexpr float OpeningShare = 0.8f;

std::string ReadBytes(const std::string& path)
{
    auto bytes = Files::Read(path, StaticController::MaxResourceBytes);
    if (!bytes) {
        throw ContentError("Cannot read " + path);
    }
    // A plain return would copy the file's bytes out of the optional; the explicit move avoids
    // that.
    return std::move(*bytes);
}

Json ReadJsonFile(const std::string& path)
{
    std::string error;
    auto json = Json::Parse(ReadBytes(path), &error);
    if (!json) {
        throw ContentError(fmt::format("{} is not JSON: {}", path, error));
    }
    return std::move(*json);
}

/// Done before anyone hears of the failure, so that even a retry from the error callback fetches the file again.
void Discard(const std::string& path, std::string_view reason)
{
    Log::Warning("Discarding {}: {}", path, reason);
    std::ignore = Files::Remove(path);
}

// Returns an empty sprite for a file that does not decode, which FinishSprite takes as failure. A
// file that cannot be read does not throw here as it does in ReadBytes; the decoder gets empty
// input instead.
Sprite ReadSpriteOrDiscard(const std::string& path)
{
    auto bitmap = DecodeImage(Files::Read(path, StaticController::MaxResourceBytes).value_or(""));
    if (!bitmap) {
        Discard(path, "it is not a picture");
        return {};
    }
    return Sprite::FromTexture(Texture::FromBitmap(std::move(*bitmap)));
}

PackagePtr OpenPackageOrDiscard(const std::string& path)
{
    try {
        return Package::Open(ReadBytes(path));
    } catch (const std::runtime_error& error) {
        Discard(path, error.what());
        return nullptr;
    }
}

} // namespace

// Runs `load` within this call when the file exists, otherwise after the download. The download
// fills the first half of the progress: a fraction of 0.6 is reported as 0.3, and `load` starts at
// 0.5 on either path.
template <class Result>
void StaticController::WhenCached(const std::string& resourceId, const Requester<Result>& requester,
                                  std::function<void()> load)
{
    const auto onProgress = requester.onProgress;
    const Action<> loadStep{this, [onProgress, load = std::move(load)] {
                                onProgress(DownloadShare);
                                load();
                            }};
    if (IsResourceExist(resourceId)) {
        loadStep();
        return;
    }
    // The resource is deleted first, so the requester's error callback runs after that cleanup.
    const auto fail = [this, resourceId, requester] {
        DeleteResource(resourceId, true);
        requester.Fail();
    };
    DownloadResource(resourceId, loadStep, {this, fail}, {this, [onProgress] { onProgress(DownloadShare); }},
                     {this, [onProgress](float fraction) { onProgress(fraction * DownloadShare); }});
}

void StaticController::LoadSprite(const std::string& resourceId, Action<const Sprite&> onSuccess, Action<> onError,
                                  Action<> onCompleted, Action<float> onProgress)
{
    const Requester<const Sprite&> requester{std::move(onSuccess), std::move(onError), std::move(onCompleted),
                                             std::move(onProgress)};
    // A sprite already in memory is answered within this call, so callers must be ready for their
    // callback before LoadSprite returns.
    if (_spriteCacheList.contains(resourceId)) {
        requester.Succeed(_spriteCacheList.at(resourceId));
    } else {
        WhenCached(resourceId, requester, [this, resourceId, requester] { DecodeSprite(resourceId, requester); });
    }
}

void StaticController::DecodeSprite(const std::string& resourceId, const Requester<const Sprite&>& requester)
{
    // Looked up again, because another request may have finished this sprite while this one waited
    // for its download.
    if (_spriteCacheList.contains(resourceId)) {
        requester.Succeed(_spriteCacheList.at(resourceId));
        return;
    }
    // Only the request that inserts the entry starts a job; later ones merely join it. Three
    // requests during one decoding thus cost one job and get three answers.
    const auto [load, isFirst] = _currentSpriteLoadList.try_emplace(resourceId);
    load->second.Join(requester);
    if (isFirst) {
        MarkUsed(resourceId);
        // The path is worked out here and captured by value, so the job itself reads nothing from
        // the controller.
        Jobs::Compute<Sprite>([path = GetLocalPath(resourceId)] { return ReadSpriteOrDiscard(path); },
                              {this, [this, resourceId](std::optional<Sprite>& sprite) {
                                   FinishSprite(resourceId, sprite.value_or(Sprite()));
                               }});
    }
}

void StaticController::FinishSprite(const std::string& resourceId, const Sprite& sprite)
{
    // The entry leaves the map before any callback runs, so a retry from an error callback starts
    // a new load instead of joining a finished one. The extracted node keeps the requesters alive
    // meanwhile.
    const auto load = _currentSpriteLoadList.extract(resourceId);
    if (sprite) {
        // Stored before the answer, so a callback that asks for the same sprite finds it in
        // memory.
        _spriteCacheList.emplace(resourceId, sprite);
        load.mapped().Succeed(sprite);
    } else {
        load.mapped().Fail();
    }
}

// Reads and parses inside the step that WhenCached runs, not in a job. A failed read, bad JSON and
// an exception from `read` all end in one call of Fail.
void StaticController::LoadDocument(const std::string& resourceId, DocumentReader read, const AnyRequester& requester)
{
    WhenCached(resourceId, requester, [resourceId, read, requester] {
        std::any document;
        try {
            document = read(ReadJsonFile(GetLocalPath(resourceId)));
        } catch (const std::exception& error) {
            Log::Warning("Cannot load {}: {}", resourceId, error.what());
            requester.Fail();
            return;
        }
        MarkUsed(resourceId);
        // Outside the try block, so an exception from a success callback is not mistaken for a
        // failed read.
        requester.Succeed(document);
    });
}

void StaticController::LoadDocumentAsync(const std::string& resourceId, DocumentReader read, Action<float> progress,
                                         Action<const std::any&> onSuccess, TaskFailure onError)
{
    // The task stores whatever `read` returns or throws, which carries an exception from the job
    // over to `answer`. It is shared because a packaged task cannot be copied, while the lambdas
    // that hold it are.
    const auto reading = std::make_shared<std::packaged_task<std::any()>>(
        [read, path = GetLocalPath(resourceId)] { return read(ReadJsonFile(path)); });
    // A shared future can be copied with the lambda and read from its const body. Its get()
    // rethrows the job's exception, which the catch below passes to `onError`.
    const auto answer = [document = reading->get_future().share(), progress, onSuccess, onError] {
        try {
            const auto& value = document.get();
            progress(1);
            onSuccess(value);
        } catch (...) {
            onError(std::current_exception());
        }
    };
    const auto readStep = [this, reading, progress, answer] {
        progress(DownloadShare);
        Jobs::Run([reading] { (*reading)(); }, {this, answer});
    };
    DownloadForTask(resourceId, progress, {this, readStep}, onError);
}

// The original requester reports the download, and the copy squeezes the package's own progress
// into the second half. OpeningShare, 0.8, therefore reaches the caller as 0.5 + 0.5 * 0.8 = 0.9.
void StaticController::LoadParcel(const std::string& resourceId, ParcelReader read, const AnyRequester& requester)
{
    auto secondHalf = requester;
    secondHalf.onProgress = {this, [onProgress = requester.onProgress](float fraction) {
                                 onProgress(DownloadShare + (1 - DownloadShare) * fraction);
                             }};
    WhenCached(resourceId, requester,
               [this, resourceId, read, secondHalf] { LoadCachedParcel(resourceId, read, secondHalf); });
}

void StaticController::LoadCachedParcel(const std::string& resourceId, ParcelReader read, const AnyRequester& requester)
{
    MarkUsed(resourceId);
    if (_assetParcelCacheList.contains(resourceId)) {
        requester.Succeed(_assetParcelCacheList.at(resourceId).CacheObject);
    } else if (_currentAssetParcelLoadList.contains(resourceId)) {
        _currentAssetParcelLoadList.at(resourceId).Join(requester);
    } else if (!IsResourceExist(resourceId) || !_lockResourceList->Lock(resourceId)) {
        // If the file is gone, Lock is not even tried; if Lock refuses, nothing is held. Either
        // way there is nothing to unlock.
        requester.Fail();
    } else {
        // The entry must exist before the routine runs, since its progress reports and
        // FinishParcel look it up by id.
        _currentAssetParcelLoadList[resourceId].Join(requester);
        const std::scoped_lock guard(cacheLock);
        _mainThreadQueue.push_back(LoadAssetParcelHandle(resourceId, read));
    }
}

// Takes its arguments by value, because the routine outlives the call that queued it.
Routine StaticController::LoadAssetParcelHandle(std::string resourceId, ParcelReader read)
{
    const auto report = [this, resourceId](float fraction) {
        // Reports through a temporary copy, so a callback that joins this load does not change the
        // object being walked.
        CurrentAssetParcelLoad(_currentAssetParcelLoadList.at(resourceId)).Progress(fraction);
    };
    const auto path = GetLocalPath(resourceId);
    // The job writes this slot and the routine reads it only after IsDone. Shared ownership keeps
    // it valid for whichever of them ends last.
    const auto package = std::make_shared<PackagePtr>();
    const auto opening = Jobs::Run([package, path] { *package = OpenPackageOrDiscard(path); });
    while (!opening.IsDone()) {
        report(0);
        co_await NextFrame();
    }

    CacheAssetParcel parcel{.AssetParcel = *package};
    if (parcel.AssetParcel) {
        report(OpeningShare);
        // A PackageError condemns the file, while any other exception is put down to the reader
        // and the file stays. In both cases CacheObject remains empty and control still reaches
        // FinishParcel, which releases the lock.
        try {
            parcel.CacheObject = read(parcel.AssetParcel);
        } catch (const PackageError& error) {
            Discard(path, error.what());
        } catch (...) {
            Faults::ReportCurrent("the reader of a package");
        }
    }
    FinishParcel(resourceId, parcel);
}

// Ends the load that LoadCachedParcel began, whatever its outcome. The entry and the lock go
// before the callbacks, so a retry from one of them can lock the resource again.
void StaticController::FinishParcel(const std::string& resourceId, const CacheAssetParcel& parcel)
{
    const auto load = _currentAssetParcelLoadList.extract(resourceId);
    _lockResourceList->Unlock(resourceId);
    if (parcel.CacheObject.has_value()) {
        _assetParcelCacheList.emplace(resourceId, parcel);
        load.mapped().Succeed(parcel.CacheObject);
    } else {
        load.mapped().Fail();
    }
}

} // namespace velmora
