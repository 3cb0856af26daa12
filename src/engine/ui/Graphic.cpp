/*
 * Keeps a graphic's mesh and rebuilds it lazily: setters and rectangle changes only mark it dirty,
 * and the next `GetMesh` has the subclass fill it, then lets the mesh modifiers change it. Colour
 * stays out of this, because `Tint` is applied at drawing. While enabled, the graphic is published
 * in its object's parts for drawing and hit tests.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Part.h"

namespace velmora {

void GraphicMesh::Use(const TexturePtr& texture)
{
    // No stretch yet counts as a null texture, so plain triangles at the start add none. A stretch
    // runs until the next one's `firstIndex`.
    const Texture* current = stretches.empty() ? nullptr : stretches.back().texture.get();
    if (texture.get() != current) {
        stretches.push_back({texture, indices.size()});
    }
}

void GraphicMesh::Clear()
{
    vertices.clear();
    indices.clear();
    stretches.clear();
}

void Graphic::SetColor(Color value)
{
    // Copied first, because `SetLook` is given the field itself to change.
    const Color before = color;
    SetLook(*this, color, value);
    if (before != value) {
        OnColorChanged(before);
    }
}

void Graphic::SetMaterial(MaterialPtr value)
{
    SetLook(*this, material, std::move(value));
}

bool Graphic::Covers(Vec2 localPoint) const
{
    const Rect rect = Object().LocalRect();
    const Insets& pad = raycastPadding;
    return Rect::Between(rect.Min() - Vec2(pad.left, pad.bottom), rect.Max() + Vec2(pad.right, pad.top))
        .Contains(localPoint);
}

void Graphic::SetMeshDirty()
{
    meshIsDirty = true;
    if (IsRunning()) {
        Object().NoteChange();
    }
}

const GraphicMesh& Graphic::GetMesh()
{
    // The flag is cleared before building, so a `SetMeshDirty` raised by the build or a modifier
    // still counts for the next call.
    if (!std::exchange(meshIsDirty, false)) {
        return builtMesh;
    }
    builtMesh.Clear();
    meshBounds = {};
    BuildMesh(builtMesh);
    // Modifiers run in component order, each on the result of the one before, and the bounds are
    // taken after the last.
    for (const auto& component : Object().Components()) {
        auto* modifier = component.get() == this ? nullptr : dynamic_cast<MeshModifier*>(component.get());
        if (modifier && modifier->IsRunning()) {
            modifier->ModifyMesh(builtMesh);
        }
    }
    meshBounds = builtMesh.Bounds();
    return builtMesh;
}

void Graphic::OnEnable()
{
    EnterPart(Object().parts.graphic, this);
}

void Graphic::OnDisable()
{
    LeavePart(Object().parts.graphic, this);
}

} // namespace velmora
