#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

/// Something that the player presses. Its object, or a child, needs a graphic that catches pointers.
class Control : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    /// The child that holds the control's looks, or null. It shrinks under the finger and pales while the control is
    /// not interactable, which leaves the object's own scale to other tweens.
    Ref<SceneObject> face;

    /// False as well below a canvas group that is not interactable.
    bool IsInteractable() const;
    /// A control that is not interactable still swallows presses.
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    virtual void OnClicked() = 0;
    void OnDisable() override;

private:
    void SetPressed(bool value);

    Tween pressTween;
    bool interactable = true;
    bool pressed = false;
};

} // namespace velmora
