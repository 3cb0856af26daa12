#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A wait for the remote configuration that was never finished: it waits and logs, and never calls back. Nothing
/// starts it.
class QuentaConfigController : public Component {
public:
    static constexpr float DELAY_DURATION = 0.5f;

    void Init(Action<> actionComplete);
    void TestConnect() {}

private:
    Routine GetConfigFromQuentaServer(Action<> actionComplete);
};

} // namespace velmora
