/*
 * Keeps accounts, sessions, saved data and scores in SQLite, and throws a Refusal for a request it
 * turns down. Login turns a custom id into a profile and a token, which Authenticate turns back
 * into a player id. Beside the database, ranks holds the sorted order of one version of one
 * statistic: PlaceOf builds it, SetScore keeps it in step and Transact drops it on failure. Login
 * and SetScore run several statements without opening a transaction, so Transact must wrap them
 * where they are to succeed or fail whole.
 */
#include "host/PlayerStore.h"

#include "host/Refusal.h"
#include "platform/Digest.h"

#include <algorithm>

namespace velmora::host {
namespace {

constexpr int PlayerIdBytes = 8;
constexpr int MaxKeysPerPlayer = 16;

// Runs whenever a store opens, so it must leave existing tables alone. Inserts that name no
// columns rely on the column order here, and the ON CONFLICT clauses on the UNIQUE constraints.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, custom_id_hash TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', country TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        token_hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players, expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);
    CREATE TABLE IF NOT EXISTS records (
        player TEXT NOT NULL REFERENCES players, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS statistics (name TEXT PRIMARY KEY, version INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY, statistic TEXT NOT NULL REFERENCES statistics, version INTEGER NOT NULL,
        player TEXT NOT NULL REFERENCES players, value INTEGER NOT NULL, UNIQUE (player, statistic, version));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (statistic, version, value DESC, id);
)";

std::filesystem::path PrepareFile(const std::filesystem::path& dataFolder)
{
    std::filesystem::create_directories(dataFolder);
    return dataFolder / PlayerStore::FileName;
}

// The query's first four columns must be id, name, avatar and country, in that order.
Profile ReadProfile(const Database::Rows& row)
{
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3)};
}

} // namespace

PlayerStore::PlayerStore(const std::filesystem::path& dataFolder) : database(PrepareFile(dataFolder))
{
    Transact([this] {
        database.RunScript(Schema);
        // Adds the statistic at version 0 the first time; later starts keep the version it has
        // reached.
        database.Run("INSERT OR IGNORE INTO statistics VALUES (?, 0)", {PointsStatistic});
    });
}

void PlayerStore::Transact(const std::function<void()>& work)
{
    try {
        database.Transact(work);
    } catch (...) {
        // The work may have changed ranks before its rows were rolled back, so the next PlaceOf
        // must rebuild it from the database.
        ranks.reset();
        throw;
    }
}

Session PlayerStore::Login(std::string_view customId, bool createAccount, std::string_view country,
                           std::chrono::seconds lifetime)
{
    const auto hash = Digest::Sha256(customId);
    const bool isNew = !FindProfile(hash);
    if (isNew && !createAccount) {
        throw Refusal(Status::NotFound, "No such account");
    }
    // For a known custom id only the country changes. The new random id is then dropped and the
    // old one stays, so the profile is read again below.
    database.Run("INSERT INTO players (id, custom_id_hash, country) VALUES (?, ?, ?) "
                 "ON CONFLICT (custom_id_hash) DO UPDATE SET country = excluded.country",
                 {Digest::RandomToken(PlayerIdBytes), hash, country});

    Session session{Digest::RandomToken(), isNew, FindProfile(hash).value()};
    database.Run("DELETE FROM sessions WHERE expires <= unixepoch()");
    // Stores only the token's hash. With a lifetime of 86400, a login at second 1000 expires at
    // 87400: Authenticate accepts it through 87399, and the deletion above takes it from 87400 on.
    database.Run("INSERT INTO sessions VALUES (?, ?, unixepoch() + ?)",
                 {Digest::Sha256(session.token), session.profile.playerId, lifetime.count()});
    return session;
}

std::string PlayerStore::Authenticate(std::string_view token)
{
    auto row = database.Query("SELECT player FROM sessions WHERE token_hash = ? AND expires > unixepoch()",
                              {Digest::Sha256(token)});
    if (!row.Next()) {
        throw Refusal(Status::Unauthorized, "Not logged in");
    }
    return row.Text(0);
}

void PlayerStore::SetCustomId(std::string_view playerId, std::string_view customId, std::string_view keptToken)
{
    const auto hash = Digest::Sha256(customId);
    if (const auto holder = FindProfile(hash); holder && holder->playerId != playerId) {
        throw Refusal(Status::Conflict, "That id belongs to another account");
    }
    database.Run("UPDATE players SET custom_id_hash = ? WHERE id = ?", {hash, playerId});
    // Ends the player's other sessions, so that a device logged in under the former id must log in
    // again.
    database.Run("DELETE FROM sessions WHERE player = ? AND token_hash <> ?", {playerId, Digest::Sha256(keptToken)});
}

void PlayerStore::SetDisplayName(std::string_view playerId, std::string_view name)
{
    database.Run("UPDATE players SET name = ? WHERE id = ?", {name, playerId});
}

void PlayerStore::SetAvatarUrl(std::string_view playerId, std::string_view url)
{
    database.Run("UPDATE players SET avatar = ? WHERE id = ?", {url, playerId});
}

std::optional<std::string> PlayerStore::ReadData(std::string_view playerId, std::string_view key)
{
    auto row = database.Query("SELECT value FROM records WHERE player = ? AND key = ?", {playerId, key});
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

void PlayerStore::WriteData(std::string_view playerId, std::string_view key, std::string_view value)
{
    // Counts only the other keys, so a player at the limit can still rewrite one. With 16 keys, a
    // rewrite finds 15 others and passes, while a new key finds 16 and is refused.
    auto others = database.Query("SELECT count(*) FROM records WHERE player = ? AND key <> ?", {playerId, key});
    if (others.Next() && others.Integer(0) >= MaxKeysPerPlayer) {
        throw Refusal(Status::TooLarge, "Too many keys");
    }
    database.Run("REPLACE INTO records VALUES (?, ?, ?)", {playerId, key, value});
}

void PlayerStore::SetScore(std::string_view playerId, std::string_view statistic, std::int64_t value,
                           std::optional<std::int64_t> version)
{
    const auto current = CurrentVersion(statistic);
    if (version && *version != current) {
        throw Refusal(Status::Conflict, "That is not the statistic's current version");
    }
    // Read before the write replaces the value, which is needed to find the old entry in ranks.
    // Entries pair the negated value with the row's id, so ascending order puts high scores first
    // and, among equals, the lower id.
    auto before = database.Query("SELECT id, value FROM scores WHERE statistic = ? AND version = ? AND player = ?",
                                 {statistic, current, playerId});
    const auto earlier = before.Next() ? std::optional(std::pair{-before.Integer(1), before.Integer(0)}) : std::nullopt;
    database.Run("INSERT INTO scores (statistic, version, player, value) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (player, statistic, version) DO UPDATE SET value = excluded.value",
                 {statistic, current, playerId, value});
    // A score does not touch the order of another statistic or version, and a missing order is
    // built when PlaceOf needs it.
    if (!ranks || ranks->statistic != statistic || ranks->version != current) {
        return;
    }
    auto& scores = ranks->scores;
    std::int64_t id = 0;
    if (earlier) {
        // Relies on the order holding the same rows as the table. With (-50, 2) and (-30, 1) held,
        // raising row 1 from 30 to 60 erases (-30, 1) and puts (-60, 1) in front.
        scores.erase(std::ranges::lower_bound(scores, *earlier));
        id = earlier->second;
    } else {
        auto row = database.Query("SELECT id FROM scores WHERE statistic = ? AND version = ? AND player = ?",
                                  {statistic, current, playerId});
        row.Next();
        id = row.Integer(0);
    }
    const std::pair entry{-value, id};
    scores.insert(std::ranges::lower_bound(scores, entry), entry);
}

// Gives the place counted from 0, by binary search in ranks, which is first rebuilt if it is for
// another statistic or version. In the order (-50, 2), (-30, 1), (-30, 3), value 30 with id 3 has
// place 2.
std::int64_t PlayerStore::PlaceOf(std::string_view statistic, std::int64_t version, std::int64_t value, std::int64_t id)
{
    if (!ranks || ranks->statistic != statistic || ranks->version != version) {
        ranks = RankOrder{std::string(statistic), version, {}};
        auto rows =
            database.Query("SELECT value, id FROM scores WHERE statistic = ? AND version = ?", {statistic, version});
        while (rows.Next()) {
            ranks->scores.emplace_back(-rows.Integer(0), rows.Integer(1));
        }
        std::ranges::sort(ranks->scores);
    }
    return std::ranges::lower_bound(ranks->scores, std::pair{-value, id}) - ranks->scores.begin();
}

Standings PlayerStore::Page(std::string_view statistic, std::int64_t start, std::int64_t count)
{
    Standings standings{CurrentVersion(statistic)};
    // The page is cut from the index alone, so the rows that are skipped cost no look-up.
    auto rows = database.Query(R"(
        SELECT players.id, name, avatar, country, page.value
        FROM (SELECT id, value FROM scores WHERE statistic = ? AND version = ?
              ORDER BY value DESC, id LIMIT ? OFFSET ?) AS page
        JOIN scores ON scores.id = page.id JOIN players ON players.id = scores.player
        ORDER BY page.value DESC, page.id)",
                               {statistic, standings.version, count, start});
    // Places count from 0, so the first row's place is the offset itself. The numbering needs the
    // outer ORDER BY, as a join need not keep the inner order.
    for (auto position = start; rows.Next(); ++position) {
        standings.entries.push_back({ReadProfile(rows), rows.Integer(4), position});
    }
    return standings;
}

Standings PlayerStore::Around(std::string_view playerId, std::string_view statistic, std::int64_t count)
{
    const auto version = CurrentVersion(statistic);
    auto own = database.Query("SELECT id, value FROM scores WHERE statistic = ? AND version = ? AND player = ?",
                              {statistic, version, playerId});
    if (!own.Next()) {
        return {version};
    }
    const auto ownId = own.Integer(0);
    const auto ownValue = own.Integer(1);
    const auto position = PlaceOf(statistic, version, ownValue, ownId);

    // The rows are walked from the player's own place outwards, rather than skipped to from the top.
    const auto before = std::min(position, count / 2);
    std::vector<Standings::Entry> rows;
    // Climbs from the nearest better row, so that the limit keeps the closest ones; the reversal
    // below restores the board's order. An equal score counts as above only with a lower id.
    auto above = database.Query(R"(
        SELECT players.id, name, avatar, country, scores.value FROM scores JOIN players ON players.id = scores.player
        WHERE statistic = ?1 AND version = ?2 AND value >= ?3 AND NOT (value = ?3 AND scores.id >= ?4)
        ORDER BY value, scores.id DESC LIMIT ?5)",
                                {statistic, version, ownValue, ownId, before});
    while (above.Next()) {
        rows.push_back({ReadProfile(above), above.Integer(4), 0});
    }
    std::ranges::reverse(rows);
    // Starts with the player's own row and fills what is left of the count. With a count of 5,
    // place 1 gives one row above and up to four here; place 10 gives two and up to three,
    // numbered from 8.
    auto below = database.Query(R"(
        SELECT players.id, name, avatar, country, scores.value FROM scores JOIN players ON players.id = scores.player
        WHERE statistic = ?1 AND version = ?2 AND value <= ?3 AND NOT (value = ?3 AND scores.id < ?4)
        ORDER BY value DESC, scores.id LIMIT ?5)",
                                {statistic, version, ownValue, ownId, count - static_cast<std::int64_t>(rows.size())});
    while (below.Next()) {
        rows.push_back({ReadProfile(below), below.Integer(4), 0});
    }
    Standings standings{version};
    auto first = position - static_cast<std::int64_t>(before);
    for (auto& row : rows) {
        row.position = first++;
        standings.entries.push_back(std::move(row));
    }
    return standings;
}

std::int64_t PlayerStore::StartSeason(std::string_view statistic)
{
    // Old scores keep their old version, so the new season is empty without deleting them. An
    // order held for the old version no longer matches, and PlaceOf replaces it.
    database.Run("UPDATE statistics SET version = version + 1 WHERE name = ?", {statistic});
    return CurrentVersion(statistic);
}

std::optional<Profile> PlayerStore::FindProfile(std::string_view customIdHash)
{
    auto row = database.Query("SELECT id, name, avatar, country FROM players WHERE custom_id_hash = ?", {customIdHash});
    return row.Next() ? std::optional(ReadProfile(row)) : std::nullopt;
}

// Asks the database at each call, since the new-season command may raise the version from another
// process. An unknown name is refused here, also for StartSeason, whose update then changes no
// row.
std::int64_t PlayerStore::CurrentVersion(std::string_view statistic)
{
    auto row = database.Query("SELECT version FROM statistics WHERE name = ?", {statistic});
    if (!row.Next()) {
        throw Refusal(Status::NotFound, "No such statistic");
    }
    return row.Integer(0);
}

} // namespace velmora::host
