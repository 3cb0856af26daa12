/*
 * Passes a modifier's change on to the graphic beside it, if there is one.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace velmora {

void MeshModifier::SetMeshDirty()
{
    if (auto* graphic = Object().TryGet<Graphic>()) {
        graphic->SetMeshDirty();
    }
}

} // namespace velmora
