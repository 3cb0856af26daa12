#pragma once

#include "engine/Maths.h"

#include <functional>
#include <string>
#include <vector>

using cairo_t = struct _cairo;

namespace velmora::bake {

/// Premultiplied pixels, 0xAARRGGBB, rows from the top, and the part of a drawing that they show.
struct Picture {
    static constexpr int MaxSide = 4096;

    Picture() = default;
    /// Clear, with `scale` pixels to each of the drawing's.
    explicit Picture(const Rect& box, float scale = 1);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// From 0 to 1.
    float Alpha(std::size_t index) const { return static_cast<float>(pixels[index] >> 24) / 255; }

    /// Cut to what is painted, with a clear rim of one pixel where there is room for it.
    Picture Trimmed() const;
    /// Another part of the drawing.
    Picture Reframed(const Rect& newBox, float scale = 1) const;

    /// Paints `other` over this one where its box, moved by `place`, says.
    void Draw(const Picture& other, const Affine& place = {}, float opacity = 1);
    /// Paints one colour over it, as much as `coverage` says for the index of each pixel.
    void Fill(Color color, const std::function<float(std::size_t)>& coverage);
    /// `paint` works in this picture's pixels.
    void Paint(const std::function<void(cairo_t*)>& paint);

    /// In the drawing's coordinates, y down.
    Rect box;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

enum class Quality { Exact, Lossy };

std::string EncodeWebp(const Picture& picture, Quality quality);
std::string EncodePng(const Picture& picture);

/// From a drawing's coordinates to the engine's, which start at the lower left corner of `frame`, y up.
Vec2 ToEngine(Vec2 point, const Rect& frame);
Rect ToEngine(const Rect& box, const Rect& frame);

} // namespace velmora::bake
