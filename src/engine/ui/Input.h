#pragma once

#include "engine/Maths.h"
#include "engine/Ref.h"
#include "engine/events/Event.h"
#include "platform/InputEvent.h"

namespace velmora {

class TextField;

/// The pointers and keys as they stand in this frame. Losing the focus releases them all.
namespace Input {

/// How far a press must move to become a drag, in reference pixels.
inline constexpr float DragThreshold = 10;

// These four tell of the primary pointer, whatever it is over: the mouse, or the first finger that came down.

/// A screen position. It stays where the pointer was last seen.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerReleased();
bool PointerHeld();
int HeldPointerCount();

/// Only in the frame in which the key went down. Keys that a text field takes are not seen here.
bool KeyPressed(Key key);
bool KeyReleased(Key key);
bool KeyHeld(Key key);

/// The field that typing goes to, or null.
Ref<TextField> FocusedField();
void SetFocusedField(Ref<TextField> field);

/// Raised as a press arrives and before anything is hit, so that what is still moving into place under it, such as a
/// popup growing in, can be there first.
Event<>& Pressing();

/// Only the frame loop calls these.
void BeginFrame();
void Handle(const InputEvent& event);

} // namespace Input

} // namespace velmora
