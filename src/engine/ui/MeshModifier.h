#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Rewrites the mesh of the graphic on its object each time that is built.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// Call this when `ModifyMesh` would do something new.
    void SetMeshDirty();

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

} // namespace velmora
