/*
 * Builds the jigsaw main menu in code: `BuildMainMenu`, registered as a scene, lays out a page
 * with its controller and audio service, three tabs, a bar at either end, a category screen and a
 * prompt. The other builders create scene objects, add components to them and fill in the
 * references those components hold. Cards, tiles and size buttons are not made on the spot: their
 * builders are stored as templates on the component that owns the list. Tabs slide and overlays
 * fade, and whatever is not open at the start takes no presses.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/widgets/TabBar.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/menus/main/MainMenu.h"
#include "jigsaw/services/AudioService.h"

namespace velmora {
namespace {

constexpr char MenuScene[] = "JigsawMainMenu";
constexpr float SlideTime = 0.35f;
constexpr float FadeTime = 0.2f;
/// Off the screen to the right, wide as it may be, until a tab slides in.
constexpr float Aside = 4000;
// Three tiles with two gaps of 24 take 948, close to the 960 of the cards in the other tabs.
constexpr Vec2 RandomTileSize{300, 300};
constexpr Vec2 CategoryCardSize{960, 260};
constexpr Vec2 PuzzleCardSize{470, 560};
constexpr Vec2 SizeButtonSize{140, 84};
constexpr float TabHighlightHeight = 12;
constexpr float TabHighlightRise = 6;
constexpr float SwitchTravel = 40;

// The room between the top bar and the tab bar. The `CanvasGroup` is added here because `Tab`
// looks it up to turn presses off.
SceneObject& Overlay(SceneObject& parent, const std::string& name)
{
    auto& root =
        ui::Area(parent, name, {.bottom = theme::TabBarHeight, .top = theme::TopBarHeight + theme::AwningDrop});
    root.Add<CanvasGroup>();
    return root;
}

// `T` needs the members `isDefault` and `tween`. Just one tab should be the default: it stays in
// place and takes presses from the start.
template <class T>
Ref<T> Tab(SceneObject& parent, const std::string& name, bool isDefault)
{
    auto& root = Overlay(parent, name);
    const auto tab = root.Add<T>();
    tab->isDefault = isDefault;
    const auto slide = root.Add<PositionTween>();
    slide->playbackTime = SlideTime;
    slide->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    tab->tween = slide;
    if (!isDefault) {
        root.SetAnchoredPosition({Aside, 0});
        // Moving the tab away does not change its input, so that is turned off as well.
        const auto group = root.Get<CanvasGroup>();
        group->interactable = group->blocksRaycasts = false;
    }
    return tab;
}

/// A fading screen above the tabs.
template <class T>
Ref<T> Faded(SceneObject& parent, const std::string& name)
{
    auto& root = ui::Area(parent, name);
    // Unseen and letting presses through until it first opens.
    const auto group = root.Add<CanvasGroup>();
    group->SetAlpha(0);
    group->interactable = group->blocksRaycasts = false;
    const auto overlay = root.Add<T>();
    const auto fade = root.Add<AlphaTween>();
    fade->playbackTime = FadeTime;
    overlay->tween = fade;
    return overlay;
}

// Children belong in the `content` of the result, not directly in its own object.
Ref<ScrollView> Column(SceneObject& parent, const std::string& name)
{
    return ui::ScrollList(
        parent, name, Axis::Vertical, theme::Spacing,
        {.left = theme::Margin, .bottom = theme::Margin, .right = theme::Margin, .top = theme::Margin});
}

/// A picture cropped to its frame.
Ref<RawImage> FramedPicture(SceneObject& parent, Vec2 size)
{
    auto& frame = parent.AddChild("Frame").SetSize(size);
    frame.Add<Mask>(24);
    // The picture keeps its proportions and grows until it covers the frame, and the mask cuts off
    // the rest. In a frame of 276 by 276, a picture twice as wide as high becomes 552 by 276 and
    // loses 138 at each side.
    auto& picture = frame.AddChild("Picture").AnchorCenter().SetSize(size);
    picture.Add<AspectRatioFitter>(AspectRatioFitter::Mode::EnvelopeParent);
    // The image sits one level below the frame, so a caller that wants to place the frame has to
    // go through `Parent`.
    return picture.Add<RawImage>();
}

Ref<PlayRadomWidget> BuildPlayTile(SceneObject& parent)
{
    auto& card = ui::Card(parent, "PlayTile", RandomTileSize);
    // As large as the tile and moved behind its siblings, so the picture and the pill show over
    // it.
    ui::PlainButton(card, "Button", RandomTileSize)->Object().MoveToBack();
    const auto tile = card.Add<PlayRadomWidget>();
    tile->icon = FramedPicture(card, RandomTileSize - Vec2{24, 24});
    auto& pill = ui::Pill(card, "Size", {150, 70}).AnchorBottom({0, 16});
    tile->puzzleSettingLabel = ui::Label(pill, "puzzleSettingLabel", theme::Body);
    return tile;
}

Ref<ContinuePlayingWidget> BuildContinueTile(SceneObject& parent)
{
    auto& card = ui::Card(parent, "ContinueTile", RandomTileSize);
    ui::PlainButton(card, "Button", RandomTileSize)->Object().MoveToBack();
    const auto tile = card.Add<ContinuePlayingWidget>();
    tile->icon = FramedPicture(card, RandomTileSize - Vec2{24, 24});
    auto& size = ui::Pill(card, "Size", {150, 70}).AnchorBottomLeft({16, 16});
    tile->puzzleSettingLabel = ui::Label(size, "puzzleSettingLabel", theme::Body);
    auto& progress = ui::Pill(card, "Progress", {130, 70}).AnchorBottomRight({-16, 16});
    tile->progressLabel = ui::Label(progress, "progressLabel", theme::Body);
    return tile;
}

/// A titled row of tiles that wraps.
SceneObject& Section(SceneObject& column, const std::string& name, const std::string& title)
{
    auto& section = ui::Column(column, name, 16);
    ui::Label(section, "Title", theme::Heading, title);
    // The grid is child 1, after the title at 0. `BuildHomeTab` fetches it by that number, so
    // nothing may be put before it.
    ui::Grid(section, "Tiles", RandomTileSize, 3, 24);
    return section;
}

void BuildHomeTab(SceneObject& page)
{
    const auto tab = Tab<HomeTab>(page, "HomeTab", true);
    const auto scroll = Column(tab->Object(), "Sections");
    auto& content = *scroll->content;

    auto& continuing = Section(content, "ContinuePlaying", "Continue playing");
    const auto continueSection = continuing.Add<ContinuePlayingSection>();
    continueSection->widgetsParent = continuing.Child(1);
    // The builder is handed over uncalled: the grid has no tiles yet when the tab is done.
    continueSection->continueWidgetTemplate = BuildContinueTile;

    auto& random = Section(content, "PickRandom", "Try something new");
    const auto pickSection = random.Add<PickRandomSection>();
    pickSection->widgetsParent = random.Child(1);
    pickSection->playRandomTemplate = BuildPlayTile;
}

Ref<CategoryWidget> BuildCategoryCard(SceneObject& parent)
{
    auto& card = ui::Card(parent, "Category", CategoryCardSize);
    const auto widget = card.Add<CategoryWidget>();
    widget->button = ui::PlainButton(card, "Button", CategoryCardSize);
    widget->button->Object().MoveToBack();
    // `FramedPicture` returns the image, so `Parent` climbs to the frame to place it, and
    // `Child(0)` comes back to the same image. The frame spans 24 to 344 from the left, clear of
    // the labels at 380, and its height of 212 leaves 24 above and below in a card of 260.
    auto& frame = FramedPicture(card, {320, 212})->Object().Parent()->AnchorLeft({24, 0});
    widget->icon = frame.Child(0).Get<RawImage>();
    widget->nameLabel = ui::Label(card, "nameLabel", theme::Heading);
    widget->nameLabel->Object().AnchorLeft({380, 20});
    widget->progressLabel = ui::Label(card, "progressLabel", theme::Caption, "Tap to see its puzzles");
    widget->progressLabel->Object().AnchorLeft({380, -40});
    ui::Icon(card, "Go", "next", 64)->Object().AnchorRight({-32, 0});
    return widget;
}

void BuildCategoriesTab(SceneObject& page)
{
    const auto tab = Tab<CategoriesTab>(page, "CategoriesTab", false);
    const auto scroll = Column(tab->Object(), "Categories");
    tab->categoriesParent = scroll->content;
    tab->categoryTemplate = BuildCategoryCard;
}

Ref<SettingsOptionWidget> BuildOption(SceneObject& parent, SettingsOptions option, const std::string& title)
{
    auto& card = ui::Card(parent, "Option", {960, 180});
    const auto widget = card.Add<SettingsOptionWidget>();
    widget->setting = option;
    ui::Label(card, "Title", theme::Heading, title)->Object().AnchorLeft({40, 0});
    widget->infoButton = ui::RoundButton(card, "infoButton", "quest", 110);
    widget->infoButton->Object().AnchorRight({-240, 0});
    widget->button = ui::PlainButton(card, "button", {160, 100});
    widget->button->Object().AnchorRight({-40, 0});
    // The switch is drawn on the button's face, so it belongs to the button and not to the card.
    const auto parts = ui::SwitchFrame(*widget->button->face, "Switch");
    // Progress 0 is on: the knob at the right on green.
    const auto knob = parts.knob.Add<PositionTween>();
    // The start is read from where `SwitchFrame` put the knob, so that place has to be the on
    // position. Off lies 2 * 40 = 80 units to its left.
    knob->from = parts.knob.AnchoredPosition();
    knob->to = knob->from - Vec2{2 * SwitchTravel, 0};
    knob->playbackTime = FadeTime;
    widget->toggleTween = knob;
    const auto track = parts.root.Add<ColorTween>();
    track->from = theme::SwitchOn;
    track->to = theme::SwitchOff;
    track->playbackTime = FadeTime;
    // The widget gets the knob's tween alone. The colour follows that tween's progress, so both
    // halves of the switch stay in step however the knob is played.
    knob->onProgress.Add(track.Get(), [track](float progress) { track->AtProgress(progress); });
    return widget;
}

void BuildSettingsTab(SceneObject& page)
{
    const auto tab = Tab<SettingsTab>(page, "SettingsTab", false);
    auto& column = *Column(tab->Object(), "Options")->content;
    BuildOption(column, SettingsOptions::FreeSnap, "Sticky pieces");
    BuildOption(column, SettingsOptions::Rotation, "Turning pieces");
}

Ref<PuzzleSettingWidget> BuildSizeButton(SceneObject& parent)
{
    // The text stays empty until someone writes to `label`, which is the button's own label and
    // not a second one.
    const auto button = ui::SecondaryButton(parent, "Size", "", SizeButtonSize);
    const auto widget = button->Object().Add<PuzzleSettingWidget>();
    widget->button = button;
    widget->label = button->label;
    return widget;
}

Ref<PuzzleItemWidget> BuildPuzzleCard(SceneObject& parent)
{
    auto& card = ui::Card(parent, "Puzzle", PuzzleCardSize);
    const auto widget = card.Add<PuzzleItemWidget>();
    widget->button = ui::PlainButton(card, "Button", PuzzleCardSize);
    widget->button->Object().MoveToBack();
    // The frame leaves 20 at either side of the 470 wide card. Below it remain 560 - 20 - 400 =
    // 140, enough for the 84 high size buttons standing 24 above the edge. A taller frame would
    // run into them.
    auto& frame = FramedPicture(card, {430, 400})->Object().Parent()->AnchorTop({0, -20});
    widget->icon = frame.Child(0).Get<RawImage>();
    auto& sizes = ui::Row(card, "Sizes", 12).AnchorBottom({0, 24});
    widget->settingsParent = sizes;
    // A template within a template: each puzzle card carries the builder for its own row of sizes.
    widget->puzzleSettingsTemplate = BuildSizeButton;
    return widget;
}

void BuildCategoryOverlay(SceneObject& page)
{
    // The holder stops above the tab bar but has no inset at the top, so the category screen
    // covers the menu's top bar and brings its own.
    auto& root = ui::Area(page, "CategoryHolder", {.bottom = theme::TabBarHeight});
    const auto overlay = Faded<CategoryOverlay>(root, "CategoryOverlay");
    ui::Background(overlay->Object(), "Backdrop");
    auto& bar = ui::Awning(overlay->Object(), "Bar");
    overlay->categoryName = ui::Label(bar, "categoryName", theme::Outlined(theme::LightHeading));
    overlay->categoryName->Object().AnchorCenter({0, 8});
    const auto back = ui::RoundButton(bar, "backButton", "back");
    back->Object().AnchorLeft({theme::Margin + 16, 0});
    back->onClick.Add(overlay.Get(), [overlay] { overlay->CloseSelf(true); });
    // Keeps the list below this screen's bar. The inset is the same as in `Overlay`, so the lists
    // start at the same height.
    auto& list = ui::Area(overlay->Object(), "List", {.top = theme::TopBarHeight + theme::AwningDrop});
    const auto scroll = Column(list, "Puzzles");
    overlay->puzzlesParent = ui::Grid(*scroll->content, "Grid", PuzzleCardSize, 2, 24);
    overlay->puzzleWidgetTemplate = BuildPuzzleCard;
}

void BuildPrompt(SceneObject& page)
{
    const auto prompt = Faded<PromptOverlay>(page, "PromptOverlay");
    prompt->closePreviousWhenOpened = false;
    ui::Fill(prompt->Object(), "Dim", theme::Dim);
    // Takes the presses that miss the panel, so they do not reach the screens beneath an open
    // prompt. While it is closed, the group set up by `Faded` still lets them through.
    ui::CatchPointers(prompt->Object());
    auto& panel = ui::Panel(prompt->Object(), "Panel", {860, 640});
    auto& column = ui::Column(panel, "Body", 24).AnchorTop({0, -60});
    prompt->title = ui::Label(column, "title", theme::Title);
    prompt->description =
        ui::Label(column, "description", theme::Aligned(theme::Body, TextAlign::Center), "", {720, 240});
    // Two buttons of 340 and a gap of 40 take 720, the same width as the description, in a panel
    // of 860.
    auto& row = ui::Row(panel, "Answers", 40).AnchorBottom({0, 56});
    prompt->rejectButton = ui::SecondaryButton(row, "rejectButton", "No", {340, 130});
    // Button and label are kept separately, so a question can bring its own words; "No" and "Yes"
    // are the starting texts.
    prompt->reject = prompt->rejectButton->label;
    prompt->acceptButton = ui::PrimaryButton(row, "acceptButton", "Yes", {340, 130});
    prompt->accept = prompt->acceptButton->label;
}

void BuildTabBar(SceneObject& page)
{
    auto& bar = ui::TabBar(page, "TabBar");
    auto& highlight = ui::Picture(bar, "Highlight", "rounded")->Object();
    // With the pivot in its lower left corner, the position is the left edge and the size runs to
    // the right of it. The width starts at 0, so nothing shows until the edges are set.
    highlight.SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0, 0}).SetSizeDelta({0, TabHighlightHeight});
    highlight.SetAnchoredPosition({0, TabHighlightRise});
    highlight.Get<Image>()->SetColor(theme::Gold);
    // Without this the bar would lay the highlight out in a row with the buttons.
    highlight.Add<LayoutElement>()->ignoreLayout = true;
    const auto background = highlight.Add<TabButtonBg>();
    // One tween for each edge. Both have the same type on the same object, so the references
    // returned here are what tells them apart.
    background->leftValueTween = highlight.Add<ValueTween>();
    background->rightValueTween = highlight.Add<ValueTween>();
    // In the same order as the tabs are built in `BuildMainMenu`; change both together.
    const std::array<std::pair<const char*, const char*>, 3> tabs{
        {{"home", "Home"}, {"picture", "Puzzles"}, {"settings", "Options"}}};
    for (const auto& [icon, text] : tabs) {
        // The count is taken before the new button joins the bar, and the 1 leaves out the
        // highlight.
        const auto parts = ui::Tab(bar, "Tab " + std::to_string(bar.ChildCount() - 1), icon, text);
        auto& object = parts.button->Object();
        const auto grow = object.Add<ScaleTween>();
        grow->to = {1.06f, 1.06f};
        grow->playbackTime = SlideTime;
        const auto opener = object.Add<OpenTabButton>();
        opener->stateTween = grow;
        // `parts` is captured by value because the callback outlives this round of the loop.
        opener->OnStateChanged.Add(opener.Get(), [parts](OpenTabButton&, bool on) { parts.Select(on); });
    }
}

void BuildMainMenu(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background");
    ui::BannerStrip(canvas);
    auto& page = ui::AboveBanner(canvas, "Page");
    // Clips what reaches beyond the page, such as a tab on its way in or out.
    page.Add<Mask>();
    page.Add<AudioService>();
    const auto controller = page.Add<MainMenuController>();
    // Damaged catalogue files throw `AssetError` here, before any tab is built.
    controller->categoriesRepository = CategoriesRepository::LoadBuiltIn();

    // Tabs first, in their order: a tab opens its neighbour by the controller's number.
    BuildHomeTab(page);
    BuildCategoriesTab(page);
    BuildSettingsTab(page);
    // Later children lie over earlier ones: the bar over the tabs, the category screen over the
    // bar, and the prompt, built last, over everything including the tab bar.
    auto& bar = ui::Awning(page, "TopBar");
    ui::Label(bar, "Title", theme::Outlined(theme::LightHeading), "Jigsaw")->Object().AnchorCenter({0, 8});
    BuildCategoryOverlay(page);
    BuildTabBar(page);
    BuildPrompt(page);
}

} // namespace

// The one way in from outside, since the builders are hidden in the unnamed namespace.
void RegisterJigsawMainMenu()
{
    Scenes::Register(MenuScene, BuildMainMenu);
}

} // namespace velmora
