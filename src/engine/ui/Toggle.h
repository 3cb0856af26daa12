#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Control.h"

#include <vector>

namespace velmora {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether the player may switch off the one that is on.
    bool allowSwitchOff = false;

    void Add(Toggle& toggle);
    /// Null when none is on.
    Ref<Toggle> Selected() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

/// A control that each click switches on or off.
class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// Shown while the toggle is on; may be null.
    Ref<SceneObject> checkmark;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    /// Without raising its own `onValueChanged`.
    void SetOnSilently(bool value);

protected:
    void OnEnable() override;
    void OnClicked() override;
    /// Makes the looks match the value.
    virtual void ShowValue();

private:
    friend class ToggleGroup;

    Ref<ToggleGroup> group;
    bool on = false;
};

} // namespace velmora
