#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Routine.h"
#include "foundations/singletons/SingletonClass.h"

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Watches the network, and at the first moment the device is online brings up analytics and the remote
/// configuration and fetches it, all within one minute of the start.
class GameServices : public SingletonClass<GameServices>, public IService {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableMissing,
        UnavailableUpdating,
        UnavailableOther
    };

    static constexpr double PollInterval = 1;
    /// From `Init` to the end of the fetch; a chain that takes longer is dropped for the run.
    static constexpr double ChainTimeout = 60;

    enum class Phase { WaitingForNetwork, Starting, Done };

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    Event<int> OnDataChange;
    /// The push service delivered a device token.
    bool SendToken = false;

    /// Any network at all; it does not test a connection.
    static bool IntenetAvaiable();
    /// Each change of the sampled reachability, the first sample included.
    static Event<bool>& InternetSubject();
    /// Raised once, when the fetch has ended in time.
    static Event<bool>& FetchQuentaSubject();

    /// Starts the poll and the chain; returns at once. A second call in the same process starts afresh.
    void Init() override;
    /// Whether the services the analytics depend on are there. This build needs nothing on the device.
    DependencyStatus CheckAndFixDependencies();
    void InitializeQuenta();
    /// The token is a secret of this device: it is noted, never logged.
    void OnTokenReceived(std::string_view token);
    void OnMessageReceived();

    Phase CurrentPhase() const { return phase; }
    /// Why the chain failed, once it has; empty otherwise.
    const std::string& Failure() const { return failure; }

private:
    Routine Poll();
    Routine Chain();
    void Fail(const std::string& why);

    /// What the routines belong to; a new `Init` ends the old ones.
    std::optional<Owner> owner;
    std::optional<bool> lastSample;
    bool online = false;
    Phase phase = Phase::WaitingForNetwork;
    std::string failure;
    double startedAt = 0;
};

} // namespace velmora
