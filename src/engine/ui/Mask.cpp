/*
 * Enabling a mask puts it in its object's slot; disabling it empties the slot only if it still
 * holds this mask.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Part.h"

namespace velmora {

void Mask::SetCornerRadius(float value)
{
    SetShown(*this, cornerRadius, value);
}

void Mask::OnEnable()
{
    EnterPart(Object().parts.mask, this);
}

void Mask::OnDisable()
{
    LeavePart(Object().parts.mask, this);
}

} // namespace velmora
