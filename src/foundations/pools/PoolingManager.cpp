/*
 * Builds copies from templates grouped by pool name and keeps track of them. `OnCreate` turns the
 * serialized table into `pools`, which the other methods need. Each copy is stamped with its pool
 * and template index, and `PushToPooler` uses that stamp to find the right queue when the copy is
 * deactivated.
 */
#include "foundations/pools/PoolingManager.h"

#include "engine/Random.h"
#include "platform/Log.h"

#include <stdexcept>

namespace velmora::GameTool {

namespace {

constexpr float Negligible = 0.00001f;

// Wraps a recipe so that the stamp is set on whatever it builds. Without a pool only the index is
// set.
Template<BasePooling> Stamped(Template<BasePooling> recipe, std::optional<NameTemplatePool> pool, int index)
{
    return [recipe = std::move(recipe), pool, index](SceneObject& parent) {
        const auto copy = recipe(parent);
        if (pool) {
            copy->AssignTo(*pool);
        }
        copy->index = index;
        return copy;
    };
}

void SetWorldRotation(SceneObject& object, float degrees)
{
    // Takes the rotation of each ancestor off the wanted world angle: 90 degrees under parents at
    // 30 and 20 is stored as 40.
    for (const auto* above = object.Parent(); above; above = above->Parent()) {
        degrees -= above->Rotation();
    }
    object.SetRotation(degrees);
}

} // namespace

void PoolingTable::UpdateTemplate()
{
    for (auto& [key, item] : Serializers) {
        for (int i = 0; key != "None" && i < std::ssize(item.listPooling); ++i) {
            if (auto& recipe = item.listPooling[i]) {
                recipe = Stamped(recipe, PoolNames.Find(key), i);
            }
        }
    }
}

Ref<BasePooling> PoolingManager::GetObject(NameTemplatePool objectName, Ref<SceneObject> parent, Vec2 position,
                                           Vec2 scale, float rotation)
{
    auto& pool = pools.at(objectName);
    if (pool.templates.empty()) {
        Log::Error("Template of <color=yellow>{}</color> is empty", PoolNames.NameOf(objectName));
        return nullptr;
    }
    const int index = Random::Shared().Range(0, static_cast<int>(pool.templates.size()));
    const auto copy = Instantiate(Stamped(pool.templates[index], objectName, index), *pool.holder);
    pool.copies.push_back(copy);

    auto& object = copy->Object();
    // Read before the parent changes, while the copy still has the angle its template gave it.
    const float turn = std::abs(rotation) < Negligible ? object.Rotation() : rotation;
    if (parent) {
        object.SetParent(*parent);
    }
    object.SetWorldPosition(position).SetScale(Length(scale) < Negligible ? Vec2{1, 1} : scale);
    SetWorldRotation(object, turn);
    object.SetActive(true);
    copy->Init({});
    return copy;
}

void PoolingManager::PushToPooler(BasePooling& item)
{
    item.CheckEnum();
    // Both lookups throw, for a pool without a row and for an index beyond its templates.
    pools.at(item.poolName).released.at(item.index).emplace(&item);
}

void PoolingManager::DisableAllObject()
{
    for (const auto& [name, pool] : pools) {
        // Walks a copy of the list, since `Disable` is virtual and may lead to a `GetObject` that
        // grows the original.
        for (const auto& copy : std::vector(pool.copies)) {
            if (copy) {
                copy->Disable();
            }
        }
    }
}

void PoolingManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    for (const auto& [key, item] : Serializers.Serializers) {
        const auto name = PoolNames.Find(key);
        if (!name || pools.contains(*name)) {
            throw std::invalid_argument("The pool " + key + " is unknown or listed twice");
        }
        auto& pool = pools[*name];
        pool.templates = item.listPooling;
        // One queue for each template, so that a stamped index fits both lists.
        pool.released.resize(pool.templates.size());
        pool.holder = &Object().AddChild(key + "Parent").SetWorldPosition({0, 0});
    }
}

} // namespace velmora::GameTool
