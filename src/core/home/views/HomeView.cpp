/*
 * Builds the home scene in code and registers it under its scene name. `BuildHomeScene` lays out
 * the canvas, the four pages, the top bar, the tab bar and the floating widgets, and writes the
 * parts into the fields of `HomeScene` as it goes. A page comes from the template registered for
 * its tab, or else is a notice card. The `HomeController` is made last and is given the finished
 * `HomeScene`, which its `Start` then sets going.
 */
#include "core/home/views/HomeView.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/home/HomeTabPage.h"
#include "core/home/views/HomeWidgetsView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Mask.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/SceneName.h"
#include "foundations/localisation/Localization.h"
#include "foundations/scenes/Button2State.h"
#include "story/HelpStory.h"
#include "story/ScrollSpeedDetector.h"
#include "story/views/StoryViews.h"

#include <array>

namespace velmora {
namespace {

using Localization::Get;

struct TabLook {
    const char* name;
    const char* icon;
    const char* title;
};
// Indexed by tab number, so the order must follow the tab constants of `HomeScene`. The titles are
// localisation keys, looked up when the tab buttons are built.
constexpr std::array Tabs{TabLook{"StoryPage", "book", "lb_story"}, TabLook{"PicturesPage", "picture", "lb_pictures"},
                          TabLook{"LeaderboardPage", "trophy", "lb_leaderboard"},
                          TabLook{"JigsawPage", "piece", "lb_jigsaw"}};

constexpr Insets PagePadding{theme::Margin, 2 * theme::Margin, theme::Margin, theme::AwningDrop + theme::Margin};

/// A page that says plainly why it has nothing to show.
Ref<HomeTabPage> BuildNotice(SceneObject& parent, std::string_view icon, const std::string& title,
                             const std::string& message)
{
    auto& root = ui::Area(parent, "Notice", PagePadding);
    // The plain base class is enough for a notice: its hooks do nothing and its `Fetch` returns
    // false, so opening the tab leaves no waiting box behind.
    const auto page = root.Add<HomeTabPage>();
    auto& card = ui::Card(root, "Card", {900, 820}).AnchorCenter({0, 40});
    auto& disc = ui::Circle(card, "Disc", 280, theme::Cream)->Object().AnchorTop({0, -72});
    ui::Icon(disc, "Icon", icon, 200);
    ui::Label(card, "Title", theme::Aligned(theme::Title, TextAlign::Center), title, {780, 90})
        ->Object()
        .AnchorTop({0, -392});
    ui::Label(card, "Message", theme::Aligned(theme::Body, TextAlign::Center), message, {760, 220})
        ->Object()
        .AnchorTop({0, -500});
    return page;
}

Ref<HomeTabPage> BuildLeaderboardPage(SceneObject& parent)
{
    return BuildNotice(parent, "trophy", Get("lb_leaderboard_soon"), Get("lb_leaderboard_soon_text"));
}

// Templates are looked up once, while the scene is being built, so a subsystem has to register its
// page before then. The template must put a `HomeTabPage` on its root, because the caller uses the
// result without a check.
Ref<HomeTabPage> BuildPage(SceneObject& parent, int tab)
{
    if (const auto recipe = Templates::Find(HomeTabPage::TemplateName(tab))) {
        return Instantiate(recipe, parent)->Get<HomeTabPage>();
    }
    if (tab == HomeScene::LeaderboardTab) {
        return BuildLeaderboardPage(parent);
    }
    const char* icon = tab == HomeScene::JigsawTab ? "piece" : "picture";
    return BuildNotice(parent, icon, Get("lb_page_soon"), Get("lb_page_soon_text"));
}

void BuildTopBar(SceneObject& screen, HomeScene& home)
{
    auto& bar = ui::Awning(screen, "TopBar");
    home.settingBtn = ui::RoundButton(bar, "settingBtn", "settings");
    home.settingBtn->Object().AnchorLeft({theme::Margin, 0});
    home.helpStory = BuildHelpStory(bar);
    home.helpStory->Object().AnchorLeft({theme::Margin + theme::RoundButtonSize + theme::Spacing, 0});
}

void BuildHomeScene(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage, "homeCanvas");
    ui::Background(canvas, "Background");
    ui::BannerStrip(canvas);
    auto& screen = ui::AboveBanner(canvas, "Screen");
    // The pages start under the carousel's dots, but what scrolls in them is cut off below the dots, so that no list
    // shows between the carousel's cards or around its dots; and above the selected tab, which would hide what
    // passes behind it.
    const float overlap = HomeCarouselOverlap();
    auto& pagesArea = ui::Area(
        screen, "Pages",
        {.bottom = theme::TabBarHeight + ui::TabRise, .top = theme::TopBarHeight + HomeCarouselHeight() + overlap});
    pagesArea.Add<Mask>();

    const auto home = canvas.Add<HomeScene>();
    home->homeCanvas = &canvas;
    for (int tab = 0; tab < HomeScene::TabCount; ++tab) {
        // The negative inset takes back the overlap added to the masked area. With a top bar of
        // 200, a carousel of 400 and an overlap of 50, the area starts at 650 and the page at 600,
        // so the page's first 50 units are cut off until its content scrolls.
        auto& page = ui::Area(pagesArea, Tabs[tab].name, {.top = -overlap});
        home->objTab[tab] = &page;
        home->pages[tab] = BuildPage(page, tab);
        // At this point the canvas and the pages up to this tab are in place, but later pages, the
        // story pieces and the tab buttons are still null, so `Attach` must not rely on them.
        home->pages[tab]->Attach(*home);
    }

    BuildTopBar(screen, *home);
    // Joined up here because the detector comes from a page's `Attach` and the story pieces from
    // the top bar, and both exist only now. With no such page there is no detector.
    if (home->speedDetector) {
        home->speedDetector->helpStory = home->helpStory;
    }
    auto& bar = ui::TabBar(screen, "TabBar");
    for (int tab = 0; tab < HomeScene::TabCount; ++tab) {
        const auto parts = ui::Tab(bar, "Tab " + std::to_string(tab), Tabs[tab].icon, Get(Tabs[tab].title));
        // Holds the button with its selected and idle looks, which `ShowTab` later switches
        // through `SetState`.
        const auto state = parts.button->Object().Add<Button2State>();
        state->button = parts.button;
        state->activeButton = parts.selected;
        state->disableButton = parts.idle;
        home->btnTab[tab] = state;
    }
    home->jigsawGiftTemplates = BuildJigsawGift;
    // The rank badge stands over its tab's corner, where the jigsaw tab, once raised, would otherwise cover it.
    auto& rankCorner = ui::OverTab(bar, "RankBadgePlace", HomeScene::LeaderboardTab, HomeScene::TabCount);
    // The top bar is found by the name that `BuildTopBar` gives it, and the result is dereferenced
    // at once, so the two names must stay the same.
    const auto quests = BuildHomeWidgets({canvas, screen, *screen.Find("TopBar"), rankCorner}, *home);

    auto& controllerObject = stage.AddChild("HomeController");
    const auto controller = controllerObject.Add<HomeController>();
    // Has to be set before the controller's `Start` runs, which calls `Init` through it unchecked.
    controller->homeScene = home;
    controller->_dailyQuestUI = quests;
}

} // namespace

const char* HomeTabPage::TemplateName(int tab)
{
    // In tab order, and equal to the names under which the subsystems register their pages; a
    // changed name would leave that tab with its notice. A tab out of range throws from `at`.
    static constexpr std::array Names{"UI/Home/StoryPage", "UI/Home/PicturesPage", "UI/Home/LeaderboardPage",
                                      "UI/Home/JigsawPage"};
    return Names.at(tab);
}

void RegisterHomeScene()
{
    // The story page and the widgets are registered ahead of the scene, so their recipes are in
    // place before `BuildHomeScene` can run.
    RegisterStoryPage();
    RegisterHomeWidgets();
    Scenes::Register(SceneName::HOME_SCENE, BuildHomeScene, 1);
}

} // namespace velmora
