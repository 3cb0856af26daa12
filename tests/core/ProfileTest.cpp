#include "content/levels/LevelPreload.h"
#include "core/config/Config.h"
#include "core/profile/UseProfile.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmora {
namespace {

class Profile : public testing::Test {
protected:
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());

    static std::string Version() { return Prefs().GetString("syncDataVersion", "absent"); }
};

TEST_F(Profile, NewInstallationReadsItsDefaults)
{
    struct Case {
        const char* what;
        std::function<int()> read;
        int expected;
    };
    const std::vector<Case> cases = {
        {"highest unlocked level", UseProfile::LevelUnlock, 1},
        {"shuffles", UseProfile::Shuffe, 2},
        {"jigsaw shuffles", UseProfile::JShuffe, 2},
        {"hints", UseProfile::Hint, 0},
        {"music", UseProfile::OnMusic, 1},
        {"sound", UseProfile::OnSound, 1},
        {"haptics", UseProfile::OnVibration, 1},
        {"new user", UseProfile::NewUser, 1},
        {"first install", UseProfile::IsFirstTimeInstall, 1},
        {"days played", UseProfile::DaysPlayed, 1},
        {"country", UseProfile::CountryCode, 235},
        {"leaderboard version", UseProfile::IqLeaderboardVersion, -1},
        {"story reached", UseProfile::LevelUnlockStory, 5001},
        {"story pieces needed", UseProfile::MinJigsawHelpNeed, 3},
        {"Christmas", UseProfile::IsEnableEventNoel, 1},
        {"adverts removed", UseProfile::IsRemoveAds, 0},
        {"VIP", UseProfile::IsVIP, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
    EXPECT_EQ(UseProfile::CurrentNormalConfig(), "333b00e5-49e1-41d0-ae4c-57dc2d7516f8");
    EXPECT_EQ(UseProfile::CurrentEditorConfig(), "iscxyT6e493jOBzCj4WC3uEXEqnbcMyh");
    EXPECT_EQ(UseProfile::CurrentTimeNoelEventEndIn(), "10/01/2024");
    EXPECT_EQ(UseProfile::DataVersion(), 0);
}

TEST_F(Profile, HighestUnlockedLevelFollowsTheCurrentLevelUntilItIsSet)
{
    UseProfile::SetCurrentLevel(7);
    EXPECT_EQ(UseProfile::LevelUnlock(), 7);
    UseProfile::SetLevelUnlock(4);
    UseProfile::SetCurrentLevel(9);
    EXPECT_EQ(UseProfile::LevelUnlock(), 4);
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL_PLAY_1"), 4);
}

TEST_F(Profile, SyncedSettersRaiseTheDataVersionOnEveryWrite)
{
    UseProfile::SetCurrentLevel(3);
    EXPECT_EQ(Version(), "absent");
    for (int i = 0; i < 3; ++i) {
        UseProfile::SetHint(5);
    }
    EXPECT_EQ(Version(), "3");
    UseProfile::SetShuffe(1);
    UseProfile::SetJHint(1);
    UseProfile::SetJShuffe(1);
    UseProfile::SetCoin(1);
    UseProfile::SetLevelUnlock(2);
    EXPECT_EQ(Version(), "8");
    UseProfile::SetOnMusic(false);
    UseProfile::SetIqPoint(40);
    EXPECT_EQ(Version(), "8");
}

TEST_F(Profile, AnUnreadableDataVersionReadsAsZeroAndIsReplacedByTheNextWrite)
{
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    Prefs().SetString("syncDataVersion", "12abc");
    EXPECT_EQ(UseProfile::DataVersion(), 0);
    UseProfile::SetHint(1);
    Log::SetListener({});
    EXPECT_EQ(Version(), "1");
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("syncDataVersion"), std::string::npos);
}

TEST_F(Profile, StoredFormsFollowTheConventions)
{
    Prefs().SetInt("replay_level_5", 2);
    EXPECT_FALSE(UseProfile::GetReplayLevel(5));
    UseProfile::SetReplayLevel(12, 1);
    EXPECT_EQ(Prefs().GetInt("replay_level_12"), 1);
    EXPECT_TRUE(UseProfile::GetReplayLevel(12));

    UseProfile::SetUnlockPic(54, true);
    EXPECT_EQ(Prefs().GetInt("unlock_pic54"), 1);
    UseProfile::SetJigsawLevelRewarded(3, true);
    EXPECT_EQ(Prefs().GetInt("JIGSAW_LEVEL_REWARDED3"), 1);
    UseProfile::SetLevelJigSawUnlocked("fox-den", true);
    EXPECT_EQ(Prefs().GetInt("JIGSAW_LEVEL_UNLOCKEDfox-den"), 1);

    UseProfile::SetNewUser(false);
    EXPECT_EQ(Prefs().GetInt("new_user"), 1);
    EXPECT_FALSE(UseProfile::NewUser());
    UseProfile::SetNewUser(true);
    EXPECT_EQ(Prefs().GetInt("new_user"), 0);

    Prefs().SetInt("CAN_SHOW_RATE", 2);
    EXPECT_FALSE(UseProfile::CanShowRate());
    UseProfile::SetRetentionD(-3);
    EXPECT_EQ(Prefs().GetInt("retent_type"), 0);
    EXPECT_EQ(UseProfile::PayingType(), 0);
    UseProfile::SetPayingType(-3);
    EXPECT_EQ(UseProfile::RetentionD(), -3);
}

TEST_F(Profile, AbsentDatesAreFixedByTheirFirstRead)
{
    const auto before = Device::Current().GetClock().TrustedNow();
    const auto first = UseProfile::FirstTimeOpenGame();
    EXPECT_NEAR((before - first).TotalHours(), 24, 0.01);
    Device::Current().Controls().AdvanceClock(3600);
    EXPECT_EQ(UseProfile::FirstTimeOpenGame(), first);
    EXPECT_TRUE(Prefs().HasKey("FIRST_TIME_OPEN_GAME"));

    const auto online = UseProfile::LastTimeOnline();
    EXPECT_NEAR((Device::Current().GetClock().TrustedNow() - online).TotalSeconds(), 0, 1);

    const UseProfile profile;
    EXPECT_EQ(profile.GetDateTimeReciveDailyGift(), DateTime::MinValue());
    EXPECT_FALSE(Prefs().HasKey("date_recive_gift_daily"));
}

TEST_F(Profile, ALocalDateKeepsItsInstantAndItsStoredForm)
{
    const DateTime local = DateTime(2026, 3, 14, 9, 26, 53, DateTimeKind::Utc).ToLocalTime();
    UseProfile::SetLastTimeOpenGame(local);
    const auto text = Prefs().GetString("LAST_TIME_OPEN_GAME");
    EXPECT_EQ(text, local.ToStoredText());
    EXPECT_TRUE(text.starts_with('-'));
    EXPECT_EQ(UseProfile::LastTimeOpenGame().ToUniversalTime(), local.ToUniversalTime());
}

TEST_F(Profile, AnUnreadableDateCountsAsAbsent)
{
    Prefs().SetString("LAST_TIME_ONLINE", "yesterday");
    const auto read = UseProfile::LastTimeOnline();
    EXPECT_NEAR((Device::Current().GetClock().TrustedNow() - read).TotalSeconds(), 0, 1);
    EXPECT_EQ(Prefs().GetString("LAST_TIME_ONLINE"), read.ToStoredText());

    Prefs().SetString("date_recive_gift_daily", "soon");
    EXPECT_EQ(UseProfile().GetDateTimeReciveDailyGift(), DateTime::MinValue());
}

TEST_F(Profile, TheLevelUnlockSetterMovesThePreloadWindow)
{
    UseProfile::SetLevelUnlock(10);
    // No catalogue yet: nothing to fetch.
    EXPECT_EQ(LevelPreload::MinLevelToDownload(), 0);
    EXPECT_EQ(LevelPreload::MaxLevelToDownload(), 0);
    UseProfile::SetLevelUnlock(1);
    EXPECT_EQ(LevelPreload::MinLevelToDownload(), 1);
    EXPECT_EQ(LevelPreload::MaxLevelToDownload(), 0);
}

TEST_F(Profile, APiecesAwardDependsOnTheUnlockCondition)
{
    UseProfile::SetLevelUnlock(4);
    EXPECT_EQ(UseProfile::CalculateJigsaw(UnlockCondition::Free), 9);
    EXPECT_EQ(UseProfile::CalculateJigsaw(UnlockCondition::Ads), 14);
    EXPECT_EQ(UseProfile::CalculateJigsaw(UnlockCondition::Vip), 22);
}

TEST_F(Profile, TheFirstInstalledBuildIsFixedByItsFirstRead)
{
    EXPECT_EQ(Config::VersionCodeAll(), 20250520);
    EXPECT_EQ(Config::VersionFirstInstall(), Config::versionCode);
    EXPECT_EQ(Prefs().GetInt("VERSION_FIRST_INSTALL"), Config::versionCode);
    // An update to another build keeps the number the game was first installed with.
    Prefs().SetInt("VERSION_FIRST_INSTALL", 2024010101);
    EXPECT_EQ(Config::VersionFirstInstall(), 2024010101);
}

} // namespace
} // namespace velmora
