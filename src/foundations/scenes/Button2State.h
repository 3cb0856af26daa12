#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;

/// A button with a selected look and an idle one, such as a tab.
class Button2State : public Component {
public:
    /// Shown while selected.
    Ref<SceneObject> activeButton;
    /// Shown while not.
    Ref<SceneObject> disableButton;
    Ref<Button> button;

    /// Clicks run `onClick`, when it is set.
    void Init(Action<> onClick);
    void SetState(bool state);
    bool State() const { return activeButton && activeButton->IsActiveSelf(); }
};

} // namespace velmora
