#pragma once

#include "content/cache/IStaticPreload.h"
#include "content/levels/LevelConfigUtilities.h"
#include "engine/Ref.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>

namespace velmora {

/// Fetches the packages of the levels around the player's progress, and of every editor's-choice level, on a thread
/// of its own: one download at a time, 3 s apart, and a pass every 5 minutes. All its waits are real time and end at
/// once when it is stopped.
class LevelPreload final : public IStaticPreload {
public:
    static constexpr TimeSpan DownloadCooldown = TimeSpan::FromSeconds(3);
    static constexpr TimeSpan CompleteCooldown = TimeSpan::FromMinutes(5);
    static constexpr TimeSpan DownloadPoll = TimeSpan::FromMilliseconds(500);
    /// Levels below and above the highest unlocked one that the window covers.
    static constexpr int DownloadLowerBound = 5;
    static constexpr int DownloadUpperBound = 10;

    ~LevelPreload() override;

    TimeSpan CooldownTime() const override { return DownloadCooldown; }
    /// Once; a second call does nothing.
    void StartPreload() override;
    void StopPreload() override;

    /// Moves the window to the highest unlocked level. The loop sees it at the next level it looks at.
    static void ReCalculateDownloadBound();
    static int MinLevelToDownload() { return _minLevelToDownload; }
    static int MaxLevelToDownload() { return _maxLevelToDownload; }

private:
    void Preload(const std::stop_token& stop);
    /// Stops early when asked to; gives false then.
    bool PreloadList(const LevelListPtr& levels, bool inWindowOnly, const std::stop_token& stop);

    static inline std::atomic<int> _minLevelToDownload = 1;
    static inline std::atomic<int> _maxLevelToDownload = 1;

    /// What the download callbacks belong to: they do nothing once the preloader is gone.
    Owner owner;
    std::shared_ptr<std::atomic<bool>> fileOnDownload = std::make_shared<std::atomic<bool>>(false);
    std::jthread _preloadThread;
};

} // namespace velmora
