#pragma once

#include <string>

namespace velmora {

/// The service host inside the game, on a free loopback port, for a run whose settings name no server. It stops when
/// the engine shuts down. Gives its address, or an empty one when it cannot start, which the log explains.
std::string StartEmbeddedHost();

} // namespace velmora
