#pragma once

#include "engine/ui/DrawOrder.h"

/// What decides whether the changes noted on objects show.
namespace velmora::Cover {

/// Whether an object that changed under `mark` (see `Screen::TakeNotedChanges`) is seen: it is not faded out by a
/// canvas group, and no graphic drawn after it fills the screen opaquely. `backToFront` is the scene's draw order as
/// it is now. Main thread only.
bool ChangeShows(unsigned mark, std::span<const DrawOrder::Entry> backToFront);

} // namespace velmora::Cover
