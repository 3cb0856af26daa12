#pragma once

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Enters a component in its slot of `SceneObject::parts`.
template <class T>
void EnterPart(T*& slot, T* component)
{
    slot = component;
    Screen::Invalidate();
}

/// Leaves the slot alone when a successor has taken it already.
template <class T>
void LeavePart(T*& slot, const T* component)
{
    if (slot == component) {
        slot = nullptr;
        Screen::Invalidate();
    }
}

/// Sets a field that shows in the picture, asking for a new one only if the field changes while its part runs.
template <class Part, class T>
void SetShown(const Part& part, T& field, T value)
{
    if (field != value) {
        field = std::move(value);
        if (part.IsRunning()) {
            Screen::Invalidate();
        }
    }
}

/// The same for a field that only changes how the part's own object looks, which shows only where nothing hides it.
template <class Part, class T>
void SetLook(Part& part, T& field, T value)
{
    if (field != value) {
        field = std::move(value);
        if (part.IsRunning()) {
            part.Object().NoteChange();
        }
    }
}

} // namespace velmora
