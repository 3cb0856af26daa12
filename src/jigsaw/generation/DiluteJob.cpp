/*
 * Scales each non-empty pixel by the mean of its neighbours; Init must run first, once textureSize
 * is set, because Execute leaves empty pixels unwritten and relies on the zeros already there.
 */
#include "jigsaw/generation/DiluteJob.h"

#include <algorithm>

namespace velmora {

void DiluteJob::Init()
{
    output.assign(std::size_t(textureSize.x) * textureSize.y, 0);
}

void DiluteJob::Execute()
{
    if (dilutePower <= 0) {
        output = input;
        return;
    }
    for (int y = 0; y < textureSize.y; ++y) {
        for (int x = 0; x < textureSize.x; ++x) {
            const int pixel = y * textureSize.x + x;
            if (input[pixel] != 0) {
                output[pixel] = std::uint8_t(MeanAround(x, y) * input[pixel] / 255);
            }
        }
    }
}

float DiluteJob::MeanAround(int x, int y) const
{
    // Starts at minus the centre pixel, which the loop adds back, so only the neighbours count.
    int sum = -input[y * textureSize.x + x];
    for (int row = std::max(y - dilutePower, 0); row <= std::min(y + dilutePower, textureSize.y - 1); ++row) {
        for (int column = std::max(x - dilutePower, 0); column <= std::min(x + dilutePower, textureSize.x - 1);
             ++column) {
            sum += input[row * textureSize.x + column];
        }
    }
    // The divisor stays the same at the border, so places outside the texture count as empty.
    const int side = 2 * dilutePower + 1;
    return float(sum) / float(side * side - 1);
}

} // namespace velmora
