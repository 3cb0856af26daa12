#pragma once

#include <string>

namespace velmora::VUtils {

/// Names the device for account purposes: the linked account's id when the profile holds one, else the device's
/// identifier followed by "1". Not the custom id of the back-end login, which has no "1" (see UidUtilities).
std::string GetDeviceId();

} // namespace velmora::VUtils
