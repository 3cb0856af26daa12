#pragma once

#include "host/Database.h"

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::host {

struct Profile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string country;
};

struct Session {
    std::string token;
    bool newlyCreated = false;
    Profile profile;
};

struct Standings {
    struct Entry {
        Profile profile;
        std::int64_t value = 0;
        /// From 0.
        std::int64_t position = 0;
    };

    std::int64_t version = 0;
    std::vector<Entry> entries;
};

/// The back end's accounts, records and scores, for one thread at a time. What the rules forbid throws `Refusal`.
class PlayerStore {
public:
    static constexpr const char* FileName = "backend.sqlite";
    static constexpr const char* PointsStatistic = "lb_iq";

    explicit PlayerStore(const std::filesystem::path& dataFolder);

    /// Makes the calls of `work` one change, seen and stored whole or not at all.
    void Transact(const std::function<void()>& work);

    Session Login(std::string_view customId, bool createAccount, std::string_view country,
                  std::chrono::seconds lifetime);
    /// The id of the player whose live session this is.
    std::string Authenticate(std::string_view token);
    /// The account answers to `customId` from now on, and no longer to the id it had. Every session of the player but
    /// `keptToken` ends, so that nobody who logged in with the old id stays in.
    void SetCustomId(std::string_view playerId, std::string_view customId, std::string_view keptToken);

    void SetDisplayName(std::string_view playerId, std::string_view name);
    void SetAvatarUrl(std::string_view playerId, std::string_view url);
    std::optional<std::string> ReadData(std::string_view playerId, std::string_view key);
    void WriteData(std::string_view playerId, std::string_view key, std::string_view value);

    /// A `version` must be the current one; without one the score goes to the current season.
    void SetScore(std::string_view playerId, std::string_view statistic, std::int64_t value,
                  std::optional<std::int64_t> version);
    Standings Page(std::string_view statistic, std::int64_t start, std::int64_t count);
    /// Empty for a player with no score this season.
    Standings Around(std::string_view playerId, std::string_view statistic, std::int64_t count);
    /// Raises the statistic's version, which empties its leaderboard, and returns the new one.
    std::int64_t StartSeason(std::string_view statistic);

private:
    /// Every score of one season in rank order, as (-value, row id), so that a player's place is found by halving.
    struct RankOrder {
        std::string statistic;
        std::int64_t version = -1;
        std::vector<std::pair<std::int64_t, std::int64_t>> scores;
    };

    std::optional<Profile> FindProfile(std::string_view customIdHash);
    std::int64_t CurrentVersion(std::string_view statistic);
    /// How many lead the score: a higher value, or the same one entered earlier.
    std::int64_t PlaceOf(std::string_view statistic, std::int64_t version, std::int64_t value, std::int64_t id);

    Database database;
    /// Follows the writes of this store, which must be the only one that writes scores to its file; dropped when a
    /// change is undone, and built anew when asked again.
    std::optional<RankOrder> ranks;
};

} // namespace velmora::host
