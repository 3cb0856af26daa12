/*
 * Publishes an enabled group in its object's parts, where `DrawOrder` and `Control` find it, and
 * keeps its alpha from 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Part.h"

namespace velmora {

void CanvasGroup::SetAlpha(float value)
{
    SetShown(*this, alpha, Clamp01(value));
}

void CanvasGroup::OnEnable()
{
    EnterPart(Object().parts.group, this);
}

void CanvasGroup::OnDisable()
{
    LeavePart(Object().parts.group, this);
}

} // namespace velmora
