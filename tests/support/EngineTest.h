#pragma once

#include "engine/Engine.h"
#include "platform/Device.h"
#include "support/FrameTest.h"

#include <memory>

namespace velmora {

/// The engine alone, with an empty stage, on a headless 1080x1920 device with a temporary data folder.
class EngineTest : public FrameTest {
public:
    explicit EngineTest(const DeviceOptions& options = DeviceOptions::ForTests());

    void Step() override;

    std::unique_ptr<Device> device;
    std::unique_ptr<Engine> engine;
};

} // namespace velmora
