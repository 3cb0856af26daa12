#pragma once

#include "platform/Window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Pixels in memory: four bytes each (red, green, blue, premultiplied alpha), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

inline constexpr int MaxImageSide = 4096;

/// Reads a PNG, JPEG or WebP on any thread. Gives nothing for other bytes, or for a picture with a side above
/// `maxSide`, which is refused before any pixel is allocated.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide = MaxImageSide);
/// The size of the picture that `DecodeImage` would give, from its header alone, or nothing where it surely gives
/// nothing. A damaged body shows only when it is decoded.
std::optional<PixelSize> ReadImageSize(std::string_view bytes, int maxSide = MaxImageSide);
std::string EncodePng(const Bitmap& bitmap);

} // namespace velmora
