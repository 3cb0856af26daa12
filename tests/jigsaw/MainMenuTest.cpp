/*
 * Plays the jigsaw menu as a player would, with taps and simulated time, and compares what its
 * controller and widgets report afterwards. The fixture brings the game to the menu scene for each
 * test and keeps the controller found on the page, through which overlays are looked up by type.
 * Slides are sampled a few frames after a tap, while they are still under way, and again once they
 * have come to rest. The test of the puzzle sections swaps in its own catalogue and refreshes the
 * widgets by hand.
 */
#include "jigsaw/menus/main/MainMenu.h"

#include "engine/scene/Scenes.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/SaveGameService.h"
#include "platform/Preferences.h"
#include "support/Game.h"

#include <algorithm>
#include <map>

namespace velmora {
namespace {

/// The jigsaw mode's own menu, reached only by name.
struct MainMenu : Game {
    MainMenu()
    {
        // Both preferences are written before any scene is waited for, so they are in place on the
        // way to the home scene.
        Prefs().SetInt("First_story", 1);
        Prefs().SetInt("is_choose_cmp", 1);
        RunUntilScene("HomeScene");
        Scenes::Load("JigsawMainMenu");
        RunUntilScene("JigsawMainMenu");
        // The advert may or may not turn up within this half second. It is closed only if shown,
        // so both cases go on to the same menu.
        RunSeconds(0.5);
        if (IsShown("CloseAdvert")) {
            Tap("CloseAdvert");
        }
        controller = Find("Page").Get<MainMenuController>();
    }

    template <class T>
    Ref<T> Screen()
    {
        return controller->GetOverlay<T>();
    }

    // Horizontal offset of a tab from its resting place: 0 at rest, negative to the left, positive
    // to the right.
    float Slide(const char* tab) { return Find(tab).AnchoredPosition().x; }

    Ref<MainMenuController> controller;
};

TEST_F(MainMenu, TabsSlideTowardsTheButtonAndIgnoreItUnderAnotherScreen)
{
    Tap("Tab 1");
    RunSeconds(1);
    ASSERT_EQ(controller->CurrentOverlay().Get(), Screen<CategoriesTab>().Get());
    Tap("Tab 2");
    RunFrames(6);
    // Categories leaves to the left while settings comes from the right.
    EXPECT_LT(Slide("CategoriesTab"), 0);
    EXPECT_GT(Slide("SettingsTab"), 0);
    RunSeconds(1);
    EXPECT_EQ(Slide("SettingsTab"), 0);
    // Going to a lower tab number turns the movement round: settings leaves to the right while
    // home comes in from the left.
    Tap("Tab 0");
    RunFrames(6);
    EXPECT_GT(Slide("SettingsTab"), 0);
    EXPECT_LT(Slide("HomeTab"), 0);
    RunSeconds(1);

    Tap("Tab 1");
    RunSeconds(1);
    Tap("Category");
    RunSeconds(1);
    ASSERT_EQ(controller->CurrentOverlay().Get(), Screen<CategoryOverlay>().Get());
    // A category is open over the tabs now, so this tap must change nothing, even after a full
    // second.
    Tap("Tab 2");
    RunSeconds(1);
    EXPECT_EQ(controller->CurrentOverlay().Get(), Screen<CategoryOverlay>().Get());
}

TEST_F(MainMenu, TheHighlightsTrailingEdgeFollowsLater)
{
    auto& highlight = Find("Highlight");
    const auto background = highlight.Get<TabButtonBg>();
    Tap("Tab 1");
    RunSeconds(1);
    Tap("Tab 2");
    RunFrames(1);
    // The highlight moves right here, so its right edge leads and takes the button's own tween
    // time, while the left edge needs trailingSideSlowerBy longer.
    const float duration = Find("Tab 2").Get<OpenTabButton>()->TweenDuration();
    EXPECT_FLOAT_EQ(background->rightValueTween->playbackTime, duration);
    EXPECT_FLOAT_EQ(background->leftValueTween->playbackTime, duration + background->trailingSideSlowerBy);
    RunSeconds(1);
    const Rect button = Find("Tab 2").WorldRect();
    EXPECT_NEAR(highlight.WorldRect().Center().x, button.Center().x, 0.01f);
}

TEST_F(MainMenu, RandomPicksTakeEachUnstartedSizeOnceAndSavesShowUntilDeleted)
{
    auto catalogue = std::make_shared<CategoriesRepository>();
    auto& category = catalogue->categories.emplace_back();
    category.name = "Test";
    for (int i = 0; i < 4; ++i) {
        auto puzzle = PuzzleInfoObject::Create("jigsaws/fox-den-thumb.webp", {});
        puzzle->id = "puzzle-" + std::to_string(i);
        puzzle->thumbnail = "jigsaws/fox-den-thumb.webp";
        // The id alone tells the sizes apart, since both get the same 4 by 4 grid. Four puzzles in
        // two sizes make 8 choices.
        for (const char* size : {"4x4", "5x5"}) {
            puzzle->options.push_back({PuzzleSettings{.id = size, .rows = 4, .columns = 4}});
        }
        category.categoryObject.puzzles.push_back(puzzle);
    }
    controller->categoriesRepository = catalogue;

    auto picks = Find("PickRandom").Get<PickRandomSection>();
    picks->UpdateWidget();
    std::map<std::string, int> perPuzzle;
    int shown = 0;
    for (const auto& tile : picks->widgets) {
        if (tile->Object().IsActive()) {
            ++shown;
            ++perPuzzle[tile->puzzleInfoObject->id];
        }
    }
    // Six tiles are filled from the 8 choices. A puzzle has two sizes, so a count of 3 would mean
    // that one of them was picked twice.
    EXPECT_EQ(shown, 6);
    for (const auto& [id, count] : perPuzzle) {
        EXPECT_LE(count, 2) << id;
    }

    for (int i = 0; i < 3; ++i) {
        SaveGameService::SaveGame({.puzzleId = "puzzle-" + std::to_string(i), .settingsId = "5x5"});
    }
    // One that names a puzzle the menu does not know is removed.
    SaveGameService::SaveGame({.puzzleId = "gone", .settingsId = "4x4"});
    auto continuing = Find("ContinuePlaying").Get<ContinuePlayingSection>();
    const auto visible = [&] {
        return std::ranges::count_if(continuing->widgets, [](const auto& tile) { return tile->Object().IsActive(); });
    };
    // Four saves exist now, but only three name a puzzle in the catalogue, so three tiles show.
    // The refresh itself deletes the fourth save.
    continuing->UpdateWidget();
    EXPECT_EQ(visible(), 3);
    EXPECT_FALSE(SaveGameService::HaveSaveFile(PuzzleTools::CombineSettingsWithId("4x4", "gone")));
    SaveGameService::DeleteSavedGameData(PuzzleTools::CombineSettingsWithId("5x5", "puzzle-1"));
    continuing->UpdateWidget();
    EXPECT_EQ(visible(), 2);
}

// Accepting runs the action but leaves the prompt open until CloseOnAccept has been called. From
// then on an accept runs the same action and closes the prompt as well.
TEST_F(MainMenu, APromptClosesOnAnAnswerUnlessItsActionAsksToStay)
{
    const auto prompt = Screen<PromptOverlay>();
    int accepted = 0;
    prompt->SetPromptData("Title", "", "Yes", "", [&] { ++accepted; }, {});
    controller->OpenOverlay(*prompt);
    RunSeconds(0.5);
    Tap("acceptButton");
    RunSeconds(0.5);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(prompt->IsOpened());
    EXPECT_FALSE(IsShown("rejectButton"));

    prompt->CloseOnAccept();
    Tap("acceptButton");
    RunSeconds(0.5);
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(prompt->IsOpened());
}

} // namespace
} // namespace velmora
