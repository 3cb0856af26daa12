#include "foundations/helpers/Picking.h"

#include <stdexcept>

namespace velmora::Helper {

namespace {

bool Holds(const std::vector<int>& values, int value)
{
    return std::ranges::find(values, value) != values.end();
}

int PickOther(std::vector<int> choices, const std::vector<int>& avoided, int fallback)
{
    const auto found = std::ranges::find_if(DisruptiveList(choices), [&](int value) { return !Holds(avoided, value); });
    return found == choices.end() ? fallback : *found;
}

} // namespace

int RandomCustom(int first, int last, const std::vector<int>& diff)
{
    const int highest = last > first ? last - 1 : first;
    int candidate = std::max(first, 0);
    while (candidate < highest && Holds(diff, candidate)) {
        ++candidate;
    }
    if (candidate > highest || Holds(diff, candidate)) {
        throw std::invalid_argument("There is no value left to draw");
    }
    do {
        candidate = Random::Shared().Range(first, last);
    } while (candidate < 0 || Holds(diff, candidate));
    return candidate;
}

int RandomUnduplicated(int oldValue, std::vector<int> diff)
{
    return PickOther(std::move(diff), {oldValue}, oldValue);
}

int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues)
{
    return PickOther(std::move(diff), oldValues, 0);
}

} // namespace velmora::Helper
