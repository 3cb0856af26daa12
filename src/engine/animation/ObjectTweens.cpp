/*
 * Builds tweens of an object's place, size, scale and rotation by pairing a getter with the setter
 * of the same property. Vectors and single axes go through two helpers that take member pointers,
 * and the result comes from `TweenProperty`. The jump has no single property to follow, so it
 * works from progress instead.
 */
#include "engine/animation/Tween.h"

namespace velmora {
namespace {

using GetVector = Vec2 (SceneObject::*)() const;
using SetVector = SceneObject& (SceneObject::*)(Vec2);

Tween TweenVector(SceneObject& object, GetVector get, SetVector set, Vec2 to, float seconds)
{
    // Both callbacks hold a plain reference to the object, so they may run only while it lives.
    return TweenProperty(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vec2 value) { (object.*set)(value); }, to,
        seconds);
}

Tween TweenAxis(SceneObject& object, GetVector get, SetVector set, int axis, float to, float seconds)
{
    const auto setAxis = [&object, get, set, axis](float value) {
        // The vector is read again at each step and one axis replaced, so that tweens of x and y
        // can run on the same object together. A vector kept from the start would undo the other's
        // work.
        Vec2 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return TweenProperty(object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, to, seconds);
}

} // namespace

Tween TweenScale(ObjectArg target, Vec2 to, float seconds)
{
    return TweenVector(*target, &SceneObject::Scale, &SceneObject::SetScale, to, seconds);
}

Tween TweenScale(ObjectArg target, float to, float seconds)
{
    // The braces can only make a `Vec2`, so this picks the other overload and does not call
    // itself.
    return TweenScale(target, {to, to}, seconds);
}

Tween TweenRotation(ObjectArg target, float degrees, float seconds)
{
    return TweenProperty(
        *target, [target] { return target->Rotation(); }, [target](float value) { target->SetRotation(value); },
        degrees, seconds);
}

Tween TweenSizeDelta(ObjectArg target, Vec2 to, float seconds)
{
    return TweenVector(*target, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween TweenWorldPosition(ObjectArg target, Vec2 to, float seconds)
{
    return TweenVector(*target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds);
}

Tween TweenLocalPosition(ObjectArg target, Vec2 to, float seconds)
{
    return TweenVector(*target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenLocalX(ObjectArg target, float to, float seconds)
{
    return TweenAxis(*target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to, seconds);
}

Tween TweenLocalY(ObjectArg target, float to, float seconds)
{
    return TweenAxis(*target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to, seconds);
}

Tween TweenAnchoredPosition(ObjectArg target, Vec2 to, float seconds)
{
    return TweenVector(*target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(ObjectArg target, float to, float seconds)
{
    return TweenAxis(*target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, 0, to, seconds);
}

Tween TweenAnchoredY(ObjectArg target, float to, float seconds)
{
    return TweenAxis(*target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, 1, to, seconds);
}

Tween TweenJump(ObjectArg target, Vec2 to, float height, int jumps, float seconds)
{
    // Shared because the callbacks are copies: the last one stores the start here and `apply`
    // reads it. It must therefore run before the first `apply`.
    const auto from = std::make_shared<Vec2>();
    const auto apply = [=](float t) {
        // Two jumps at a progress of 0.25 give 0.5, the middle of the first arc, where 4 * 0.5 *
        // 0.5 adds the full height. At 0.5 and at 1 the remainder is 0, so the object touches the
        // straight line and ends exactly on `to`.
        const float inArc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        target->SetWorldPosition(Lerp(*from, to, t) + Vec2{0, 4 * height * inArc * (1 - inArc)});
    };
    return TweenProgress(*target, seconds, apply, [=] { *from = target->WorldPosition(); });
}

} // namespace velmora
