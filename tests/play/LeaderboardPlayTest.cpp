#include "TemporaryFolder.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace velmora {
namespace {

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
    player->UntilHome(0);
    return player;
}

/// Wins the first picture level: every piece of the strip onto its post.
void WinFirstLevel(Player& player)
{
    player.Wait(1);
    OpenLevel(player);
    for (int placed = 0; placed < 60 && !player.Sees("nextLv"); ++placed) {
        if (PlaceOneFromStrip(player, Unhurried).empty()) {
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
    // Until it has grown, as a player waits to see where the field is.
    bob->Wait(0.6);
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
    wiped.UntilHome(3);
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
