#pragma once

namespace velmora {

/// Registers the common popups and the settings popup under their resource names.
void RegisterCommonPopups();

} // namespace velmora
