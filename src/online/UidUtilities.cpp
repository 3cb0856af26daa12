/*
 * Both functions ask for the linked account's id first, on each call, and fall back to a value of
 * the device only when it is empty.
 */
#include "online/UidUtilities.h"

#include "core/profile/UseProfile.h"
#include "platform/Device.h"

namespace velmora::UidUtilities {

std::string GetDeviceId()
{
    if (auto linked = UseProfile::LinkedId(); !linked.empty()) {
        return linked;
    }
    return Device::Current().DeviceId();
}

std::string GetLoginSecret()
{
    if (auto linked = UseProfile::LinkedId(); !linked.empty()) {
        return linked;
    }
    return Device::Current().LoginSecret();
}

} // namespace velmora::UidUtilities
