#pragma once

#include "content/levels/LevelData.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class BtnSelectStep;
class NewAnimController;
class Package;
struct SkeletonData;

/// An extra animation that finishing a step plays on another step's skeleton.
struct OtherAnimation {
    int step = 0;
    std::string animation;
    bool loop = false;
};

/// One step of a chapter as its package describes it.
struct TargetInform {
    /// 1, 2 or 3.
    int wayIn = 1;
    /// Its place in the chapter; also its key in the stored progress and the number of its mini level.
    int id = 0;
    Sprite icon;
    /// Its price in story pieces.
    int jigsawNumber = 0;
    /// Paying opens a picture level first.
    bool isPlayMiniGame = false;
    int specialId = 0;
    /// Where the button stands, in the scene's pixels from its lower left corner.
    Vec2 button;
    std::string skeleton;
    std::vector<OtherAnimation> others;
};

/// What a chapter package holds, checked: every step has a way, a price, an icon and a skeleton.
struct ChapterDocument {
    static constexpr int ChapterBase = 5000;

    int realLevel = 0;
    int levelId = 0;
    std::string title;
    bool isFunLevel = false;
    Vec2 size{1080, 1500};
    std::vector<std::vector<std::string>> dialogues;
    /// Back to front: a picture of the scenery, or a step's skeleton.
    struct Layer {
        std::string picture;
        Rect frame;
        int step = -1;
    };
    std::vector<Layer> layers;
    std::vector<TargetInform> steps;

    /// Throws `PackageError` for a package that is no chapter.
    static ChapterDocument Read(const Package& package);
};

/// A step's spot in the chapter.
class Target : public Component {
public:
    TargetInform targetInform;
    bool isDone = false;
    /// How often it was completed in this scene.
    int NumberKeyDragged = 0;

    /// Back to not done.
    void Init()
    {
        isDone = false;
        NumberKeyDragged = 0;
    }
};

/// A step and its button, as the way lists hold them.
struct WayInform {
    Ref<Target> target;
    Ref<BtnSelectStep> btnStep;
};

/// The open chapter: its picture with a skeleton for each step, its targets, and its record.
class StoryLevel : public Component {
public:
    int realLevel = 0;
    std::vector<Ref<Target>> wayTargets;
    std::string Description;
    std::string AnimWin = "animation";
    bool isDone = false;
    Ref<NewAnimController> animCtrl;
    bool isFunLevel = false;
    /// Level id 5000 + the chapter, of type Story.
    LevelData bundle;
    ChapterDocument document;
    std::shared_ptr<const Package> package;

    /// The built-in chapter: "NewGamePlayLevel/NewGamePlayLevel_" and its number. Null, and logged, when it is missing
    /// or damaged.
    static std::shared_ptr<const Package> LoadPackage(int chapter);
    /// Builds the chapter's picture, its skeletons and its targets under `parent`, which it fills.
    static Ref<StoryLevel> Build(SceneObject& parent, std::shared_ptr<const Package> package);

    /// Dims the mirrored scenery around the picture, so that the picture itself stands out.
    static constexpr Color SurroundTint = Color::Bytes(104, 98, 112);

    int Chapter() const { return bundle.levelId - ChapterDocument::ChapterBase; }
    /// Logs the start, hands the sequencer over and creates the step buttons.
    void Init();
    void CreateSlotTarGet();
    WayInform GetWayInform(Target& target, bool stepButtonActive, int wayIn);
    /// Replays the stored progress.
    void UpdateDataStory();

private:
    /// A screen of another shape than the picture's leaves room beside it or above and below it. The scenery mirrored
    /// at each edge fills that room, with no seam where it meets the picture.
    static void BuildSurround(SceneObject& root, const ChapterDocument& document, const Package& package);
};

} // namespace velmora
