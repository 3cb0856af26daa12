/*
 * Decodes arbitrary bytes as an image and aborts if the result exceeds the side limit or lacks
 * four values per pixel.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    constexpr int MaxSide = 256;
    const auto image = velmora::DecodeImage({bytes, size}, MaxSide);
    if (image && (std::max(image->width, image->height) > MaxSide ||
                  std::ssize(image->pixels) != image->width * image->height * 4)) {
        std::abort();
    }
    return 0;
}
