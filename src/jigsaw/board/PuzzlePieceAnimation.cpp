/*
 * Ties a list of tweens to the piece on the same object: PlayAnimations runs them forward, and the
 * piece's reset event stops and rewinds them. Empty entries are passed over.
 */
#include "jigsaw/board/PuzzlePieceAnimation.h"

#include "engine/scene/SceneObject.h"
#include "jigsaw/menus/TweenBase.h"

namespace velmora {

void PuzzlePieceAnimation::OnCreate()
{
    // On an object without a piece, no reset ever reaches the tweens.
    if (const auto piece = Object().Get<PuzzlePiece>()) {
        piece->onPuzzlePieceReset.Add(this, &PuzzlePieceAnimation::OnReset);
    }
}

void PuzzlePieceAnimation::PlayAnimations()
{
    if (!IsEnabled()) {
        return;
    }
    for (const auto& tween : animations) {
        if (tween) {
            tween->PlayForward(false);
        }
    }
}

void PuzzlePieceAnimation::OnReset(PuzzlePiece& /*piece*/)
{
    for (const auto& tween : animations) {
        if (tween) {
            tween->StopTween(false);
            tween->AtProgress(0);
        }
    }
}

} // namespace velmora
