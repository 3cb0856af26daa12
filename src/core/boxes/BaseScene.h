#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The screen of a scene that the player navigates: home, picture level, story. It is told of the back key when no
/// popup is open.
class BaseScene : public Component {
public:
    virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

} // namespace velmora
