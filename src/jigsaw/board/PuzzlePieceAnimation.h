#pragma once

#include "jigsaw/board/Puzzle.h"

#include <vector>

namespace velmora {

class TweenBase;

/// Tweens that a piece plays when the ring that follows a snap or a join passes it.
class PuzzlePieceAnimation : public Component {
public:
    PuzzlePieceAnimationType pieceAnimationType = PuzzlePieceAnimationType::SnappedToBoardAnimation;
    std::vector<Ref<TweenBase>> animations;

    /// Nothing while the component is disabled.
    void PlayAnimations();

protected:
    void OnCreate() override;

private:
    void OnReset(PuzzlePiece& piece);
};

} // namespace velmora
