#pragma once

#include "engine/scene/SceneObject.h"
#include "foundations/helpers/EnumNames.h"

#include <any>

namespace velmora::GameTool {

enum class NameTemplatePool { None, StoryLevelButton, BlinkEffect };
inline constexpr EnumNames<NameTemplatePool, 3> PoolNames{{"None", "StoryLevelButton", "BlinkEffect"}};

/// What a pool hands out. It reports to the `PoolingManager` each time it is deactivated.
class BasePooling : public Component {
public:
    NameTemplatePool poolName = NameTemplatePool::None;
    std::string poolNameString;
    /// Of its template in the pool.
    int index = 0;

    virtual void Init(const std::vector<std::any>& /*args*/) {}
    virtual void Disable();
    /// After `time` seconds of game time.
    virtual void Disable(float time);
    /// Makes `poolName` follow `poolNameString`.
    void CheckEnum();
    void AssignTo(NameTemplatePool pool);

protected:
    void OnDisable() override;

private:
    Routine WaitDisable(float time);
};

} // namespace velmora::GameTool
