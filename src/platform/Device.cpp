/*
 * Keeps the one live device in an atomic pointer, set by the constructor and cleared by the
 * destructor, and queues background changes as events.
 */
#include "platform/Device.h"

#include <atomic>

namespace velmora {
namespace {

std::atomic<Device*> current = nullptr;

} // namespace

Device::Device()
{
    Device* none = nullptr;
    // A second device throws here, and as its destructor then never runs, the first stays current.
    if (!current.compare_exchange_strong(none, this)) {
        throw std::logic_error("There is a device already");
    }
}

Device::~Device()
{
    current = nullptr;
}

Device& Device::Current()
{
    Device* device = current;
    if (!device) {
        throw std::logic_error("There is no device");
    }
    return *device;
}

bool Device::Exists()
{
    return current != nullptr;
}

void DeviceControls::SetBackground(bool on)
{
    if (on) {
        SetFocus(false);
    }
    PushEvent({.type = InputEvent::Type::Minimised, .on = on});
    if (!on) {
        SetFocus(true);
    }
}

} // namespace velmora
