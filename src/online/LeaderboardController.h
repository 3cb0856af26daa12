#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The points leaderboard of the back end.
class IqLeaderboard {
public:
    /// The statistic that the host ranks.
    static constexpr char Statistic[] = "lb_iq";
};

/// Owns the points leaderboard, and pushes points that a new account has not sent yet.
class LeaderboardController : public Component {
public:
    /// The stored leaderboard version that marks points still to push.
    static constexpr int PushPending = -2;

    /// When points are pending, pushes them once the cloud sync has logged in; otherwise nothing.
    void Init();
    bool IsPushPending() const { return pushPending; }

    IqLeaderboard iqLeaderboard;

private:
    Routine PushWhenLoggedIn();

    bool pushPending = false;
};

} // namespace velmora
