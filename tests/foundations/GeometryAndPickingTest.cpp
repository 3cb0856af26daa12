/*
 * Pins down the exact results of the geometry, random, sorting and dictionary helpers, edge cases
 * included. Random ones are tested with inputs that leave one possible answer, or by a property
 * that holds for any outcome, so no seed is needed.
 */
#include "foundations/collections/SerializedDict.h"
#include "foundations/helpers/Geometry.h"
#include "foundations/helpers/Picking.h"

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {

// Compiles all members of the template, also those no test calls.
template class SerializedDict<std::string, int>;

namespace {

using Ints = std::vector<int>;

TEST(Geometry, RowsWidenTowardsTheMiddle)
{
    // The rows add up to the first argument and none exceeds the second; here the last row takes
    // the single one left over.
    EXPECT_EQ(Helper::SetPos(11, 7), (Ints{5, 5, 1}));
    EXPECT_EQ(Helper::SetPos(48, 7), (Ints{5, 6, 6, 7, 7, 6, 6, 5}));
    EXPECT_EQ(Helper::SetPos(60, 8), (Ints{4, 5, 6, 7, 8, 8, 7, 6, 5, 4}));
    EXPECT_TRUE(Helper::SetPos(-3, 7).empty());
    EXPECT_THROW(Helper::SetPos(20, 0), std::invalid_argument);
}

TEST(Geometry, OnlyTheSecondFormTurnsPastAQuarter)
{
    // The same input gives opposite signs, so the two forms can't replace each other.
    EXPECT_NEAR(Helper::GetDirectionFromAngle({1, 0, 0}, 135, {0, 0, 0}).y, 0.707, 0.001);
    EXPECT_NEAR(Helper::GetDirectionFromAngle_2({1, 0, 0}, 135, {0, 0, 0}).y, -0.707, 0.001);
}

TEST(Picking, AvoidedValuesAreNeverDrawn)
{
    // Negative candidates are left out and the upper end is excluded, so 2 remains. With an upper
    // end of 2 nothing does, and that throws.
    EXPECT_EQ(Helper::RandomCustom(-2, 3, {0, 1}), 2);
    EXPECT_THROW(Helper::RandomCustom(-2, 2, {0, 1}), std::invalid_argument);
    EXPECT_EQ(Helper::RandomUnduplicated(3, Ints{3, 4, 3}), 4);
    // With nothing left to draw the result is 0 and not an exception, so it can't be told from a
    // drawn 0.
    EXPECT_EQ(Helper::RandomUnduplicated(Ints{1, 2}, Ints{1, 2}), 0);
}

TEST(Geometry, RoundingTurningAndDivisors)
{
    // Digits are cut off towards zero, not rounded: -2.789 becomes -2.7.
    const std::pair<std::pair<float, int>, float> roundings[] = {
        {{3.14159f, 2}, 3.14f}, {{-2.789f, 1}, -2.7f}, {{123456.0f, 0}, 123456.0f}, {{0.999f, 2}, 0.99f}};
    for (const auto& [input, expected] : roundings) {
        EXPECT_FLOAT_EQ(Helper::DecimalRounding(input.first, input.second), expected) << input.first;
    }
    EXPECT_EQ(Helper::gcd(1080, 1920), 120);
    EXPECT_EQ(Helper::gcd(7, 0), 7);

    const auto yaw = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); };
    EXPECT_TRUE(Helper::GetRotateDirection(yaw(10), yaw(100)));
    EXPECT_FALSE(Helper::GetRotateDirection(yaw(100), yaw(10)));
    // From 10 to 300 the short way is 70 back, not 290 forward.
    EXPECT_FALSE(Helper::GetRotateDirection(yaw(10), yaw(300)));
}

TEST(Picking, SortingKeepsEveryElementInTheComparisonsOrder)
{
    Ints values{5, 1, 4, 1, 3};
    // A positive result puts b first, so this sorts downwards.
    Helper::SelectionSortList(values, [](int a, int b) { return b - a; });
    EXPECT_EQ(values, (Ints{5, 4, 3, 1, 1}));
    Ints shuffled{1, 2, 3, 4, 5, 6};
    Helper::DisruptiveList(shuffled);
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, (Ints{1, 2, 3, 4, 5, 6}));
}

TEST(SerializedDictTest, TheFirstOfARepeatedKeyWins)
{
    SerializedDict<std::string, int> dict;
    dict.list = {{"a", 1}, {"a", 2}, {"a", 3}};
    dict.OnAfterDeserialize();
    dict.Add("a", 4);
    EXPECT_EQ(dict["a"], 1);
    dict.OnBeforeSerialize(false);
    // Called with false, a repeated key can stay in the list; the default call leaves one entry
    // for it.
    EXPECT_EQ(dict.list.size(), 2u);
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.list.size(), 1u);
}

} // namespace
} // namespace velmora
