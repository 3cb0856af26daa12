#pragma once

/// What decides whether the changes noted on objects show.
namespace velmora::Cover {

/// Whether an object that changed under `mark` (see `Screen::TakeNotedChanges`) is seen: it is not faded out by a
/// canvas group, and no graphic drawn after it fills the screen opaquely. Main thread only.
bool ChangeShows(unsigned mark);

} // namespace velmora::Cover
