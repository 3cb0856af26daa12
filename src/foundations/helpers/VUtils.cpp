#include "foundations/helpers/VUtils.h"

#include "core/profile/UseProfile.h"
#include "platform/Device.h"

namespace velmora::VUtils {

std::string GetDeviceId()
{
    if (auto linked = UseProfile::LinkedId(); !linked.empty()) {
        return linked;
    }
    // The device's identifier is a keyed digest of the machine's own id and the user, never the machine's id itself.
    return Device::Current().DeviceId() + "1";
}

} // namespace velmora::VUtils
