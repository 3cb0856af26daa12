/*
 * Turns a chapter package into a playable scene. ChapterDocument::Read checks chapter.json and
 * copies it into a document, StoryLevel::Build creates the scenery, skeletons and targets from
 * that document, and Init later adds a pooled button for each target. A step's position in the
 * document ties these together: it is the step's id, its slot in the sequencer's tables and the
 * number by which layers and extra animations refer to it. Build must finish before Init, which
 * also needs GamePlayStoryCtrl and its LevelCtrl to exist.
 */
#include "story/StoryLevel.h"

#include "core/profile/UseProfile.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Json.h"
#include "engine/assets/JsonShapes.h"
#include "engine/assets/Package.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/pools/PoolingManager.h"
#include "online/AnalyticsController.h"
#include "platform/Log.h"
#include "story/BtnSelectStep.h"
#include "story/DataChapterSave.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/LevelCtrl.h"
#include "story/NewAnimController.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

// The error text in Read spells this limit out, so the two change together.
constexpr int MaxSteps = 99;

// Both bounds are allowed values. The range is tested on the 64-bit value, so a number too large
// for an int is refused before AsInt narrows it.
int Integer(const Json& json, const char* name, int low, int high)
{
    const auto& value = json[name];
    if (!value.IsInteger() || value.AsInt64() < low || value.AsInt64() > high) {
        throw PackageError(fmt::format("chapter.json: {} must be a whole number from {} to {}", name, low, high));
    }
    return value.AsInt();
}

// Returns the name as written, once the package is known to hold it. A skeleton is looked up with
// its suffix, so "fox" needs an entry "fox.skeleton", but the suffix is not part of the result. An
// empty name is refused in both cases.
std::string Name(const Json& json, const char* name, const Package& package, bool sprite)
{
    auto text = json[name].AsString();
    if (text.empty() || (sprite && !package.HasSprite(text)) || (!sprite && !package.Has(text + ".skeleton"))) {
        throw PackageError(fmt::format("chapter.json: {} \"{}\" is not in the package", name, text));
    }
    return text;
}

} // namespace

ChapterDocument ChapterDocument::Read(const Package& package)
{
    if (!package.Has("chapter.json")) {
        throw PackageError("the package holds no chapter");
    }
    const auto json = package.ReadJson("chapter.json");
    ChapterDocument chapter;
    chapter.realLevel = Integer(json, "realLevel", 1, 99);
    // Ids run from 5001 to 5099, which keeps Chapter() between 1 and 99.
    chapter.levelId = Integer(json, "levelId", ChapterBase + 1, ChapterBase + 99);
    chapter.title = json["title"].AsString();
    chapter.isFunLevel = json["isFunLevel"].AsBool();
    chapter.size = ReadVec2(json["size"]);
    for (const auto& dialogue : json["dialogues"].Items()) {
        auto& lines = chapter.dialogues.emplace_back();
        for (const auto& line : dialogue.Items()) {
            lines.push_back(line.AsString());
        }
    }
    const auto& steps = json["steps"].Items();
    if (steps.empty() || steps.size() > MaxSteps) {
        throw PackageError("chapter.json: a chapter has from 1 to 99 steps");
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // The id comes from the position in the list, not from the file. Reordering the steps of a
        // released chapter therefore changes which step a stored progress key means.
        TargetInform inform{
            .wayIn = Integer(step, "way", 1, 3),
            .id = static_cast<int>(i),
            .icon = package.GetSprite(Name(step, "icon", package, true)),
            .jigsawNumber = Integer(step, "price", 0, 1000),
            .isPlayMiniGame = step["mini"].AsBool(),
            .specialId = Integer(step, "specialId", 0, 1000),
            .button = ReadVec2(step["button"]),
            .skeleton = Name(step, "skeleton", package, false),
        };
        for (const auto& other : step["others"].Items()) {
            // The step number is not checked here, as it may point at a later step that has not
            // been read yet. Build skips numbers outside the chapter.
            inform.others.push_back({other["step"].AsInt(-1), other["animation"].AsString(), other["loop"].AsBool()});
        }
        chapter.steps.push_back(std::move(inform));
    }
    // Layers are read after the steps because the step count bounds their references: with 12
    // steps, 0 to 11 are accepted. The presence of "step" decides the kind of layer, and a picture
    // layer keeps the default step of -1, which Build and BuildSurround test for.
    for (const auto& layer : json["layers"].Items()) {
        if (layer.Has("step")) {
            chapter.layers.push_back({.step = Integer(layer, "step", 0, static_cast<int>(steps.size()) - 1)});
        } else {
            chapter.layers.push_back(
                {.picture = Name(layer, "picture", package, true), .frame = ReadRect(layer["frame"])});
        }
    }
    return chapter;
}

void StoryLevel::BuildSurround(SceneObject& root, const ChapterDocument& document, const Package& package)
{
    // Looks for the first picture layer that starts at or before the origin and is at least as
    // large as the chapter. In a chapter of 1080 by 1500, a frame at 0, 0 of that size qualifies,
    // while one starting at x 10 does not. Without such a layer there is nothing to mirror and no
    // surround is made.
    const auto backdrop = std::ranges::find_if(document.layers, [&document](const ChapterDocument::Layer& layer) {
        return layer.step < 0 && layer.frame.x <= 0 && layer.frame.y <= 0 && layer.frame.width >= document.size.x &&
               layer.frame.height >= document.size.y;
    });
    if (backdrop == document.layers.end()) {
        return;
    }
    struct Side {
        const char* name;
        Vec2 shift;
        Vec2 flip;
    };
    auto& surround = root.AddChild("Surround").Stretch();
    // The corners, flipped both ways, meet a wide screen's top bar beside the copy above.
    for (const auto& [name, shift, flip] :
         {Side{"Above", {0, 1}, {1, -1}}, Side{"Below", {0, -1}, {1, -1}}, Side{"Left", {-1, 0}, {-1, 1}},
          Side{"Right", {1, 0}, {-1, 1}}, Side{"AboveLeft", {-1, 1}, {-1, -1}}, Side{"AboveRight", {1, 1}, {-1, -1}},
          Side{"BelowLeft", {-1, -1}, {-1, -1}}, Side{"BelowRight", {1, -1}, {-1, -1}}}) {
        auto& copy = surround.AddChild(name);
        // Anchors count in picture sizes, so each copy is as large as the picture and lies exactly
        // one picture away. "Left" spans -1 to 0 across and 0 to 1 upwards, and its horizontal
        // flip brings matching columns together at the shared edge.
        copy.SetAnchors(shift, shift + Vec2{1, 1}).SetSizeDelta({0, 0});
        copy.SetScale(flip);
        copy.Add<Image>(package.GetSprite(backdrop->picture))->SetColor(SurroundTint);
    }
}

// Chapter 3 is read from "story/chapter-03.pack". Failures become null here, so callers test the
// result before passing it to Build.
std::shared_ptr<const Package> StoryLevel::LoadPackage(int chapter)
{
    try {
        return Package::Load(fmt::format("story/chapter-{:02}.pack", chapter));
    } catch (const std::exception& error) {
        Log::Error("NewGamePlayLevel/NewGamePlayLevel_{} cannot be loaded: {}", chapter, error.what());
        return nullptr;
    }
}

// The package must not be null. Reading comes before the first AddChild, so a PackageError passes
// to the caller with the parent still unchanged.
Ref<StoryLevel> StoryLevel::Build(SceneObject& parent, std::shared_ptr<const Package> package)
{
    auto document = ChapterDocument::Read(*package);
    auto& root = parent.AddChild("NewGamePlayLevel_" + std::to_string(document.realLevel)).Stretch();
    const auto level = root.Add<StoryLevel>();
    level->realLevel = document.realLevel;
    level->isFunLevel = document.isFunLevel;
    level->bundle.levelId = document.levelId;
    level->bundle.levelType = LevelType::Story;
    level->bundle.unlockCondition = UnlockCondition::Story;
    level->bundle.pieceCount = static_cast<int>(document.steps.size());
    level->bundle.description = document.title;
    level->Description = document.title;
    level->animCtrl = root.Add<NewAnimController>();

    const Vec2 size = document.size;
    // Added before the layers, so that the mirrored copies lie behind the scenery.
    BuildSurround(root, document, *package);
    // Turns a frame in chapter pixels into anchors that are fractions of the picture, so layers
    // keep their place when it is resized. In a chapter of 1080 by 1500, a frame at 270, 300 of
    // 540 by 750 spans 0.25 to 0.75 across and 0.2 to 0.7 upwards.
    const auto place = [&](SceneObject& object, Rect frame) {
        object.SetAnchors({frame.x / size.x, frame.y / size.y},
                          {(frame.x + frame.width) / size.x, (frame.y + frame.height) / size.y});
        object.SetSizeDelta({0, 0});
    };
    // Both tables get one slot per step up front, because they are indexed by step id and layers
    // may come in any order. A step that no layer shows keeps a null slot in getInforms.
    level->animCtrl->getInforms.resize(document.steps.size());
    level->animCtrl->otherInts.resize(document.steps.size());
    for (const auto& layer : document.layers) {
        if (layer.step < 0) {
            auto& picture = root.AddChild(layer.picture);
            place(picture, layer.frame);
            picture.Add<Image>(package->GetSprite(layer.picture));
            continue;
        }
        const auto& step = document.steps[layer.step];
        auto& object = root.AddChild(step.skeleton).Stretch();
        const auto view = object.Add<SkeletonView>();
        view->SetData(Skeletons::Load(package, step.skeleton));
        view->State().SetAnimation(0, "begin", true);
        auto inform = object.Add<AnimationGetInform>();
        inform->skeletonView = view;
        inform->begin = "begin";
        inform->action = "action";
        inform->end = "end";
        level->animCtrl->getInforms[layer.step] = inform;
    }
    // Every step's extra animations, named on the skeletons that play them.
    for (const auto& step : document.steps) {
        // This needs a pass of its own after the layers, since a step may animate a skeleton that
        // is created later than its own. References to a step outside the chapter, or to one
        // without a skeleton, are skipped.
        auto& table = level->animCtrl->otherInts[step.id];
        for (const auto& other : step.others) {
            const auto& informs = level->animCtrl->getInforms;
            if (other.step < 0 || other.step >= std::ssize(informs) || !informs[other.step]) {
                continue;
            }
            auto& names = informs[other.step]->others;
            names.push_back(other.animation);
            // The name is stored with the skeleton that plays it, and the finishing step's table
            // keeps only its index there. If step 4's skeleton already has two extra names, a
            // third is recorded as step 4, index 2.
            table.others.push_back({other.step, static_cast<int>(names.size()) - 1, other.loop});
        }
    }
    auto& targets = root.AddChild("Targets").Stretch();
    for (const auto& step : document.steps) {
        auto& spot = targets.AddChild("Target " + std::to_string(step.id));
        // Equal anchors and no size make the spot a single point: a button at 540, 300 in a
        // chapter of 1080 by 1500 stands at 0.5, 0.2.
        spot.SetAnchors(step.button / size, step.button / size).SetSizeDelta({0, 0});
        const auto target = spot.Add<Target>();
        target->targetInform = step;
        level->wayTargets.push_back(target);
    }
    // The moves come last because the loops above still read the document and the package.
    level->document = std::move(document);
    level->package = std::move(package);
    return level;
}

void StoryLevel::Init()
{
    AnalyticsController::LogStartLevel(bundle.levelId, bundle.unlockCondition);
    const auto story = GamePlayStoryCtrl::Instance();
    story->animCtrl = animCtrl;
    story->isFunLevel = isFunLevel;
    isDone = false;
    CreateSlotTarGet();
}

// Fills two views of the same steps: LevelCtrl's way lists, which pair targets with buttons, and
// the plain step list for the unlock order. The way lists are appended to and not cleared here.
void StoryLevel::CreateSlotTarGet()
{
    const auto levelCtrl = GamePlayStoryCtrl::Instance()->levelCtrl;
    levelCtrl->numberStep = static_cast<int>(wayTargets.size());
    std::vector<WayStep> steps;
    for (const auto& target : wayTargets) {
        const auto& inform = target->targetInform;
        steps.push_back({inform.id, inform.wayIn, inform.specialId});
        switch (inform.wayIn) {
        case 1:
            levelCtrl->way1Informs.push_back(GetWayInform(*target, true, 1));
            break;
        case 2:
            levelCtrl->way2Informs.push_back(GetWayInform(*target, false, 2));
            break;
        case 3:
            levelCtrl->way3Informs.push_back(GetWayInform(*target, false, 3));
            break;
        default:
            break;
        }
    }
    // Comes after the loop because it decides which buttons show, and by then each one exists. The
    // flag is true only while the profile's current chapter is 1.
    levelCtrl->SetWays(steps, UseProfile::CurrentNewGamePlayLevel() == 1);
}

// Resets the target and gives it a button from the pool. The button becomes a sibling of the
// target at the same world position, not its child. A pooled button may have served another step,
// so its name, id, icon, price and way are all set again.
WayInform StoryLevel::GetWayInform(Target& target, bool /*stepButtonActive*/, int wayIn)
{
    target.Object().SetActive(true);
    target.Object().SetScale(1);
    target.Init();
    const auto& inform = target.targetInform;
    const auto pooled = GameTool::PoolingManager::Instance()->GetObject(
        GameTool::NameTemplatePool::StoryLevelButton, target.Object().Parent(), target.Object().WorldPosition());
    // Relies on the StoryLevelButton pool handing out objects that carry a BtnSelectStep.
    Ref<BtnSelectStep> button = dynamic_cast<BtnSelectStep*>(pooled.Get());
    button->Object().SetName("Step " + std::to_string(inform.id));
    button->id = inform.id;
    button->icon->SetSprite(inform.icon);
    button->icon->SetMode(Image::Mode::PreserveAspect);
    button->specialId = inform.specialId;
    button->SetStepData(inform.isPlayMiniGame, inform.jigsawNumber);
    button->wayIn = wayIn;
    // Which buttons show is the ways' to say, once all exist.
    button->Object().SetActive(false);
    return {&target, button};
}

void StoryLevel::UpdateDataStory()
{
    DataChapterSave::UpdateChapterSave(Chapter());
}

} // namespace velmora
