#pragma once

#include <string>

namespace velmora {

/// Where the service host of this run answers, without a slash at the end: the `server` setting, or the host that
/// the game runs inside itself. Set once at start-up; any thread may read it then.
const std::string& ServiceAddress();
void SetServiceAddress(std::string address);

} // namespace velmora
