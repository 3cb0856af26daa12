#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

/// The player's profile over the preference store: one accessor for each stored value.
///
/// The store's conventions hold for every store of the game: booleans are the integers 1 and 0 (only 1 reads true);
/// "new_user" and "First_story" are kept inverted; dates are the decimal text of `DateTime::ToBinary`; a key with a
/// number is the prefix followed at once by the number. The setters of the highest unlocked level and of the items
/// raise the data version that the cloud sync compares. A stored text that cannot be read counts as absent, and the
/// log says so. Main thread only.
class UseProfile : public Component {
public:
    // Levels and progress.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    /// Absent, it is `CurrentLevel`. Setting it moves the preloader's window.
    static int LevelUnlock();
    static void SetLevelUnlock(int value);
    static int CurrentLevelSpecial();
    static void SetCurrentLevelSpecial(int value);
    /// An index into the root's `storyIndex`.
    static int CurrentChapter();
    static void SetCurrentChapter(int value);
    /// 99 is the Christmas chapter.
    static int CurrentNewGamePlayLevel();
    static void SetCurrentNewGamePlayLevel(int value);
    static int LevelUnlockStory();
    static void SetLevelUnlockStory(int value);
    static int MinJigsawHelpNeed();
    static void SetMinJigsawHelpNeed(int value);
    static int CurrentJigsawLevelPlay();
    static void SetCurrentJigsawLevelPlay(int value);
    static bool GetLevelJigSawUnlocked(const std::string& level);
    static void SetLevelJigSawUnlocked(const std::string& level, bool value);
    static bool GetJigsawLevelRewarded(int level);
    static void SetJigsawLevelRewarded(int level, bool isReward);
    /// Stored as the integer given; only 1 reads true.
    static bool GetReplayLevel(int level);
    static void SetReplayLevel(int level, int value);
    static bool GetReplayChapter(int chapter);
    static void SetReplayChapter(int chapter, bool value);
    static bool GetUnlockPic(int id);
    static void SetUnlockPic(int id, bool value);
    /// Resource ids of the level packs in use.
    static std::string CurrentNormalConfig();
    static void SetCurrentNormalConfig(const std::string& value);
    static std::string CurrentEditorConfig();
    static void SetCurrentEditorConfig(const std::string& value);

    // Items, and the data version of the synced values.
    static int Hint();
    static void SetHint(int value);
    static int Shuffe();
    static void SetShuffe(int value);
    static int JHint();
    static void SetJHint(int value);
    static int JShuffe();
    static void SetJShuffe(int value);
    static int Coin();
    static void SetCoin(int value);
    static std::int64_t DataVersion();
    static void SetDataVersion(std::int64_t value);

    // Switches and consent. The sound switches also set the volumes of the music's sources.
    static bool OnMusic();
    static void SetOnMusic(bool value);
    static bool OnSound();
    static void SetOnSound(bool value);
    /// Setting it also switches the device's haptics.
    static bool OnVibration();
    static void SetOnVibration(bool value);
    static bool CanShowRate();
    static void SetCanShowRate(bool value);
    static bool IsTrackedPremission();
    static void SetIsTrackedPremission(bool value);
    static bool IsAcceptTracker();
    static void SetIsAcceptTracker(bool value);
    /// Nothing in the game sets these two, so adverts are always on.
    static bool IsRemoveAds();
    static bool IsVIP();

    // Start-up, analytics and dates. "Now" is the clock that resists changes of the device's date.
    static bool IsFirstTimeInstall();
    static void SetIsFirstTimeInstall(bool value);
    /// Absent, yesterday at this time is stored and returned.
    static DateTime FirstTimeOpenGame();
    static void SetFirstTimeOpenGame(DateTime value);
    static DateTime LastTimeOpenGame();
    static void SetLastTimeOpenGame(DateTime value);
    /// A negative value is stored as 0.
    static int RetentionD();
    static void SetRetentionD(int value);
    /// The same key as `RetentionD`, without the clamp.
    static int PayingType();
    static void SetPayingType(int value);
    static int DaysPlayed();
    static void SetDaysPlayed(int value);
    static bool NewUser();
    static void SetNewUser(bool value);
    /// Absent, now is stored and returned.
    static DateTime LastTimeOnline();
    static void SetLastTimeOnline(DateTime value);
    /// An empty or unreadable text gives `defaultValue`.
    DateTime GetDateTime(const std::string& key, DateTime defaultValue) const;
    /// The smallest date until the gift was first taken.
    DateTime GetDateTimeReciveDailyGift() const;
    void SetDateTimeReciveDailyGift(DateTime date);

    // The daily counters.
    int CurrentDayDailyQuest() const;
    void SetCurrentDayDailyQuest(int value);
    int CurrentTodayCompletedLevels() const;
    void SetCurrentTodayCompletedLevels(int value);
    int CurrentTodayCompletedLevelsEditorChoice() const;
    void SetCurrentTodayCompletedLevelsEditorChoice(int value);
    bool IsClaimDailyQuestRewardToday() const;
    void SetIsClaimDailyQuestRewardToday(bool value);
    int NumberOfAdsInDay() const;
    void SetNumberOfAdsInDay(int value);

    // The back end and the leaderboard.
    static std::string TallixId();
    static void SetTallixId(const std::string& value);
    static std::string DisplayName();
    static void SetDisplayName(const std::string& value);
    static std::string AvatarUrl();
    static void SetAvatarUrl(const std::string& value);
    static int CountryCode();
    static void SetCountryCode(int value);
    static std::string LinkedId();
    static void SetLinkedId(const std::string& value);
    static int IqPoint();
    static void SetIqPoint(int value);
    /// -2 marks a new account whose points are still to be pushed.
    static int IqLeaderboardVersion();
    static void SetIqLeaderboardVersion(int value);
    static int PlayerDataServerOverride();
    static void SetPlayerDataServerOverride(int value);

    // Events, and the flags that scenes leave for the home screen.
    /// Day/month/year.
    static std::string CurrentTimeNoelEventEndIn();
    static void SetCurrentTimeNoelEventEndIn(const std::string& value);
    static bool IsEnableEventNoel();
    static void SetIsEnableEventNoel(bool value);
    static bool IsEnableGiftInProgress();
    static void SetIsEnableGiftInProgress(bool value);
    static bool IsClickJigsawEvent();
    static void SetIsClickJigsawEvent(bool value);
    static bool IsFirstPlay();
    static void SetIsFirstPlay(bool value);
    static int IsFirstPlayIndex();
    static void SetIsFirstPlayIndex(int value);
    static bool IsInFirtLevel();
    static void SetIsInFirtLevel(bool value);
    static bool BackFromStoryOpenPopUpComplete();
    static void SetBackFromStoryOpenPopUpComplete(bool value);
    static bool BackFromStoryToHome();
    static void SetBackFromStoryToHome(bool value);
    static bool BackFromJigsawToHome();
    static void SetBackFromJigsawToHome(bool value);

    // Unlocking picture levels by adverts, over the level-completion store. Usable once the catalogue is ready.
    /// 100000 for a level that is not unlocked by adverts.
    static int NumberAdsLeftToUnlock(const LevelData& level);
    static void DecreaseNumberAdsLeftToUnlock(const LevelData& level);
    /// Vip levels are open; others when no advert is left to watch.
    static bool IsLevelUnlock(const LevelData& level);

    /// Adds the pieces that a level's first completion earns to the picture levels' count: 8 for Vip, 5 for Ads, 3
    /// otherwise. Returns the new total.
    static int CalculateJigsaw(UnlockCondition unlockCondition);

    // Carried from one scene to the next within a run.
    static inline std::optional<LevelData> levelSelected;
    /// The chapter whose completion the home screen still has to show; -1 none.
    static inline int FirstWinStoryLevel = -1;
    static inline bool IsCompleteStoryPopupOpen = false;
    /// Story pieces were won and wait to be shown.
    static inline bool isReciveJigsaw = false;
    /// The story step whose mini level is being played; -1 none.
    static inline int miniStoryPlaying = -1;
    static inline int NumberOfAdsInPlay = 0;

    /// What the adverts count means when a level has no countdown.
    static constexpr int NoAdsCountdown = 100000;
};

} // namespace velmora
