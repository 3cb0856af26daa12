/*
 * Runs the engine one frame per Step: background work settles first, then the clock moves on 1/60
 * s, then the frame runs without drawing.
 */
#include "support/EngineTest.h"

#include "platform/BackgroundWork.h"

namespace velmora {

EngineTest::EngineTest(const DeviceOptions& options)
    : device(Device::Create(options)), engine(std::make_unique<Engine>())
{}

void EngineTest::Step()
{
    BackgroundWork::Settle();
    device->Controls().AdvanceClock(1.0 / 60);
    engine->RunFrame(Engine::Drawing::Never);
}

} // namespace velmora
