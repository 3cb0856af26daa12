#pragma once

#include "platform/DateTime.h"

namespace velmora {

/// Keeps the content cache from growing without bound.
class IStaticGarbage {
public:
    virtual ~IStaticGarbage() = default;

    virtual TimeSpan IntervalTime() const = 0;
    virtual void StartGarbage() = 0;
    virtual void StopGarbage() = 0;
};

} // namespace velmora
