#pragma once

#include "engine/scene/Templates.h"
#include "foundations/pools/BasePooling.h"
#include "foundations/singletons/SingletonBehaviour.h"

#include <map>
#include <queue>

namespace velmora::GameTool {

struct ItemPooling {
    std::vector<Template<BasePooling>> listPooling;
};

struct PoolSerializer {
    /// The name of a `NameTemplatePool`.
    std::string key;
    ItemPooling itemPooling;
};

struct PoolingTable {
    std::vector<PoolSerializer> Serializers;

    /// Makes each template mark what it builds with its pool and index, also outside the manager.
    void UpdateTemplate();
};

/// Builds objects by pool name. Every request makes a new one, since a hidden object may be shown again by its owner.
class PoolingManager : public SingletonBehaviour<PoolingManager> {
public:
    PoolingTable Serializers;

    /// From one of the pool's templates at random, or null when it has none. Throws for a pool without a row.
    /// `position` and `rotation` are the world's; a scale of 0 means 1, and a rotation of 0 the template's own.
    Ref<BasePooling> GetObject(NameTemplatePool objectName, Ref<SceneObject> parent = nullptr, Vec2 position = {0, 0},
                               Vec2 scale = {0, 0}, float rotation = 0);
    void PushToPooler(BasePooling& item);
    void DisableAllObject();

protected:
    void OnCreate() override;
    void OnAwake() override {}

private:
    struct Pool {
        std::vector<Template<BasePooling>> templates;
        /// A queue for each template.
        std::vector<std::queue<Ref<BasePooling>>> released;
        std::vector<Ref<BasePooling>> copies;
        Ref<SceneObject> holder;
    };

    std::map<NameTemplatePool, Pool> pools;
};

} // namespace velmora::GameTool
