/*
 * Runs coroutines in steps from the frame loop. Starting one wraps it in a shared run, steps it at
 * once to its first wait and lists it; each later phase then resumes the listed runs whose wait is
 * due. Awaiting either records a wait in the run or makes the awaited routine its innermost one.
 * Stopping, failing and finishing only set a flag, and the coroutine is freed later, when the list
 * is swept.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// A started routine, and the chain of routines that it is awaiting.
struct RoutineRun {
    RoutineRun(OwnerRef owner, Routine routine)
        : owner(std::move(owner)), routine(std::move(routine)), innermost(this->routine.handle)
    {
        innermost.promise().run = this;
    }

    bool IsOver() const { return stopped || !owner; }

    void BeginWait(Wait next)
    {
        wait = std::move(next);
        waiting = true;
        waitFrame = Time::Frame();
        deadline = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now());
    }

    bool IsDue(Routines::Phase phase) const
    {
        // Frame lengths do not add up exactly, and a wait of thirty frames should not take thirty-one.
        constexpr double Slack = 1e-5;
        if (wait.kind == Wait::Kind::FixedStep || wait.kind == Wait::Kind::EndOfFrame) {
            return phase ==
                   (wait.kind == Wait::Kind::FixedStep ? Routines::Phase::FixedStep : Routines::Phase::EndOfFrame);
        }
        // A timed wait begun in this frame is never due in the same frame, so even a wait of 0
        // seconds lasts until the next one.
        if (phase != Routines::Phase::Update || waitFrame == Time::Frame()) {
            return false;
        }
        switch (wait.kind) {
        case Wait::Kind::GameTime:
            return Time::Now() + Slack >= deadline;
        case Wait::Kind::RealTime:
            return Time::RealNow() + Slack >= deadline;
        case Wait::Kind::Condition:
            return wait.condition();
        default:
            return true;
        }
    }

    /// Runs up to the next wait, going into awaited routines and out of those that end.
    void Step()
    {
        waiting = false;
        // Entering an awaited routine suspends the outer one without setting `waiting`, so the
        // loop goes straight on with the inner. If A awaits B and B waits for a frame, one call
        // resumes A, then B, and stops there.
        while (!waiting && !IsOver()) {
            // Kept as a copy, because resuming may point `innermost` at an awaited routine.
            const auto current = innermost;
            current.resume();
            if (!current.done()) {
                continue;
            }
            // The outer routine goes on in the same step. An inner error is rethrown there by its
            // `await_resume`, where it can be caught; only the outermost routine's error leaves
            // through this function.
            innermost = current.promise().outer;
            if (!innermost) {
                stopped = true;
                if (const auto error = current.promise().error) {
                    std::rethrow_exception(error);
                }
            }
        }
    }

    static bool IsEmpty(const Routine& routine) { return !routine.handle; }

    OwnerRef owner;
    Routine routine;
    Routine::Handle innermost;
    Wait wait;
    double deadline = 0;
    std::int64_t waitFrame = 0;
    bool waiting = false;
    bool stopped = false;
};

namespace {

// A routine is freed only by `Sweep`, never while any routine is on the stack.
std::vector<std::shared_ptr<RoutineRun>> runs;

void Sweep()
{
    // Freeing runs the destructors of the routines' locals, which may start others, so the list is settled first.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : runs) {
        if (run->IsOver()) {
            ended.push_back(std::move(run));
        }
    }
    // The entries moved out above are null now. The routines themselves are freed when `ended`
    // goes out of scope, after the list is whole again.
    std::erase(runs, nullptr);
}

template <class Work>
void Guarded(RoutineRun& run, Work work)
{
    try {
        work();
    } catch (...) {
        // A routine that throws is over, but the others still get their turn. This also covers a
        // wait condition that throws while it is being tested.
        run.stopped = true;
        Faults::ReportCurrent("a routine");
    }
}

} // namespace

void Routine::WaitAwaiter::await_suspend(Handle waiting)
{
    waiting.promise().run->BeginWait(std::move(wait));
}

void Routine::InnerAwaiter::await_suspend(Handle outer) const
{
    auto* run = outer.promise().run;
    inner.promise().run = run;
    // The link back lets `Step` return to the outer routine. The handle owns nothing: the awaited
    // `Routine` object must stay alive until the await is over.
    inner.promise().outer = outer;
    run->innermost = inner;
}

void Routine::InnerAwaiter::await_resume() const
{
    if (inner && inner.promise().error) {
        std::rethrow_exception(inner.promise().error);
    }
}

bool RoutineHandle::IsRunning() const
{
    const auto held = run.lock();
    return held && !held->IsOver();
}

void RoutineHandle::Stop() const
{
    if (const auto held = run.lock()) {
        held->stopped = true;
    }
}

RoutineHandle StartRoutine(OwnerRef owner, Routine routine)
{
    if (!owner || RoutineRun::IsEmpty(routine)) {
        return {};
    }
    const auto run = std::make_shared<RoutineRun>(std::move(owner), std::move(routine));
    // Listed before its first step, so that code run by that step can already count or stop it. A
    // routine that ends in this step stays listed until the next sweep, but its handle says that
    // it is not running.
    runs.push_back(run);
    Guarded(*run, [&] { run->Step(); });
    return RoutineHandle(run);
}

void StopRoutinesOf(const Owner& owner)
{
    for (const auto& run : runs) {
        if (run->owner == &owner) {
            run->stopped = true;
        }
    }
}

Routine RunAfter(Wait wait, Action<> action)
{
    co_await wait;
    action();
}

RoutineHandle After(double gameSeconds, Action<> action)
{
    // The action is copied, not moved: the order in which arguments are evaluated is open, and a
    // move could empty it before `GetOwner` is read.
    return StartRoutine(action.GetOwner(), RunAfter(WaitSeconds(gameSeconds), action));
}

RoutineHandle AfterRealSeconds(double seconds, Action<> action)
{
    return StartRoutine(action.GetOwner(), RunAfter(WaitRealSeconds(seconds), action));
}

void Routines::Resume(Phase phase)
{
    // The count is taken once, so routines started during this pass wait for a later one. They may
    // make the list reallocate, which leaves `run` valid because the runs are held by pointer.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        Guarded(run, [&] {
            if (!run.IsOver() && run.IsDue(phase)) {
                run.Step();
            }
        });
    }
    Sweep();
}

int Routines::AliveCount()
{
    return static_cast<int>(std::ranges::count_if(runs, [](const auto& run) { return !run->IsOver(); }));
}

void Routines::StopAll()
{
    for (const auto& run : runs) {
        run->stopped = true;
    }
    Sweep();
}

} // namespace velmora
