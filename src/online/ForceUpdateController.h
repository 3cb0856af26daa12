#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// The forced-update check. It looks the player's country up at start, for the update rule to read.
class ForceUpdateController : public Component {
public:
    /// Clears the stored country and asks the service host for it; returns at once.
    void Init();
    /// Two capital letters; empty until the host has answered.
    static const std::string& Country() { return country; }

private:
    static inline std::string country;
};

} // namespace velmora
