#pragma once

#include "engine/Maths.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// Softens a mask inward: each pixel is scaled by the mean of those around it, so empty pixels stay empty.
struct DiluteJob {
    /// A byte for each pixel, row by row.
    std::vector<std::uint8_t> input;
    Vec2i textureSize{0, 0};
    /// How many pixels it looks to each side. With 0 the mask stays as it is.
    int dilutePower = 1;
    std::vector<std::uint8_t> output;

    void Init();
    void Execute();
    void Dispose() { *this = {}; }

private:
    float MeanAround(int x, int y) const;
};

} // namespace velmora
