#pragma once

#include "engine/events/Action.h"

#include <vector>

namespace velmora {

/// The callbacks of one request to the cache. Any of them may be empty.
template <class... Result>
struct Requester {
    Action<Result...> onSuccess;
    Action<> onError;
    Action<> onCompleted;
    Action<float> onProgress;

    void Succeed(Result... result) const
    {
        onCompleted();
        onSuccess(result...);
    }

    void Fail() const
    {
        onCompleted();
        onError();
    }
};

/// All who wait for the same piece of work, in the order they came. Everyone hears that it completed before anyone
/// hears how. Call a copy where a callback could join.
template <class... Result>
class Requesters {
public:
    void Join(Requester<Result...> requester) { all.push_back(std::move(requester)); }

    void Progress(float fraction) const { Call(&Requester<Result...>::onProgress, fraction); }

    void Succeed(Result... result) const
    {
        Call(&Requester<Result...>::onCompleted);
        Call(&Requester<Result...>::onSuccess, result...);
    }

    void Fail() const
    {
        Call(&Requester<Result...>::onCompleted);
        Call(&Requester<Result...>::onError);
    }

private:
    void Call(auto callback, const auto&... arguments) const
    {
        for (const auto& requester : all) {
            (requester.*callback)(arguments...);
        }
    }

    std::vector<Requester<Result...>> all;
};

} // namespace velmora
