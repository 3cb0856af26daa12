#pragma once

#include "engine/ui/Image.h"

namespace velmora {

/// The "rays" sprite, drawn as its rays alone, so that the see-through room between and around them costs nothing to
/// draw and is no part of what a turn of the wheel changes.
///
/// Each ray is drawn wide enough for all that sampling its edge reads at the size it is drawn, so the picture is the
/// sprite's own, pixel for pixel.
class RayWheel : public Image {
public:
    explicit RayWheel(Sprite sprite, Color color = Color::White()) : Image(std::move(sprite), color) {}

    void PrepareToDraw(float pixelsPerUnit) override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    /// How far, in the sprite's own pixels, sampling reaches past what it shows.
    float reach = 0;
};

} // namespace velmora
