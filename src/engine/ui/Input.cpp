/*
 * Turns raw input events into state that can be asked for during the frame, and hands pointer
 * events on to be routed to objects. `BeginFrame` has to come before the frame's events, since it
 * clears the pressed and released marks that `Handle` then sets; what is held carries over between
 * frames. The primary pointer is only an address into the map of records.
 */
#include "engine/ui/Input.h"

#include "engine/Screen.h"
#include "engine/ui/PointerRouting.h"
#include "engine/ui/TextField.h"
#include "platform/Device.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace velmora::Input {
namespace {

using Keys = std::bitset<32>;

struct State {
    /// A map, so that the records never move.
    std::map<int, PointerEvent> pointers;
    const PointerEvent* primary = nullptr;
    bool pressed = false;
    bool released = false;

    Keys keysPressed;
    Keys keysReleased;
    Keys keysHeld;
    Ref<TextField> focusedField;
};

State& Now()
{
    static State state;
    return state;
}

// The bit must be below 32: `set` and `reset` throw beyond that, and `[]` does not check.
std::size_t Bit(Key key)
{
    return static_cast<std::size_t>(key);
}

PointerEvent& Track(const InputEvent& event)
{
    PointerEvent& pointer = Now().pointers[event.pointer];
    const Vec2 position = Screen::FromWindow({event.x, event.y});
    pointer.id = event.pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    return pointer;
}

void Release(PointerEvent& pointer, bool cancelled)
{
    if (pointer.held) {
        pointer.cancelled = cancelled;
        // Marked before routing, so that handlers already see it, and once set it stays for the
        // frame.
        Now().released |= &pointer == Now().primary;
        PointerRouting::Release(pointer);
    }
}

void Press(PointerEvent& pointer)
{
    // Its last release may have been lost.
    Release(pointer, true);
    // A second finger leaves the first as primary and marks no press.
    if (!PointerHeld()) {
        Now().primary = &pointer;
        Now().pressed = true;
    }
    // Tracking measured this from where the pointer was last seen: a finger lifted at x 100 and
    // put down at 400 would seem to have moved 300.
    pointer.delta = {0, 0};
    Pressing()();
    PointerRouting::Press(pointer);
}

void Move(PointerEvent& pointer)
{
    // The primary does not change in the frame of its release, so that its position can still be
    // read with `PointerReleased`.
    if (HeldPointerCount() == 0 && !Now().released) {
        Now().primary = &pointer;
    }
    if (pointer.delta != Vec2{0, 0}) {
        PointerRouting::Move(pointer);
    }
}

void Scroll(const InputEvent& event)
{
    PointerEvent& pointer = Track(event);
    pointer.wheel = {event.wheelX, event.wheelY};
    PointerRouting::Scroll(pointer);
}

void PressKey(Key key)
{
    if (const auto field = FocusedField()) {
        field->PressKey(key);
    } else if (!KeyHeld(key)) {
        Now().keysPressed.set(Bit(key));
    }
    // Kept even for keys that a field took, so that a repeat arriving after the field loses focus
    // is no new press.
    Now().keysHeld.set(Bit(key));
}

void ReleaseKey(Key key)
{
    Now().keysHeld.reset(Bit(key));
    Now().keysReleased.set(Bit(key));
}

void ReleaseEverything()
{
    for (auto& [id, pointer] : Now().pointers) {
        Release(pointer, true);
    }
    // Held keys just stop being held; `KeyReleased` does not report them.
    Now().keysHeld.reset();
}

} // namespace

Event<>& Pressing()
{
    static Event<> pressing;
    return pressing;
}

Vec2 PointerPosition()
{
    return Now().primary ? Now().primary->position : Vec2{0, 0};
}

bool PointerPressed()
{
    return Now().pressed;
}

bool PointerReleased()
{
    return Now().released;
}

bool PointerHeld()
{
    return Now().primary && Now().primary->held;
}

int HeldPointerCount()
{
    return static_cast<int>(std::ranges::count_if(Now().pointers, [](const auto& entry) { return entry.second.held; }));
}

bool KeyPressed(Key key)
{
    return Now().keysPressed[Bit(key)];
}

bool KeyReleased(Key key)
{
    return Now().keysReleased[Bit(key)];
}

bool KeyHeld(Key key)
{
    return Now().keysHeld[Bit(key)];
}

Ref<TextField> FocusedField()
{
    return Now().focusedField;
}

void SetFocusedField(Ref<TextField> field)
{
    Now().focusedField = std::move(field);
    Device::Current().GetWindow().SetTextInput(static_cast<bool>(Now().focusedField));
}

void BeginFrame()
{
    State& state = Now();
    state.pressed = false;
    state.released = false;
    state.keysPressed.reset();
    state.keysReleased.reset();
}

void Handle(const InputEvent& event)
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::PointerDown:
        Press(Track(event));
        break;
    case Type::PointerMove:
        Move(Track(event));
        break;
    case Type::PointerUp:
        Release(Track(event), false);
        break;
    case Type::Wheel:
        Scroll(event);
        break;
    case Type::KeyDown:
        PressKey(event.key);
        break;
    case Type::KeyUp:
        ReleaseKey(event.key);
        break;
    case Type::Text:
        if (const auto field = FocusedField()) {
            field->Type(event.text);
        }
        break;
    case Type::Focus:
    case Type::Minimised:
        // True for a focus event that is off or a minimise event that is on.
        if (event.on == (event.type == Type::Minimised)) {
            ReleaseEverything();
        }
        break;
    default:
        break;
    }
}

} // namespace velmora::Input
