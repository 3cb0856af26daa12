#pragma once

#include "platform/DateTime.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The remote configuration as the service host publishes it: fetched on request, kept on the device, and made active
/// only on request, so that values do not change under a running rule. Both the fetched and the active configuration
/// survive restarts. Any thread may call it; completions run on the network's thread.
class RemoteConfigService {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled };

    struct FetchInfo {
        FetchStatus status = FetchStatus::NoFetchYet;
        FailureReason reason = FailureReason::None;
        DateTime throttledEndTime;
        DateTime fetchTime;
    };

    struct Outcome {
        bool cancelled = false;
        bool faulted = false;
        std::string error;
    };

    /// Used when the caller names none.
    static constexpr TimeSpan DefaultCacheExpiration = TimeSpan::FromHours(12);
    /// How long a server that asks for a pause is left alone.
    static constexpr TimeSpan ThrottlePause = TimeSpan::FromHours(1);
    static constexpr double RequestTimeout = 20;

    /// The one of this device, made on first use from what is stored.
    static RemoteConfigService& Instance();
    /// Forgets what is in memory, so that the next use reads the device's files again. For tests that restart.
    static void Reset();
    /// Removes the fetched and the active configuration from the device too, as they came from another host.
    static void Forget();

    /// Takes the configuration from the host unless one fetched less than `cacheExpiration` ago is kept.
    void Fetch(TimeSpan cacheExpiration, std::function<void(Outcome)> done);
    /// Fetches, then makes the fetched configuration active. `done` gets whether that worked.
    void FetchAndActivate(std::function<void(bool activated, std::string error)> done);
    /// Makes the latest fetched configuration the active one. False when nothing new was fetched.
    bool Activate();

    std::vector<std::string> ActiveKeys() const;
    /// The active value as text: a text as it stands, anything else as JSON.
    std::optional<std::string> GetValue(const std::string& key) const;
    FetchInfo Info() const;

private:
    RemoteConfigService();

    struct Stored {
        std::map<std::string, std::string> values;
        DateTime fetchTime;
        bool present = false;
    };

    void Receive(int status, bool succeeded, const std::string& body, const std::string& error,
                 const std::function<void(Outcome)>& done);
    void Load();
    bool Persist(const std::string& name, const Stored& stored) const;

    mutable std::mutex lock;
    Stored fetched;
    Stored active;
    FetchInfo info;
};

/// Reads a remote value as a boolean the way the host's operators write them: true, false, 1, 0, yes, no, on or off,
/// in any case. Nothing for any other text.
std::optional<bool> ReadRemoteBool(std::string_view text);

} // namespace velmora
