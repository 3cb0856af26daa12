#include "TemporaryFolder.h"
#include "platform/Files.h"
#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

// Each file that play leaves in the data folder is damaged in turn, three ways, and the game is started on it: it must
// start, name the file in its log, keep the player's damaged file aside as it was found (content from the service
// host is fetched again, and a file of lines cut short only loses the line it ends in), and keep everything else.

namespace velmora {
namespace {

/// A piece pulled from the first jigsaw's tray rides this far above the finger at 540x960.
constexpr float TrayLift = 108;

std::filesystem::path QuietSettings(const std::filesystem::path& folder)
{
    const auto file = folder / "settings.toml";
    std::ofstream(file) << "adverts.network = \"none\"\n";
    return file;
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
};

const Damage Damages[] = {
    {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"emptied", [](std::string) { return std::string(); }},
    {"filled with noise",
     [](std::string bytes) {
         std::mt19937 noise(7);
         bytes.resize(std::max<std::size_t>(bytes.size(), 64));
         std::ranges::generate(bytes, [&noise] { return static_cast<char>(noise()); });
         return bytes;
     }},
};

struct StoredFile {
    std::string path;
    /// Content from the service host, which is thrown away and fetched again rather than kept aside.
    bool fetched = false;
    /// A file of lines: one that holds none is whole, and one cut short loses only the line it ends in.
    bool lines = false;
    /// The player's own progress, which the player is told of when it cannot be read.
    bool progress = false;
};

/// A data folder after some play: the consent form answered, two pieces of a picture level placed, one piece of a
/// jigsaw moved onto the board. Tells what the picture level stored.
std::string PlayABit(const std::filesystem::path& settings, const std::filesystem::path& keepIn)
{
    Player player({"--settings", settings.string()}, Player::Install::Fresh);
    player.UntilShown("Accept");
    player.Tap("Accept");
    player.UntilHome();
    OpenLevel(player);
    const auto placed = [&player] { return std::ranges::count(player.Pref("Datas/DataLevelSave1").AsString(), ','); };
    for (int attempt = 0; attempt < 6 && placed() < 2; ++attempt) {
        if (const auto next = ReachableWithOpenPost(player, StripPieces(player))) {
            CarryFromStrip(player, next->first, next->second);
        }
    }
    const auto progress = player.Pref("Datas/DataLevelSave1").AsString();

    player.Restart({"--settings", settings.string(), "--size", "540x960"});
    OpenJigsaw(player);
    const Rect tray = player.Find("Tray").rect;
    PullFromTray(player, TrayLift);
    EXPECT_TRUE(std::ranges::any_of(player.Tree(), [&tray](const SeenObject& object) {
        return object.name.starts_with("PuzzlePiece: ") && object.rect.Max().y < tray.y;
    })) << "no piece left the tray";
    player.Do("flush");
    player.Quit();
    std::filesystem::copy(player.DataFolder(), keepIn, std::filesystem::copy_options::recursive);
    return progress;
}

/// Compares files by size and content, without printing them.
testing::AssertionResult Holds(const std::optional<std::string>& found, const std::string& expected)
{
    if (found == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << (found ? fmt::format("{} bytes", found->size()) : "no file") << " where "
                                       << expected.size() << " bytes were expected";
}

std::string PastTheLoadingScreen(Player& player)
{
    for (int tenth = 0; tenth < 100 && (player.Scene().empty() || player.Scene() == "LoadingScene"); ++tenth) {
        player.Wait(0.1);
    }
    return player.Scene();
}

/// The files whose name holds ".damaged", below `folder`.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(DamagedFiles, EachIsNamedAndKeptAsideOrFetchedAgainAndTheRestIsKept)
{
    const TemporaryFolder base;
    const auto settings = QuietSettings(base.path);
    const auto played = base.path / "played";
    const auto progress = PlayABit(settings, played);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(std::ranges::count(progress, ','), 2) << progress;

    const auto boards = Files::List(played / "SavedGames");
    ASSERT_EQ(boards.size(), 1u);
    const auto board = std::filesystem::relative(boards.front(), played).string();
    const auto statics = Files::List(played / "Static");
    ASSERT_FALSE(statics.empty());
    // A picture of the home screen; the built-in level pack is read from the game's own files.
    const auto picture = std::filesystem::relative(statics.front(), played).string();
    const std::vector<StoredFile> stored{
        {.path = "preferences.db", .progress = true},
        {.path = board, .progress = true},
        {"remote-config/active.json"},
        {"remote-config/fetched.json"},
        {picture, true},
        {"analytics/events.jsonl", false, true},
        {"analytics/attribution.jsonl", false, true},
        {"host/backend.sqlite"},
    };
    const auto boardBytes = Files::Read(played / board);

    for (const auto& file : stored) {
        for (const auto& damage : Damages) {
            SCOPED_TRACE(fmt::format("{} {}", file.path, damage.name));
            const TemporaryFolder data;
            std::filesystem::copy(played, data.path, std::filesystem::copy_options::recursive);
            const auto path = data.path / file.path;
            const auto original = Files::Read(path).value();
            const auto damaged = damage.apply(original);
            ASSERT_TRUE(Files::Write(path, damaged));
            const bool whole = damaged.empty() && file.lines;
            const bool cutLine = file.lines && std::string_view(damage.name) == "cut short";

            Player player({"--data-dir", data.path.string(), "--settings", settings.string()});
            // With its progress gone, the game takes the player for a new one.
            EXPECT_TRUE(PastTheLoadingScreen(player) == "HomeScene" || player.Scene() == "StoryGamePlay")
                << player.Scene();
            player.Wait(3);
            player.Do("flush");
            const auto log = player.LogText();
            EXPECT_NE(log.find("service host listens"), std::string::npos) << "the game plays offline";
            if (!whole) {
                EXPECT_NE(log.find(path.filename().string()), std::string::npos) << "the log does not name it";
            }

            EXPECT_EQ(player.SeesText("could not be read"), file.progress && !whole) << "what the player is told";

            const auto aside = path.native() + ".damaged";
            if (file.fetched) {
                // It is fetched again when a screen needs it.
                const auto now = Files::Read(path);
                EXPECT_TRUE(!now || now == original) << "it is still there, damaged";
            } else if (cutLine) {
                EXPECT_TRUE(Files::Read(path).value_or("").starts_with(damaged.substr(0, damaged.rfind('\n') + 1)))
                    << "its whole lines are not kept";
            } else if (!whole) {
                EXPECT_TRUE(Holds(Files::Read(aside), damaged)) << "it is not kept aside as it was found";
            }
            for (const auto& other : SetAside(data.path)) {
                EXPECT_TRUE(other == aside || other == aside + "-wal") << other << " is set aside too";
            }
            if (file.path != "preferences.db") {
                EXPECT_EQ(player.Pref("Datas/DataLevelSave1").AsString(), progress);
            }
            if (file.path != board) {
                EXPECT_TRUE(Holds(Files::Read(data.path / board), *boardBytes)) << "the saved jigsaw changed";
            }
        }
    }
}

} // namespace
} // namespace velmora
