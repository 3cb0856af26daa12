#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velmora {

/// Draws a sprite, or plain colour while it has none.
class Image : public Graphic {
public:
    enum class Mode {
        /// Stretched over the rectangle.
        Simple,
        /// As large as fits inside the rectangle in its own proportions.
        PreserveAspect,
        /// Over the whole rectangle in its own proportions, cropped about its middle.
        Cover,
        /// Stretched but for its border, which shrinks in proportion where there is no room for it.
        Sliced,
        /// Repeated at its own size from the lower left corner.
        Tiled,
    };

    /// The way in which a partly filled image grows. The radial ones start at the top.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

    Image() = default;
    /// Sliced if the sprite has a border, else simple.
    explicit Image(Sprite sprite, Color color = Color::White());
    explicit Image(Color color);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { Change(mode, value); }
    /// Draws borders and tiles that many times their own size.
    void SetDetailScale(float value) { Change(detailScale, value); }

    void SetFill(Fill value) { Change(fill, value); }
    /// From 0 to 1. A sliced image gets shorter and keeps its ends, as a bar should; any other is cut off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

    /// Gives the object the sprite's size.
    void SetNativeSize();
    /// The sprite's size; only its border's when sliced.
    Vec2 PreferredSize(float width = AnyWidth) const override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    Sprite sprite;
    Mode mode = Mode::Simple;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;
    float detailScale = 1;
};

} // namespace velmora
