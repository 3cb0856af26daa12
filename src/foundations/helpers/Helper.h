#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

/// Small routines. Each is returned unstarted: the caller starts it on the component that should bound its life.
namespace velmora::Helper {

/// After `time` seconds of game time.
Routine StartAction(Action<> action, float time);
/// As soon as `condition` holds, which may be within the call that starts it.
Routine StartAction(Action<> action, std::function<bool()> condition);
Routine StartActionRealTime(Action<> action, float time);
/// At the end of this frame.
Routine StartNextFrame(Action<> action);

/// On the main thread, every `time` seconds of real time until `conditionStop` holds.
Routine StartThread(Action<> action, std::function<bool()> conditionStop, Action<> actionStop, float time);
/// On the main thread, every fiftieth of a second of game time until one second before `timeToStop`.
Routine StartThread(Action<> action, float timeToStop, Action<> actionStop);

/// Never runs the action.
inline void StartActionNotUseRoutines(const Action<>& /*action*/, float /*time*/) {}

/// Turns the object the short way towards `endValue` degrees, until it is nearly there.
Routine TweenLocalRotateQuaternion(float endValue, float speedRotate, Ref<SceneObject> objLookAt,
                                   Action<> actionComplete);

} // namespace velmora::Helper
