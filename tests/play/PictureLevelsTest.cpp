#include "platform/Files.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace velmora {
namespace {

/// Driver pixels from the top left; the driver's screen is the reference one.
constexpr float StripTop = 1490;

/// A settings file whose advert network grants every reward.
std::filesystem::path ScriptedAdverts()
{
    // One for each process, as tests run side by side.
    const auto file =
        std::filesystem::temp_directory_path() / ("velmora-scripted-adverts-" + std::to_string(getpid()) + ".toml");
    std::ofstream(file) << "[adverts]\nscripted = true\n";
    return file;
}

class PictureLevels : public testing::Test {
protected:
    Player player{{"--settings", ScriptedAdverts().string()}};

    /// Places a piece of the strip whose post is open, and tells which.
    std::string PlaceOne()
    {
        auto placed = PlaceOneFromStrip(player, Unhurried);
        if (placed.empty()) {
            ADD_FAILURE() << "no piece of the strip has an open post";
        }
        return placed;
    }

    void OpenFirstLevelFromTheList()
    {
        player.UntilHome();
        OpenLevel(player);
    }
};

TEST_F(PictureLevels, PlayedHalfKilledResumedWonAndReplayed)
{
    OpenFirstLevelFromTheList();

    // A piece let go far from its post glides back into the strip, and nothing is stored.
    const auto missed = StripPiecesInSight(player).front();
    CarryFromStrip(player, missed, {60, 300}, Unhurried);
    ASSERT_TRUE(player.TryFind(missed.name));
    EXPECT_GT(player.Find(missed.name).rect.y, StripTop);
    EXPECT_TRUE(player.Pref("Datas/DataLevelSave1").IsNull());

    std::vector<std::string> placed;
    for (int i = 0; i < 4; ++i) {
        placed.push_back(PlaceOne());
    }
    const auto stored = player.Pref("Datas/DataLevelSave1").AsString();
    EXPECT_EQ(std::ranges::count(stored, ','), 4) << stored;
    player.Do("flush");
    player.Kill();
    player.Restart();

    OpenFirstLevelFromTheList();
    for (const auto& name : placed) {
        EXPECT_FALSE(player.Sees(name)) << name << " came back to the strip";
        EXPECT_TRUE(player.Sees("Post " + name.substr(6))) << name << " is not on the picture";
    }

    // The hint, paid for by an advert, shows the hand; the shuffle spends one of the two the player starts with.
    player.Tap("hintBtn");
    player.UntilShown("hand", 10);
    player.Tap("shuffeBtn");
    player.Wait(1.5);
    EXPECT_EQ(player.Pref("item_shuffe"), Json(1));

    while (!StripPiecesInSight(player).empty() && player.Scene() == "GamePlay" && !player.Sees("nextLv")) {
        if (PlaceOne().empty()) {
            break;
        }
    }
    player.UntilShown("nextLv", 20);
    EXPECT_EQ(player.Pref("Level_1"), Json(1));
    EXPECT_EQ(player.Pref("CURRENT_LEVEL_PLAY_1"), Json(2));
    // The story pieces of the win wait in the store until the home screen hands them over.
    EXPECT_EQ(player.Pref("pending_story_pieces"), Json(3));

    // The finished picture goes into the player's pictures, for an advert.
    player.Wait(2);
    player.Tap("saveImageBtn");
    player.UntilShown("youSaveSuccessfullyTextObj", 30);
    // The note takes the save button's place, beside the next button and not over it.
    EXPECT_FALSE(player.Find("youSaveSuccessfullyTextObj").rect.Overlaps(player.Find("nextLv").rect));
    const auto pictures = Files::List(player.DataFolder() / "Pictures");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.front().extension(), ".png");

    player.Tap("replayLv");
    player.Wait(0.2);
    player.UntilScene("GamePlay");
    player.UntilShown("GoalsPost 0");
    player.Wait(1);
    EXPECT_EQ(player.Pref("Datas/DataLevelSave1"), Json("replace"));
    EXPECT_EQ(player.Pref("Complete_1"), Json(0));

    player.Tap("homeBtn");
    player.UntilHome();
    EXPECT_FALSE(player.Sees("Level 2/selectLevelButton/Face/boder/Frame/lockBg"));
    EXPECT_TRUE(player.Sees("Level 3/selectLevelButton/Face/boder/Frame/lockBg"));
}

} // namespace
} // namespace velmora
