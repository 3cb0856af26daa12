#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace velmora {

/// The player's record as the cloud keeps it.
struct PlayerData {
    std::string displayName;
    int levelUnlock = 1;
    int hint = 0;
    int shuffe = 0;
    int jHint = 0;
    int jShuffe = 0;
    int coin = 0;
    std::int64_t dataVersion = 0;
    /// The level-completion document, as text.
    std::string levelUnlockData;

    /// From the profile and the level-completion store.
    void InitData();
};

/// The cloud sync of the player's record, over the service host's back end.
class SyncController : public Component {
public:
    /// Builds the record and starts the login; returns at once. Offline, no request is made.
    void Init();
    bool IsLoggedIn() const { return !token.empty(); }
    /// The session's token for the back end's calls. Never logged or stored.
    const std::string& Token() const { return token; }
    const PlayerData& Record() const { return record; }

private:
    void Login();

    PlayerData record;
    std::string token;
    bool loggingIn = false;
};

} // namespace velmora
