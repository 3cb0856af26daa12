#pragma once

#include "engine/Random.h"

#include <algorithm>
#include <vector>

/// Sorting, shuffling and picking. The draws use the engine's shared generator.
namespace velmora::Helper {

/// `compareElementList` is negative when its first argument comes first.
template <class List, class Compare>
List& SelectionSortList(List& A, Compare compareElementList)
{
    const auto before = [&](const auto& a1, const auto& a2) { return compareElementList(a1, a2) < 0; };
    for (auto place = A.begin(); place != A.end(); ++place) {
        std::iter_swap(place, std::min_element(place, A.end(), before));
    }
    return A;
}

/// One random swap for each element, which favours some orders; `Random::Shuffle` is fair.
inline constexpr auto DisruptiveList = []<class List>(List& array) -> List& {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i < count; ++i) {
        const int a = Random::Shared().Range(0, count);
        const int b = Random::Shared().Range(0, count);
        std::iter_swap(std::begin(array) + a, std::begin(array) + b);
    }
    return array;
};
inline constexpr auto DisruptiveListObject = DisruptiveList;
inline constexpr auto DisruptiveListSelf = DisruptiveList;
inline constexpr auto DisruptiveArrayObject = DisruptiveList;

/// From `first` up to but without `last`, neither negative nor in `diff`. Throws when that leaves no value.
int RandomCustom(int first, int last, const std::vector<int>& diff);
/// One of `diff` other than `oldValue`, or else `oldValue`.
int RandomUnduplicated(int oldValue, std::vector<int> diff);
/// One of `diff` that is not in `oldValues`, or else 0.
int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);

} // namespace velmora::Helper
