#pragma once

#include "engine/assets/Json.h"

#include <vector>

namespace velmora {

class Engine;

/// Runs frames with drawing, and keeps how long they really took.
class FrameMeter {
public:
    void RunFrame(Engine& engine);
    Json Summary() const;

private:
    std::vector<double> cpuMilliseconds;
    std::vector<double> totalMilliseconds;
    int mostDrawCalls = 0;
};

} // namespace velmora
