#pragma once

#include <map>
#include <string>

namespace velmora {

/// Asks the game-server client to reload what it keeps; nothing publishes it.
struct ReloadTallixConfig {};

/// The game server's copy of the remote configuration. Only the dormant game-server client reaches it, and nothing
/// fetches through it, so its key set stays empty: every getter gives the caller's default.
class VRemoteConfig {
public:
    static std::string GetStringConfig(const std::string& /*key*/, const std::string& defaultValue)
    {
        return defaultValue;
    }
    static bool GetBoolConfig(const std::string& /*key*/, bool defaultValue) { return defaultValue; }
    static int GetIntConfig(const std::string& /*key*/, int defaultValue) { return defaultValue; }
    static float GetFloatConfig(const std::string& /*key*/, float defaultValue) { return defaultValue; }

    /// From the server's own dictionary, which nothing fills: true when the text is the number 1.
    static bool TallixBoolConfig(const std::string& key, bool defaultVal);
    /// The server's configuration push, which changes nothing.
    static void OnLoadConfig(const std::map<std::string, std::string>& /*data*/) {}

private:
    static inline std::map<std::string, std::string> serverData;
};

inline bool VRemoteConfig::TallixBoolConfig(const std::string& key, bool defaultVal)
{
    const auto found = serverData.find(key);
    if (found == serverData.end()) {
        return defaultVal;
    }
    try {
        std::size_t used = 0;
        const int value = std::stoi(found->second, &used);
        return used == found->second.size() ? value == 1 : defaultVal;
    } catch (const std::exception&) {
        return defaultVal;
    }
}

} // namespace velmora
