/*
 * Picks the texture first, then adds the quad drawn with it.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void RawImage::BuildMesh(GraphicMesh& mesh)
{
    mesh.Use(texture);
    mesh.AddQuad(Object().LocalRect(), uvRect);
}

} // namespace velmora
