/*
 * Runs actions on threads of their own, and queues others for Update to run on the main thread.
 * RunOnMainThread reaches the queue through _singleton, so Init comes first.
 */
#include "foundations/threads/SubThreadController.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void SubThreadController::Init()
{
    // A second call keeps the object and its queue.
    if (_singleton) {
        return;
    }
    auto& object = SceneObject::Stage().AddChild("SubThreadController");
    object.KeepAcrossScenes();
    _singleton = object.Add<SubThreadController>();
}

Job SubThreadController::RunOnSubThread(std::function<void()> action)
{
    return Jobs::RunOnOwnThread(std::move(action));
}

Routine SubThreadController::RunOnSubThreadRoutine(std::function<void()> action)
{
    co_await RunOnSubThread(std::move(action)).Finished();
}

void SubThreadController::RunOnMainThread(Action<> action)
{
    _singleton->_catchupQueue.Push(std::move(action));
}

void SubThreadController::Update()
{
    // Compared after each action, so the first one that raises the count ends this frame's loop.
    const int faults = Faults::Count();
    while (const auto action = _catchupQueue.Take()) {
        (*action)();
        if (Faults::Count() != faults) {
            return; // The rest wait for the next frame.
        }
    }
}

} // namespace velmora
