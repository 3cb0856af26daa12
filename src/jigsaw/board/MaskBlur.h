#pragma once

#include "engine/Maths.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

class Material;

/// The blur of a jigsaw mask, done by the workers rather than the rasteriser.
///
/// A mask holds only set and clear pixels before its blur, and the blur's taps lie less than a pixel from each pixel's
/// middle, so a blurred pixel depends only on which of the nine around it, itself among them, are set. The graphics
/// device blurs each of those 512 neighbourhoods once, through the blur material; every pixel of every mask then takes
/// the value of its own, which is what the device would have drawn there.
class MaskBlur {
public:
    /// Draws the neighbourhoods through `blur`, whose widths it sets.
    static MaskBlur Learn(Material& blur);

    /// Blurs a mask read as one byte a pixel, rows from the bottom. Beyond its edges it reads the nearest pixel, as
    /// the device does.
    void Apply(std::vector<std::uint8_t>& pixels, Vec2i size) const;

private:
    /// Each neighbourhood's blurred value. Bit 3 * row + column is set where the pixel at that column and row of the
    /// three by three, both from the lower left, is.
    std::array<std::uint8_t, 512> blurred{};
};

} // namespace velmora
