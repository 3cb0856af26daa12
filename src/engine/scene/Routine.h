#pragma once

#include "engine/Ref.h"
#include "engine/events/Action.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

struct RoutineRun;

/// What a routine waits for; `co_await` one made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

/// Game time, which stands still at a time scale of 0. Lasts at least until the next frame.
inline Wait WaitSeconds(double seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

inline Wait WaitRealSeconds(double seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

inline Wait WaitFixedStep()
{
    return {Wait::Kind::FixedStep};
}

/// Until this frame has been laid out.
inline Wait WaitEndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

/// Tests at once, and then once a frame.
inline Wait WaitUntil(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Work spread over frames, written as a coroutine. It does nothing until it is started, or awaited by another routine.
/// Its parameters must be values and it must not be a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}
    };

    struct InnerAwaiter {
        Handle inner;

        bool await_ready() const { return !inner; }
        void await_suspend(Handle outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Handle outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        InnerAwaiter await_transform(const Routine& inner) { return {inner.handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine()
    {
        if (handle) {
            handle.destroy();
        }
    }

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. Safe to use when empty or after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// Runs `routine` up to its first wait, and from then on as long as `owner` lives.
RoutineHandle StartRoutine(OwnerRef owner, Routine routine);
void StopRoutinesOf(const Owner& owner);

/// An unstarted routine that waits and then runs `action`.
Routine RunAfter(Wait wait, Action<> action);

/// Timers: they end with the action's owner.
RoutineHandle After(double gameSeconds, Action<> action);
RoutineHandle AfterRealSeconds(double seconds, Action<> action);

namespace Routines {

enum class Phase { FixedStep, Update, EndOfFrame };

/// Resumes the routines whose wait is over. Only the frame loop calls this.
void Resume(Phase phase);
int AliveCount();
void StopAll();

} // namespace Routines

} // namespace velmora
