#pragma once

#include "engine/Maths.h"

#include <cstdint>

namespace velmora {

/// A generator that gives the same numbers for a seed with any compiler and library. Copying it saves its state, and
/// assigning the copy back restores it.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The generator that the game shares. Main thread only.
    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint32_t Next();

    /// From `min` up to but without `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// Between the two bounds, in either order.
    float Range(float from, float to);
    /// From 0 up to but without 1.
    float Value();
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            using std::swap;
            swap(list[i], list[Range(i, count)]);
        }
    }

private:
    std::uint64_t state = 0;
};

} // namespace velmora
