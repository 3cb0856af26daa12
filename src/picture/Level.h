#pragma once

#include "content/levels/LevelData.h"
#include "engine/Maths.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace velmora {

class GoalsPost;
class Grass;
class Image;
class LevelTemplate;
class Piece;
class SkeletonView;

/// A picture level being played, built from its template: the regions with their posts, the pieces in the strip, and
/// the win.
class Level : public Component {
public:
    static constexpr float LevelScaleWin = 1.05f;
    static constexpr float LevelScaleTime = 6;
    /// Pieces of at most this size each way grow by half in the strip; up to the next they keep their size.
    static constexpr float SmallPiece = 80;
    static constexpr float MiddlePiece = 250;
    static constexpr float SmallPieceGrowth = 1.5f;
    static constexpr float LayoutFreezeDelay = 0.3f;
    static constexpr const char* AnimWin = "animation";

    std::shared_ptr<const LevelTemplate> templ;
    LevelData bundle;
    int realLevel = 0;
    bool isEventLevel = false;
    std::vector<Ref<Grass>> lsGrass;
    Ref<Grass> currentGrass;
    /// The pieces still in the strip, in strip order.
    std::vector<Ref<Piece>> pieces;
    /// Every post of the level, shuffled at the start.
    std::vector<Ref<GoalsPost>> lsDataGoalsPost;
    Ref<SkeletonView> skeletonView;
    /// Set once by the win.
    bool isWin = false;
    /// Raised once, at the level's first completion.
    Event<> onPieceCompleted;
    Ref<SceneObject> mask;

    /// Builds the level's picture under `parent`, which it fills.
    static Ref<Level> Build(SceneObject& parent, std::shared_ptr<const LevelTemplate> levelTemplate,
                            const LevelData& bundle);

    /// A piece's size in the strip: a small one grows by half, a middling one keeps the size of its post, and a large
    /// one takes the strip's own.
    static Vec2 StripSizeOf(Vec2 post, Vec2 templateSize);

    void Init();
    /// Opens the region after each complete one, and starts the win once the last is full.
    void CheckGrass();
    /// Every post with that id.
    std::vector<Ref<GoalsPost>> PostsOf(int postId) const;
    /// Takes every post named by the progress string, as if placed, but storing nothing.
    void ReplaySavedPlacements();
    void StartWin();
    void DestroyMask();
    /// A developer's shortcut: every piece still in the strip counts as placed, and the level is won.
    void TestLevel();
    /// The pieces are laid out in a new order.
    Routine ShuffeRandomPieces(bool isShowBlockHint);

private:
    void CreateSlot();
    Routine Win();
    Routine FreezeStrip();
    bool RecordWin();
    void AdvanceProgress();
    void FinishWin(bool firstCompletion);

    bool winStarted = false;
};

} // namespace velmora
