#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class NotEnoughPiecesPopup;

/// The not-enough-pieces screen, for the story scene's screen stack.
Ref<NotEnoughPiecesPopup> BuildNotEnoughPiecesPopup(SceneObject& parent);

} // namespace velmora
