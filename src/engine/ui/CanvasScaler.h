#pragma once

#include "engine/Screen.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Makes a root canvas cover the screen, scaled so that it is as wide or as high as a reference resolution. Without
/// one, a stretched canvas matches whichever side leaves it at least the reference size.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Screen::ReferenceSize;

    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    float match = 0;
};

} // namespace velmora
