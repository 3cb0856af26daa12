/*
 * Draws random numbers and index lists, and joins strings. The two list functions draw through
 * RandomInt, so they share its lock and generator.
 */
#include "foundations/collections/CollectionUtil.h"

#include <fmt/format.h>

#include <mutex>
#include <numeric>
#include <random>

namespace velmora::CollectionUtil {
namespace {

std::vector<int> NumbersBelow(int size)
{
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

int RandomInt(int minNum, int maxNum)
{
    if (maxNum < minNum) {
        throw std::out_of_range("maxNum is below minNum");
    }
    static std::mutex intRandomLock;
    static Random intRandom(std::random_device{}());
    std::scoped_lock lock(intRandomLock);
    return intRandom.Range(minNum, maxNum);
}

std::vector<int> RandomCycle(int size)
{
    auto order = NumbersBelow(size);
    // Drawing below i, never i itself, makes the order a single cycle: with size 3, slot 2 swaps
    // with 0 or 1, then slot 1 with 0. A size of 1 makes no swap.
    for (int i = size - 1; i > 0; --i) {
        std::swap(order[i], order[RandomInt(0, i)]);
    }
    return order;
}

std::vector<int> RandomPositions(int size, int count)
{
    auto positions = NumbersBelow(size);
    count = std::clamp(count, 0, size);
    for (int i = 0; i < count; ++i) {
        // Slot i is settled here, from itself or a later slot, so no number comes twice.
        std::swap(positions[i], positions[RandomInt(i, size)]);
    }
    positions.resize(count);
    std::ranges::sort(positions);
    return positions;
}

std::string Join(const std::vector<std::string>& values, std::string_view separator)
{
    return fmt::format("{}", fmt::join(values, separator));
}

} // namespace velmora::CollectionUtil
