/*
 * Sets up the content cache, keeps its pins and locks, and runs its queued jobs. `InitInstant`
 * makes the one instance, and `Init` prepares the folder, the locks and the pins before it starts
 * the collector, whose thread uses all three. Jobs wait in a queue guarded by `cacheLock`;
 * `MainThreadHandle` looks there each frame and passes them to `Runner`. Deletions run on a worker
 * instead, which unlocks the id afterwards.
 */
#include "content/cache/StaticController.h"

#include "content/cache/BasicGarbageCollector.h"
#include "content/cache/ResourceLocks.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/SceneObject.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

constexpr char PinsKey[] = "DefaultResourceList";
constexpr char FolderName[] = "Static";

} // namespace

void StaticController::InitInstant(std::string serverAddress)
{
    if (instance) {
        return;
    }
    // Without a server, which is when the game's own host could not start, there is nowhere to download from.
    if (!serverAddress.empty() && !serverAddress.ends_with('/')) {
        // `GetNetPath` simply appends the id, so the address has to end in a slash.
        serverAddress += '/';
    }
    StaticServerPath = std::move(serverAddress);

    auto& object = SceneObject::Stage().AddChild("StaticController");
    object.KeepAcrossScenes();
    instance = object.Add<StaticController>();
    object.Wake();
    instance->Init();
}

void StaticController::ForgetEverything()
{
    Prefs().DeleteKey(PinsKey);
    // Asks the device for the folder, because `StaticHomePath` is not set until `Init`.
    for (const auto& file : Files::List(Device::Current().DataFolder() / FolderName)) {
        if (const auto removed = Files::Remove(file); !removed) {
            Log::Error("Content of another server cannot be removed: {}", removed.error);
        }
    }
}

void StaticController::Init()
{
    // The empty last part leaves a separator at the end, which `GetLocalPath` relies on when it
    // appends an id.
    StaticHomePath = (Device::Current().DataFolder() / FolderName / "").string();
    if (const auto made = Files::CreateFolder(StaticHomePath); !made) {
        Log::Error("{}", made.error);
    }
    // Must come before the routine below starts, while no download of this run can be writing.
    Files::RemoveUnfinishedWrites(StaticHomePath);

    _lockResourceList = std::make_shared<ResourceLocks>();
    defaultSprite = Sprite::FromTexture(Texture::FromBitmap({.width = 1, .height = 1, .pixels = {0, 0, 0, 0}}));
    // Needs no lock, as the collector's thread does not exist yet. It must come before that
    // thread, whose first pass could otherwise delete pinned files.
    ReadPins();
    StartRoutine(MainThreadHandle());
    _basicGarbageCollector = std::make_unique<BasicGarbageCollector>(*this);
    _basicGarbageCollector->StartGarbage();
}

void StaticController::OnDestroy()
{
    // Waits for the collector's thread to end while the members that it uses still exist.
    _basicGarbageCollector.reset();
}

std::string StaticController::GetLocalPath(const std::string& fileId)
{
    return fileId.empty() || Files::IsSafeName(fileId) ? StaticHomePath + fileId : std::string();
}

std::string StaticController::GetNetPath(const std::string& fileId)
{
    return Files::IsSafeName(fileId) && !StaticServerPath.empty() ? StaticServerPath + fileId : std::string();
}

void StaticController::AddDefaultResources(const std::string& resourceId)
{
    // Held during the write too, so that the stored list cannot end up older than the set.
    const std::scoped_lock guard(cacheLock);
    _defaultResourceList.insert(resourceId);
    WritePins();
}

void StaticController::RemoveDefaultResources(const std::string& resourceId)
{
    const std::scoped_lock guard(cacheLock);
    _defaultResourceList.erase(resourceId);
    WritePins();
}

bool StaticController::IsDefaultResource(const std::string& resourceId) const
{
    const std::scoped_lock guard(cacheLock);
    return _defaultResourceList.contains(resourceId);
}

void StaticController::ReadPins()
{
    const Json pins = Json::Parse(Prefs().GetString(PinsKey)).value_or(Json());
    for (const auto& id : pins.Items()) {
        if (id.IsString()) {
            _defaultResourceList.insert(id.AsString());
        }
    }
}

// Stores the whole set anew. The caller must hold `cacheLock`.
void StaticController::WritePins() const
{
    Prefs().SetString(PinsKey, Json::ArrayOf(_defaultResourceList).Dump());
}

bool StaticController::IsResourceExist(const std::string& fileId) const
{
    return Files::Exists(GetLocalPath(fileId));
}

bool StaticController::IsResourceLock(const std::string& fileId) const
{
    return _lockResourceList->IsLocked(fileId);
}

void StaticController::LockResource(const std::string& resourceId)
{
    _lockResourceList->Lock(resourceId);
}

void StaticController::DeleteResource(const std::string& resourceId, bool isForceLock)
{
    // The lock is tried first even when forced, so the id is locked either way. Forcing goes on
    // although someone else holds the lock, and the worker's unlock then releases that one.
    if (Files::IsSafeName(resourceId) && (_lockResourceList->Lock(resourceId) || isForceLock)) {
        // Captures copies and a share of the locks, but not the cache, so the deletion may outlast
        // it.
        Jobs::Run([resourceId, path = GetLocalPath(resourceId), locks = _lockResourceList] {
            std::ignore = Files::Remove(path);
            locks->Unlock(resourceId);
        });
    }
}

void StaticController::MarkUsed(const std::string& resourceId)
{
    // Many file systems record no access times. A read-only one refuses this, and evicts nothing either.
    std::ignore = Files::Touch(GetLocalPath(resourceId));
}

Routine StaticController::MainThreadHandle()
{
    for (;;) {
        while (auto job = TakeJob()) {
            StartRoutine(Runner(std::move(*job)));
        }
        co_await NextFrame();
    }
}

// Takes the job under the lock but leaves starting it to the caller, since downloads lock
// `cacheLock` themselves and would deadlock. With ten running, the eleventh stays queued.
std::optional<Routine> StaticController::TakeJob()
{
    const std::scoped_lock guard(cacheLock);
    if (_mainThreadQueue.empty() || coCurrent >= MostRunningJobs) {
        return std::nullopt;
    }
    auto job = std::move(_mainThreadQueue.front());
    _mainThreadQueue.pop_front();
    return job;
}

Routine StaticController::Runner(Routine job)
{
    ++coCurrent;
    // An exception must not skip the decrement below, or each failed job would use up one of the
    // ten places for good.
    try {
        co_await job;
    } catch (...) {
        Faults::ReportCurrent("a job of the content cache");
    }
    --coCurrent;
}

} // namespace velmora
