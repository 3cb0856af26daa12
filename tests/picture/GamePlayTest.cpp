/*
 * Plays picture levels through simulated input and direct calls, and checks the resulting pieces,
 * posts, stored preferences and popups. Preferences that choose the level or hold its progress are
 * written before `Open`, since the level reads them as it starts. A piece dropped near its free
 * post marks the post, leaves the strip and is stored; once every post is taken the win runs for a
 * few seconds, which is why the checks on wins wait. Some size, chance and rating rules are tested
 * as plain functions without a game.
 */
#include "PictureLevel.h"
#include "core/root/GameController.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "picture/DataLevelSave.h"
#include "picture/GameScene.h"
#include "picture/Grass.h"
#include "picture/HScrollController.h"
#include "picture/TutorialController.h"
#include "picture/ViewSceneController.h"
#include "platform/Preferences.h"
#include "story/DataChapterSave.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace velmora {
namespace {

// Placed pieces leave this list, so its size is what still lies in the strip. The cast allows
// comparison with signed numbers.
int StripCount()
{
    return static_cast<int>(PictureLevel::Playing().pieces.size());
}

TEST_F(PictureLevel, PieceDroppedOnItsPostStaysAndIsStored)
{
    Open();
    // Holds its own reference, because the piece is no longer in the level's list once it is
    // placed.
    const auto piece = Playing().pieces.front();
    const int id = piece->id;
    const auto post = Playing().PostsOf(id).front();
    DragFirstPieceTo(post->Object().ScreenPosition());
    EXPECT_TRUE(post->wasActive);
    EXPECT_TRUE(piece->isDone);
    EXPECT_EQ(DataLevelSave::Placements(1), std::vector<int>{id});
    EXPECT_EQ(post->thumnails->Object().Parent(), Controller().midCanvas.Get());
}

TEST_F(PictureLevel, PieceDroppedElsewhereReturnsToItsOwnPlaceAndTheOthersToTheirs)
{
    Open();
    // A copy of the list, so that index i means the same piece before and after the drag, whatever
    // happens to the level's own list meanwhile.
    const auto pieces = Playing().pieces;
    std::vector<float> resting;
    for (const auto& piece : pieces) {
        resting.push_back(piece->Object().LocalPosition().x);
    }
    DragFirstPieceTo({100, 1700});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_FALSE(pieces[i]->isDone);
        EXPECT_EQ(pieces[i]->Object().Parent(), Controller().gameScene->contentInScrollView.Get());
        // A tolerance of 1 allows for the end of the return movement. Checking every piece shows
        // that the gap opened by the lifted one has closed again.
        EXPECT_NEAR(pieces[i]->Object().LocalPosition().x, resting[i], 1) << i;
    }
    EXPECT_TRUE(DataLevelSave::Placements(1).empty());
}

TEST_F(PictureLevel, ADragWithinSeventyDegreesOfUpLiftsAPieceAndAnyOtherScrollsTheStrip)
{
    Open();
    const auto piece = Playing().pieces.front();
    const auto& strip = *Controller().gameScene->controller;
    struct Case {
        Vec2 way;
        bool lifts;
    };
    // Angles from straight up: (-40, 40) is 45 degrees and lifts, while (-60, 12) is about 79
    // degrees, beyond the limit of 70, and scrolls.
    for (const auto& [way, lifts] : {Case{{-40, 40}, true}, Case{{-60, 12}, false}}) {
        const Vec2 from = piece->Object().ScreenRect().Center();
        Down(from);
        Slide(from + way, 0.2);
        EXPECT_EQ(piece->isDragging, lifts) << way.x << "," << way.y;
        // The scroll view is switched off while a piece is lifted, so that one finger does not
        // move the piece and the strip together.
        EXPECT_EQ(strip.scroll->IsEnabled(), !lifts);
        Up();
        RunSeconds(1);
        EXPECT_FALSE(piece->isDragging);
        EXPECT_EQ(piece->Object().Parent(), Controller().gameScene->contentInScrollView.Get());
    }
}

TEST_F(PictureLevel, TheWheelScrollsTheStripSideways)
{
    Open();
    const auto& view = *Controller().gameScene->controller->scroll;
    // The wheel turns vertically, yet the offset that has to grow is the horizontal one.
    Wheel(view.Object().ScreenRect().Center(), -2);
    RunSeconds(0.5);
    EXPECT_GT(view.Offset().x, 100);
}

TEST_F(PictureLevel, SnapsOnlyNearerThanHalfAUnitToAFreePostOfAnOpenRegion)
{
    // The second level has two regions.
    Prefs().SetInt("CURRENT_LEVEL", 2);
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 2);
    Open();
    auto& level = Playing();
    const auto post = level.lsGrass.front()->lsGoalsPost.front();
    const auto piece = post->piece;
    // The refusal is tested first, because a post that is already taken could not show it. Here
    // the piece lies 0.001 beyond the limit along x, and next 0.01 inside it along y.
    piece->Object().SetWorldPosition(post->Position() + Vec2{GoalsPost::SnapDistance + 0.001f, 0});
    post->CheckCompletePiece();
    EXPECT_FALSE(post->wasActive);
    piece->Object().SetWorldPosition(post->Position() + Vec2{0, GoalsPost::SnapDistance - 0.01f});
    post->CheckCompletePiece();
    EXPECT_TRUE(post->wasActive);

    ASSERT_EQ(level.lsGrass.size(), 2);
    const auto closed = level.lsGrass.back()->lsGoalsPost.front();
    // A distance of 0 would satisfy any limit, so what refuses this piece is that its region is
    // not open yet.
    closed->piece->Object().SetWorldPosition(closed->Position());
    closed->CheckCompletePiece();
    EXPECT_FALSE(closed->wasActive);
}

TEST_F(PictureLevel, ResumesTheStoredPostsAndSkipsItemsThatNameNothing)
{
    // "x" is no number, the second 3 repeats a post and 99 names none, which leaves posts 3 and 1:
    // "2/8" on the counter and 8 - 2 = 6 pieces in the strip.
    Prefs().SetString("Datas/DataLevelSave1", "3,x,3,99,1,");
    Open();
    for (const auto& post : Playing().lsDataGoalsPost) {
        EXPECT_EQ(post->wasActive, post->id == 3 || post->id == 1) << post->id;
    }
    EXPECT_EQ(StripCount(), static_cast<int>(Playing().lsDataGoalsPost.size()) - 2);
    // Reading does not tidy the stored string; the unusable items are still there afterwards.
    EXPECT_EQ(DataLevelSave::GetSaveLevel(1), "3,x,3,99,1,");
    EXPECT_EQ(Controller().gameScene->numberPiece->GetText(), "2/8");
    EXPECT_EQ(Controller().state, StateGame::Playing);
}

TEST_F(PictureLevel, AWholeStoredLevelIsWonAtTheStartAndDrawnPlainly)
{
    std::string all;
    // The first level has eight posts with the ids 0 to 7, so the string names each of them once.
    for (int id = 0; id < 8; ++id) {
        all += std::to_string(id) + ",";
    }
    Prefs().SetString("Datas/DataLevelSave1", all);
    Open();
    RunSeconds(3);
    EXPECT_TRUE(Playing().isWin);
    EXPECT_EQ(Controller().state, StateGame::Win);
    EXPECT_EQ(StripCount(), 0);
    for (const auto& post : Playing().lsDataGoalsPost) {
        // Without a material the picture is drawn plainly, also for posts that were restored and
        // not placed by hand in this run.
        EXPECT_EQ(post->thumnails->GetMaterial(), nullptr) << post->id;
    }
}

TEST_F(PictureLevel, WinningTheNewestLevelOpensTheNextAndGrantsStoryPieces)
{
    Open();
    // The count is static and may carry a value from elsewhere, so the test compares against what
    // it was before the win.
    const int piecesBefore = DataChapterSave::CurrentJigsaw;
    // Completes the level without any dragging; the win then follows as it does in play.
    Playing().TestLevel();
    RunSeconds(4);
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL_PLAY_1"), 2);
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL"), 2);
    EXPECT_EQ(Prefs().GetInt("CURRENT_TODAY_COMPLETED_LEVELS"), 1);
    EXPECT_EQ(Prefs().GetInt("Level_1"), 1);
    EXPECT_EQ(Prefs().GetInt("Complete_1"), 1);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, piecesBefore + 3);
    EXPECT_EQ(Prefs().GetInt("total_jigsaw"), 3);
    EXPECT_EQ(DataLevelSave::CurrentJigsaw, 3);
    EXPECT_TRUE(Controller().gameScene->winUI->IsActive());
}

TEST_F(PictureLevel, PostsTakenLastRegionFirstWinOnceAndRaiseTheLevelOnce)
{
    // A stored string that no longer follows the regions' order, as after the level's package changed. The second
    // level, the newest one open, has two regions.
    Prefs().SetInt("CURRENT_LEVEL", 2);
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 2);
    Open();
    const int piecesBefore = DataChapterSave::CurrentJigsaw;
    ASSERT_EQ(Playing().lsGrass.size(), 2);
    // Takes the regions from last to first, the reverse of the order in which they open in play.
    for (const auto& region : {Playing().lsGrass.back(), Playing().lsGrass.front()}) {
        for (const auto& post : region->lsGoalsPost) {
            // Setting the flag directly and reporting the post goes round `CheckCompletePiece`,
            // which would refuse a post in a closed region.
            post->wasActive = true;
            post->CheckThisGoalsPost();
        }
    }
    RunSeconds(4);
    // One win moves the level from 2 to 3. Counting a win once for each finished region would give
    // 4 here and 2 completed levels today.
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL_PLAY_1"), 3);
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL"), 3);
    EXPECT_EQ(Prefs().GetInt("CURRENT_TODAY_COMPLETED_LEVELS"), 1);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, piecesBefore + 3);
    EXPECT_TRUE(Controller().gameScene->winUI->IsActive());
}

TEST_F(PictureLevel, WinningAnOlderLevelRaisesNothing)
{
    // `CURRENT_LEVEL` is left alone, so the first level is played while the newest open one is the
    // third. Winning an older level must not move the progress.
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 3);
    Open();
    const int piecesBefore = DataChapterSave::CurrentJigsaw;
    Playing().TestLevel();
    RunSeconds(4);
    EXPECT_EQ(Prefs().GetInt("CURRENT_LEVEL_PLAY_1"), 3);
    EXPECT_EQ(Prefs().GetInt("CURRENT_TODAY_COMPLETED_LEVELS"), 0);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, piecesBefore);
}

TEST_F(PictureLevel, TheFirstWinOfTheThirdLevelAsksForARatingOnce)
{
    Prefs().SetInt("CURRENT_LEVEL", 3);
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 3);
    Open();
    Playing().TestLevel();
    ASSERT_TRUE(RunUntil([] { return IsShown("RateGameBox"); }, 3));
    RunSeconds(0.5);
    Tap("Star 5");
    Tap("btnConfirm");
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("RateGameBox"));
    // Reads with a default of 1, so a key that was never written fails the check instead of
    // passing as 0.
    EXPECT_EQ(Prefs().GetInt("CAN_SHOW_RATE", 1), 0);
    EXPECT_EQ(app->GetDevice().Controls().OpenedLinks().size(), 1);
}

TEST_F(PictureLevel, LosingTheFocusPutsALiftedPieceBack)
{
    Open();
    const auto piece = Playing().pieces.front();
    const Vec2 from = piece->Object().ScreenRect().Center();
    Down(from);
    // Straight up, well within the angle that lifts a piece.
    Slide(from + Vec2{0, 200}, 0.2);
    ASSERT_TRUE(piece->isDragging);
    // No `Up` is sent: the loss of focus alone has to end the drag.
    app->GetDevice().Controls().SetFocus(false);
    RunSeconds(0.1);
    EXPECT_FALSE(piece->isDragging);
    // The drag ends at once, but input stays blocked while the piece travels home, so it cannot be
    // grabbed halfway. The block must be lifted again afterwards, or the level would no longer
    // react.
    EXPECT_TRUE(Controller().gameScene->blockRaycast->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(Controller().gameScene->blockRaycast->IsActive());
    EXPECT_EQ(piece->Object().Parent(), Controller().gameScene->contentInScrollView.Get());
}

TEST_F(PictureLevel, AHintSpendsOneAndShowsTheHand)
{
    Prefs().SetInt("item_hint", 2);
    Open();
    auto& scene = *Controller().gameScene;
    Tap(scene.hintBtn->Object());
    RunSeconds(2);
    // The stored number and the text on the button must fall together, from 2 to 1.
    EXPECT_EQ(Prefs().GetInt("item_hint"), 1);
    EXPECT_TRUE(Controller().tutorialController->hand->Object().IsActive());
    EXPECT_EQ(scene.txtHint->GetText(), "1");
}

TEST_F(PictureLevel, AHintHandWhoseStripScrollAFingerStopsGoesAway)
{
    Prefs().SetInt("item_hint", 2);
    Open();
    // The piece that the hand shows goes to the strip's far end, so that each run of the hand begins with a scroll.
    auto& level = Playing();
    const auto& posts = level.currentGrass->lsGoalsPost;
    // Looks in the current region, since posts of closed regions cannot take a piece yet.
    const auto post = std::ranges::find_if(posts, [](const Ref<GoalsPost>& open) { return !open->wasActive; });
    ASSERT_NE(post, posts.end());
    // Swaps the piece with the last one of the strip and lets both settle before the hint is asked
    // for.
    Controller().SwapPos(*(*post)->piece, *level.pieces.back());
    RunSeconds(1);
    auto& scene = *Controller().gameScene;
    Tap(scene.hintBtn->Object());
    auto& hand = Controller().tutorialController->hand->Object();
    const Vec2 goal = (*post)->Position();
    // Being near is not enough: the hand must also be active, as an inactive one could happen to
    // rest close to the post.
    const auto nearItsPost = [&] {
        const Vec2 at = hand.WorldPosition();
        return hand.IsActive() && glm::distance(at, goal) < 0.15f;
    };
    ASSERT_TRUE(RunUntil(nearItsPost));
    // The hand reaches its post and goes round again: a finger on the strip stops the scroll that begins that round.
    RunSeconds(0.5);
    Tap(scene.controller->Object());
    RunSeconds(3);
    // A hand that waits for the interrupted scroll to finish would stay visible forever, so it has
    // to give up and hide.
    EXPECT_FALSE(hand.IsActive()) << "the hand stands still over its post";
}

TEST_F(PictureLevel, ThePictureLiesWhereTheBakerChecksThatEveryPostCanBeReached)
{
    Open();
    // The banner's 150 and the strip's 280: a piece riding 300 above the pointer reaches 20 above the picture's edge.
    const Rect picture = Controller().gameScene->maskLevel->ScreenRect();
    // Screen y grows upwards, so this is the lower edge: 150 + 280 = 430. The upper edge lies at
    // 430 + 1300 = 1730 and must not reach into the title.
    EXPECT_FLOAT_EQ(picture.y, 430);
    EXPECT_FLOAT_EQ(picture.height, 1300);
    EXPECT_LE(picture.Max().y, Controller().gameScene->titleText->Object().ScreenRect().y);
}

TEST(PictureRules, PiecesInTheStripTakeTheirPostsSizeWithinBounds)
{
    const Vec2 strip{250, 250};
    // A picture with both sides under 80 grows by half, 79 * 1.5 = 118.5, while one side of 80 is
    // enough to keep the size. With a side above the strip's 250 the result is the strip's size
    // itself, so 260 by 100 becomes 250 by 250 and does not keep its proportions.
    EXPECT_EQ(Level::StripSizeOf({79, 79}, strip), Vec2(118.5f, 118.5f));
    EXPECT_EQ(Level::StripSizeOf({80, 60}, strip), Vec2(80, 60));
    EXPECT_EQ(Level::StripSizeOf({249, 120}, strip), Vec2(249, 120));
    EXPECT_EQ(Level::StripSizeOf({260, 100}, strip), strip);
}

TEST(PictureRules, ShufflesHelpMoreOftenTheLongerNothingIsPlaced)
{
    // Percentages by the number of presses since a piece was last placed: none at first, certain
    // from the third press on, and no higher than 100 after that.
    const int chances[] = {0, 50, 80, 100, 100};
    for (int presses = 0; presses < 5; ++presses) {
        EXPECT_EQ(GamePlayController::HelpfulChance(presses), chances[presses]);
    }
}

TEST(PictureRules, RatingIsAskedAtTheFirstShownLevelAndEveryFifthUpToTheLast)
{
    // With 3 as the first level and 15 as the last, the loop runs on to 25 to show that 20 and 25,
    // also multiples of five, no longer ask.
    for (int shown = 1; shown <= 25; ++shown) {
        const bool expected = shown == 3 || shown == 5 || shown == 10 || shown == 15;
        EXPECT_EQ(GamePlayController::ShowsRateAt(shown, 3, 15), expected) << shown;
    }
}

} // namespace
} // namespace velmora

#include "online/RecordingAnalytics.h"

namespace velmora {
namespace {

TEST_F(PictureLevel, TheFirstLevelsTutorialStartsOnlyAfterAWinAndEndsAtEachWin)
{
    // Installed before the level opens, so that an event sent during the opening would be counted
    // too.
    auto& analytics = RecordingAnalytics::Install();
    Open();
    EXPECT_EQ(analytics.Count("tutorial_start_1"), 0);
    Playing().TestLevel();
    RunSeconds(4);
    EXPECT_EQ(analytics.Count("tutorial_end_1"), 1);
    // Starts the same level again, now with a win behind it, which is what lets the tutorial's
    // start be reported.
    Playing().Init();
    EXPECT_EQ(analytics.Count("tutorial_start_1"), 1);
}

} // namespace
} // namespace velmora

#include "picture/Grass.h"
#include "story/GiftPopUpControl.h"

namespace velmora {
namespace {

TEST_F(PictureLevel, GiftMilestonesOnlyWhenSwitchedOnAndEachGivesOnce)
{
    Prefs().SetInt("CURRENT_LEVEL", 4);
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 4);
    Open();
    EXPECT_TRUE(Controller().giftInfos.empty());

    Prefs().SetInt("enable_gift_inprogress", 1);
    // The list was built empty while the switch was off, so it has to be worked out again after
    // switching on.
    Controller().CheckGiftInfos();
    auto& level = Playing();
    int posts = 0;
    for (const auto& grass : level.lsGrass) {
        posts += static_cast<int>(grass->lsGoalsPost.size());
    }
    // Whole-number division throughout: 10 posts give a step of 9 / 2 = 4 and 10 / 4 = 2 gifts,
    // while 31 posts give 30 / 3 = 10 and 3 gifts.
    const int step = (posts - 1) / (posts > 30 ? 3 : 2);
    ASSERT_EQ(static_cast<int>(Controller().giftInfos.size()), posts / step);
    Controller().CreateGift();
    const auto& first = Controller().giftInfos.front();
    ASSERT_EQ(first.grass, level.lsGrass.front());
    ASSERT_TRUE(first.giftObj);

    // Reports the region and the count at which this milestone is due, as if that many of its
    // posts had been filled.
    Controller().CheckDoneGift(*first.grass, first.countInGrassIndex);
    RunFrames(2);
    ASSERT_TRUE(GiftPopUpControl::instance);
    EXPECT_TRUE(GiftPopUpControl::instance->Object().IsActive());
    // The gift's object is gone once it has been given, so it cannot be collected a second time.
    EXPECT_FALSE(Controller().giftInfos.front().giftObj);
}

} // namespace
} // namespace velmora

#include "picture/ElementHScroll.h"
#include "picture/HScrollController.h"

#include <array>

namespace velmora {
namespace {

TEST_F(PictureLevel, APictureViewShowsTheLevelsBackgroundAndASecondViewTakesItsObjectAway)
{
    Open();
    auto& first = Stage().AddChild("View");
    const auto view = first.Add<ViewSceneController>();
    view->bgImage = first.AddChild("bgImage").Add<Image>();
    auto& second = Stage().AddChild("Another view");
    const auto other = second.Add<ViewSceneController>();
    // One frame lets both views start. The first keeps its place as the singleton, and the
    // reference to the second turns empty because its object is destroyed.
    RunFrames(1);
    EXPECT_EQ(ViewSceneController::Singleton(), view);
    EXPECT_FALSE(other);
    EXPECT_EQ(view->PlayingLevel(), GameController::Instance->currentLevel);
    EXPECT_EQ(view->bgImage->GetSprite(), Playing().templ->GetSprite(Playing().templ->Document().backdrop));
}

TEST(ElementHScrollRules, AStepAlongADirectionCountsItsWholeLengthFirst)
{
    // The result lies the direction's length plus 3 - 1 units from the start. For (0, -2) that is
    // 2 + 2 = 4 downwards; a zero direction must return the start and not divide by its length.
    const std::pair<std::array<Vec2, 2>, Vec2> cases[] = {
        {{Vec2{3, 0}, Vec2{1, 1}}, Vec2{6, 1}}, // 1 + 3, and 2 more units along x
        {{Vec2{0, -2}, Vec2{0, 0}}, Vec2{0, -4}},
        {{Vec2{0, 0}, Vec2{5, 5}}, Vec2{5, 5}}, // no direction, no step
    };
    for (const auto& [input, expected] : cases) {
        const Vec2 got = ElementHScroll::GetPointDistanceFromObject(3, input[0], input[1]);
        EXPECT_NEAR(got.x, expected.x, 1e-5);
        EXPECT_NEAR(got.y, expected.y, 1e-5);
    }
}

TEST_F(PictureLevel, AnElementLiftsAndComesBackAndASlotIsDoneOnce)
{
    Open();
    auto& strip = *Controller().gameScene->stripPanel;
    auto& object = strip.Object().AddChild("Element");
    const auto element = object.Add<ElementHScroll>();
    const auto slot = object.AddChild("Slot").Add<Slot>();
    RunFrames(1);
    // The element takes its drag parent and its resting parent from this controller, so `Init` has
    // to come before `ActiveDrag`.
    element->Init(*Controller().gameScene->controller);
    element->ActiveDrag(true);
    EXPECT_TRUE(element->isDragging);
    EXPECT_EQ(object.Parent(), Controller().gameScene->controller->parentDrag.Get());
    // The scale grows over time, so it is compared after half a second and with a tolerance.
    RunSeconds(0.5);
    EXPECT_NEAR(object.Scale().x, ElementHScroll::LiftScale, 0.01);
    element->ActiveDrag(false);
    EXPECT_EQ(object.Parent(), Controller().gameScene->controller->parentElement.Get());
    slot->SlotDone();
    EXPECT_TRUE(slot->isDone);
    EXPECT_FALSE(slot->Object().IsActiveSelf());
}

} // namespace
} // namespace velmora
