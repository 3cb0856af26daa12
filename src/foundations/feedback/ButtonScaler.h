#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace velmora::GameTool {

/// A button that shrinks while it is held, and bounces back with the framework's click when let go. It makes its sound
/// through the framework's audio manager, which knows nothing of the player's sound switch.
class ButtonScaler : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr float PressTime = 0.25f;

    float scale = 0.85f;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

} // namespace velmora::GameTool

namespace velmora {

class CanvasScaler;

/// Fits a canvas to the device: narrower than its reference it matches the width, otherwise the height, and with
/// `protectHorizontal` the camera widens so that nothing at the sides is cut.
class CanvasFollowDevice : public Component {
public:
    Ref<CanvasScaler> scaler;
    /// The camera's half height at the reference aspect, in world units.
    float ourCamSize = 8;
    bool protectHorizontal = false;

    void ChangeScaler();
    void ChangeCamSize();
    float Aspect() const { return aspect; }
    float RefAspect() const { return refAspect; }

protected:
    void OnCreate() override { ChangeAll(); }
    void OnEnable() override { ChangeAll(); }
    void Start() override { ChangeAll(); }

private:
    void ChangeAll();

    float aspect = 0;
    float refAspect = 0;
};

} // namespace velmora
