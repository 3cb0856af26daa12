/*
 * Recycles scene objects through a stack: a returned copy is pushed and switched off, and the
 * latest one is popped, reparented and switched on before the template is ever instantiated again.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/animation/Tween.h"

#include <algorithm>

namespace velmora {

SceneObject& ObjectPool::Spawn(SceneObject& parent)
{
    // Copies destroyed in the meantime read as null and must not be handed out.
    std::erase(spare, nullptr);
    if (spare.empty()) {
        return Instantiate(recipe, parent)->SetActive(true);
    }
    SceneObject& copy = *spare.back();
    spare.pop_back();
    copy.SetParent(parent, SceneObject::Keep::LocalValues);
    return copy.SetActive(true);
}

void ObjectPool::Despawn(SceneObject& copy)
{
    if (std::find(spare.begin(), spare.end(), &copy) == spare.end()) {
        spare.emplace_back(copy);
    }
    KillTweens(copy);
    copy.SetActive(false);
}

void ObjectPool::Preload(int count, SceneObject& parent)
{
    for (int i = 0; i < count; ++i) {
        Despawn(*Instantiate(recipe, parent));
    }
}

} // namespace velmora
