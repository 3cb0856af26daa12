#pragma once

#include "engine/jobs/ActionQueue.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Takes blocking work off the main thread, and brings work back onto it.
class SubThreadController : public Component {
public:
    /// The start-up hook: makes the one object, which outlives every scene.
    static void Init();

    /// Starts a thread for `action`, from any thread. An error that leaves the action is logged.
    static Job RunOnSubThread(std::function<void()> action);
    /// Ends when the action has, whether it worked or not. The action goes on if the routine is stopped.
    static Routine RunOnSubThreadRoutine(std::function<void()> action);
    /// From any thread. Throws before `Init`.
    static void RunOnMainThread(Action<> action);

protected:
    void Update() override;

private:
    static inline Ref<SubThreadController> _singleton;

    ActionQueue _catchupQueue;
};

} // namespace velmora
