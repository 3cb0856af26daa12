#include "foundations/helpers/Helper.h"

#include "engine/Time.h"

namespace velmora::Helper {

Routine StartAction(Action<> action, float time)
{
    return RunAfter(WaitSeconds(time), std::move(action));
}

Routine StartAction(Action<> action, std::function<bool()> condition)
{
    return RunAfter(WaitUntil(std::move(condition)), std::move(action));
}

Routine StartActionRealTime(Action<> action, float time)
{
    return RunAfter(WaitRealSeconds(time), std::move(action));
}

Routine StartNextFrame(Action<> action)
{
    return RunAfter(WaitEndOfFrame(), std::move(action));
}

Routine StartThread(Action<> action, std::function<bool()> conditionStop, Action<> actionStop, float time)
{
    co_await WaitRealSeconds(time);
    while (!conditionStop()) {
        action();
        co_await WaitRealSeconds(time);
    }
    actionStop();
}

Routine StartThread(Action<> action, float timeToStop, Action<> actionStop)
{
    constexpr float Step = 0.02f;
    float timer = Step;
    co_await WaitSeconds(Step);
    while (timer < timeToStop - 1) {
        action();
        timer += Step;
        co_await WaitSeconds(Step);
    }
    actionStop();
}

Routine TweenLocalRotateQuaternion(float endValue, float speedRotate, Ref<SceneObject> objLookAt,
                                   Action<> actionComplete)
{
    constexpr float CloseEnough = 8;
    co_await NextFrame();
    while (objLookAt) {
        const float left = std::remainder(endValue - objLookAt->Rotation(), 360.0f);
        if (std::abs(left) <= CloseEnough) {
            actionComplete();
            break;
        }
        objLookAt->SetRotation(objLookAt->Rotation() + left * Clamp01(Time::Delta() * speedRotate));
        co_await NextFrame();
    }
}

} // namespace velmora::Helper
