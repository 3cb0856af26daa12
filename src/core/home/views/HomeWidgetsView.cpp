/*
 * Builds the objects laid over the home screen's tabs and hooks them to the components that run
 * them. BuildHomeWidgets puts one UIHomeScene on the canvas and hands it to the page, dot and top
 * bar builders, which fill its fields with what they make. The order inside it matters: the winter
 * skin reads the gift button made earlier, and the dots are counted from the finished pages. The
 * registered popups take another path: a builder makes a frame under the parent it is given, fills
 * a component's fields and returns that component.
 */
#include "core/home/views/HomeWidgetsView.h"

#include "core/christmas/ChangeNoelUIControl.h"
#include "core/christmas/NoelStoryBtnControl.h"
#include "core/developer/DevTool.h"
#include "core/events/JigsawEventUI.h"
#include "core/home/HomeScene.h"
#include "core/home/PopupDailyReward.h"
#include "core/home/UIHomeScene.h"
#include "core/popups/DialogueRate.h"
#include "core/popups/OtherPopups.h"
#include "core/popups/PopupBlockEvent.h"
#include "core/quests/DailyQuestUI.h"
#include "core/quests/RewardDailyQuestBox.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "services/Settings.h"
#include "story/HelpStory.h"

#include <string>

namespace velmora {
namespace {

constexpr float CarouselHeight = 210;
/// The carousel hangs below the awning's scallops.
constexpr float CarouselDrop = 40;
constexpr float DotSize = 22;
/// The dots' middle stands this far below the carousel.
constexpr float DotsDrop = 6;
/// The top bar's right end holds two of these beside the story pieces.
constexpr float TopBarButton = 116;

/// A banner's words start right of its disc.
constexpr float BannerTextStart = 200;
/// Room at a banner's right end for its button, which is this wide and stands this far in.
constexpr float BannerButtonWidth = 190;
// Banner adds both to the theme's spacing for the text's right margin, 24 + 190 = 214 plus the
// spacing, so a wider button shortens the text by itself.
constexpr float BannerButtonInset = 24;

/// One banner page: a card with a disc on its left, a title, a line of text and, at its right end, a button.
struct BannerParts {
    SceneObject& card;
    Ref<Text> text;
};

// Adds one page to the pager and leaves the right end of its card free. The caller puts its button
// there; one wider than BannerButtonWidth would run into the line of text.
BannerParts Banner(PageView& pager, const std::string& name, std::string_view icon, const std::string& title,
                   const std::string& text)
{
    auto& page = pager.content->AddChild(name);
    auto& card = ui::Card(page, "Card", {900, CarouselHeight - 30}).Stretch({theme::Margin, 10, theme::Margin, 20});
    auto& disc = ui::Circle(card, "Disc", 140, theme::Cream)->Object().AnchorLeft({36, 0});
    ui::Icon(disc, "Icon", icon, 110);
    ui::Label(card, "Title", theme::Heading, title)->Object().AnchorTopLeft({BannerTextStart, -8}).SetPivot({0, 1});
    // The line fills the room between the title and the card's lip, and up to the button; a long one shrinks to fit
    // there rather than running down onto the lip.
    const auto label =
        ui::Label(card, "Text", theme::Aligned(theme::Sized(theme::Caption, 30), TextAlign::Left), text, {470, 50});
    // The margins are left, bottom, right and top: the line starts at 200, stays 8 above the lip,
    // ends before the button and begins 64 down, under the title.
    label->Object().Stretch(
        {BannerTextStart, theme::CardLip + 8, BannerButtonInset + BannerButtonWidth + theme::Spacing, 64});
    return {card, label};
}

// The line starts empty. Its label and the button are kept in UIHomeScene, and neither words nor a
// click handler are set here.
void BuildGiftPage(PageView& pager, UIHomeScene& widgets)
{
    const auto page = Banner(pager, "GiftPage", "gift", "Daily Gift", "");
    widgets.dailyRewardDescText1 = page.text;
    page.text->Object().SetName("dailyRewardDescText1");
    widgets.dailyGiftButton1 = ui::PrimaryButton(page.card, "dailyGiftButton1", "Open", {BannerButtonWidth, 104});
    widgets.dailyGiftButton1->Object().AnchorRight({-BannerButtonInset, 0});
}

void BuildChristmasPage(PageView& pager, SceneObject& canvas)
{
    // The level is plain text and is not read from the rule that opens the story, so the two have
    // to be changed together.
    const auto page = Banner(pager, "ChristmasPage", "book", "Christmas Story", "A snowy chapter, open from level 4");
    ui::Picture(page.card, "Holly", "holly", {96, 72})->Object().AnchorTopLeft({96, -6});
    const auto control = page.card.Add<NoelStoryBtnControl>();
    control->btn = ui::PrimaryButton(page.card, "noelStoryBtn", "Play", {BannerButtonWidth, 104});
    control->btn->Object().AnchorRight({-BannerButtonInset, 0});
    // Has the same size and place as the Play button and is added later, so it lies on top.
    // Neither is hidden here; the control is given both.
    control->lockedBtn = ui::SecondaryButton(page.card, "noelLockedBtn", "Locked", {BannerButtonWidth, 104});
    control->lockedBtn->Object().AnchorRight({-BannerButtonInset, 0});
    control->helpImgObj = &ui::Badge(control->btn->Object(), "helpImgObj").root;
    // The days left sit under the title, in place of the line, when there are any.
    control->endInText = ui::Label(page.card, "endInText", theme::Colored(theme::Caption, theme::Red), "");
    // The pivot pins the right edge 240 from the card's right end. The button takes up 24 + 190 =
    // 214 of that, which leaves a gap of 26.
    control->endInText->Object().AnchorTopRight({-240, -20}).SetPivot({1, 1});
    control->NoelPopupObj = &BuildNotOpenNoelPopup(canvas)->Object();
}

/// The light winter touch: snow along the top bar and on the daily gift.
void BuildChristmasSkin(SceneObject& canvas, SceneObject& topBar, UIHomeScene& widgets)
{
    const auto skin = canvas.Add<ChangeNoelUIControl>();
    auto& snow = ui::Picture(topBar, "SnowCap", "snow-cap", {1080, 60})->Object();
    // Anchored along the bar's lower edge with the pivot at its own top. The size delta of 0 gives
    // it the bar's full width in place of 1080, and the offset lifts it by 14, so 14 of its 60 lie
    // over the bar and 46 hang below.
    snow.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 1}).SetSizeDelta({0, 60}).SetAnchoredPosition({0, 14});
    snow.SetActive(false);
    skin->enableUIs.emplace_back(&snow);
    // The button comes from BuildTopBarEntries, which has to run before this. Without it or its
    // icon the winter texture is left out, and the rest of the skin is still set up.
    if (widgets.dailyGiftButton && widgets.dailyGiftButton->icon) {
        skin->changeTextureUIs.push_back({widgets.dailyGiftButton->icon, Sprites::Get("icon-gift-winter"), false});
    }
    skin->isCallInAwake = true;
}

// Three cards in a row, each covered by a button of the card's own size so that a tap anywhere on
// it counts. The icon and the title go on the button's face, not on the card.
void BuildEventsPage(PageView& pager, UIHomeScene& widgets)
{
    auto& page = pager.content->AddChild("EventsPage");
    auto& row = ui::Row(page, "Entries", 2 * theme::Spacing).AnchorCenter({0, 5});
    const auto entry = [&row](const char* name, std::string_view icon, const char* title) {
        auto& card = ui::Card(row, name, {270, CarouselHeight - 50});
        const auto button = ui::PlainButton(card, std::string(name) + "Btn", {270, CarouselHeight - 50});
        ui::Icon(*button->face, "Icon", icon, 72)->Object().AnchorTop({0, -10});
        // Above the card's lip, which is the card's edge and not a place for words.
        ui::Label(*button->face, "Title", theme::Aligned(theme::Caption, TextAlign::Center), title, {250, 44})
            ->Object()
            .AnchorBottom({0, theme::CardLip + 2});
        // The pair's first type is spelled out as a reference; std::make_pair would try to copy
        // the scene object. The address taken from the binding below is therefore that of the card
        // in the scene.
        return std::pair<SceneObject&, Ref<Button>>{card, button};
    };
    auto [picture, pictureBtn] = entry("eventPicture", "picture", "Event picture");
    widgets.eventPicture = &picture;
    pictureBtn->onClick.Add(&widgets, &UIHomeScene::LevelEventPic1);
    auto [jigsaw, jigsawBtn] = entry("jigsawEvent", "piece", "Jigsaw event");
    jigsawBtn->onClick.Add(&widgets, &UIHomeScene::JigsawEventClick);
    auto [art, artBtn] = entry("freeArtIcon", "pencil", "Free art");
    widgets.freeArtIcon = &art;
    artBtn->onClick.Add(&widgets, &UIHomeScene::FreeArtClicked);
}

// Adds the dots in page order, so index i in lstSteps stands for page i. Three pages give "Step 0"
// to "Step 2", a row 3 * 22 + 2 * 14 = 94 wide.
void BuildDots(SceneObject& carousel, UIHomeScene& widgets, int count)
{
    auto& dots = ui::Row(carousel, "Steps", 14).AnchorBottom({0, -DotsDrop});
    for (int i = 0; i < count; ++i) {
        // The teal shows for the current page. The sand circle of the same size covers it, so
        // hiding that child is enough to switch the look; nothing may be added to the dot before
        // it.
        auto& dot = ui::Circle(dots, "Step " + std::to_string(i), DotSize, theme::Teal)->Object();
        // The first child is the look of a page that is not the current one.
        ui::Circle(dot, "Idle", DotSize, theme::Sand);
        widgets.lstSteps.emplace_back(&dot);
    }
}

/// A row of the quest panel: an icon, what to finish, and the count.
Ref<Text> QuestRow(SceneObject& parent, const std::string& name, std::string_view icon, const std::string& title)
{
    auto& row = ui::Tile(parent, name, {560, 112});
    ui::Icon(row, "Icon", icon, 80)->Object().AnchorLeft({22, 0});
    ui::Label(row, "Title", theme::Body, title)->Object().AnchorLeft({118, 0}).SetPivot({0, 0.5f});
    const auto count = ui::Label(row, "Count", theme::Counter, "0/0");
    // With the pivot at the right, the count keeps its end 24 from the tile's edge, and a longer
    // one reaches further left.
    count->Object().AnchorRight({-24, 0}).SetPivot({1, 0.5f});
    return count;
}

/// The quest panel hangs from the quest button; a tap anywhere else folds it away.
Ref<DailyQuestUI> BuildQuestPanel(SceneObject& canvas, Button& questButton)
{
    auto& root = ui::Area(canvas, "DailyQuestPanel");
    // Added before the card so that it lies behind it; made later, it would cover the card and
    // take the taps meant for the gift. The size of 0 does not matter, as Stretch fills the root.
    const auto away = ui::PlainButton(root, "questAway", {0, 0});
    away->Object().Stretch();
    auto& card = ui::Card(root, "Card", {880, 420}).AnchorTopRight({-theme::Margin, -theme::TopBarHeight - 8});
    card.SetPivot({1, 1});
    ui::Label(card, "Title", theme::Heading, "Daily Quests")->Object().AnchorTopLeft({40, -26}).SetPivot({0, 1});
    auto& rows = ui::Column(card, "Rows", 16).AnchorTopLeft({30, -110});
    const auto panel = root.Add<DailyQuestUI>();
    panel->questProgressText = QuestRow(rows, "MainRow", "picture", "Main pictures");
    panel->questProgressText->Object().SetName("questProgressText");
    panel->txtPicEditorFinish = QuestRow(rows, "SpecialRow", "book", "Special pictures");
    panel->txtPicEditorFinish->Object().SetName("txtPicEditorFinish");
    // QuestRow puts the count directly into its tile, so the parent is the whole row with icon and
    // title. Wrapping the label in another object would break this.
    panel->specialRow = panel->txtPicEditorFinish->Object().Parent();

    auto& giftPlace = ui::Area(card, "Gift").AnchorTopRight({-24, -100});
    giftPlace.SetPivot({1, 1});
    giftPlace.SetSize({240, 240});
    auto& glow = ui::Rays(giftPlace, "rewardButtonNode", 300, theme::Gold.WithAlpha(0.6f));
    panel->rewardButtonNode = &glow;
    panel->rewardButton = ui::PlainButton(giftPlace, "rewardButton", {240, 240});
    panel->gift = panel->rewardButton->face->AddChild("gift").SetSize({240, 240}).Add<SkeletonView>();
    panel->gift->SetData(Skeletons::Load("quest-gift"));
    panel->gift->State().SetAnimation(0, "idle", true);

    // The bubble hangs below the card.
    auto& bubble = ui::Tile(card, "giftBoxText", {820, 120}, theme::Paper).AnchorBottom({0, -16});
    bubble.SetPivot({0.5f, 1});
    panel->giftBoxText = &bubble;
    panel->txtGitBox = ui::Label(bubble, "txtGitBox", theme::Aligned(theme::Body, TextAlign::Center), "", {780, 100});
    bubble.SetActive(false);

    // The panel and its bubble both start hidden, so the first tap on the quest button opens the
    // panel without the bubble.
    root.SetActive(false);
    // The toggle reads the panel's own flag, not whether its parents are active. The lambda holds
    // a Ref by value, because the local reference is gone once this function returns.
    questButton.onClick.Add(&root, [object = Ref<SceneObject>(&root)] { object->SetActive(!object->IsActiveSelf()); });
    away->onClick.Add(&root, [object = Ref<SceneObject>(&root)] { object->SetActive(false); });
    return panel;
}

void BuildTopBarEntries(SceneObject& bar, UIHomeScene& widgets)
{
    widgets.dailyGiftButton = ui::RoundButton(bar, "dailyGiftButton", "gift", TopBarButton);
    widgets.dailyGiftButton->Object().AnchorRight({-theme::Spacing, 0});
}

// PopupFrame supplies the panel, the body and the close button; the rest fills the component's
// fields, which are its link to these objects. The returned Ref is the component, not the frame's
// root.
Ref<PopupDailyReward> BuildPopupDailyReward(SceneObject& parent)
{
    const auto frame =
        ui::PopupFrame(parent, "PopupDailyReward", {.title = "Daily Gift", .size = {920, 900}, .closeButton = "close"});
    const auto box = frame.root.Add<PopupDailyReward>();
    box->mainPanel = &frame.panel;
    box->close = frame.closeButton;
    ui::Label(frame.body, "Text", theme::Aligned(theme::Body, TextAlign::Center),
              "A hint and a shuffle, free each day.", {760, 60})
        ->Object()
        .AnchorTop({0, -30});
    auto& gifts = ui::Row(frame.body, "Gifts", 3 * theme::Spacing).AnchorCenter({0, 40});
    // The gifts and their amount are fixed here, so they have to be kept in step with what the
    // popup hands out. The first of each pair names the object and is not shown.
    for (const auto [name, icon] : {std::pair{"Hint", "hint"}, std::pair{"Shuffle", "shuffle"}}) {
        auto& tile = ui::Tile(gifts, name, {260, 300});
        ui::Rays(tile, "Rays", 300, theme::Gold.WithAlpha(0.35f)).AnchorCenter({0, 30});
        ui::Icon(tile, "Icon", icon, 170)->Object().AnchorCenter({0, 30});
        ui::Label(tile, "Amount", theme::Counter, "x1")->Object().AnchorBottom({0, 20});
    }
    auto& row = ui::Row(frame.body, "Buttons", 2 * theme::Spacing).AnchorBottom({0, 10});
    box->btnClaimX1 = ui::PrimaryButton(row, "btnClaimX1", "Claim", {340, 144});
    box->btnClaimX2 = ui::AdvertButton(row, "btnClaimX2", "x2", {340, 144});
    return box;
}

Ref<PopupBlockEvent> BuildPopupBlockEvent(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "PopupBlockEvent",
                                      {.title = "Jigsaw Event", .size = {880, 760}, .closeButton = "closeButton"});
    const auto box = frame.root.Add<PopupBlockEvent>();
    box->mainPanel = &frame.panel;
    box->closeButton = frame.closeButton;
    // A tap anywhere on the dim closes it too.
    auto& dim = frame.dim->Object();
    box->bgButton = ui::PlainButton(dim, "bgButton", {0, 0});
    box->bgButton->Object().Stretch();
    // Added last, the button would lie over whatever else the dim holds. At the back it gets the
    // taps that nothing in front of it takes.
    box->bgButton->Object().MoveToBack();
    ui::Icon(frame.body, "Padlock", "padlock", 200)->Object().AnchorTop({0, -40});
    ui::Label(frame.body, "Message", theme::Aligned(theme::Body, TextAlign::Center),
              "The jigsaw event opens at level 3. Finish more pictures to join it!", {700, 180})
        ->Object()
        .AnchorBottom({0, 60});
    return box;
}

Ref<DialogueRate> BuildDialogueRate(SceneObject& parent)
{
    const auto frame =
        ui::PopupFrame(parent, "RateGameBox", {.title = "Rate Us", .size = {920, 820}, .closeButton = "btnClose"});
    const auto box = frame.root.Add<DialogueRate>();
    box->mainPanel = &frame.panel;
    box->btnClose = frame.closeButton;
    box->reviewInAppController = frame.root.Add<ReviewInAppController>();
    ui::Label(frame.body, "Text", theme::Aligned(theme::Body, TextAlign::Center),
              "Enjoying the game? Tell us with a few stars!", {760, 110})
        ->Object()
        .AnchorTop({0, -30});
    // Index 0 is the empty star and 1 the full one. The list has to be filled before the loop,
    // which gives every star the sprite at index 0.
    box->lstSprStar = {Sprites::Get("star-empty"), Sprites::Get("icon-star")};
    auto& stars = ui::Row(frame.body, "Stars", 8).AnchorCenter({0, 10});
    // Stars are named from 1 but stored from 0: "Star 1" is at index 0. A button and its image are
    // pushed in the same pass, which keeps the two lists in step.
    for (int star = 1; star <= DialogueRate::StarCount; ++star) {
        const auto button = ui::PlainButton(stars, "Star " + std::to_string(star), {140, 140});
        const auto image = button->face->AddChild("Image").SetSize({124, 124}).Add<Image>(box->lstSprStar[0]);
        box->lstBtnStar.push_back(button);
        box->lstImgStar.push_back(image);
    }
    box->btnConfirm = ui::PrimaryButton(frame.body, "btnConfirm", "Rate", {420, 144});
    box->btnConfirm->Object().AnchorBottom({0, 20});
    return box;
}

Ref<JigsawEventUI> BuildJigsawEventUI(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "JigsawEventUI",
                                      {.title = "Jigsaw Event", .size = {920, 1160}, .closeButton = "closeButton"});
    const auto board = frame.root.Add<JigsawEventUI>();
    board->mainPanel = &frame.panel;
    board->closeButton = frame.closeButton;
    auto& header = ui::Row(frame.body, "Header", 3 * theme::Spacing).AnchorTop({0, -24});
    auto& clock = ui::Row(header, "Clock", 12);
    ui::Icon(clock, "Icon", "clock", 64);
    board->timeLeftText = ui::Label(clock, "timeLeftText", theme::Counter, "01:00:05");
    auto& count = ui::Row(header, "Count", 12);
    ui::Icon(count, "Icon", "piece", 64);
    board->unlockCountText = ui::Label(count, "unlockCountText", theme::Counter, "0/4");
    board->helpInfoButton = ui::RoundButton(header, "helpInfoButton", "hint", 96);
    auto& grid = ui::Grid(frame.body, "Pieces", {300, 300}, 2, 2 * theme::Spacing).AnchorCenter({0, -10});
    // The number of tiles follows the event's constant while the grid stays two wide; four pieces
    // would make two rows. Piece k ends up at index k of allJigsawPieces.
    for (int k = 0; k < JigsawEventUI::EVENT_MAX_PIECES; ++k) {
        auto& tile = ui::Tile(grid, "Piece " + std::to_string(k), {300, 300});
        const auto piece = tile.Add<JigsawSelectLevelPiece>();
        piece->button = ui::PlainButton(tile, "button", {300, 300});
        ui::Icon(*piece->button->face, "Icon", "piece", 200);
        // Added after the button, the lock covers 140 of its 300. The progress pill comes later
        // still and lies over both.
        auto& lock = ui::Circle(tile, "lockObj", 140, theme::Paper.WithAlpha(0.9f))->Object();
        ui::Icon(lock, "Padlock", "padlock", 110);
        piece->lockObj = &lock;
        auto& progress = ui::Pill(tile, "progressPanelObj", {220, 70}).AnchorBottom({0, 20});
        piece->progressPanelObj = &progress;
        piece->progressLevelText = ui::Label(progress, "progressLevelText", theme::Body, "Play");
        board->allJigsawPieces.push_back(piece);
    }
    board->playButton = ui::PrimaryButton(frame.body, "playButton", "Play", {420, 144});
    board->playButton->Object().AnchorBottom({0, 10});
    board->playButtonText = board->playButton->label;
    return board;
}

Ref<PopupInviteJigsaw> BuildPopupInviteJigsaw(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "PopupInviteJigsaw",
                                      {.title = "Jigsaw Event", .size = {880, 820}, .closeButton = "closeButton"});
    const auto box = frame.root.Add<PopupInviteJigsaw>();
    box->mainPanel = &frame.panel;
    box->closeButton = frame.closeButton;
    box->bgButton = ui::PlainButton(frame.dim->Object(), "bgButton", {0, 0});
    box->bgButton->Object().Stretch();
    ui::Icon(frame.body, "Piece", "piece", 200)->Object().AnchorTop({0, -40});
    ui::Label(frame.body, "Message", theme::Aligned(theme::Body, TextAlign::Center),
              "Four pieces, one picture: join the jigsaw event!", {700, 120})
        ->Object()
        .AnchorCenter({0, -40});
    box->joinButton = ui::PrimaryButton(frame.body, "joinButton", "Join", {380, 144});
    box->joinButton->Object().AnchorBottom({0, 20});
    return box;
}

// The hint icon is fixed, while the amount is a label the component keeps: the box can show any
// number of hints, but another kind of gift needs a change here.
Ref<RewardDailyQuestBox> BuildRewardDailyQuestBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "RewardDailyQuestBox",
                                      {.title = "Quest Gift", .size = {880, 820}, .closeButton = "closeBtn"});
    const auto box = frame.root.Add<RewardDailyQuestBox>();
    box->mainPanel = &frame.panel;
    box->closeBtn = frame.closeButton;
    auto& reward = ui::Row(frame.body, "Reward", theme::Spacing).AnchorCenter({0, 80});
    ui::Icon(reward, "Hint", "hint", 180);
    box->rewardText = ui::Label(reward, "rewardText", theme::Sized(theme::Counter, 72), "0");
    auto& row = ui::Row(frame.body, "Buttons", 2 * theme::Spacing).AnchorBottom({0, 20});
    box->claimRewardBtn = ui::PrimaryButton(row, "claimRewardBtn", "Claim", {320, 144});
    box->claimX2RewardBtn = ui::AdvertButton(row, "claimX2RewardBtn", "x2", {320, 144});
    return box;
}

/// The developer's panel, behind a pencil over the bottom right of the screen.
void BuildDeveloperPanel(SceneObject& canvas, SceneObject& screen)
{
    const auto opener = ui::RoundButton(screen, "developerBtn", "pencil", 100);
    opener->Object().AnchorBottomRight({-60, theme::TabBarHeight + 60});
    const auto frame =
        ui::PopupFrame(canvas, "DevTool", {.title = "Developer", .size = {920, 1000}, .closeButton = "closeBtn"});
    // A plain BaseBox gives this panel its closing, so the close button is bound by hand below,
    // where the popups above pass theirs to their component.
    const auto box = frame.root.Add<BaseBox>();
    box->mainPanel = &frame.panel;
    frame.closeButton->onClick.Add(box.Get(), &BaseBox::Close);
    const auto tool = frame.root.Add<DevTool>();
    auto& column = ui::Column(frame.body, "Controls", 2 * theme::Spacing).AnchorTop({0, -30});
    auto& jump = ui::Row(column, "Jump", theme::Spacing);
    tool->inputLv = ui::InputField(jump, "inputLv", "Level", 340);
    tool->testLv = ui::PrimaryButton(jump, "testLv", "Play", {300, 130});
    const auto button = [&column](const char* name, const char* text) {
        return ui::SecondaryButton(column, name, text, {660, 130});
    };
    tool->cheatCoin = button("cheatCoin", "+10 hints");
    tool->reloadConfig = button("reloadConfig", "Reload levels");
    tool->clearUnlockLevel = button("clearUnlockLevel", "Forget advert unlocks");
    tool->clearStaticData = button("clearStaticData", "Delete downloads");
    frame.root.SetActive(false);
    opener->onClick.Add(box.Get(), [root = Ref<SceneObject>(&frame.root)] { root->SetActive(true); });
}

} // namespace

// Measured from the top bar's lower edge: the carousel ends at 40 + 210 = 250 and two spacings
// follow. The awning's drop and the margin are taken off because the pages add them again.
float HomeCarouselHeight()
{
    // The pages keep room for the awning at their top already; the carousel's dots sit just above their content.
    return CarouselDrop + CarouselHeight + 2 * theme::Spacing - theme::AwningDrop - theme::Margin;
}

// The dots end 40 + 210 + 6 + 11 = 267 below the top bar, and what lies past the pages' start is
// the overlap. The 250 is in both figures and cancels out, so a taller carousel moves the pages
// but leaves this value alone.
float HomeCarouselOverlap()
{
    // Down to the dots' lower edge.
    return CarouselDrop + CarouselHeight + DotsDrop + DotSize / 2 - HomeCarouselHeight();
}

Ref<DailyQuestUI> BuildHomeWidgets(const HomeWidgetPlaces& places, HomeScene& home)
{
    const auto widgets = places.canvas.Add<UIHomeScene>();
    // The top bar's one counter is where flying rewards land.
    if (home.helpStory) {
        // Without a help story the field is left unset.
        widgets->txtCoins = home.helpStory->txtJigsaw;
    }
    BuildTopBarEntries(places.topBar, *widgets);
    const auto questButton = ui::RoundButton(places.topBar, "questButton", "quest", TopBarButton);
    // One button and a gap of 12 to the left of the daily gift: the spacing plus 116 + 12 = 128.
    questButton->Object().AnchorRight({-theme::Spacing - TopBarButton - 12, 0});

    auto& carousel = ui::Area(places.screen, "Carousel");
    // Anchored to both upper corners with no extra width, the carousel is as wide as its parent;
    // the pivot at the top makes it grow downward.
    carousel.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    carousel.SetSizeDelta({0, CarouselHeight}).SetAnchoredPosition({0, -theme::TopBarHeight - CarouselDrop});
    const auto pager = ui::Pages(carousel, "horizontalPageSnap");
    // The 28 at the bottom is kept for the dots, whose upper edge reaches 11 - 6 = 5 into the
    // carousel.
    pager->Object().Stretch({0, 28, 0, 0});
    widgets->horizontalPageSnap = pager;
    BuildGiftPage(*pager, *widgets);
    BuildChristmasPage(*pager, places.canvas);
    BuildEventsPage(*pager, *widgets);
    // Counted after the three pages are in; any earlier, some page would have no dot.
    BuildDots(carousel, *widgets, pager->PageCount());

    const auto quests = BuildQuestPanel(places.canvas, *questButton);
    BuildChristmasSkin(places.canvas, places.topBar, *widgets);
    if (Settings::Current().developer) {
        BuildDeveloperPanel(places.canvas, places.screen);
    }
    // LeaderBoardUI hides this badge when its tab is first opened, reaching it through
    // UIHomeScene::instance.
    widgets->iconNotiRank = &ui::Badge(places.leaderboardTab, "iconNotiRank").root;
    // Added to the canvas after the panels above, so it lies over them when turned on. It has to
    // start off, or it would swallow taps from the beginning.
    auto& blocker = ui::InputBlocker(places.canvas, "notClick");
    blocker.SetActive(false);
    widgets->notClick = &blocker;
    return quests;
}

// Nothing is built here. Each path is tied to a builder, so this has to run before one of these
// popups is asked for by its path.
void RegisterHomeWidgets()
{
    Templates::Register(PathTemplates::POPUP_DAILY_REWARD, BuildPopupDailyReward);
    Templates::Register(PathTemplates::BLOCK_EVENT_UI, BuildPopupBlockEvent);
    Templates::Register(PathTemplates::JIGSAW_EVENT_UI, BuildJigsawEventUI);
    Templates::Register(PathTemplates::RewardDailyQuestBox, BuildRewardDailyQuestBox);
    Templates::Register(PathTemplates::INVITE_JIGSAW_EVENT_UI, BuildPopupInviteJigsaw);
}

// Kept apart from RegisterHomeWidgets, which does not cover the rating box; a caller that needs
// both has to call both.
void RegisterRateGameBox()
{
    Templates::Register(PathTemplates::RATE_GAME_BOX, BuildDialogueRate);
}

} // namespace velmora
