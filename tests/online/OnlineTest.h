#pragma once

#include "core/root/GameController.h"
#include "online/LeaderboardController.h"
#include "online/SyncController.h"
#include "platform/Preferences.h"
#include "services/HttpBackendClient.h"
#include "services/ServiceAddress.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {

/// The whole game against the service host that it runs inside itself, with other players on that host.
class Online : public Game {
protected:
    /// Past the first start's story, so that the home screen opens.
    explicit Online(const Options& options = Options::ForTests()) : Game(options) { Prefs().SetInt("First_story", 1); }

    static SyncController& Sync() { return *GameController::Instance->syncController; }
    static IqLeaderboard& Board() { return *GameController::Instance->leaderboardController->iqLeaderboard; }

    /// Until the start-up's login and the first sync have answered.
    void StartLoggedIn()
    {
        ASSERT_TRUE(RunUntil([] {
            return GameController::Instance && GameController::Instance->syncController && Sync().Client().IsLoggedIn();
        }));
        RunSeconds(1);
    }

    /// Runs frames until `done` is set, and fails the test when it is not.
    void Await(const bool& done)
    {
        ASSERT_TRUE(RunUntil([&] { return done; })) << "no answer";
    }

    /// Another device on the same host.
    struct OtherPlayer : Owner {
        HttpBackendClient client{ServiceAddress()};
    };

    std::unique_ptr<OtherPlayer> Join(Online& test, const std::string& customId, const std::string& name, int points)
    {
        auto other = std::make_unique<OtherPlayer>();
        bool done = false;
        other->client.LoginWithCustomId(customId, true, {other.get(), [&](const BackendLogin&) { done = true; }},
                                        {other.get(), [](const BackendError& error) { FAIL() << error.message; }});
        test.Await(done);
        done = false;
        other->client.UpdateDisplayName(name, {other.get(), [&] { done = true; }}, nullptr);
        test.Await(done);
        done = false;
        other->client.UpdatePlayerStatistics({{IqLeaderboard::Statistic, points}}, {other.get(), [&] { done = true; }},
                                             nullptr);
        test.Await(done);
        return other;
    }

    /// Owns the test's own callbacks.
    Owner owner;

    /// The host's top rows as "name:points" in order.
    std::string HostsOrder(BackendClient& client)
    {
        std::string order;
        bool done = false;
        client.GetLeaderboard(IqLeaderboard::Statistic, 0, 100,
                              {&owner,
                               [&](const LeaderboardPage& page) {
                                   for (const auto& entry : page.entries) {
                                       order += entry.profile.displayName + ":" + std::to_string(entry.value) + " ";
                                   }
                                   done = true;
                               }},
                              nullptr);
        Await(done);
        return order;
    }
};

} // namespace velmora
