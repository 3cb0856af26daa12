#pragma once

#include "engine/Time.h"
#include "engine/events/Event.h"
#include "engine/scene/Routine.h"

#include <optional>

namespace velmora {

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// One subscription, shared by the operators along its way: it ends for all of them at once.
class Subscription final : public Owner {
public:
    explicit Subscription(OwnerRef subscriber) : subscriber(std::move(subscriber)) {}

    bool IsOpen() const { return IsAlive() && subscriber; }
    void Dispose() { Expire(); }

private:
    OwnerRef subscriber;
};

template <class T>
struct Observer {
    std::shared_ptr<Subscription> subscription;
    std::function<void(const T&)> next;
    /// With the error, or with none when the stream completes.
    std::function<void(std::exception_ptr)> end;

    void Next(const T& value) const
    {
        if (subscription->IsOpen()) {
            next(value);
        }
    }

    void End(std::exception_ptr error = {}) const
    {
        if (subscription->IsOpen()) {
            subscription->Dispose();
            end(std::move(error));
        }
    }
};

/// Values over time, on the main thread and in real time. Each subscription runs the source anew.
template <class T>
class Stream {
public:
    using Source = std::function<void(Observer<T>)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    /// Lasts until the stream ends, the owner of `onNext` does, or the result is disposed of. An error that nobody
    /// takes is a fault.
    Ref<Subscription> Subscribe(Action<const T&> onNext, Action<std::exception_ptr> onError = {},
                                Action<> onCompleted = {}) const
    {
        const auto subscription = std::make_shared<Subscription>(onNext.GetOwner());
        source({subscription, onNext, [=](const std::exception_ptr& error) {
                    if (!error) {
                        onCompleted();
                    } else if (onError) {
                        onError(error);
                    } else {
                        Faults::Guard("a stream", [&] { std::rethrow_exception(error); });
                    }
                }});
        return subscription.get();
    }

    template <class Map, class U = std::invoke_result_t<Map, T>>
    Stream<U> Select(Map map) const
    {
        return Through<U>([map](const Observer<U>& out, const T& value) { out.Next(map(value)); });
    }

    template <class Test>
    Stream Where(Test test) const
    {
        return Through<T>([test](const Observer<T>& out, const T& value) mutable {
            if (test(value)) {
                out.Next(value);
            }
        });
    }

    Stream DistinctUntilChanged() const
    {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    /// Lets a value through, and then none for `seconds`.
    Stream ThrottleFirst(double seconds) const
    {
        return Where([seconds, openAt = 0.0](const T&) mutable {
            const bool open = Time::RealNow() >= openAt;
            openAt = open ? Time::RealNow() + seconds : openAt;
            return open;
        });
    }

    /// The first value that passes, and then the end.
    template <class Test>
    Stream First(Test test) const
    {
        return Where(test).template Through<T>([](const Observer<T>& out, const T& value) {
            out.Next(value);
            out.End();
        });
    }

    /// Fails with `TimeoutError` unless it has ended `seconds` after the subscription.
    Stream Timeout(double seconds) const
    {
        return Stream([source = source, seconds](const Observer<T>& out) {
            AfterRealSeconds(seconds,
                             {out.subscription.get(), [out] { out.End(std::make_exception_ptr(TimeoutError())); }});
            source(out);
        });
    }

private:
    template <class U>
    friend class Stream;

    /// Each subscription gets its own copy of `step`, and so its own state.
    template <class U, class Step>
    Stream<U> Through(Step step) const
    {
        return Stream<U>([source = source, step](const Observer<U>& out) {
            source({out.subscription, [step, out](const T& value) mutable { step(out, value); }, out.end});
        });
    }

    Source source;
};

/// 0, 1, 2 and so on, each after `seconds`.
Stream<int> Interval(double seconds);

/// A stream that is fed by hand. A late subscriber first gets the last `replayed` values, and the end if that has come;
/// one that replays a single value and is then completed serves as a one-shot result.
template <class T>
class Subject {
public:
    explicit Subject(std::size_t replayed = 0) { state->replayed = replayed; }

    void OnNext(const T& value) const
    {
        const auto held = state;
        if (held->ended) {
            return;
        }
        held->past.push_back(value);
        if (held->past.size() > held->replayed) {
            held->past.erase(held->past.begin());
        }
        std::erase_if(held->observers, [](const auto& observer) { return !observer->subscription->IsOpen(); });
        for (const auto& observer : std::vector(held->observers)) {
            observer->Next(value);
        }
    }

    void OnError(const std::exception_ptr& error) const
    {
        if (!std::exchange(state->ended, true)) {
            state->error = error;
            for (const auto& observer : std::exchange(state->observers, {})) {
                observer->End(error);
            }
        }
    }

    void OnCompleted() const { OnError({}); }

    Stream<T> AsStream() const
    {
        return Stream<T>([state = state](Observer<T> out) {
            for (const T& value : std::vector(state->past)) {
                out.Next(value);
            }
            if (state->ended) {
                out.End(state->error);
            } else {
                state->observers.push_back(std::make_shared<Observer<T>>(std::move(out)));
            }
        });
    }

private:
    struct State {
        std::vector<std::shared_ptr<Observer<T>>> observers;
        std::vector<T> past;
        std::size_t replayed = 0;
        std::exception_ptr error;
        bool ended = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace velmora
