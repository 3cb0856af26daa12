#pragma once

#include "engine/ui/Graphic.h"

namespace velmora {

/// Stretches a part of a texture over its rectangle as one quad, or plain colour while it has none.
class RawImage : public Graphic {
public:
    explicit RawImage(TexturePtr texture = nullptr) : texture(std::move(texture)) {}

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { Change(texture, std::move(value)); }
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { Change(uvRect, value); }

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    TexturePtr texture;
    Rect uvRect = WholeTexture;
};

} // namespace velmora
