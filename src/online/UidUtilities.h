#pragma once

#include <string>

namespace velmora::UidUtilities {

/// The custom id of the back-end login: the linked account's id when there is one, else the device's identifier.
std::string GetDeviceId();

} // namespace velmora::UidUtilities
