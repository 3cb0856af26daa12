/*
 * Writes to a texture by drawing on it as the target, and reads it back. Clear, Draw and Blit go
 * through Change, which targets the texture and marks it changed; the reads call Target alone, and
 * Replace writes its bytes without targeting. OnAllocated and Target share two flags that settle
 * which of them clears new storage.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Takes the mesh by value because its colours are premultiplied in place; the target must already
// be set.
void DrawOnTarget(Mesh mesh, Gpu::Pass pass)
{
    for (auto& vertex : mesh.vertices) {
        vertex.color = Premultiplied(vertex.color);
    }
    pass.shader = pass.material ? &pass.material->GetShader() : (pass.texture ? &Shader::Textured : &Shader::Plain);
    Gpu::Load(mesh);
    Gpu::Draw(pass, 0, mesh.indices.size());
}

} // namespace

RenderTexturePtr RenderTexture::Create(Vec2i size, Format format)
{
    return std::make_shared<RenderTexture>(size, format);
}

RenderTexturePtr RenderTexture::TemporaryLike(const Texture& other)
{
    return Create(other.Size(), other.GetFormat());
}

RenderTexture::RenderTexture(Vec2i size, Format format) : Texture(size, format, {.mipmaps = false, .urgent = true}) {}

void RenderTexture::OnAllocated(unsigned deviceName)
{
    // One made to be drawn on is cleared as its target, where the rasteriser clears each part of it just before it
    // draws there, rather than in a pass of its own over all of it.
    if (!targeting) {
        Gpu::ClearTexture(deviceName);
    } else {
        unclear = true;
    }
}

void RenderTexture::Target()
{
    Gpu::Use();
    // Raised around Bind alone, so that storage allocated within that call leaves its clearing to
    // the lines below.
    targeting = true;
    const unsigned name = Bind(0);
    targeting = false;
    Gpu::TargetTexture(name, Size());
    // Has to follow TargetTexture, as the clear falls on the current target; the exchange lets
    // later calls keep what was drawn.
    if (std::exchange(unclear, false)) {
        Gpu::Clear(Color::Clear());
    }
    ForgetOpacity();
    Screen::Invalidate();
}

void RenderTexture::Change()
{
    Target();
    MarkChanged();
}

void RenderTexture::Clear(Color color)
{
    Change();
    Gpu::Clear(Premultiplied(color));
}

void RenderTexture::Draw(const Mesh& mesh, const Rect& window, const Material* material, Texture* texture, bool blend)
{
    Change();
    DrawOnTarget(mesh, {.material = material, .texture = texture, .window = window, .blend = blend});
}

void RenderTexture::Blit(Texture& source, const Material* material)
{
    Mesh quad;
    quad.AddQuad(WholeTexture);
    Change();
    DrawOnTarget(std::move(quad), {.material = material, .texture = &source, .window = WholeTexture, .blend = false});
}

Bitmap RenderTexture::Read()
{
    Target();
    Bitmap bitmap = Gpu::Read(Size());
    if (GetFormat() == Format::OneChannel) {
        // Four bytes a pixel: a red of 200 comes out as 200, 200, 200, 200.
        for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
            std::fill_n(pixel + 1, 3, *pixel);
        }
    }
    return bitmap;
}

void RenderTexture::ReadInto(std::vector<std::uint8_t>& bytes)
{
    Target();
    // Widened before multiplying, so the product cannot overflow an int; 64 by 32 gives 2048
    // bytes.
    bytes.resize(std::size_t(Width()) * std::size_t(Height()));
    Gpu::ReadOneChannel(Size(), bytes);
}

void RenderTexture::Replace(std::span<const std::uint8_t> bytes)
{
    Gpu::Use();
    // With `targeting` false, storage allocated here is cleared at once, before the bytes go in.
    Bind(0);
    Gpu::WriteOneChannel(Size(), bytes);
    ForgetOpacity();
    MarkChanged();
    Screen::Invalidate();
}

} // namespace velmora
