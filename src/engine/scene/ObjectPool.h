#pragma once

#include "engine/scene/Templates.h"

#include <vector>

namespace velmora {

/// Hands out copies of one template and takes them back. The copies belong to the scene, and go with it, so that they
/// may outlive the pool: what hands a copy back holds the pool by a `Ref`.
class ObjectPool : public Owner {
public:
    ObjectPool() = default;
    explicit ObjectPool(Template<> recipe) : recipe(std::move(recipe)) {}
    /// Takes over the other's recipe and copies, and stays the pool that the references to this one watch.
    ObjectPool& operator=(ObjectPool&& other) noexcept
    {
        recipe = std::move(other.recipe);
        spare = std::move(other.spare);
        return *this;
    }

    /// An active copy as the last child of `parent`: one that was taken back, as it was left, or else a new one.
    SceneObject& Spawn(SceneObject& parent = SceneObject::Stage());
    /// Deactivates the copy, ends its tweens and keeps it for a later `Spawn`.
    void Despawn(SceneObject& copy);
    void Preload(int count, SceneObject& parent = SceneObject::Stage());

private:
    Template<> recipe;
    std::vector<Ref<SceneObject>> spare;
};

} // namespace velmora
