/*
 * Publishes an enabled canvas in its object's parts, where `DrawOrder::Visit` finds its layer and
 * order and begins a run of entries.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Part.h"

namespace velmora {

void Canvas::SetLayer(SortingLayer value)
{
    SetShown(*this, layer, value);
}

void Canvas::SetOrder(int value)
{
    SetShown(*this, order, value);
}

void Canvas::OnEnable()
{
    EnterPart(Object().parts.canvas, this);
}

void Canvas::OnDisable()
{
    LeavePart(Object().parts.canvas, this);
}

} // namespace velmora
