/*
 * Plays small sets of steps through StoryWays and compares which steps are on show after each
 * completion, then checks the counting and the end condition. A step is written as its number, its
 * way and its special number, where 0 makes it plain. As the cases expect, completing a plain step
 * opens a plain one of the next way, a special step opens the one with the same special number,
 * and a way's last plain step opens whatever the next way still holds back.
 */
#include "story/StoryWays.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// `shown` needs one entry more than `order`, since the loop reads `shown[i + 1]` after completion
// `i`. `order` may name only steps on show at that moment, as each completion must return true.
struct Case {
    const char* name;
    std::vector<WayStep> steps;
    bool firstChapter;
    std::vector<int> order;
    /// Shown after each completion, starting with the opening.
    std::vector<std::vector<int>> shown;
};

TEST(StoryWays, OpensStepsInTheirOrder)
{
    // Way 1 = {A 0 (special 7), B 1}, way 2 = {C 2, D 3 (special 7), E 4}, way 3 = {F 5}.
    const std::vector<WayStep> specials{{0, 1, 7}, {1, 1, 0}, {2, 2, 0}, {3, 2, 7}, {4, 2, 0}, {5, 3, 0}};
    const std::vector<WayStep> firstChapter{{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 2, 0}, {4, 2, 0}, {5, 3, 0}};
    const Case cases[] = {
        {"A then B: A opens D, B opens the rest",
         specials,
         false,
         {0, 1, 2, 4, 3},
         {{0, 1}, {1, 3}, {2, 3, 4}, {3, 4}, {3}, {5}}},
        {"B then A: B opens C, A only D, E never", specials, false, {1, 0, 2, 3}, {{0, 1}, {0, 2}, {2, 3}, {3}, {}}},
        {"the first chapter starts with step 0 alone",
         firstChapter,
         true,
         {0, 2, 1, 3, 4, 5},
         {{0}, {1, 2, 3}, {1, 3, 4}, {3, 4}, {4}, {5}, {}}},
        {"way 2 empties before way 1 does",
         firstChapter,
         false,
         {0, 3, 1, 4, 2},
         {{0, 1, 2}, {1, 2, 3}, {1, 2}, {2, 4}, {2}, {5}}},
        {"a plain step with no plain partner left opens nothing",
         {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 2, 0}},
         false,
         {0, 1},
         {{0, 1, 2}, {1, 2, 3}, {2, 3}}},
    };
    for (const auto& test : cases) {
        StoryWays ways(test.steps, test.firstChapter);
        EXPECT_EQ(ways.Shown(), test.shown[0]) << test.name;
        for (std::size_t i = 0; i < test.order.size(); ++i) {
            EXPECT_TRUE(ways.Complete(test.order[i])) << test.name;
            EXPECT_EQ(ways.Shown(), test.shown[i + 1]) << test.name << ", after " << test.order[i];
        }
    }
}

TEST(StoryWays, CountsEachStepOnceAndIsDoneAfterTheLast)
{
    // One step per way, so each completion empties its way and brings the next. 9 is unknown and 3
    // is not yet on show, so both are refused, as is the second completion of 0.
    StoryWays ways({{0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 0}}, false);
    EXPECT_FALSE(ways.Complete(9));
    EXPECT_FALSE(ways.Complete(3));
    EXPECT_TRUE(ways.Complete(0));
    EXPECT_FALSE(ways.Complete(0));
    EXPECT_TRUE(ways.Complete(1));
    EXPECT_TRUE(ways.Complete(2));
    EXPECT_EQ(ways.DoneCount(), 3);
    EXPECT_TRUE(ways.IsDone(2));
    // A step on no way can never be done, so such a chapter is never won: the baker refuses it.
    EXPECT_FALSE(ways.AllDone());

    // Way 2 has no steps here, and the gap must not keep step 1 on way 3 from being completed.
    StoryWays two({{0, 1, 0}, {1, 3, 0}}, false);
    two.Complete(0);
    EXPECT_FALSE(two.AllDone());
    two.Complete(1);
    EXPECT_TRUE(two.AllDone());
}

} // namespace
} // namespace velmora
