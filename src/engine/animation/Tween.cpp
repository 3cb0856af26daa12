/*
 * Runs timed changes and sequences of them. `TweenProgress` puts each new state into one shared
 * list, and handles refer to it weakly. `Tweens::Advance` steps the entries that run by
 * themselves: `Seek` turns time into a leg and a share of it, and `Show` passes the eased share to
 * `apply` or, for a sequence, on to its parts, which are sought in the same way. A tween put into
 * a sequence leaves the list at the end of the next step and is then kept by the sequence.
 */
#include "engine/animation/Tween.h"

#include "engine/Time.h"

#include <algorithm>
#include <limits>

namespace velmora {

/// A tween is a function of its own time, which lets a sequence place, loop and reverse its parts freely.
struct TweenState {
    // `start` is in seconds on the sequence's time line; the part's own delay comes after it.
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsOver() const { return ended || !owner; }
    // The delay counts once, not for each loop: a delay of 1, 2 seconds and 3 loops make 7.
    float Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds * float(loops); }

    /// Shows the tween as it is at `time`, and returns whether that is its end.
    bool Seek(double time)
    {
        // Frame lengths do not add up exactly, and a tween of thirty frames should not take thirty-one.
        constexpr double Slack = 1e-5;
        const double played = time - delay;
        // Once begun, a tween still shows its start for times before its delay, which a sequence
        // needs when it runs backwards.
        if (played + Slack < 0 && !begun) {
            return false;
        }
        if (!std::exchange(begun, true) && begin) {
            begin();
        }
        const bool atEnd = time + Slack >= Length();
        // Legs played so far, with a fraction. For 2-second legs and 3 loops, 3 seconds played
        // give 1.5: leg 1, half done. At the end it is 3, and one is taken off below, so that leg
        // 2 shows as complete instead of leg 3 as just starting. A length of zero is never divided
        // by.
        const double legs = atEnd || seconds <= 0 ? std::max(loops, 1) : std::max(played, 0.0) / seconds;
        const int legNow = static_cast<int>(legs) - (atEnd ? 1 : 0);
        // Must come before `leg` changes, since `EndLeg` finishes the old leg in its own
        // direction.
        if (legNow > leg && !parts.empty()) {
            EndLeg();
        }
        leg = legNow;
        Show(static_cast<float>(legs - leg));
        // `apply` or a part's callback may have killed the tween or destroyed its owner.
        if (!IsOver()) {
            onUpdate();
        }
        return atEnd;
    }

    // Legs count from 0, so the odd ones go back.
    bool IsGoingBack() const { return yoyo && leg % 2 == 1; }

    void Show(float shareOfLeg)
    {
        const float share = IsGoingBack() ? 1 - shareOfLeg : shareOfLeg;
        // A curve with keys takes precedence over the ease. On the way back the share is mirrored
        // before easing, so the same path is retraced.
        const float eased = curve.keys.empty() ? Evaluate(ease, share) : curve.Evaluate(share);
        if (apply) {
            apply(eased);
        } else {
            ShowParts(eased * seconds);
        }
    }

    // Moves the parts from the time last shown to `time`. Going back, they are visited in reverse,
    // so the earliest part writes last. A step from 0.5 to 0.6 skips a part that ended at 0.4 but
    // still visits one that ends at 0.55, which thus reaches its end.
    void ShowParts(float time)
    {
        const float before = std::exchange(partsTime, time);
        for (std::size_t i = 0; i < parts.size() && !IsOver(); ++i) {
            // A copy, because a callback may insert into `parts` and move its elements.
            const Part part = parts[time < before ? parts.size() - 1 - i : i];
            TweenState& tween = *part.tween;
            // Only the parts that this step passes through, since several may write the same value in turn.
            if (tween.IsOver() || std::max(before, time) < part.start ||
                std::min(before, time) > part.start + tween.Length()) {
                continue;
            }
            // Parts are sought, not advanced, so reaching the end does not mark them `ended` and
            // they can play again.
            if (tween.Seek(time - part.start) && !std::exchange(tween.completedInLeg, true)) {
                tween.onComplete();
            }
        }
    }

    void EndLeg()
    {
        Show(1);
        if (!yoyo) {
            ShowParts(0);
            // Cleared only after the rewind. Otherwise a part of zero length at time 0 would
            // complete during the rewind and not when the new leg plays.
            for (const Part& part : parts) {
                part.tween->completedInLeg = false;
            }
        }
    }

    void Advance(double by)
    {
        elapsed += by;
        if (Seek(elapsed) && !IsOver()) {
            // Set before the completion runs, so that the tween already counts as over inside it.
            ended = true;
            onComplete();
        }
    }

    OwnerRef owner;
    float seconds = 0;
    // Empty for a sequence, which shows its parts instead.
    std::function<void(float)> apply;
    std::function<void()> begin;
    Ease ease = Ease::OutQuad;
    AnimationCurve curve;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    Action<> onUpdate;
    Action<> onComplete;

    std::vector<Part> parts;
    float lastAppendedAt = 0;
    float partsTime = 0;

    // Includes the delay. Parts do not use it, as their time comes from the sequence.
    double elapsed = 0;
    int leg = 0;
    bool begun = false;
    bool ended = false;
    bool inSequence = false;
    bool completedInLeg = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

bool RunsByItself(const std::shared_ptr<TweenState>& tween)
{
    return !tween->IsOver() && !tween->inSequence;
}

// An exception from a callback ends this tween alone; the others still get their step.
void AdvanceGuarded(TweenState& tween, double by)
{
    try {
        tween.Advance(by);
    } catch (...) {
        tween.ended = true;
        Faults::ReportCurrent("a tween");
    }
}

template <class Change>
Tween With(const std::weak_ptr<TweenState>& state, Change change)
{
    // On a handle whose tween is gone the change is skipped, and the chain of calls can go on.
    if (const auto tween = state.lock()) {
        change(*tween);
    }
    return Tween(state);
}

} // namespace

Tween Tween::Eased(Ease ease) const
{
    return With(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Eased(AnimationCurve curve) const
{
    return With(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const
{
    return With(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Loop(int times) const
{
    return With(state, [&](TweenState& tween) { tween.loops = times == 0 ? 1 : times; });
}

Tween Tween::Yoyo(int legs) const
{
    return With(state, [](TweenState& tween) { tween.yoyo = true; }).Loop(legs);
}

Tween Tween::Unscaled() const
{
    return With(state, [](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::OnUpdate(Action<> action) const
{
    return With(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const
{
    return With(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const
{
    const auto tween = state.lock();
    return tween && !tween->IsOver();
}

void Tween::Kill() const
{
    With(state, [](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const
{
    With(state, [](TweenState& tween) {
        if (!tween.IsOver()) {
            // An endless tween has no end to jump to, so it is cut to one loop first.
            tween.loops = std::max(tween.loops, 1);
            AdvanceGuarded(tween, tween.Length());
        }
    });
}

Wait Tween::Finished() const
{
    return WaitUntil([tween = *this] { return !tween.IsPlaying(); });
}

// Starts with no length and grows with each insertion. Linear, because an ease would bend the time
// of all the parts.
Sequence::Sequence(OwnerRef owner) : Tween(TweenProgress(std::move(owner), 0, {}).Eased(Ease::Linear)) {}

Sequence Sequence::Append(const Tween& tween) const
{
    // The new part starts where the longest one so far ends. After a 1-second tween, an appended
    // one of 2 seconds starts at 1; one of 3 seconds joined to it also starts at 1, and the next
    // is appended at 4.
    With(state, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.seconds; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    const auto sequence = state.lock();
    return Insert(sequence ? sequence->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const
{
    const auto sequence = state.lock();
    const auto part = tween.state.lock();
    if (sequence && part) {
        part->inSequence = true;
        // An endless part would make the sequence infinitely long, so it plays once. The length is
        // taken here, which is why delay and loops have to be set before.
        part->loops = std::max(part->loops, 1);
        // Keeps the parts sorted by start, and those with equal starts in the order they were
        // added.
        const auto place = std::ranges::upper_bound(sequence->parts, atSeconds, {}, &TweenState::Part::start);
        sequence->parts.insert(place, {atSeconds, part});
        sequence->seconds = std::max(sequence->seconds, atSeconds + part->Length());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Append(TweenProgress(Owner::WholeRun(), seconds, [](float) {}));
}

Sequence Sequence::AppendCallback(Action<> action) const
{
    // A tween of no length completes as soon as the sequence reaches it, which runs the action.
    return Append(TweenProgress(Owner::WholeRun(), 0, [](float) {}).OnComplete(std::move(action)));
}

Tween TweenProgress(OwnerRef owner, float seconds, std::function<void(float)> apply, std::function<void()> begin)
{
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(TweenState{.owner = std::move(owner),
                                                                             .seconds = std::max(seconds, 0.0f),
                                                                             .apply = std::move(apply),
                                                                             .begin = std::move(begin)})));
}

void KillTweens(const Owner& owner)
{
    for (const auto& tween : tweens) {
        // Parts are passed over here; they go with their sequence or when their own owner is
        // destroyed.
        if (tween->owner == &owner && !tween->inSequence) {
            tween->ended = true;
        }
    }
}

void Tweens::Advance()
{
    // The count is fixed first, so tweens started by a callback wait for the next step. Indices
    // are used because such a start may move the list's storage.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (RunsByItself(tweens[i])) {
            TweenState& tween = *tweens[i];
            AdvanceGuarded(tween, tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }
    // Removal waits until the loop is done, so that the indices above stay right.
    std::erase_if(tweens, std::not_fn(RunsByItself));
}

int Tweens::AliveCount()
{
    return static_cast<int>(std::ranges::count_if(tweens, RunsByItself));
}

void Tweens::KillAll()
{
    tweens.clear();
}

} // namespace velmora
