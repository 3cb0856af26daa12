#include "TemporaryFolder.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace velmora {
namespace {

/// Driver pixels from the top left.
constexpr float RideAbovePointer = 300;

/// Adverts that show at once and go, so that none stands in the way.
std::string ScriptedAdverts(const std::filesystem::path& folder)
{
    const auto file = folder / "settings.toml";
    std::ofstream(file) << "[adverts]\nscripted = true\n";
    return file.string();
}

std::vector<std::string> Arguments(const ServiceHost& host, const std::string& id, const std::filesystem::path& folder)
{
    return {"--server", host.Url(), "--device-id", id, "--settings", ScriptedAdverts(folder)};
}

/// A device of its own against the one host, past the first start's story.
std::unique_ptr<Player> Device(const ServiceHost& host, const std::string& id, const std::filesystem::path& folder)
{
    auto player = std::make_unique<Player>(Arguments(host, id, folder));
    player->Set("First_story", Json(1));
    player->UntilScene("HomeScene");
    return player;
}

/// Wins the first picture level: every piece of the strip onto its post.
void WinFirstLevel(Player& player)
{
    player.Wait(1);
    player.Tap("Level 1");
    player.UntilScene("GamePlay");
    player.UntilShown("GoalsPost 0");
    player.Wait(0.5);
    for (int placed = 0; placed < 60 && !player.Sees("nextLv"); ++placed) {
        bool moved = false;
        for (const auto& piece : player.Tree("contentInScrollView")) {
            if (!piece.name.starts_with("Piece ") || piece.rect.x + piece.rect.width > 1080) {
                continue;
            }
            const auto post = player.TryFind("GoalsPost " + piece.name.substr(6));
            if (!post) {
                continue;
            }
            const Vec2 from = piece.Center();
            player.Down(from);
            for (int step = 1; step <= 6; ++step) {
                player.Move(from - Vec2{0, 10.0f * step});
            }
            const Vec2 start = from - Vec2{0, 60};
            const Vec2 end = post->Center() + Vec2{0, RideAbovePointer};
            for (int step = 1; step <= 12; ++step) {
                player.Move(start + (end - start) * (step / 12.0f));
            }
            player.Wait(0.6);
            player.Up();
            player.Wait(0.8);
            moved = true;
            break;
        }
        if (!moved) {
            player.Wait(0.5);
        }
    }
    player.UntilShown("nextLv", 10);
}

/// The leaderboard tab once its rows have come.
void OpenLeaderboard(Player& player)
{
    // Past the story pieces' hand-over that a won level brings.
    for (int i = 0; i < 20 && !player.Try("tap \"Tab 2\"")["ok"].AsBool(); ++i) {
        player.Wait(1);
    }
    player.UntilShown("Podium");
    player.Wait(2);
}

std::string Place(Player& player, int place)
{
    return player.TextOf("Place " + std::to_string(place) + "/displayNameText") + " " +
           player.TextOf("Place " + std::to_string(place) + "/pointText");
}

TEST(OnlinePlay, TwoDevicesRankEachOtherAndAWipedDeviceGetsItsLevelsBack)
{
    const TemporaryFolder hostData;
    const ServiceHost host(HostOptions{.dataFolder = hostData.path, .assetFolder = Device::AssetsFolderFor({})});

    // Ann wins first, so that at equal points she leads.
    auto ann = Device(host, "ann-device-00000000000000000000a1b2c", hostData.path);
    WinFirstLevel(*ann);
    auto bob = Device(host, "bob-device-000000000000000000009f8e7", hostData.path);
    WinFirstLevel(*bob);
    bob->Restart();
    bob->UntilScene("HomeScene");
    OpenLeaderboard(*bob);
    EXPECT_EQ(Place(*bob, 1), "Player#C2B1A 10");
    EXPECT_EQ(Place(*bob, 2), "Player#7E8F9 10");
    EXPECT_EQ(bob->TextOf("myLeaderboard/rankingText"), "2");
    const auto podium = bob->Tree("Podium");
    EXPECT_EQ(std::ranges::count_if(podium, [](const SeenObject& seen) { return seen.name == "countryFlagImage"; }), 2)
        << "the two players' flags";

    // A new name for Bob, seen on Ann's device at her next start.
    bob->Tap("renameBtn");
    bob->UntilShown("PopupRename");
    bob->Tap("txtName");
    bob->Type("Bramble");
    bob->Tap("confirmBtn");
    bob->Do("until gone PopupRename 10");
    EXPECT_EQ(bob->TextOf("myLeaderboard/txtMyname"), "Bramble");
    EXPECT_FALSE(bob->Sees("notiRename"));

    ann->Restart();
    ann->UntilScene("HomeScene");
    OpenLeaderboard(*ann);
    EXPECT_EQ(Place(*ann, 2), "Bramble 10");
    ann->Do("flush");
    const auto completed = ann->Pref("saveData");

    // The same device, wiped: its record comes back from the host.
    Player wiped(Arguments(host, "ann-device-00000000000000000000a1b2c", hostData.path));
    wiped.Set("First_story", Json(1));
    wiped.UntilScene("HomeScene");
    wiped.Wait(3);
    wiped.UntilScene("HomeScene");
    EXPECT_EQ(wiped.Pref("CURRENT_LEVEL_PLAY_1"), Json(2));
    EXPECT_EQ(wiped.Pref("saveData"), completed);

    // Offline the tab says so, and the pictures still play.
    wiped.Do("network off");
    wiped.Tap("Tab 2");
    wiped.UntilShown("ConfirmBox", 10);
    EXPECT_TRUE(wiped.SeesText("Can't connect to server!"));
    wiped.Wait(0.6);
    wiped.Tap("yesBtn");
    wiped.Wait(1);
    wiped.UntilShown("Level 2", 10);
    wiped.Tap("Level 2");
    wiped.UntilScene("GamePlay");
}

} // namespace
} // namespace velmora
