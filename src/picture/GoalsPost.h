#pragma once

#include "engine/scene/Component.h"
#include "picture/LevelTemplate.h"

namespace velmora {

class Image;
class Material;
class Piece;

/// Where one missing piece belongs. Its object sits at the post's middle, on its thumbnail: the silhouette until the
/// post is taken, then the finished picture of that piece.
class GoalsPost : public Component {
public:
    /// A dragged piece nearer than this, in world units, snaps.
    static constexpr float SnapDistance = 0.5f;
    static constexpr float PulseScale = 1.07f;
    static constexpr float PulseTime = 0.175f;
    static constexpr float TintPeak = 0.55f;
    static constexpr float TintTime = 0.325f;
    static constexpr float DissolveStep = 0.025f;

    int id = 0;
    GoalsPostData data;
    Ref<Image> thumnails;
    Ref<Piece> piece;
    /// Taken.
    bool wasActive = false;
    RoutineHandle goalsPostRoutine;
    float fadeValue = 0;
    float colorValue = 0;

    /// Shows the silhouette, and gives it the tint that all untaken posts share.
    void Prepare();
    /// The snap test for this post's piece, run every frame of its drag.
    void CheckCompletePiece();
    /// Takes the post: effects, bookkeeping and the region's recount.
    void CheckThisGoalsPost();
    /// Where the post is, in world units.
    Vec2 Position() const;

private:
    void PieceDone();
    void ColorChange();
    void ShaderChange();
    Routine Dissolve();

    std::shared_ptr<Material> dissolve;
};

} // namespace velmora
