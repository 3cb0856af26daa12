#pragma once

#include "engine/Ref.h"

namespace velmora {

class Native_Small_Static_Ad_Format;
class SceneObject;

/// Registers the advert-break notice and the update prompt under their resource names.
void RegisterOnlineTemplates();

/// The small native-advert panel, 776 by 220, for a screen to place.
Ref<Native_Small_Static_Ad_Format> BuildNativePanel(SceneObject& parent);

} // namespace velmora
