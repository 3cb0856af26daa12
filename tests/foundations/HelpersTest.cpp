/*
 * Tests the collection, chance, time and debug helpers one by one. Random functions run in loops
 * long enough to meet each possible outcome, and the results are gathered in sets or counts; the
 * time tests use fixed dates, so the clock has no part in them.
 */
#include "foundations/collections/CollectionUltility.h"
#include "foundations/collections/CollectionUtil.h"
#include "foundations/collections/KyMaths.h"
#include "foundations/debug/DebugTool.h"
#include "foundations/time/TimeManager.h"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <set>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(CollectionUtil, RandomPicksAreDistinctAndInOrder)
{
    const std::list numbers{1, 2, 3};
    std::set<std::vector<int>> picks;
    std::set<std::vector<int>> unsorted;
    // With three possible pairs and two possible orders, 200 rounds make it practically certain
    // that each turns up. Unsort leaves no element in its old place, which for three elements
    // allows just these two orders.
    for (int round = 0; round < 200; ++round) {
        picks.insert(CollectionUtil::GetRandom(numbers, 2));
        unsorted.insert(CollectionUtil::Unsort(numbers));
    }
    EXPECT_EQ(picks, (std::set<std::vector<int>>{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(unsorted, (std::set<std::vector<int>>{{2, 3, 1}, {3, 1, 2}}));
    // Asking for too many gives all of them, and a negative count gives none.
    EXPECT_THAT(CollectionUtil::GetRandom(numbers, 9), ElementsAre(1, 2, 3));
    EXPECT_THAT(CollectionUtil::GetRandom(numbers, -1), ElementsAre());
    // The two functions of this name differ on an empty collection: one returns a default value,
    // the other throws.
    EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>()), 0);
    EXPECT_THROW(GameTool::CollectionUltility::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST(CollectionUtil, AShuffleGivesEveryOrderAlikeAndDrawsNothingForOneElement)
{
    auto& random = Random::Shared();
    // A copy taken beforehand, so that equal next numbers prove the shared generator wasn't
    // advanced.
    Random before = random;
    std::vector<int> single{7};
    EXPECT_EQ(&CollectionUtil::Shuffle(single), &single);
    EXPECT_EQ(before.Next(), random.Next()) << "nothing is drawn for a single element";

    // Swapping each place with any place, rather than with a later one, would favour some orders by a fifth.
    constexpr int Rounds = 60'000;
    std::map<std::vector<int>, int> orders;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<int> three{1, 2, 3};
        ++orders[CollectionUtil::Shuffle(three)];
    }
    ASSERT_EQ(orders.size(), 6U);
    for (const auto& [order, times] : orders) {
        // Each order is expected 10,000 times. Chance strays by about 90, well within 500, while
        // the biased swap would be off by about 1,100.
        EXPECT_NEAR(times, Rounds / 6, 500) << order[0] << order[1] << order[2];
    }
}

TEST(CollectionUtil, QueriesHandleTiesAndBadPositions)
{
    using namespace CollectionUtil;
    const std::vector<std::string> words{"bb", "a", "cc", "d"};
    const auto length = [](const std::string& word) { return static_cast<int>(word.size()); };
    // Among equals the first wins: "bb" before "cc", and "a" before "d".
    EXPECT_EQ(GetMax(words, length), "bb");
    EXPECT_EQ(GetMin(words, length), "a");
    EXPECT_EQ(Get(words, 4), "");
    EXPECT_EQ(IndexOf(words, "z"), -1);
    // Swap returns a changed copy, so the words keep their order for the next line.
    EXPECT_EQ(Join(Swap(words, 0, 3), ", "), "d, a, cc, bb");
    EXPECT_THROW(Swap(words, -1, 0), std::out_of_range);
    // Nested lists are opened up and values of another type are skipped.
    EXPECT_THAT(Collect<int>({1, "two", std::vector<std::any>{2, 3}, 4}), ElementsAre(1, 2, 3, 4));

    auto scores = ToDictionary(std::vector<std::pair<int, int>>{{1, 10}, {2, 20}});
    // Adding pairs replaces the value of a known key, whereas ToDictionary throws on a repeated
    // one.
    AddPairs(scores, {{2, 21}, {3, 30}});
    EXPECT_EQ(Get(scores, 2), 21);
    EXPECT_EQ(RemoveAll(scores, [](const auto& pair) { return pair.second > 10; }).size(), 1u);
    // RemoveAll gave back a reduced copy and left the scores alone.
    EXPECT_EQ(scores.size(), 3u);
    EXPECT_THROW(ToDictionary(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}), std::invalid_argument);
}

TEST(KyMaths, DiceAndChancesCoverTheirRangesExactly)
{
    std::set<int> rolls;
    for (int round = 0; round < 2000; ++round) {
        rolls.insert(KyMaths::RollADice(4));
        ASSERT_FALSE(KyMaths::Chance(0));
        ASSERT_TRUE(KyMaths::Chance(100));
    }
    EXPECT_THAT(rolls, ElementsAre(1, 2, 3, 4));
}

TEST(KyMaths, BinarySearchFindsEachElementAndNoOther)
{
    const std::vector ids{3, 8, 12, 20};
    // Covers values before the first id, in the gaps and past the last. Not found gives 0, which
    // is clear here because no id is 0.
    for (int sought = 1; sought < 22; ++sought) {
        const int expected = std::ranges::count(ids, sought) > 0 ? sought : 0;
        // A positive result sends the search to the larger ids, so the list has to be sorted
        // upwards.
        EXPECT_EQ(KyMaths::BinarySearch(ids, [&](int id) { return sought - id; }), expected);
    }
}

TEST(TimeManager, SpansAreWholeAndDoNotOverflow)
{
    const DateTime noon(2025, 1, 1, 12);
    // Parts of a second are dropped. The next line passes the earlier time first and still gets a
    // positive span, one too large for 32 bits.
    EXPECT_EQ(TimeManager::CaculateTime(noon.AddSeconds(1.5), noon), 1);
    EXPECT_EQ(TimeManager::CaculateTime(DateTime::MinValue(), noon), 63'871'329'600);
    EXPECT_EQ(TimeManager::CaculatePing(noon, noon.AddSeconds(2.25)), 2250);
    EXPECT_EQ(TimeManager::TimeLeftPassTheDay(noon), 43'200);
}

TEST(TimeManager, WeeksAndMonths)
{
    using namespace TimeManager;
    // Weeks start on Monday. The 4th is a Saturday and goes back to 30 December; the 5th, a
    // Sunday, goes forward to the 6th.
    EXPECT_EQ(ParseTimeStartWeek({2025, 1, 4, 23}), DateTime(2024, 12, 30));
    EXPECT_EQ(ParseTimeStartWeek({2025, 1, 5}), DateTime(2025, 1, 6));
    // The 1st belongs to the week of 30 December, the fifth Monday of that month; the 6th is
    // January's first.
    EXPECT_EQ(GetWeekNumberOfMonth({2025, 1, 1}), 5);
    EXPECT_EQ(GetWeekNumberOfMonth({2025, 1, 6}), 1);
    EXPECT_EQ(GetLastDayOfMonth({2024, 2, 3}), DateTime(2024, 2, 29));
    EXPECT_FALSE(IsPassTheDay({2025, 1, 1}, EndOfDay({2025, 1, 1, 5})));
}

TEST(TimeManager, CountdownTexts)
{
    using namespace TimeManager;
    // Each text joins the results of the five functions in the order they are called below.
    // Negative time shows as zero. 90,000 seconds are 25 hours: some forms split off a day, the
    // last one goes on counting hours.
    const std::pair<int, const char*> cases[] = {
        {-5, "00:00:00|00:00|00:00:00|00:00|0 s"},
        {59, "00:00:59|00:59|00:00:59|00:59|59 s"},
        {307, "00:05:07|05:07|00:05:07|00:00|5m:07s"},
        {3607, "1:00:07|1:00:07|01:00:07|00:00|1h:00m:07s"},
        {90000, "1 Day 1 Hour|1 Day 1 Hour|1 Days|00:00|25h:00m:00s"},
    };
    for (const auto& [t, texts] : cases) {
        EXPECT_EQ(CollectionUtil::Join(
                      {ShowTime(t), ShowTime2(t), ShowTime3(t), ShowMinutesTime(t), ToDateTimeString(t)}, "|"),
                  texts);
    }
}

// Offers what the tool's calls below rely on: Fields for the description, ToJson and FromJson for
// conversion. The optional b isn't written to JSON, so it is lost on the way there and back.
struct Record {
    // The flag chooses the word Public or Private in the text; it isn't tied to the real access of
    // the member.
    std::vector<DebugTool::Field> Fields() const { return {{true, "a", a}, {false, "b", b}}; }
    Json ToJson() const { return Json::Object{{"a", a}}; }
    static Record FromJson(const Json& json) { return {json["a"].AsInt()}; }

    int a = 1;
    std::optional<std::string> b;
};

TEST(DebugTool, DescribesAndConvertsRecords)
{
    // Half of 255 is 127.5 and is cut to 127, or 7F; the alpha value is left out.
    EXPECT_EQ(DebugTool::Color("abc", {1, 0.5f, 0, 1}), "<color=#FF7F00>abc</color>");
    EXPECT_EQ(DebugTool::GetInnerData(Record{}), "Public a: 1\nPrivate b: \n");
    Record record;
    DebugTool::FromJson(R"({"a":4})", record);
    EXPECT_EQ(DebugTool::ToJson(std::vector{record, Record{}}, false), R"([{"a":4},{"a":1}])");
    // Broken JSON has to surface as an invalid argument.
    EXPECT_THROW(DebugTool::FromJson("{", record), std::invalid_argument);
}

} // namespace
} // namespace velmora
