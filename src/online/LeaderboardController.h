#pragma once

#include "content/levels/LevelData.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "services/BackendClient.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One row of a leaderboard.
struct LeaderboardElement {
    std::string TallixId;
    std::string DisplayName;
    std::string AvatarUrl;
    /// Two capital letters; the United States when the back end names none.
    std::string CountryCode = "US";
    int Point = 0;
    /// From 0.
    int Ranking = 0;
};

/// A leaderboard of the back end: its rows, the player's own row and those around it, and the player's points, kept
/// locally and pushed to the back end's statistic of the same name. The back end versions the statistic, and each
/// version is a season.
class BaseLeaderboard : public Component {
public:
    /// Local versions below 0: none learnt yet, and points that were never pushed.
    static constexpr int Unknown = -1;
    static constexpr int NeverPushed = -2;
    static constexpr int TopCount = 100;
    static constexpr int AroundCount = 5;

    virtual int LeaderboardVersion() const = 0;
    virtual void SetLeaderboardVersion(int version) = 0;
    virtual std::string LeaderboardName() const = 0;
    virtual int LocalPoint() const = 0;
    virtual void SetLocalPoint(int points) = 0;
    virtual void OnLeaderboardUpdate() = 0;

    /// The top rows in order; none before the first fetch.
    const std::optional<std::vector<LeaderboardElement>>& Leaderboard() const { return _leaderboard; }
    void SetLeaderboard(std::vector<LeaderboardElement> rows);
    std::optional<LeaderboardElement> SelfData;
    /// The rows around the player's own, without it.
    std::optional<std::vector<LeaderboardElement>> aroundSelfData;

    /// Exactly one of the two runs. Offline or logged out it fails at once, and logged out it starts a login.
    void FetchLeaderboardData(Action<> onSuccess, Action<> onFail);
    void SyncPointWithServer(Action<> onComplete, BackendFailure onError, bool isForceSync);
    /// Puts the player's new name into their own rows.
    void OnUserRename();

private:
    void OnTopFetched(const LeaderboardPage& page, int known, Action<> onSuccess);
    /// `known` is the version held before the fetch.
    void OnAroundFetched(const LeaderboardPage& page, std::vector<LeaderboardElement> top, int known,
                         Action<> onSuccess);
    void PushPoints(Action<> onComplete, BackendFailure onError);
    static std::vector<LeaderboardElement> ToRows(const LeaderboardPage& page);

    std::optional<std::vector<LeaderboardElement>> _leaderboard;
};

/// The points leaderboard: points for every level completed, ranked by the statistic "lb_iq".
class IqLeaderboard : public BaseLeaderboard {
public:
    static constexpr char Statistic[] = "lb_iq";
    static constexpr int BasePoint = 10;
    static constexpr int BasePointStory = 15;
    static constexpr float adsPointMultiplier = 1.5F;
    static constexpr float vipPointMultiplier = 3.0F;
    static constexpr float hardLevelMultiplier = 1.2F;
    static constexpr float storyModeBasePoint = 1.5F;
    static constexpr int HardLevelThreshold = 35;

    int LeaderboardVersion() const override;
    void SetLeaderboardVersion(int version) override;
    std::string LeaderboardName() const override { return Statistic; }
    int LocalPoint() const override;
    void SetLocalPoint(int points) override;
    void OnLeaderboardUpdate() override;

    /// Raised each time the rows are replaced.
    Event<> onLeaderboardUpdate;

    /// After a first completion, which the caller has stored: recomputes the total, keeps this win's points for the
    /// win screen and pushes the total.
    void CalculatePointOnWin(int pieceNumber, bool isAdsLevel, bool isVipLevel, LevelType typeEvent);
    /// Of every completed level; one the catalogue does not hold counts as a plain level.
    static int CalculateAllLevelPoint();
    static int CalculateLevelPoint(int pieceNumber, bool isAdsLevel, bool isVipLevel, LevelType typeEvent);
};

/// Owns the points leaderboard, and pushes points that a new account has not sent yet.
class LeaderboardController : public Component {
public:
    /// The stored leaderboard version that marks points still to push.
    static constexpr int PushPending = BaseLeaderboard::NeverPushed;

    Ref<IqLeaderboard> iqLeaderboard;

    /// When points are pending, pushes them; otherwise nothing.
    void Init();
    void OnUserRename();

protected:
    void OnCreate() override;
};

} // namespace velmora
