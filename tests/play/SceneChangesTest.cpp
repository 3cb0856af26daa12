#include "support/Player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <tuple>

namespace velmora {
namespace {

/// Each round leaves home and comes back three times.
constexpr int ChangesARound = 6;
constexpr int Changes = 200;
/// Long enough for the home screen's passing tweens and routines to end; its looping ones go on.
constexpr double QuietTime = 8;

struct Counts {
    int objects = 0;
    int tweens = 0;
    int routines = 0;

    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* out)
{
    *out << fmt::format("{} objects, {} tweens, {} routines", counts.objects, counts.tweens, counts.routines);
}

class SceneChanges : public testing::Test {
protected:
    void SetUp() override { player.UntilHome(); }

    /// A picture level, a jigsaw and the story, each left by its own way home.
    void PlayRound()
    {
        player.Tap("Tab 1");
        player.Wait(0.5);
        player.Tap("Level 1");
        player.UntilScene("GamePlay");
        player.Wait(1);
        player.Tap("homeBtn");
        Home();

        player.Tap("Tab 3");
        player.Wait(0.5);
        player.Tap("Jigsaw 1");
        player.UntilScene("JigsawGamePlay");
        player.UntilShown("Board");
        player.Wait(1);
        player.Tap("backButton");
        Home();

        player.Tap("helpStory");
        player.UntilScene("StoryGamePlay");
        player.Wait(1);
        for (int tap = 0; tap < 20 && player.Sees("skipTextBtn"); ++tap) {
            player.Tap("skipTextBtn");
            player.Wait(0.3);
        }
        player.Wait(0.5);
        player.Tap("backToHomeBtn");
        Home();
    }

    void Home()
    {
        player.UntilScene("HomeScene");
        player.Wait(1);
    }

    Counts Now()
    {
        const Json stats = player.Do("stats");
        return {stats["objects"].AsInt(), stats["tweens"].AsInt(), stats["routines"].AsInt()};
    }

    /// The fewest tweens and routines seen at rest, a frame at a time for a while, with the objects of that moment.
    Counts AtRest()
    {
        Counts fewest = Now();
        for (int frame = 0; frame < int(QuietTime * 60); ++frame) {
            player.Do("frames 1");
            const Counts now = Now();
            if (std::tie(now.tweens, now.routines) < std::tie(fewest.tweens, fewest.routines)) {
                fewest = now;
            }
        }
        return fewest;
    }

    Player player;
};

TEST_F(SceneChanges, LeaveNoObjectTweenOrRoutineBehind)
{
    // The first round fills what the game keeps for the rest of the run.
    PlayRound();
    const Counts first = AtRest();
    for (int change = ChangesARound; change < Changes + ChangesARound; change += ChangesARound) {
        PlayRound();
    }
    EXPECT_EQ(AtRest(), first);
}

} // namespace
} // namespace velmora
