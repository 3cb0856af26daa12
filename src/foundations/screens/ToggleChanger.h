#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Image;
class Toggle;

/// Makes a toggle look like a switch whose knob slides and whose background fades.
class ToggleChanger : public Component {
public:
    Ref<Image> bgOffImage;
    Ref<Image> bgOnImage;
    Ref<Image> handle;
    Ref<Image> handleOn;
    /// Left null, it is the one on the same object.
    Ref<Toggle> toggle;
    Vec2 onPos{0, 0};
    Vec2 offPos{0, 0};

    /// For the view to bind to the toggle. The first change before the component has started is not animated.
    void OnValueChanged();

protected:
    void Start() override { isSpawned = true; }

private:
    bool isSpawned = false;
};

} // namespace velmora
