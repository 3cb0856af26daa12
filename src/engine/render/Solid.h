#pragma once

#include "engine/render/Batcher.h"

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace velmora {

/// What is drawn fainter than this leaves no mark.
inline constexpr float FaintestAlpha = 1.0f / 512;

/// Whether it paints every pixel of its bounds without letting anything under them through.
bool IsSolid(const Drawable& drawable);
/// In screen positions, the largest of its upright quads that lets nothing under it through, or an empty rectangle.
/// Only a graphic of a few quads, such as a sliced sprite, is looked into.
Rect SolidPart(const Drawable& drawable);
/// What one quad of a graphic paints in a box of window pixels.
enum class Paints {
    Some,
    /// It leaves every pixel of the box as it was.
    Nothing,
    /// It paints every pixel of the box over whatever lies under it.
    Everything,
};
/// One quad of a graphic as it lies on the window, so that what it paints in each of many boxes costs little to tell.
struct LaidQuad {
    /// In window pixels: around its corners, and its clip.
    Rect place;
    Rect clip;
    const Texture* texture = nullptr;
    /// Its texels at a window pixel p are origin + perX p.x + perY p.y; a window pixel spans `span` of them at most.
    Vec2 origin{0, 0};
    Vec2 perX{0, 0};
    Vec2 perY{0, 0};
    float span = 0;
    /// Around its corners, in its texture's pixels.
    Rect texels;
    /// Whether it is a quad drawn by the renderer's own shaders from a texture of colour, or from none; else all that
    /// is known is where it may paint.
    bool lookedInto = false;
    /// Whether it paints every pixel that it covers over what lies under it, its texture allowing.
    bool covers = false;
};
/// The quad of `drawable` whose six indices start at `first`.
LaidQuad LayQuad(const Drawable& drawable, std::size_t first);
/// What it paints in `box`, in window pixels.
Paints QuadPaints(const LaidQuad& quad, const Rect& box);
/// Where quads ink their textures: in window pixels, rectangles that hold every pixel where one may paint, only around
/// the parts of its texture that are not wholly clear, as a sprite of a few clouds apart is drawn mostly clear. What
/// each part of a texture inks is remembered, as the quads of a picture keep their texels from frame to frame while
/// they move, and working it out again for its still sky every frame would cost more than it saves.
class InkMap {
public:
    static constexpr std::size_t MostPlaces = 4;

    /// Writes at most `MostPlaces` of them for a quad looked into, else its place; none when it paints nothing. Tells
    /// how many.
    std::size_t Places(const LaidQuad& quad, std::span<Rect, MostPlaces> into);

private:
    struct Key {
        std::uint32_t revision;
        Rect texels;
        float span;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    /// In texels.
    struct Inked {
        std::array<Rect, MostPlaces> places;
        std::size_t count;
    };

    std::unordered_map<Key, Inked, Hash> found;
};
/// Whether it is solid and fills the whole screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Drawable& drawable);

} // namespace velmora
