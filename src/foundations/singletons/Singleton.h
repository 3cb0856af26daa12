#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A manager in the scene. The first one becomes `Instance`; the object of any later one is destroyed at once.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

    /// Lets a root object outlive its scene.
    bool m_KeepOnLoad = true;

protected:
    /// Runs for `Instance` only.
    virtual void OnAwake() {}

private:
    void OnCreate() final
    {
        if (Instance) {
            Object().DestroyNow();
            return;
        }
        Instance = static_cast<T*>(this);
        if (m_KeepOnLoad && !Object().Parent()) {
            Object().KeepAcrossScenes();
        }
        OnAwake();
    }
};

} // namespace velmora
