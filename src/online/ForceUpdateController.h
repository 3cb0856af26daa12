#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Json;

/// The remote rule under "force_update_config".
struct ForceUpdateConfig {
    bool isOn = false;
    int min_version_and = 0;
    int target_version_and = 0;
    int min_version_ios = 0;
    int target_version_ios = 0;
    int time_delay_show = 0;
    /// "ALL" stands for every country.
    std::optional<std::vector<std::string>> countrys;

    /// Throws for a value of the wrong kind, so that a malformed rule is not applied at all.
    static ForceUpdateConfig FromJson(const Json& json);
};

/// What the rule asks for, for one version, country and time since the last optional prompt.
enum class ForceUpdatePrompt { None, Optional, Forced };
ForceUpdatePrompt DecideForceUpdate(const ForceUpdateConfig& config, int versionCode, const std::string& country,
                                    std::int64_t secondsSinceLastPrompt);

/// The forced-update check. It looks the player's country up at start, and applies the remote rule at every
/// picture-level start once the country is known.
class ForceUpdateController : public Component {
public:
    static constexpr char FORCE_UPDATE_CONFIG[] = "force_update_config";
    static constexpr char LAST_TIME_SHOW_FORCE_UPDATE[] = "last_time_show_force_update";

    /// Clears the stored country and looks it up; returns at once.
    void Init();
    /// At every picture-level start.
    void InitHome();
    void CheckShowForceUpdate();

    /// Two capital letters; empty until known.
    static const std::string& Country() { return country; }
    static DateTime LastTimeShowForceUpdate();
    static void SetLastTimeShowForceUpdate(DateTime value);

    RoutineHandle activeForceUpdateCroutine;

protected:
    void OnDestroy() override;

private:
    void LookUpCountry();
    Routine WaitForCountry();

    static inline std::string country;
};

} // namespace velmora
