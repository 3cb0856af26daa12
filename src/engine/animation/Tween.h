#pragma once

#include "engine/Maths.h"
#include "engine/animation/Ease.h"
#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>

namespace velmora {

struct TweenState;

/// A running tween or sequence. It starts by itself, in this frame's tween step or the next, and reads its starting
/// value when its delay is over. It belongs to its target: it ends when that is destroyed, and runs on while it is
/// inactive. A handle is safe to use when empty or after its tween has ended, and need not be kept.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// `OutQuad` unless this is called.
    Tween Eased(Ease ease) const;
    Tween Eased(AnimationCurve curve) const;
    Tween Delay(float seconds) const;
    /// Plays that many times, each from the start.
    Tween Loop(int times = Forever) const;
    /// Plays that many legs, forth and back in turn.
    Tween Yoyo(int legs = 2) const;
    /// Ignores the time scale.
    Tween Unscaled() const;

    Tween OnUpdate(Action<> action) const;
    Tween OnComplete(Action<> action) const;
    template <class OwnerLike, class Function>
    Tween OnComplete(OwnerLike&& owner, Function function) const
    {
        return OnComplete(Action<>(std::forward<OwnerLike>(owner), std::move(function)));
    }

    bool IsPlaying() const;
    /// Leaves the value where it is, and does not run the completion.
    void Kill() const;
    /// Jumps to the end and runs the completion.
    void Complete() const;
    /// For `co_await`: until it has completed or was killed.
    Wait Finished() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

/// Tweens and actions on one time line. A tween that is added to it no longer runs by itself; set its delay and its
/// loops first. Call the members of `Tween` last, since they return a plain `Tween`.
class Sequence : public Tween {
public:
    explicit Sequence(OwnerRef owner);

    /// After all that is there.
    Sequence Append(const Tween& tween) const;
    /// Together with the one last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> action) const;
};

/// The base of all tweens: calls `begin` once and then `apply` with the eased progress, from 0 to 1. Both may capture
/// `owner`, and nothing that can end before it.
Tween TweenProgress(OwnerRef owner, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// Moves a value from `from` to `to`, handing each step to `set`.
template <class T, class Setter>
Tween TweenValue(OwnerRef owner, T from, T to, float seconds, Setter set)
{
    return TweenProgress(std::move(owner), seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

/// Moves a value from what `get` gives when the tween begins.
template <class T, class Getter, class Setter>
Tween TweenProperty(OwnerRef owner, Getter get, Setter set, T to, float seconds)
{
    auto from = std::make_shared<T>();
    return TweenProgress(
        std::move(owner), seconds, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

Tween TweenScale(ObjectArg target, Vec2 to, float seconds);
Tween TweenScale(ObjectArg target, float to, float seconds);
Tween TweenRotation(ObjectArg target, float degrees, float seconds);
Tween TweenSizeDelta(ObjectArg target, Vec2 to, float seconds);
Tween TweenWorldPosition(ObjectArg target, Vec2 to, float seconds);
Tween TweenLocalPosition(ObjectArg target, Vec2 to, float seconds);
Tween TweenLocalX(ObjectArg target, float to, float seconds);
Tween TweenLocalY(ObjectArg target, float to, float seconds);
Tween TweenAnchoredPosition(ObjectArg target, Vec2 to, float seconds);
Tween TweenAnchoredX(ObjectArg target, float to, float seconds);
Tween TweenAnchoredY(ObjectArg target, float to, float seconds);
/// Moves to a world position in arcs that rise `height` world units above the straight way.
Tween TweenJump(ObjectArg target, Vec2 to, float height, int jumps, float seconds);

/// For a graphic.
template <class Target>
Tween TweenColor(Target& target, Color to, float seconds)
{
    return TweenProperty(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        seconds);
}

/// For a graphic or a canvas group.
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds)
{
    return TweenProperty(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

/// For a filled image.
template <class Target>
Tween TweenFill(Target& target, float to, float seconds)
{
    return TweenProperty(
        target, [&target] { return target.FillAmount(); }, [&target](float fill) { target.SetFillAmount(fill); }, to,
        seconds);
}

/// Kills the tweens that belong to `owner`. Moving, scaling and turning belong to the object; colours to the graphic.
void KillTweens(const Owner& owner);

namespace Tweens {

/// Only the frame loop calls this.
void Advance();
int AliveCount();
void KillAll();

} // namespace Tweens

} // namespace velmora
