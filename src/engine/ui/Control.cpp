/*
 * Turns pointer events into a pressed state, which tweens the face's scale, and into `OnClicked`.
 * Presses and clicks both ask `IsInteractable`, which walks from the object up to the root, so one
 * group that is off anywhere above overrules the control's own flag. Releases are taken
 * regardless, so that a control switched off in mid-press does not stay down.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace velmora {
namespace {

constexpr float PressedScale = 0.94f;
constexpr float PressTime = 0.08f;
constexpr float DisabledAlpha = 0.55f;

} // namespace

bool Control::IsInteractable() const
{
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (object->parts.group && !object->parts.group->interactable) {
            return false;
        }
    }
    return interactable;
}

void Control::SetInteractable(bool value)
{
    if (interactable == value) {
        return;
    }
    interactable = value;
    SetPressed(false);
    if (face) {
        face->GetOrAdd<CanvasGroup>()->SetAlpha(value ? 1 : DisabledAlpha);
    }
}

void Control::OnPointerDown(PointerEvent& /*event*/)
{
    SetPressed(IsInteractable());
}

void Control::OnPointerUp(PointerEvent& /*event*/)
{
    SetPressed(false);
}

void Control::OnPointerClick(PointerEvent& /*event*/)
{
    if (IsInteractable()) {
        OnClicked();
    }
}

void Control::OnDisable()
{
    SetPressed(false);
    // The release tween has just begun; ending it here leaves the face at full scale for the next
    // enabling.
    pressTween.Complete();
}

void Control::SetPressed(bool value)
{
    // Acts on a change only, so repeated releases start no tween. The flag is updated even without
    // a face.
    if (std::exchange(pressed, value) != value && face) {
        pressTween.Kill();
        pressTween = TweenScale(*face, value ? PressedScale : 1, PressTime).Unscaled();
    }
}

} // namespace velmora
