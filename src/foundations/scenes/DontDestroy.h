#pragma once

#include "foundations/singletons/SingletonBehaviour.h"

namespace velmora::GameTool {

/// Lets its root object outlive scenes. While one lives, the object of any other is destroyed.
class DontDestroy : public SingletonBehaviour<DontDestroy> {
protected:
    void OnCreate() override
    {
        SingletonBehaviour::OnCreate();
        if (Instance() == this) {
            Object().KeepAcrossScenes();
        }
    }

    void OnAwake() override {}
};

} // namespace velmora::GameTool
