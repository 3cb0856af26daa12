#pragma once

#include "platform/DateTime.h"

namespace velmora {

/// Fills the content cache ahead of the player.
class IStaticPreload {
public:
    virtual ~IStaticPreload() = default;

    virtual TimeSpan CooldownTime() const = 0;
    virtual void StartPreload() = 0;
    virtual void StopPreload() = 0;
};

} // namespace velmora
