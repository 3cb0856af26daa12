/*
 * Builds a level's scene objects from its template and runs play up to the win. Build makes
 * regions, posts and outlines; Init then creates the strip's pieces and replays stored placements.
 * A region that fills up calls CheckGrass, which opens the next region or starts the win. The
 * strip's layout group is switched on just long enough to place the pieces, and their positions
 * are recorded after a wait.
 */
#include "picture/Level.h"

#include "core/quests/DailyQuest.h"
#include "core/root/GameController.h"
#include "engine/Random.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "online/AnalyticsController.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/GoalsPost.h"
#include "picture/Grass.h"
#include "picture/HScrollController.h"
#include "picture/LevelTemplate.h"
#include "picture/Piece.h"
#include "picture/TutorialController.h"
#include "platform/Log.h"

#include <algorithm>
#include <set>

namespace velmora {
namespace {

/// Lays `object` over `frame` of the level's picture.
void PlaceOnPicture(SceneObject& object, const Rect& frame)
{
    // Anchored to the lower left corner with the pivot in the middle, so the frame's centre can
    // serve directly as the position.
    object.SetAnchors({0, 0}, {0, 0}).SetPivot({0.5f, 0.5f});
    object.SetAnchoredPosition(frame.Center()).SetSizeDelta(frame.Size());
}

} // namespace

// Both sides must be below a limit, and the limit itself is excluded. A post of 60 x 70 becomes 90
// x 105; 60 x 100 is too tall to grow and stays as it is; 300 x 100 takes the template's size.
Vec2 Level::StripSizeOf(Vec2 post, Vec2 templateSize)
{
    if (post.x < Level::SmallPiece && post.y < Level::SmallPiece) {
        return post * Level::SmallPieceGrowth;
    }
    if (post.x < Level::MiddlePiece && post.y < Level::MiddlePiece) {
        return post;
    }
    return templateSize;
}

Ref<Level> Level::Build(SceneObject& parent, std::shared_ptr<const LevelTemplate> levelTemplate,
                        const LevelData& bundle)
{
    const LevelDocument& document = levelTemplate->Document();
    auto& root = parent.AddChild("Level").Stretch();
    const auto level = root.Add<Level>();
    level->templ = levelTemplate;
    level->bundle = bundle;
    level->realLevel = document.realLevel;
    level->isEventLevel = document.isEventLevel;
    for (std::size_t i = 0; i < document.regions.size(); ++i) {
        const GrassData& data = document.regions[i];
        auto& regionObject = root.AddChild("Grass " + std::to_string(i + 1)).Stretch();
        const auto region = regionObject.Add<Grass>();
        for (const GoalsPostData& postData : data.posts) {
            auto& thumbnail = regionObject.AddChild("Post " + std::to_string(postData.id));
            const auto image = thumbnail.Add<Image>(levelTemplate->GetSprite(postData.silhouette));
            auto& postObject = thumbnail.AddChild("GoalsPost " + std::to_string(postData.id)).SetSize({0, 0});
            const auto post = postObject.Add<GoalsPost>();
            post->id = postData.id;
            post->data = postData;
            post->thumnails = image;
            post->Prepare();
            // The region and the level refer to the same posts. Only the level's list is shuffled
            // later, so the region's list keeps the document's order.
            region->lsGoalsPost.push_back(post);
            level->lsDataGoalsPost.push_back(post);
        }
        auto& outline = regionObject.AddChild("outLine");
        PlaceOnPicture(outline, data.frame);
        region->outLine = outline.Add<Image>(levelTemplate->GetSprite(data.outline));
        // Only the first region starts active; the others wait for CheckGrass to open them.
        regionObject.SetActive(i == 0);
        level->lsGrass.push_back(region);
    }
    if (const auto skeleton = levelTemplate->Skeleton()) {
        auto& view = root.AddChild("skeletonView").Stretch();
        level->skeletonView = view.Add<SkeletonView>();
        level->skeletonView->SetData(skeleton);
    }
    return level;
}

std::vector<Ref<GoalsPost>> Level::PostsOf(int postId) const
{
    std::vector<Ref<GoalsPost>> found;
    for (const auto& post : lsDataGoalsPost) {
        if (post->id == postId) {
            found.push_back(post);
        }
    }
    return found;
}

void Level::Init()
{
    const auto game = GamePlayController::Instance;
    // Once a run for each shown number.
    static std::set<int> started;
    const int shown = bundle.showLevel();
    if (started.insert(shown).second) {
        AnalyticsController::LogStartLevel(shown, bundle.unlockCondition);
    }
    // The first level's tutorial counts from a play after it has been won once.
    if (bundle.levelId == 1 && DataLevelSave::IsLevelWon(1)) {
        AnalyticsController::LogTutLevelStart(1);
    }
    isWin = false;
    if (const auto& root = GameController::Instance; root && root->dailyQuest) {
        onPieceCompleted.Add(root->dailyQuest.Get(), &DailyQuest::OnLevelCompleted);
    }
    // Needs at least one region, which the document's reader guarantees.
    currentGrass = lsGrass.front();
    game->bgImgLv->Get<Image>()->SetSprite(templ->GetSprite(templ->Document().backdrop));
    game->bgImgLv->SetActive(true);
    CreateSlot();
    if (skeletonView) {
        skeletonView->Object().SetActive(false);
    }
    // Comes after CreateSlot, so every post already has its piece when it is taken.
    ReplaySavedPlacements();
    for (const auto& post : lsDataGoalsPost) {
        post->fadeValue = 0;
    }
}

void Level::CreateSlot()
{
    const auto game = GamePlayController::Instance;
    const auto& screen = *game->gameScene;
    auto& strip = *screen.controller;
    // Pieces are created in the order of this list, so shuffling the posts is what mixes the
    // strip.
    Random::Shared().Shuffle(lsDataGoalsPost);
    for (std::size_t i = 0; i < lsDataGoalsPost.size(); ++i) {
        const auto& post = lsDataGoalsPost[i];
        const auto piece = screen.templatePiece(*screen.contentInScrollView);
        piece->Object().SetName("Piece " + std::to_string(post->id));
        piece->id = post->id;
        post->piece = piece;
        piece->pieceImg->SetSprite(templ->GetSprite(post->data.sticker));
        piece->pieceImg->SetMode(Image::Mode::PreserveAspect);
        auto& image = piece->pieceImg->Object();
        // The image's size at this point is still the template's own, which is what large pieces
        // fall back to.
        image.SetSizeDelta(StripSizeOf(post->data.frame.Size(), image.Size()));
        piece->Object().SetScale(Piece::StripScale);
        piece->Init(strip);
        pieces.push_back(piece);
    }
    strip.SetLayoutEnabled(true);
    // Dragging stays off until FreezeStrip has recorded where the pieces rest.
    strip.canDrag = false;
    StartRoutine(FreezeStrip());
}

Routine Level::FreezeStrip()
{
    // The layout needs time to place the new pieces; positions read before that would not be their
    // resting places.
    co_await WaitSeconds(LayoutFreezeDelay);
    const auto strip = GamePlayController::Instance->gameScene->controller;
    strip->SetLayoutEnabled(false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Entries can be null by now, and are passed over without changing the indices of the
        // rest.
        if (const auto& piece = pieces[i]) {
            piece->startSize = piece->pieceImg->Object().Size();
            piece->InitState(piece->Object().LocalPosition(), static_cast<int>(i));
        }
    }
    strip->canDrag = true;
}

// An id that matches no post does nothing, and one stored twice takes its posts once, because the
// second pass finds them active.
void Level::ReplaySavedPlacements()
{
    for (const int postId : DataLevelSave::Placements(bundle.levelId)) {
        for (const auto& post : PostsOf(postId)) {
            if (!post->wasActive) {
                // Set before the call, since a region counts only posts with this flag.
                post->wasActive = true;
                post->CheckThisGoalsPost();
            }
        }
    }
}

// Walks all regions on each call, as several may be complete. With the first two of four complete,
// the walk ends with the third as the current region.
void Level::CheckGrass()
{
    const std::size_t count = lsGrass.size();
    // A lone region needs no check here: Grass marks itself complete before it calls.
    if (count <= 1) {
        StartWin();
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && lsGrass[i]->completeGrass) {
            lsGrass[i + 1]->Open();
            currentGrass = lsGrass[i + 1];
            GamePlayController::Instance->CreateGift();
        } else if (i + 1 == count && lsGrass[i]->completeGrass) {
            StartWin();
            return;
        }
    }
}

void Level::StartWin()
{
    // The last region can be full before an earlier one when stored placements are replayed out of order; the win's
    // bookkeeping then must not run again when the earlier one fills, or it would open two levels.
    if (winStarted) {
        return;
    }
    // Unlike isWin, this flag is not reset by Init, so a Level object starts its win at most once.
    winStarted = true;
    StartRoutine(Win());
}

void Level::DestroyMask()
{
    // The win makes a mask only outside story mode, so there may be none.
    if (mask) {
        mask->Destroy();
    }
}

// Stores the placements without marking any post as taken, so no region fills up; the win is
// therefore started directly instead of through CheckGrass.
void Level::TestLevel()
{
    for (const auto& piece : pieces) {
        DataLevelSave::AddPlacement(bundle.levelId, piece->id);
    }
    GamePlayController::Instance->gameScene->controller->Object().SetActive(false);
    StartWin();
}

// Runs as a routine because the new places are known only after the layout has had time to work.
// The order is layout on, new sibling order, wait, read the places, layout off.
Routine Level::ShuffeRandomPieces(bool isShowBlockHint)
{
    const auto game = GamePlayController::Instance;
    const auto strip = game->gameScene->controller;
    Log::Info("ShuffePieces");
    strip->SetLayoutEnabled(true);
    Random::Shared().Shuffle(pieces);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k]->Object().SetSiblingIndex(static_cast<int>(k));
        // This passes on the new index, but the position is still the one from before the layout;
        // firstPos is corrected after the wait.
        pieces[k]->InitState(pieces[k]->Object().LocalPosition(), static_cast<int>(k));
    }
    co_await WaitSeconds(GamePlayController::StripLayoutTime);
    for (const auto& piece : pieces) {
        // ActiveDrag and ReturnScroll move pieces to these places, so they must match the new
        // order.
        piece->firstPos = piece->Object().LocalPosition();
    }
    strip->SetLayoutEnabled(false);
    if (game->tutorialController) {
        game->tutorialController->SetBlockers(!isShowBlockHint);
    }
}

} // namespace velmora
