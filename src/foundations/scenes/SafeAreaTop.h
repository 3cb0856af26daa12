#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ObjectPool;

/// Moves a panel's top edge below the screen's unsafe top band, such as a camera notch, once when it is made.
class SafeAreaTop : public Component {
public:
    /// The panel's new top offset: its height times the band's share of the screen, downwards. `safeTop` is the safe
    /// area's top edge, in pixels from the bottom of a screen `screenHeight` pixels tall.
    static float TopOffset(float panelHeight, float screenHeight, float safeTop);

    /// The top of the safe area in window pixels from the bottom. This device has no unsafe band.
    static float SafeTop();

protected:
    void OnCreate() override;
};

/// Hides its object, or hands it back to its pool, `time` seconds of game time after each enabling.
class DisableMe : public Component {
public:
    bool isPool = false;
    float time = 0;
    /// Where the object goes back to when `isPool` is set. Without it, or once it is gone, the object is only hidden.
    Ref<ObjectPool> pool;

    void DisableHandle();

protected:
    void OnEnable() override;
    void OnDestroy() override { StopAllRoutines(); }
};

/// A background's component, which does nothing.
class BackgroudController : public Component {};

} // namespace velmora
