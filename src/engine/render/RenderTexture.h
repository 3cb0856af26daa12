#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace velmora {

class Material;
struct Mesh;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture to draw into; it starts clear. Drawing happens at once, on the main thread. A one-channel texture keeps
/// the red of what is drawn.
class RenderTexture final : public Texture {
public:
    static RenderTexturePtr Create(Vec2i size, Format format = Format::Rgba);
    /// One of the same size and format, to copy through. Dropping it releases it.
    static RenderTexturePtr TemporaryLike(const Texture& other);

    RenderTexture(Vec2i size, Format format);

    void Clear(Color color = Color::Clear());
    /// Draws over what is there, so that `window`, in the mesh's own units, fills the texture. Without a material the
    /// mesh has its vertices' colours, times `texture` if there is one. Without `blend` what is drawn replaces what
    /// was there, also where the mesh's triangles overlap.
    void Draw(const Mesh& mesh, const Rect& window, const Material* material = nullptr, Texture* texture = nullptr,
              bool blend = true);
    /// Replaces the whole picture with another texture's, through the material if there is one.
    void Blit(Texture& source, const Material* material = nullptr);
    /// One channel comes back in all four.
    Bitmap Read();
    /// The pixels of a one-channel texture, a byte each and rows from the bottom, into `bytes`, which is resized to
    /// fit.
    void ReadInto(std::vector<std::uint8_t>& bytes);
    /// Replaces the pixels of a one-channel texture with bytes laid out as `ReadInto` gives them.
    void Replace(std::span<const std::uint8_t> bytes);

private:
    void OnAllocated(unsigned deviceName) override;
    void Target();
    /// Targets it to be drawn on.
    void Change();

    bool targeting = false;
    /// Made while being targeted, and not cleared yet.
    bool unclear = false;
};

} // namespace velmora
