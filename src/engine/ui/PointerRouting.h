#pragma once

#include "engine/ui/PointerEvent.h"

/// Turns what one pointer does into the events of the objects under it. `Input` keeps the records and calls this.
namespace velmora::PointerRouting {

void Press(PointerEvent& event);
void Move(PointerEvent& event);
void Release(PointerEvent& event);
void Scroll(PointerEvent& event);

} // namespace velmora::PointerRouting
