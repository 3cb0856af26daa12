#pragma once

#include "engine/render/Mesh.h"
#include "platform/Window.h"

#include <array>
#include <optional>
#include <span>

namespace velmora {

class Material;
class Shader;
class Texture;
struct Bitmap;

/// The graphics device, as the rest of this folder needs it.
namespace Gpu {

/// A vertex of what is drawn without a material, which is most of a frame. It leaves out `uv2`, which only materials
/// read, and keeps the mixed shader's choice in bytes, so that a crowded frame has less than half the bytes to write
/// and to hand over.
struct PackedVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
    /// The mixed shader's `uv1`: 255 picks the main texture, the glyphs or plain colour.
    std::array<std::uint8_t, 4> choice{};
};

/// What a draw call needs besides its triangles.
struct Pass {
    const Shader* shader = nullptr;
    const Material* material = nullptr;
    Texture* texture = nullptr;
    /// The second texture of the mixed shader.
    Texture* glyphs = nullptr;
    /// The part of the vertices' space that fills the viewport.
    Rect window;
    bool blend = true;
    /// In the target's pixels; it applies when `radius` is above 0.
    Rect rounded;
    float radius = 0;
    /// Its triangles index the packed vertices rather than the mesh's.
    bool packed = false;
};

/// Makes the context current, and sets it up the first time.
void Use();
bool IsInUse();
/// Tells the present context from earlier ones.
int Context();
void Release();

/// Any thread may call it; the texture is deleted at the next `Use`.
void DropTexture(unsigned name, int context);

/// Where `TargetScreen` draws from now on: with a size, on a framebuffer of ours of that size, whose picture lasts
/// from frame to frame whatever the window system does with its own; without one, on framebuffer 0.
void DrawScreenApart(std::optional<Vec2i> size);
/// Copies the picture drawn apart, if there is one, onto framebuffer 0, and leaves that bound: the boxes, or all of
/// it when there are none.
void ShowScreen(std::span<const PixelBox> boxes = {});

/// With a size, keeps a picture of that size apart from the screen, on which `TargetBackdrop` draws; without one, lets
/// it go.
void KeepBackdrop(std::optional<Vec2i> size);
/// Draws on the backdrop exactly as `TargetScreen` draws on the screen, so that a pixel drawn on either comes out
/// alike.
void TargetBackdrop(const Rect& viewport);
/// Copies a box of the backdrop, unchanged, into the same place of the screen, and leaves the screen the target.
void ShowBackdrop(const PixelBox& box);
/// The other way: copies a box of the screen, unchanged, into the same place of the backdrop, and leaves the screen
/// the target.
void KeepOnBackdrop(const PixelBox& box);

/// These two leave nothing scissored. The screen's viewport reaches past the window, so that whatever is drawn on it
/// must be scissored to the window.
void TargetScreen(const Rect& viewport);
void TargetTexture(unsigned name, Vec2i size);
void Scissor(const Rect& pixels);
void Clear(Color premultiplied);
/// Leaves the target as it is, so it may come in the middle of a drawing.
void ClearTexture(unsigned name);

/// The colours must be premultiplied. The indices are the mesh's, and a draw takes its vertices from the mesh or, when
/// its pass says so, from `packed`.
void Load(const Mesh& mesh, std::span<const PackedVertex> packed = {});
void Draw(const Pass& pass, std::size_t firstIndex, std::size_t indexCount);
Bitmap Read(Vec2i size);
/// The lower left `size` of a one-channel target, a byte a pixel, rows from the bottom.
void ReadOneChannel(Vec2i size, std::span<std::uint8_t> into);
/// Replaces the whole of a one-channel texture, bound now, with bytes laid out as `ReadOneChannel` gives them.
void WriteOneChannel(Vec2i size, std::span<const std::uint8_t> bytes);
void Finish();

} // namespace Gpu

constexpr Color Premultiplied(Color color)
{
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

/// Bitmaps have their rows from the top, and the graphics device from the bottom.
void FlipRows(Bitmap& bitmap);

} // namespace velmora
