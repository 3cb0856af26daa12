/*
 * Reads and writes the player's values straight through the preference store, with no cached copy,
 * so a getter sees the latest write at once. Each getter names the fallback for an absent key, and
 * most setters write just their own key. Setters of synced values also raise the data version, and
 * the music, sound and vibration setters pass the new value on to the live manager or device.
 * Advert unlocks go to the save controller instead, and jigsaw pieces to `DataLevelSave`.
 */
#include "core/profile/UseProfile.h"

#include "content/levels/LevelPreload.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "core/sound/MusicManager.h"
#include "picture/DataLevelSave.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {
namespace {

// Every write reaches the disk with the frame that made it, so the store needs no save of its own here.

int Int(std::string_view key, int fallback)
{
    return Prefs().GetInt(key, fallback);
}

void SetInt(std::string_view key, int value)
{
    Prefs().SetInt(key, value);
}

bool Bool(std::string_view key, bool fallback)
{
    return Prefs().GetBool(key, fallback);
}

void SetBool(std::string_view key, bool value)
{
    Prefs().SetBool(key, value);
}

std::string Text(std::string_view key, std::string_view fallback = {})
{
    return Prefs().GetString(key, fallback);
}

void SetText(std::string_view key, std::string_view value)
{
    Prefs().SetString(key, value);
}

// Puts nothing between prefix and number: "unlock_pic" and 12 give "unlock_pic12". Getter and
// setter must pass the same prefix, and a changed prefix would leave the values already saved
// unread.
std::string Numbered(std::string_view prefix, int number)
{
    return fmt::format("{}{}", prefix, number);
}

DateTime Now()
{
    return Device::Current().GetClock().TrustedNow();
}

std::optional<DateTime> StoredDate(std::string_view key)
{
    // Tested first so that a key that was never stored stays silent; only a text that is present
    // but unreadable reaches the warning.
    if (!Prefs().HasKey(key)) {
        return std::nullopt;
    }
    const auto text = Prefs().GetString(key);
    auto date = DateTime::FromStoredText(text);
    if (!date) {
        Log::Warning("The stored date \"{}\" cannot be read, so it counts as absent", key);
    }
    return date;
}

void SetDate(std::string_view key, DateTime value)
{
    SetText(key, value.ToStoredText());
}

/// Absent, `fallback` is stored so that later reads agree.
DateTime DateOrStored(std::string_view key, DateTime fallback)
{
    // An unreadable date takes the same path as an absent one: it is overwritten with `fallback`,
    // so its warning does not come back at the next read.
    if (auto date = StoredDate(key)) {
        return *date;
    }
    SetDate(key, fallback);
    return fallback;
}

// Reads the version through `DataVersion`, so a stored "41" becomes "42", while an unreadable text
// counts as 0 and becomes "1".
void RaiseDataVersion()
{
    UseProfile::SetDataVersion(UseProfile::DataVersion() + 1);
}

// The version goes up after the value is written, and on every call, even when the new value
// equals the old one.
void SetSynced(std::string_view key, int value)
{
    SetInt(key, value);
    RaiseDataVersion();
}

// Needs a live `GameController` whose `saveController` is set, unlike the plain accessors, which
// need only the preference store.
SaveController& Completions()
{
    return *GameController::Instance->saveController;
}

} // namespace

int UseProfile::CurrentLevel()
{
    return Int("CURRENT_LEVEL", 1);
}

void UseProfile::SetCurrentLevel(int value)
{
    SetInt("CURRENT_LEVEL", value);
}

// The fallback is worked out on each call and not stored. With nothing saved, a `CurrentLevel` of
// 7 gives 7 and moves along with it; after `SetLevelUnlock(9)` the result is 9, whatever
// `CurrentLevel` becomes.
int UseProfile::LevelUnlock()
{
    return Int("CURRENT_LEVEL_PLAY_1", CurrentLevel());
}

void UseProfile::SetLevelUnlock(int value)
{
    SetInt("CURRENT_LEVEL_PLAY_1", value);
    // Comes after the write, so that a bound worked out from the unlocked level uses the new
    // value.
    LevelPreload::ReCalculateDownloadBound();
    RaiseDataVersion();
}

int UseProfile::CurrentLevelSpecial()
{
    return Int("current_level_special", 1);
}

void UseProfile::SetCurrentLevelSpecial(int value)
{
    SetInt("current_level_special", value);
}

int UseProfile::CurrentChapter()
{
    return Int("CURRENT_CHAPTER", 0);
}

void UseProfile::SetCurrentChapter(int value)
{
    SetInt("CURRENT_CHAPTER", value);
}

int UseProfile::CurrentNewGamePlayLevel()
{
    return Int("NEWGAMEPLAY_CURRENT_LEVEL", 1);
}

void UseProfile::SetCurrentNewGamePlayLevel(int value)
{
    SetInt("NEWGAMEPLAY_CURRENT_LEVEL", value);
}

int UseProfile::LevelUnlockStory()
{
    return Int("level_unlock_story", 5001);
}

void UseProfile::SetLevelUnlockStory(int value)
{
    SetInt("level_unlock_story", value);
}

int UseProfile::MinJigsawHelpNeed()
{
    return Int("MIN_JIGSAW_HELP_NEED", 3);
}

void UseProfile::SetMinJigsawHelpNeed(int value)
{
    SetInt("MIN_JIGSAW_HELP_NEED", value);
}

int UseProfile::CurrentJigsawLevelPlay()
{
    return Int("CURRENT_JIGSAW_LEVEL_PLAY", 1);
}

void UseProfile::SetCurrentJigsawLevelPlay(int value)
{
    SetInt("CURRENT_JIGSAW_LEVEL_PLAY", value);
}

// The level's text goes into the key unchanged, so callers must always spell a level the same way:
// "7" and "07" are two different keys.
bool UseProfile::GetLevelJigSawUnlocked(const std::string& level)
{
    return Bool("JIGSAW_LEVEL_UNLOCKED" + level, false);
}

void UseProfile::SetLevelJigSawUnlocked(const std::string& level, bool value)
{
    SetBool("JIGSAW_LEVEL_UNLOCKED" + level, value);
}

bool UseProfile::GetJigsawLevelRewarded(int level)
{
    return Bool(Numbered("JIGSAW_LEVEL_REWARDED", level), false);
}

void UseProfile::SetJigsawLevelRewarded(int level, bool isReward)
{
    SetBool(Numbered("JIGSAW_LEVEL_REWARDED", level), isReward);
}

bool UseProfile::GetReplayLevel(int level)
{
    return Int(Numbered("replay_level_", level), 0) == 1;
}

void UseProfile::SetReplayLevel(int level, int value)
{
    SetInt(Numbered("replay_level_", level), value);
}

bool UseProfile::GetReplayChapter(int chapter)
{
    return Bool(Numbered("replay_chapter_", chapter), false);
}

void UseProfile::SetReplayChapter(int chapter, bool value)
{
    SetBool(Numbered("replay_chapter_", chapter), value);
}

bool UseProfile::GetUnlockPic(int id)
{
    return Bool(Numbered("unlock_pic", id), false);
}

void UseProfile::SetUnlockPic(int id, bool value)
{
    SetBool(Numbered("unlock_pic", id), value);
}

std::string UseProfile::CurrentNormalConfig()
{
    return Text("current_normal_config", "333b00e5-49e1-41d0-ae4c-57dc2d7516f8");
}

void UseProfile::SetCurrentNormalConfig(const std::string& value)
{
    SetText("current_normal_config", value);
}

std::string UseProfile::CurrentEditorConfig()
{
    return Text("current_editor_config", "iscxyT6e493jOBzCj4WC3uEXEqnbcMyh");
}

void UseProfile::SetCurrentEditorConfig(const std::string& value)
{
    SetText("current_editor_config", value);
}

int UseProfile::Hint()
{
    return Int("item_hint", 0);
}

void UseProfile::SetHint(int value)
{
    SetSynced("item_hint", value);
}

// Starts at 2, where `Hint` starts at 0. The fallback is not written to the store, so changing it
// also changes the count of existing players who have no stored value yet.
int UseProfile::Shuffe()
{
    return Int("item_shuffe", 2);
}

void UseProfile::SetShuffe(int value)
{
    SetSynced("item_shuffe", value);
}

int UseProfile::JHint()
{
    return Int("item_jigsaw_hint", 0);
}

void UseProfile::SetJHint(int value)
{
    SetSynced("item_jigsaw_hint", value);
}

int UseProfile::JShuffe()
{
    return Int("item_jigsaw_shuffe", 2);
}

void UseProfile::SetJShuffe(int value)
{
    SetSynced("item_jigsaw_shuffe", value);
}

int UseProfile::Coin()
{
    return Int("ITEM_COIN", 0);
}

// Takes the new total and not a change: adding 50 coins is `SetCoin(Coin() + 50)`.
void UseProfile::SetCoin(int value)
{
    SetSynced("ITEM_COIN", value);
}

// Kept as text because the version has 64 bits while the store's integers are read as `int`.
std::int64_t UseProfile::DataVersion()
{
    const auto text = Text("syncDataVersion", "0");
    std::int64_t version = 0;
    const auto* end = text.data() + text.size();
    // The whole text must be a number. "12a" parses as 12 but stops before the end, so it gives 0,
    // as do an empty text and a number too large for 64 bits.
    if (const auto [stop, error] = std::from_chars(text.data(), end, version); error != std::errc() || stop != end) {
        Log::Warning("The stored \"syncDataVersion\" is \"{}\", not a number, so it reads as 0", text);
        return 0;
    }
    return version;
}

// Stores the value without comparing it to the present one, so the version can also be set back.
// It does not count as a change to a synced value itself.
void UseProfile::SetDataVersion(std::int64_t value)
{
    SetText("syncDataVersion", std::to_string(value));
}

bool UseProfile::OnMusic()
{
    return Bool("ONOFF_MUSIC", true);
}

void UseProfile::SetOnMusic(bool value)
{
    SetBool("ONOFF_MUSIC", value);
    // The choice is already stored by now. Without a live manager nothing else happens, so the
    // setter also works before the manager exists or after it is gone.
    if (MusicManager::Instance) {
        MusicManager::Instance->ApplyMusicSwitch(value);
    }
}

bool UseProfile::OnSound()
{
    return Bool("ONOFF_SOUND", true);
}

void UseProfile::SetOnSound(bool value)
{
    SetBool("ONOFF_SOUND", value);
    if (MusicManager::Instance) {
        MusicManager::Instance->ApplySoundSwitch(value);
    }
}

bool UseProfile::OnVibration()
{
    return Bool("ONOFF_VIBRATION", true);
}

// The haptics change only when this setter is called; reading `OnVibration` does not touch the
// device.
void UseProfile::SetOnVibration(bool value)
{
    SetBool("ONOFF_VIBRATION", value);
    Device::Current().SetHapticsEnabled(value);
}

bool UseProfile::CanShowRate()
{
    return Bool("CAN_SHOW_RATE", true);
}

void UseProfile::SetCanShowRate(bool value)
{
    SetBool("CAN_SHOW_RATE", value);
}

bool UseProfile::IsTrackedPremission()
{
    return Bool("is_tracked_premission", false);
}

void UseProfile::SetIsTrackedPremission(bool value)
{
    SetBool("is_tracked_premission", value);
}

bool UseProfile::IsAcceptTracker()
{
    return Bool("is_accept_tracked_premission", false);
}

void UseProfile::SetIsAcceptTracker(bool value)
{
    SetBool("is_accept_tracked_premission", value);
}

bool UseProfile::IsRemoveAds()
{
    return Bool("REMOVE_ADS", false);
}

bool UseProfile::IsVIP()
{
    return Bool("is_vip", false);
}

bool UseProfile::IsFirstTimeInstall()
{
    return Bool("FIRST_TIME_INSTALL", true);
}

void UseProfile::SetIsFirstTimeInstall(bool value)
{
    SetBool("FIRST_TIME_INSTALL", value);
}

DateTime UseProfile::FirstTimeOpenGame()
{
    // This getter may write. Storing the fallback fixes the date, so later reads do not drift with
    // the clock, and starting one day back makes the first difference to now one day instead of
    // zero.
    return DateOrStored("FIRST_TIME_OPEN_GAME", Now().AddDays(-1));
}

void UseProfile::SetFirstTimeOpenGame(DateTime value)
{
    SetDate("FIRST_TIME_OPEN_GAME", value);
}

// Starts one day back like `FirstTimeOpenGame`, but under its own key, filled at its own first
// read, so the two dates need not be equal.
DateTime UseProfile::LastTimeOpenGame()
{
    return DateOrStored("LAST_TIME_OPEN_GAME", Now().AddDays(-1));
}

void UseProfile::SetLastTimeOpenGame(DateTime value)
{
    SetDate("LAST_TIME_OPEN_GAME", value);
}

int UseProfile::RetentionD()
{
    return Int("retent_type", 0);
}

void UseProfile::SetRetentionD(int value)
{
    // A value of -3 is stored as 0, while 0 and above are kept as given.
    SetInt("retent_type", std::max(value, 0));
}

int UseProfile::PayingType()
{
    return Int("retent_type", 0);
}

void UseProfile::SetPayingType(int value)
{
    SetInt("retent_type", value);
}

int UseProfile::DaysPlayed()
{
    return Int("days_played", 1);
}

void UseProfile::SetDaysPlayed(int value)
{
    SetInt("days_played", value);
}

bool UseProfile::NewUser()
{
    // An absent key reads 0, so a fresh profile counts as new. `SetNewUser(false)` stores 1, which
    // reads back as false, and so does any other value but 0.
    return Int("new_user", 0) == 0;
}

void UseProfile::SetNewUser(bool value)
{
    SetInt("new_user", value ? 0 : 1);
}

// Starts at now and not a day back, so the first read gives no time away.
DateTime UseProfile::LastTimeOnline()
{
    return DateOrStored("LAST_TIME_ONLINE", Now());
}

void UseProfile::SetLastTimeOnline(DateTime value)
{
    SetDate("LAST_TIME_ONLINE", value);
}

DateTime UseProfile::GetDateTime(const std::string& key, DateTime defaultValue) const
{
    // An empty text returns here without the warning that `StoredDate` would log. Unlike
    // `DateOrStored`, this method leaves the store as it is when it falls back to `defaultValue`.
    if (Text(key).empty()) {
        return defaultValue;
    }
    return StoredDate(key).value_or(defaultValue);
}

// With the smallest date as the default, a gift that was never taken compares as older than any
// real day, so callers need no separate check for it.
DateTime UseProfile::GetDateTimeReciveDailyGift() const
{
    return GetDateTime("date_recive_gift_daily", DateTime::MinValue());
}

void UseProfile::SetDateTimeReciveDailyGift(DateTime date)
{
    SetDate("date_recive_gift_daily", date);
}

int UseProfile::CurrentDayDailyQuest() const
{
    return Int("CURRENT_DAY_DAILYQUEST", 0);
}

void UseProfile::SetCurrentDayDailyQuest(int value)
{
    SetInt("CURRENT_DAY_DAILYQUEST", value);
}

// The count carries no date with it. It keeps its value overnight until a setter writes another,
// so whoever notices a new day has to reset it; the other daily counters work the same way.
int UseProfile::CurrentTodayCompletedLevels() const
{
    return Int("CURRENT_TODAY_COMPLETED_LEVELS", 0);
}

void UseProfile::SetCurrentTodayCompletedLevels(int value)
{
    SetInt("CURRENT_TODAY_COMPLETED_LEVELS", value);
}

int UseProfile::CurrentTodayCompletedLevelsEditorChoice() const
{
    return Int("current_today_completed_levels_editor", 0);
}

void UseProfile::SetCurrentTodayCompletedLevelsEditorChoice(int value)
{
    SetInt("current_today_completed_levels_editor", value);
}

bool UseProfile::IsClaimDailyQuestRewardToday() const
{
    return Bool("IS_CLAIM_DAILY_QUEST_REWARD_TODAY", false);
}

void UseProfile::SetIsClaimDailyQuestRewardToday(bool value)
{
    SetBool("IS_CLAIM_DAILY_QUEST_REWARD_TODAY", value);
}

int UseProfile::NumberOfAdsInDay() const
{
    return Int("NUMBER_OF_ADS_IN_DAY", 0);
}

void UseProfile::SetNumberOfAdsInDay(int value)
{
    SetInt("NUMBER_OF_ADS_IN_DAY", value);
}

std::string UseProfile::TallixId()
{
    return Text("TallixId");
}

void UseProfile::SetTallixId(const std::string& value)
{
    SetText("TallixId", value);
}

// The key differs from the accessor's name. Saved profiles hold the key, so the accessor can be
// renamed freely but the key cannot.
std::string UseProfile::DisplayName()
{
    return Text("TallixName");
}

void UseProfile::SetDisplayName(const std::string& value)
{
    SetText("TallixName", value);
}

std::string UseProfile::AvatarUrl()
{
    return Text("tallix_avatar_url");
}

void UseProfile::SetAvatarUrl(const std::string& value)
{
    SetText("tallix_avatar_url", value);
}

int UseProfile::CountryCode()
{
    return Int("tallix_region_code", 235);
}

void UseProfile::SetCountryCode(int value)
{
    SetInt("tallix_region_code", value);
}

std::string UseProfile::LinkedId()
{
    return Text("linked_id");
}

void UseProfile::SetLinkedId(const std::string& value)
{
    SetText("linked_id", value);
}

int UseProfile::IqPoint()
{
    return Int("iq_point", 0);
}

void UseProfile::SetIqPoint(int value)
{
    SetInt("iq_point", value);
}

// An absent key gives -1, which stays distinct from the -2 that marks a new account.
int UseProfile::IqLeaderboardVersion()
{
    return Int("iq_leaderboard_version", -1);
}

void UseProfile::SetIqLeaderboardVersion(int value)
{
    SetInt("iq_leaderboard_version", value);
}

int UseProfile::PlayerDataServerOverride()
{
    return Int("playerDataServerOverride", 0);
}

void UseProfile::SetPlayerDataServerOverride(int value)
{
    SetInt("playerDataServerOverride", value);
}

// Kept as plain text and not in the form that `SetDate` writes, so `StoredDate` is not the way to
// read it; the caller parses it.
std::string UseProfile::CurrentTimeNoelEventEndIn()
{
    return Text("time_event_noel_end_in", "10/01/2024");
}

void UseProfile::SetCurrentTimeNoelEventEndIn(const std::string& value)
{
    SetText("time_event_noel_end_in", value);
}

bool UseProfile::IsEnableEventNoel()
{
    return Bool("enable_event_noel", true);
}

void UseProfile::SetIsEnableEventNoel(bool value)
{
    SetBool("enable_event_noel", value);
}

bool UseProfile::IsEnableGiftInProgress()
{
    return Bool("enable_gift_inprogress", false);
}

void UseProfile::SetIsEnableGiftInProgress(bool value)
{
    SetBool("enable_gift_inprogress", value);
}

bool UseProfile::IsClickJigsawEvent()
{
    return Bool("IS_CLICK_JIGSAW_EVENT", false);
}

void UseProfile::SetIsClickJigsawEvent(bool value)
{
    SetBool("IS_CLICK_JIGSAW_EVENT", value);
}

bool UseProfile::IsFirstPlay()
{
    return Bool("FIRST_PLAY", true);
}

void UseProfile::SetIsFirstPlay(bool value)
{
    SetBool("FIRST_PLAY", value);
}

int UseProfile::IsFirstPlayIndex()
{
    return Int("FIRST_PLAY_INDEX", 0);
}

void UseProfile::SetIsFirstPlayIndex(int value)
{
    SetInt("FIRST_PLAY_INDEX", value);
}

bool UseProfile::IsInFirtLevel()
{
    return Bool("IN_LEVEL_1", false);
}

void UseProfile::SetIsInFirtLevel(bool value)
{
    SetBool("IN_LEVEL_1", value);
}

// Reading the flag does not clear it, and it outlives a restart because it is stored. The code
// that acts on it must set it to false, or it will act again; the same goes for the two flags that
// follow.
bool UseProfile::BackFromStoryOpenPopUpComplete()
{
    return Bool("IS_OPEN_POPUPCOMPLETE", false);
}

void UseProfile::SetBackFromStoryOpenPopUpComplete(bool value)
{
    SetBool("IS_OPEN_POPUPCOMPLETE", value);
}

bool UseProfile::BackFromStoryToHome()
{
    return Bool("STORY_TO_HOME", false);
}

void UseProfile::SetBackFromStoryToHome(bool value)
{
    SetBool("STORY_TO_HOME", value);
}

bool UseProfile::BackFromJigsawToHome()
{
    return Bool("JIGSAW_TO_HOME", false);
}

void UseProfile::SetBackFromJigsawToHome(bool value)
{
    SetBool("JIGSAW_TO_HOME", value);
}

int UseProfile::NumberAdsLeftToUnlock(const LevelData& level)
{
    return Completions().NumberAdsLeftToUnlock(level);
}

void UseProfile::DecreaseNumberAdsLeftToUnlock(const LevelData& level)
{
    Completions().DecreaseNumberAdsLeftToUnlock(level);
    // The countdown is kept by the save controller and not under a synced key here, so the version
    // has to be raised by hand.
    RaiseDataVersion();
}

bool UseProfile::IsLevelUnlock(const LevelData& level)
{
    // Vip is tested first, so the save controller is not asked about such a level. For the others,
    // 2 adverts left means locked and 0 means open; a count below zero would also read as open.
    return level.unlockCondition == UnlockCondition::Vip || NumberAdsLeftToUnlock(level) <= 0;
}

// Every call adds an award, with no check for an earlier completion, so the caller must call it
// once per level. With 10 pieces and an Ads level, the total becomes 15, which is stored and
// returned.
int UseProfile::CalculateJigsaw(UnlockCondition unlockCondition)
{
    const int award = unlockCondition == UnlockCondition::Vip ? 8 : unlockCondition == UnlockCondition::Ads ? 5 : 3;
    const int total = DataLevelSave::TotalJigsaw() + award;
    DataLevelSave::SetTotalJigsaw(total);
    // Holds just the latest award, not the total, and each call replaces the one before.
    DataLevelSave::CurrentJigsaw = award;
    return total;
}

} // namespace velmora
