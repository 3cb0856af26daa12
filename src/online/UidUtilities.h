#pragma once

#include <string>

namespace velmora::UidUtilities {

/// The device's identifier: the linked account's id when there is one, else the device's own. The default display
/// name is made from it. Another account on the machine can work it out, so the login does not rest on it.
std::string GetDeviceId();
/// The custom id of the back-end login: the linked account's id when there is one, else the device's login secret.
/// Empty when the device cannot keep a secret safe.
std::string GetLoginSecret();

} // namespace velmora::UidUtilities
