/*
 * Switches toggles and keeps a group to one: a toggle that goes on finds the group's selected one
 * and switches that off.
 */
#include "engine/ui/Toggle.h"

namespace velmora {

void ToggleGroup::Add(Toggle& toggle)
{
    if (Selected()) {
        toggle.SetOnSilently(false);
    }
    toggle.group = this;
    toggles.emplace_back(toggle);
}

Ref<Toggle> ToggleGroup::Selected() const
{
    for (const auto& toggle : toggles) {
        if (toggle && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void Toggle::SetOn(bool value)
{
    if (on != value) {
        SetOnSilently(value);
        onValueChanged(value);
    }
}

void Toggle::SetOnSilently(bool value)
{
    if (on == value) {
        return;
    }
    // Looked up before `on` changes, or Selected could return this very toggle. The previous one
    // is switched off with its event, even when this one changes silently.
    const auto previous = value && group ? group->Selected() : nullptr;
    on = value;
    ShowValue();
    if (previous) {
        previous->SetOn(false);
    }
}

void Toggle::OnEnable()
{
    ShowValue();
}

void Toggle::OnClicked()
{
    if (!on || !group || group->allowSwitchOff) {
        SetOn(!on);
    }
}

void Toggle::ShowValue()
{
    if (checkmark) {
        checkmark->SetActive(on);
    }
}

} // namespace velmora
