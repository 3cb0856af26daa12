/*
 * Keeps the player's points in step with an online leaderboard and works out the points for
 * finished levels. A fetch runs in two steps, the top rows and then the rows around the player;
 * the second decides whether the local points go up or the server's come down. The stored version
 * names the season, and a value below 0 means that no season is known yet. `SyncPointWithServer`
 * pushes the points, fetching first when the version is `Unknown`. `IqLeaderboard` supplies the
 * storage and the point rules, and a win starts its sync.
 */
#include "online/LeaderboardController.h"

#include "content/levels/LevelConfigUtilities.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "engine/assets/Json.h"
#include "foundations/debug/DebugTool.h"
#include "online/SyncController.h"
#include "picture/DataLevelSave.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace velmora {
namespace {

SyncController* Sync()
{
    const auto& root = GameController::Instance;
    return root && root->syncController ? root->syncController.Get() : nullptr;
}

// Rounds up, so 12.1 becomes 13. The float parameter matters: 1.2f lies slightly above 1.2, and
// ten times it in double precision would be about 12.0000005 and give 13.
int Points(float points)
{
    return static_cast<int>(std::ceil(points));
}

} // namespace

void BaseLeaderboard::SetLeaderboard(std::vector<LeaderboardElement> rows)
{
    _leaderboard = std::move(rows);
    OnLeaderboardUpdate();
}

std::vector<LeaderboardElement> BaseLeaderboard::ToRows(const LeaderboardPage& page)
{
    std::vector<LeaderboardElement> rows;
    rows.reserve(page.entries.size());
    for (const auto& entry : page.entries) {
        const auto& profile = entry.profile;
        rows.push_back({.TallixId = profile.playerId,
                        .DisplayName = profile.displayName,
                        .AvatarUrl = profile.avatarUrl,
                        .CountryCode = profile.country.empty() ? "US" : profile.country,
                        .Point = static_cast<int>(entry.value),
                        .Ranking = static_cast<int>(entry.position)});
    }
    return rows;
}

// Fails at once when offline or without cloud sync. When logged out it starts a login but does not
// wait for it, so the caller has to fetch again later.
void BaseLeaderboard::FetchLeaderboardData(Action<> onSuccess, Action<> onFail)
{
    auto* sync = Sync();
    if (!sync || !Device::Current().IsNetworkReachable()) {
        onFail();
        return;
    }
    if (!sync->Client().IsLoggedIn()) {
        sync->Login(nullptr, nullptr);
        onFail();
        return;
    }
    // Taken before the request because `OnTopFetched` overwrites the stored version, and
    // `OnAroundFetched` still has to know whether one was known before.
    const int known = LeaderboardVersion();
    sync->Client().GetLeaderboard(
        LeaderboardName(), 0, TopCount,
        {this, [this, known, onSuccess](const LeaderboardPage& page) { OnTopFetched(page, known, onSuccess); }},
        {this, [onFail](const BackendError& error) {
             Log::Warning("The leaderboard could not be fetched: {}", error.message);
             onFail();
         }});
}

void BaseLeaderboard::OnTopFetched(const LeaderboardPage& page, int known, Action<> onSuccess)
{
    // A version first learnt is the season that the player's points belong to, not a new one.
    if (known < 0) {
        SetLeaderboardVersion(static_cast<int>(page.version));
    } else if (page.version > LeaderboardVersion()) {
        Log::Info("A new season of {} has begun", LeaderboardName());
        SetLeaderboardVersion(static_cast<int>(page.version));
        // Points from the old season must not count in the new one. This happens before the second
        // request, so `OnAroundFetched` already compares with 0.
        SetLocalPoint(0);
    }
    auto top = ToRows(page);
    auto* sync = Sync();
    if (!sync) {
        return;
    }
    sync->Client().GetLeaderboardAroundPlayer(
        LeaderboardName(), AroundCount,
        {this, [this, top, known,
                onSuccess](const LeaderboardPage& around) { OnAroundFetched(around, top, known, onSuccess); }},
        {this, [this, top, onSuccess](const BackendError&) {
             // The top rows are enough for success. The player's own row and neighbours stay as
             // they were, and no points are pushed.
             SetLeaderboard(top);
             onSuccess();
         }});
}

void BaseLeaderboard::OnAroundFetched(const LeaderboardPage& page, std::vector<LeaderboardElement> top, int known,
                                      Action<> onSuccess)
{
    const bool learning = known < 0;
    auto around = ToRows(page);
    const auto self = UseProfile::TallixId();
    const auto own = std::ranges::find(around, self, &LeaderboardElement::TallixId);
    const bool sameVersion = !learning && page.version == LeaderboardVersion();
    bool push = false;
    if (own != around.end()) {
        // Copied before the erase, which invalidates `own`. The neighbours are then kept without
        // the player's own row.
        SelfData = *own;
        around.erase(own);
        aroundSelfData = std::move(around);
        // In a season already known, the local points replace the server's. Otherwise the higher
        // side wins: with 120 on the server, local 150 is pushed, while local 96 is raised to 120.
        push = sameVersion || SelfData->Point < LocalPoint();
        if (!push) {
            SetLocalPoint(SelfData->Point);
        }
    } else {
        SelfData.reset();
        aroundSelfData.reset();
        // A new account's points go up even when they are none, so that the player is on the board.
        push = (sameVersion || learning) && (LocalPoint() > 0 || known == NeverPushed);
        if (!push) {
            SetLocalPoint(0);
        }
    }
    // Must come before the push, which reads the stored version and sends it with the points.
    SetLeaderboardVersion(static_cast<int>(page.version));
    const BackendFailure logFailure{this, [](const BackendError& error) {
                                        Log::Warning("The leaderboard points could not be pushed: {}", error.message);
                                    }};
    if (push && SelfData) {
        SyncPointWithServer(nullptr, logFailure, true);
    } else if (push) {
        // Fetched again once the points are up, so that a player new to the board finds their own row on it.
        SyncPointWithServer({this, [this] { FetchLeaderboardData(nullptr, nullptr); }}, logFailure, true);
    }
    // Published last, so that whoever hears of the update finds `SelfData` and `aroundSelfData`
    // already renewed.
    SetLeaderboard(std::move(top));
    onSuccess();
}

void BaseLeaderboard::SyncPointWithServer(Action<> onComplete, BackendFailure onError, bool isForceSync)
{
    try {
        const int version = LeaderboardVersion();
        if (version == NeverPushed || isForceSync || version != Unknown) {
            PushPoints(std::move(onComplete), std::move(onError));
            return;
        }
        // Reached only for an unforced call with version `Unknown`. The fetch stores a version,
        // say 7, and the second call then takes the branch above and pushes with it.
        FetchLeaderboardData({this, [this, onComplete, onError] { SyncPointWithServer(onComplete, onError, false); }},
                             {this, [onError] {
                                  onError(BackendError{BackendError::GenericError, "The leaderboard is out of reach"});
                              }});
    } catch (const std::exception& error) {
        onError(BackendError{BackendError::GenericError, error.what()});
    }
}

void BaseLeaderboard::PushPoints(Action<> onComplete, BackendFailure onError)
{
    auto* sync = Sync();
    if (!sync) {
        onError(BackendError{BackendError::GenericError, "No cloud sync"});
        return;
    }
    // Reads the version and the points when it runs, not when it is made, so a push that waited
    // for a login sends the current values. A version below 0 is left out of the update.
    const auto send = [this, onComplete, onError] {
        const int version = LeaderboardVersion();
        StatisticUpdate update{LeaderboardName(), LocalPoint()};
        if (version >= 0) {
            update.version = version;
        }
        if (auto* sync = Sync()) {
            sync->UpdateLeaderboardPoint(onComplete, onError, {update});
        }
    };
    if (sync->Client().IsLoggedIn()) {
        send();
        return;
    }
    sync->Login({this, send}, {this, [onError] {
                                   onError(BackendError{BackendError::GenericError, "Login Error When Sync Point"});
                               }});
}

// Changes the name in the rows already held, without a new fetch. `SelfData` is a separate copy of
// the player's row, so it needs its own change.
void BaseLeaderboard::OnUserRename()
{
    const auto name = UseProfile::DisplayName();
    const auto self = UseProfile::TallixId();
    if (SelfData) {
        SelfData->DisplayName = name;
    }
    const auto rename = [&](std::optional<std::vector<LeaderboardElement>>& rows) {
        if (!rows) {
            return;
        }
        if (const auto own = std::ranges::find(*rows, self, &LeaderboardElement::TallixId); own != rows->end()) {
            own->DisplayName = name;
        }
    };
    rename(_leaderboard);
    rename(aroundSelfData);
}

int IqLeaderboard::LeaderboardVersion() const
{
    return UseProfile::IqLeaderboardVersion();
}

void IqLeaderboard::SetLeaderboardVersion(int version)
{
    UseProfile::SetIqLeaderboardVersion(version);
}

int IqLeaderboard::LocalPoint() const
{
    return UseProfile::IqPoint();
}

void IqLeaderboard::SetLocalPoint(int points)
{
    UseProfile::SetIqPoint(points);
}

void IqLeaderboard::OnLeaderboardUpdate()
{
    Json::Array rows;
    for (const auto& row : Leaderboard().value_or(std::vector<LeaderboardElement>{})) {
        rows.push_back(Json::Object{{"TallixId", row.TallixId},
                                    {"DisplayName", row.DisplayName},
                                    {"AvatarUrl", row.AvatarUrl},
                                    {"CountryCode", row.CountryCode},
                                    {"Point", row.Point},
                                    {"Ranking", row.Ranking}});
    }
    Log::Info("{}\n{}", DebugTool::Color("Leaderboard IQ: ", Color{0, 1, 0, 1}), Json(std::move(rows)).Dump(true));
    onLeaderboardUpdate();
}

void IqLeaderboard::CalculatePointOnWin(int pieceNumber, bool isAdsLevel, bool isVipLevel, LevelType typeEvent)
{
    // The total is counted again from all completed levels instead of adding this win, so the
    // level must already be saved as completed. `PointLevel` gets this level's share and
    // `LocalPoint` the new total.
    SetLocalPoint(CalculateAllLevelPoint());
    DataLevelSave::PointLevel = CalculateLevelPoint(pieceNumber, isAdsLevel, isVipLevel, typeEvent);
    DataLevelSave::LocalPoint = LocalPoint();
    SyncPointWithServer(nullptr, nullptr, false);
}

int IqLeaderboard::CalculateAllLevelPoint()
{
    const auto& root = GameController::Instance;
    if (!root || !root->saveController) {
        return 0;
    }
    int total = 0;
    for (const int id : root->saveController->GetAllCompleteLevel()) {
        if (const auto level = LevelConfigUtilities::GetLevelBundleByRealId(id)) {
            total += CalculateLevelPoint(level->pieceCount, level->unlockCondition == UnlockCondition::Ads,
                                         level->unlockCondition == UnlockCondition::Vip, level->levelType);
        } else {
            // A completed level that no longer has a bundle still earns `BasePoint`;
            // `LevelType::None` keeps it out of the story and hard-level rules.
            total += CalculateLevelPoint(1, false, false, LevelType::None);
        }
    }
    return total;
}

// The first matching rule decides and the multipliers never combine: a VIP level with many pieces
// gets the VIP points alone. The piece count matters only for `LevelType::Normal`.
int IqLeaderboard::CalculateLevelPoint(int pieceNumber, bool isAdsLevel, bool isVipLevel, LevelType typeEvent)
{
    // In single precision, as the points have always been counted: 10 x 1.2 is exactly 12 there.
    if (isVipLevel) {
        return Points(BasePoint * vipPointMultiplier);
    }
    if (isAdsLevel) {
        return Points(BasePoint * adsPointMultiplier);
    }
    if (typeEvent == LevelType::Story) {
        return BasePointStory;
    }
    if (typeEvent == LevelType::Normal && pieceNumber >= HardLevelThreshold) {
        return Points(BasePoint * hardLevelMultiplier);
    }
    return BasePoint;
}

void LeaderboardController::OnCreate()
{
    iqLeaderboard = Object().Add<IqLeaderboard>();
}

void LeaderboardController::Init()
{
    // Finishes a push that was left pending. Success sets the version to `Unknown`, so the next
    // sync fetches the season first; after a failure the mark is not cleared here, and a later
    // `Init` can try again.
    if (iqLeaderboard && iqLeaderboard->LeaderboardVersion() == PushPending) {
        iqLeaderboard->SyncPointWithServer({this,
                                            [this] {
                                                // Tested again because the reply arrives later, when
                                                // the leaderboard may be gone.
                                                if (iqLeaderboard) {
                                                    iqLeaderboard->SetLeaderboardVersion(BaseLeaderboard::Unknown);
                                                }
                                            }},
                                           nullptr, true);
    }
}

void LeaderboardController::OnUserRename()
{
    if (iqLeaderboard) {
        iqLeaderboard->OnUserRename();
    }
}

} // namespace velmora
