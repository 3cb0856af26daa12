/*
 * Runs a background thread that walks the normal levels inside a window, then the editor's-choice
 * levels, and asks the cache for packages it lacks. PreloadList gives false once a stop is
 * requested, and Preload then returns, which ends the thread. The window's bounds are static
 * atomics, since ReCalculateDownloadBound may move them while the thread reads them.
 */
#include "content/levels/LevelPreload.h"

#include "content/cache/StaticController.h"
#include "core/profile/UseProfile.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <unordered_map>

namespace velmora {
namespace {

bool Pause(TimeSpan span, const std::stop_token& stop)
{
    return Device::Current().GetClock().Wait(span.TotalSeconds(), stop);
}

} // namespace

LevelPreload::~LevelPreload()
{
    StopPreload();
}

void LevelPreload::ReCalculateDownloadBound()
{
    const int unlocked = UseProfile::LevelUnlock();
    const int maxLevel = LevelConfigUtilities::MaxLevel();
    const int lower = unlocked - DownloadLowerBound;
    const int upper = unlocked + DownloadUpperBound;
    // With 3 of 100 levels unlocked the window is 1 to 13, as -2 is raised to 1; with 98 unlocked
    // it is 93 to 100.
    _minLevelToDownload = lower <= 0 ? 1 : std::min(lower, maxLevel);
    _maxLevelToDownload = upper <= 0 ? 1 : std::min(upper, maxLevel);
}

void LevelPreload::StartPreload()
{
    if (_preloadThread.joinable()) {
        return;
    }
    ReCalculateDownloadBound();
    _preloadThread = std::jthread([this](const std::stop_token& stop) { Preload(stop); });
}

void LevelPreload::StopPreload()
{
    // Assigning an empty thread asks the running one to stop and joins it, so this returns after
    // Preload has ended, and StartPreload can then start anew. It must not be called on the
    // preload thread, which would be joining itself.
    _preloadThread = {};
}

void LevelPreload::Preload(const std::stop_token& stop)
{
    do {
        // A fault in one pass is reported, and the next pass tries again.
        try {
            if (!PreloadList(LevelConfigUtilities::NormalLevelList(), true, stop) ||
                !PreloadList(LevelConfigUtilities::EditorChoiceLevelList(), false, stop)) {
                return;
            }
        } catch (const std::exception& error) {
            Log::Error("The level preloader's pass failed: {}", error.what());
        }
    } while (Pause(CompleteCooldown, stop));
}

bool LevelPreload::PreloadList(const LevelListPtr& levels, bool inWindowOnly, const std::stop_token& stop)
{
    // A level's shown number is its place, unless an earlier entry has the same id.
    std::unordered_map<int, int> shownNumbers;
    for (std::size_t k = 0; k < levels->size(); ++k) {
        // The first place wins: with ids 10, 20, 10 the third entry is judged by number 1, not 3.
        shownNumbers.try_emplace((*levels)[k].levelId, static_cast<int>(k) + 1);
    }
    for (const auto& level : *levels) {
        if (stop.stop_requested()) {
            return false;
        }
        if (inWindowOnly) {
            const int shown = shownNumbers.at(level.levelId);
            if (shown < _minLevelToDownload || shown > _maxLevelToDownload) {
                continue;
            }
        }
        // The root stops this thread when the game quits, before the cache goes.
        auto* controller = StaticController::Instance().Get();
        if (!controller || controller->IsResourceExist(level.fileId) ||
            controller->IsResourceOnDownload(level.fileId)) {
            continue;
        }
        *fileOnDownload = true;
        // The flag is raised before the request: raised after it, it could overwrite the
        // callback's false and keep the loop below waiting. The callback holds its own share of
        // the flag.
        controller->DownloadResource(level.fileId, {}, {}, {&owner, [flag = fileOnDownload] { *flag = false; }});
        while (*fileOnDownload) {
            if (!Pause(DownloadPoll, stop)) {
                return false;
            }
        }
        if (!Pause(DownloadCooldown, stop)) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
