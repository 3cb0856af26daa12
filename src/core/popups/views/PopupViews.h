#pragma once

namespace velmora {

/// Registers the common popups, the settings popup and the jumping coins under their resource names.
void RegisterCommonPopups();

} // namespace velmora
