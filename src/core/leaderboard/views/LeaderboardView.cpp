/*
 * Builds the widget trees of the leaderboard tab and of the rename popup, and registers their
 * builders as templates. Each builder creates its objects, stores references to them in the fields
 * of the page, row or popup component, and returns that component. Podium places, list rows and
 * the player's own card all use LeaderboardElementUI, so they differ in layout but are filled
 * through the same fields. The texts set here are placeholders until data arrives. In the popup,
 * the buttons and the text field are also wired to PopupRename's methods.
 */
#include "core/home/HomeScene.h"
#include "core/home/HomeTabPage.h"
#include "core/leaderboard/LeaderBoardUI.h"
#include "core/leaderboard/PopupRename.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextField.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "online/LeaderboardElementUI.h"
#include "online/SyncUtilities.h"

#include <array>

namespace velmora {
namespace {

constexpr float RowWidth = 1016;
constexpr float RowHeight = 124;
constexpr float PodiumHeight = 480;
/// Clear of the page dots of the cards above the page.
constexpr float PodiumDrop = 24;
// 24 + 480 + 16 = 520 below the page's top, so the list follows along when the podium's height or
// drop changes.
constexpr float ListTop = PodiumDrop + PodiumHeight + 16;
constexpr float OwnCardHeight = 170;
/// Clear of the selected tab, which stands above the tab bar.
constexpr float OwnCardLift = 40;

/// The rename popup: its panel's size, how far its middle stands above the screen's, the height of its hint and the
/// gap above and below that hint.
constexpr Vec2 RenameSize{920, 936};
constexpr float RenameLift = 152;
constexpr float RenameHintHeight = 130;
constexpr float RenameGap = 10;

/// Gold, silver and bronze.
constexpr std::array PlaceColors{theme::Gold, Color::Hex(0xd9d4cc), Color::Hex(0xd99a62)};
// This and the other Place arrays are indexed by place, with 0 for the winner, and need an entry
// for each of the three places.
constexpr std::array PlaceHeights{140.0f, 100.0f, 76.0f};
constexpr std::array PlaceAvatars{180.0f, 140.0f, 140.0f};
/// Second on the left, first in the middle, third on the right.
constexpr std::array PlaceX{0.0f, -336.0f, 336.0f};

TextStyle NameStyle(const TextStyle& base, TextAlign align)
{
    // The name labels have fixed widths, so a name too wide for its label ends in an ellipsis and
    // does not run into its neighbours.
    auto style = theme::Aligned(base, align);
    style.ellipsis = true;
    return style;
}

/// A round picture in a ring, with the flag on its lower right.
/// The flag shows once the row shows a player.
void BuildAvatar(SceneObject& parent, LeaderboardElementUI& row, float size, Color ring, bool flagAtOnce = true)
{
    auto& disc = ui::Circle(parent, "Ring", size, ring)->Object();
    auto& picture = disc.AddChild("avatarImage");
    // 14 less than the disc leaves a ring 7 wide all round; the mask's radius is half of this
    // size, which makes the square picture round.
    picture.SetSize({size - 14, size - 14});
    row.avatarImage = picture.Add<Image>(SyncUtilities::DefaultSprite());
    row.avatarImage->SetMode(Image::Mode::Cover);
    picture.Add<Mask>((size - 14) / 2);
    {
        // The flag grows with the avatar but keeps a readable minimum: 180 gives 64.8, while 96
        // would give 34.56 and so gets 48. Its height is three quarters of the width, and the
        // frame adds a border of 4 on each side.
        const float width = std::max(48.0f, size * 0.36f);
        auto& frame = ui::RoundedRect(disc, "FlagFrame", {width + 8, width * 0.75f + 8}, theme::Paper, 8)
                          ->Object()
                          .AnchorBottomRight({0, 0});
        auto& flag = frame.AddChild("countryFlagImage");
        flag.SetSize({width, width * 0.75f});
        row.countryFlagImage = flag.Add<Image>(SyncUtilities::DefaultSprite());
        row.countryFlagImage->SetMode(Image::Mode::Cover);
        flag.Add<Mask>(6);
        // The frame is hidden rather than the flag image inside it, so that no bare paper border
        // stays behind. Whoever shows the flag later must therefore activate the image's parent.
        frame.SetActive(flagAtOnce);
    }
}

Ref<LeaderboardElementUI> BuildRow(SceneObject& parent)
{
    // Serves as the list's cell template, so the tile's size has to agree with the cellSize that
    // the page gives to the rank controller. Texts start blank because a row gets its player when
    // the list asks for the cell.
    auto& tile = ui::Tile(parent, "Row", {RowWidth, RowHeight}, theme::Paper);
    const auto row = tile.Add<LeaderboardElementUI>();
    row->rankingText = ui::Label(tile, "rankingText", theme::Aligned(theme::Counter, TextAlign::Center), "", {96, 70});
    row->rankingText->Object().AnchorLeft({theme::Margin, 0});
    auto& avatarSlot = tile.AddChild("Avatar");
    avatarSlot.SetSize({96, 96});
    avatarSlot.AnchorLeft({150, 0});
    BuildAvatar(avatarSlot, *row, 96, theme::Sand);
    row->displayNameText = ui::Label(tile, "displayNameText", NameStyle(theme::Body, TextAlign::Left), "", {500, 60});
    row->displayNameText->Object().AnchorLeft({280, 0});
    auto& points = tile.AddChild("Points");
    // The star of 56 on the left and the number of 130 on the right fill 186 of these 190, so a
    // wider number needs a wider group.
    points.SetSize({190, 70});
    points.AnchorRight({-theme::Margin, 0});
    ui::Icon(points, "Star", "star", 56)->Object().AnchorLeft();
    row->pointText = ui::Label(points, "pointText", theme::Aligned(theme::Counter, TextAlign::Right), "", {130, 64});
    row->pointText->Object().AnchorRight();
    return row;
}

/// One place of the podium; empty until the leaderboard has that many players.
Ref<LeaderboardElementUI> BuildPlace(SceneObject& podium, int place)
{
    const float avatarSize = PlaceAvatars[place];
    const float height = PlaceHeights[place];
    auto& column = podium.AddChild("Place " + std::to_string(place + 1));
    column.SetSize({320, PodiumHeight});
    // Columns are 320 wide with their middles 336 apart, which leaves 16 between them; together
    // they span 992 of the podium's 1080.
    column.AnchorBottom({PlaceX[place], 0});
    const auto row = column.Add<LeaderboardElementUI>();

    auto& block = ui::RoundedRect(column, "Block", {300, height}, PlaceColors[place], 24)->Object().AnchorBottom();
    row->rankingText = ui::Label(block, "rankingText", theme::Aligned(theme::Title, TextAlign::Center),
                                 std::to_string(place + 1), {200, height});
    row->pointText = ui::Label(column, "pointText", theme::Aligned(theme::Counter, TextAlign::Center), "—", {300, 60});
    // Everything above the block is stacked from its height. For the winner the block ends at 140,
    // the points span 148 to 208, the name 210 to 266 and the avatar 276 to 456, which still fits
    // PodiumHeight.
    row->pointText->Object().AnchorBottom({0, height + 8});
    row->displayNameText =
        ui::Label(column, "displayNameText", NameStyle(theme::Body, TextAlign::Center), "", {310, 56});
    row->displayNameText->Object().AnchorBottom({0, height + 70});
    auto& avatarSlot = column.AddChild("Avatar");
    avatarSlot.SetSize({avatarSize, avatarSize});
    avatarSlot.AnchorBottom({0, height + 136});
    BuildAvatar(avatarSlot, *row, avatarSize, PlaceColors[place], false);
    if (place == 0) {
        ui::Icon(avatarSlot, "Crown", "trophy", 76)->Object().AnchorTop({0, 44});
    }
    return row;
}

Ref<LeaderBoardUI> BuildLeaderboardPage(SceneObject& parent)
{
    auto& root = ui::Area(parent, "Leaderboard", {.top = theme::AwningDrop});
    const auto page = root.Add<LeaderBoardUI>();

    auto& podium = root.AddChild("Podium");
    podium.SetSize({1080, PodiumHeight});
    podium.AnchorTop({0, -PodiumDrop});
    // The middle place stands in front of the other two.
    for (const int place : {1, 2, 0}) {
        // Stored by place, not by building order, so topLeaderboard[0] is the winner although it
        // is built last.
        page->topLeaderboard[place] = BuildPlace(podium, place);
    }

    // The bottom inset is the own card's height, its lift and one spacing, so the last rows end
    // above the card and are not covered by it.
    auto& listArea = ui::Area(root, "Rows", {.bottom = OwnCardHeight + OwnCardLift + theme::Spacing, .top = ListTop});
    const auto list = ui::Recycler(listArea, "rankList");
    list->padding = {theme::Margin, theme::Spacing, theme::Margin, theme::Spacing};
    list->spacing = 14;
    auto& empty = ui::Label(listArea, "emptyList", theme::Aligned(theme::Body, TextAlign::Center),
                            "Players from fourth place on are listed here", {900, 120})
                      ->Object()
                      .AnchorCenter();
    // A sibling of the list inside the same area, so it can be shown or hidden without touching
    // the list.
    page->emptyList = &empty;
    const auto ranks = listArea.Add<ScrollRankController>();
    ranks->scroller = list;
    // The builder itself is handed over and not a finished row, so the controller can make as many
    // cells as the list needs.
    ranks->cellViewTemplate = BuildRow;
    ranks->cellSize = {RowWidth, RowHeight};
    page->rankController = ranks;

    // Above the lower places, which stand lower than the first.
    page->onWorld = ui::PrimaryButton(root, "onWorld", "World", {220, 84});
    // The button covers 4 to 88 below the page's top. The second place's avatar ends 376 up its
    // column, which puts its top 128 below the page's top, so the two do not meet.
    page->onWorld->Object().AnchorTopLeft({theme::Margin + 10, -4});
    page->onArea = ui::SecondaryButton(root, "onArea", "Area", {220, 84});
    page->onArea->Object().AnchorTopRight({-theme::Margin - 10, -4});

    auto& own =
        ui::Tile(root, "myLeaderboard", {RowWidth, OwnCardHeight}, theme::Butter).AnchorBottom({0, OwnCardLift});
    const auto mine = own.Add<LeaderboardElementUI>();
    // The dash stands for having no rank yet, and the points below start at 0.
    mine->rankingText =
        ui::Label(own, "rankingText", theme::Aligned(theme::Heading, TextAlign::Center), "—", {110, 80});
    mine->rankingText->Object().AnchorLeft({theme::Margin, 0});
    auto& avatarSlot = own.AddChild("Avatar");
    avatarSlot.SetSize({124, 124});
    avatarSlot.AnchorLeft({150, 0});
    BuildAvatar(avatarSlot, *mine, 124, theme::Wood, false);
    mine->displayNameText = ui::Label(own, "txtMyname", NameStyle(theme::Heading, TextAlign::Left), "", {420, 70});
    mine->displayNameText->Object().AnchorLeft({300, 22});
    auto& points = own.AddChild("Points");
    points.SetSize({240, 60});
    points.AnchorLeft({300, -36});
    ui::Icon(points, "Star", "star", 52)->Object().AnchorLeft();
    mine->pointText = ui::Label(points, "pointText", theme::Aligned(theme::Counter, TextAlign::Left), "0", {180, 60});
    mine->pointText->Object().AnchorLeft({64, 0});
    page->renameBtn = ui::RoundButton(own, "renameBtn", "pencil");
    page->renameBtn->Object().AnchorRight({-theme::Margin, 0});
    // PopupRename switches this badge off through the page after a successful rename.
    page->notiRename = &ui::Badge(page->renameBtn->Object(), "notiRename").root;
    page->myLeaderboard = mine;
    // This and the avatar below are second references to widgets of the own row, not separate
    // ones: a change through the page shows in myLeaderboard too.
    page->txtMyname = mine->displayNameText;
    page->avatar = mine->avatarImage;
    return page;
}

Ref<PopupRename> BuildPopupRename(SceneObject& parent)
{
    // The popup's messages rise from the middle of the screen, so the panel stands higher than a popup's usual place,
    // with the name above the band that they cross and the button below it.
    const auto frame =
        ui::PopupFrame(parent, "PopupRename", {.title = "Your Name", .size = RenameSize, .closeButton = "closeBtn"});
    frame.panel.AnchorCenter({0, RenameLift});
    auto box = frame.root.Add<PopupRename>();
    box->mainPanel = &frame.panel;
    box->closeBtn = frame.closeButton;
    box->closeBtn->onClick.Add(box.Get(), &PopupRename::Close);
    ui::Label(frame.body, "Hint", theme::Aligned(theme::Body, TextAlign::Center),
              "Your name on the leaderboard: 3 to 20 characters, and no emoji", {760, RenameHintHeight})
        ->Object()
        .AnchorTop({0, -RenameGap});
    box->txtName = ui::InputField(frame.body, "txtName", "A name", 700);
    // More than PopupRename::MaxLength on purpose: a name that is too long can be typed, and
    // Rename then explains the limit instead of the field silently cutting the name.
    box->txtName->characterLimit = 40;
    box->txtName->drawableOnly = true;
    // Pairs with drawableOnly: the field leaves out what it cannot draw, and this tells the player
    // why a typed character is missing.
    box->txtName->onUndrawable.Add(box.Get(), &PopupRename::SayUndrawable);
    // Below the hint with the same gap on both sides of it: 10 + 130 + 10 = 150 from the body's
    // top.
    box->txtName->Object().AnchorTop({0, -(2 * RenameGap + RenameHintHeight)});
    box->confirmBtn = ui::PrimaryButton(frame.body, "confirmBtn", "Save", {400, 144});
    box->confirmBtn->Object().AnchorBottom();
    box->confirmBtn->onClick.Add(box.Get(), &PopupRename::Rename);
    // Enter in the field saves, as the button does.
    box->txtName->onSubmit.Add(box.Get(), [rename = box.Get()](const std::string& /*name*/) { rename->Rename(); });
    return box;
}

} // namespace

// Hands over the builders without running them. It has to run before the home screen asks for its
// leaderboard tab or PopupRename::Setup asks for the popup.
void RegisterLeaderboardPage()
{
    Templates::Register(HomeTabPage::TemplateName(HomeScene::LeaderboardTab), BuildLeaderboardPage);
    Templates::Register(PathTemplates::POPUP_RENAME, BuildPopupRename);
}

} // namespace velmora
