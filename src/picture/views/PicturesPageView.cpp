/*
 * Builds the home screen's pictures page in code and registers that builder under the pictures
 * tab's template name. The page builder makes the tabs, two grids and the level box at once,
 * whereas rows and their level cells are made later, when a grid calls one of its row templates.
 * Components sit on the objects built here, and the builders hand them their parts by setting
 * their fields, so a part that is added or renamed must be bound here too. Parts that depend on a
 * level's state start hidden.
 */
#include "core/home/HomeScene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Mask.h"
#include "engine/widgets/Widgets.h"
#include "picture/BtnSelectCollections.h"
#include "picture/BtnSelectLevel.h"
#include "picture/PicturesPage.h"
#include "picture/ScrollController.h"
#include "picture/SelectLevelBox.h"

namespace velmora {
namespace {

constexpr float TabsHeight = 130;
constexpr float CellGap = 20;
constexpr float CaptionHeight = 78;
constexpr float BadgeSize = 96;

Ref<BtnSelectLevel> BuildLevelCell(SceneObject& row, float side)
{
    auto& root = row.AddChild("Level");
    root.SetSize({side, side});
    const auto cell = root.Add<BtnSelectLevel>();
    // The gap comes off both sides: a cell of 500 holds a card of 460. The row adds no spacing of
    // its own, so this is what keeps neighbouring cards apart.
    const Vec2 cardSize{side - 2 * CellGap, side - 2 * CellGap};
    cell->selectLevelButton = ui::PlainButton(root, "selectLevelButton", cardSize);
    auto& face = *cell->selectLevelButton->face;
    auto& card = ui::Card(face, "boder", cardSize).Stretch();
    cell->boder = card.Get<Image>();

    // The bottom inset equals the caption's height plus the lip that the caption is raised by
    // below, so the picture ends where the caption begins. Change the two together.
    auto& frame =
        ui::Area(card, "Frame", {.left = 18, .bottom = CaptionHeight + theme::CardLip, .right = 18, .top = 18});
    frame.Add<Mask>(theme::ThumbnailRadius);
    auto& picture = ui::Area(frame, "innerImage");
    cell->innerImage = picture.Add<Image>();
    cell->innerImage->SetMode(Image::Mode::Cover);

    auto& lock = ui::Area(frame, "lockBg");
    ui::Fill(lock, "Veil", theme::Night.WithAlpha(0.35f));
    auto& padlock = ui::Icon(lock, "lockImg", "padlock", 120)->Object();
    cell->lockBg = lock;
    cell->lockImg = padlock;

    auto& caption = card.AddChild("Caption");
    caption.StretchBottom(CaptionHeight, theme::CardLip);
    auto& captionRow = ui::Row(caption, "Row", 14).AnchorLeft({28, 0});
    cell->idText = ui::Label(captionRow, "idText", theme::Sized(theme::Heading, 40), "1");
    auto titleStyle = theme::Sized(theme::Body, 36);
    titleStyle.ellipsis = true;
    titleStyle.align = TextAlign::Left;
    // Of the 130 held back, 28 go to the row's indent and 14 to its gap, which leaves 88 for the
    // number and the right edge. On a card of 460 the title gets 330, and a longer one ends in an
    // ellipsis.
    cell->titleText = ui::Label(captionRow, "titleText", titleStyle, "", {cardSize.x - 130, 60});

    auto& play = ui::Circle(frame, "btnContinue", 150, theme::Green)->Object();
    ui::Icon(play, "Play", "play", 96);
    cell->btnContinue = play;

    auto& progress = ui::Pill(frame, "process", {170, 72});
    progress.AnchorBottomRight({-12, 12});
    cell->process = progress;
    cell->processText = ui::Label(progress, "processText", theme::Sized(theme::Counter, 36), "0/0");

    auto& done = ui::DoneBadge(card, "passImg");
    cell->passImg = done;

    auto& advert = ui::Circle(card, "levelType", BadgeSize, theme::Violet)->Object();
    advert.AnchorTopRight({10, 10});
    ui::Icon(advert, "Video", "video", 60);
    cell->levelType = advert;
    // Shares its corner and offset with `levelType`, so the two would overlap if both were shown.
    auto& more = ui::Pill(card, "adsMore", {150, 80});
    more.AnchorTopRight({10, 10});
    ui::Icon(more, "Video", "video", 56)->Object().AnchorLeft({10, 0});
    cell->adsMoreText = ui::Label(more, "Text", theme::Sized(theme::Counter, 38), "x2");
    cell->adsMoreText->Object().AnchorRight({-16, 0});
    cell->adsMore = more;

    cell->downloadBtn = ui::RoundButton(frame, "downloadBtn", "download", 132);
    cell->downloadIcon = cell->downloadBtn->icon;
    auto& spinner = ui::Spinner(frame, "vica", 110, theme::Paper);
    cell->vica = spinner;
    // Until its preview has come, a new cell says nothing of its level.
    for (SceneObject* badge : {&lock, &play, &progress, &done, &advert, &more}) {
        // The download button and the spinner are not in this list and stay as they were built.
        badge->SetActive(false);
    }
    return cell;
}

Template<GridSimulate> RowTemplate(int cells, float side)
{
    // Both values are captured by copy, since the builder outlives this call.
    return [cells, side](SceneObject& parent) {
        auto& root = parent.AddChild("Cell");
        // The row is as wide as its cells together: three cells of 300 make it 900 by 300.
        root.SetSize({side * static_cast<float>(cells), side});
        const auto row = root.Add<GridSimulate>();
        auto& line = ui::Row(root, "Cells", 0);
        for (int i = 0; i < cells; ++i) {
            row->rowCellViews.push_back(BuildLevelCell(line, side));
        }
        return row;
    };
}

Ref<ScrollController> BuildGrid(SceneObject& parent, std::string name)
{
    const auto list = ui::Recycler(parent, std::move(name));
    const auto grid = list->Object().Add<ScrollController>();
    grid->scroller = list;
    // The sides are worked out from the list's width when the grid is filled; these templates read them then.
    grid->cellViewTemplate2 = [grid](SceneObject& content) { return RowTemplate(2, grid->cellSize.y)(content); };
    // The side is read afresh on each call and then fixed into the row being built, so `cellSize`
    // has to be set before the first row is asked for.
    grid->cellViewTemplate3 = [grid](SceneObject& content) { return RowTemplate(3, grid->cellSize.y)(content); };
    return grid;
}

Ref<BtnSelectCollections> BuildCollectionTab(SceneObject& parent, std::string name, const std::string& text, int id)
{
    const auto look = ui::TextTab(parent, std::move(name), text, {420, 96});
    const auto tab = look.button->Object().Add<BtnSelectCollections>();
    tab->thisBtn = look.button;
    tab->idBtn = id;
    tab->selectBtn = look.selected;
    return tab;
}

Ref<SelectLevelBox> BuildLevelBox(SceneObject& parent)
{
    const auto frame =
        ui::PopupFrame(parent, "SelectLevelBox", {.title = "Picture", .size = {920, 1180}, .closeButton = "closeBtn"});
    const auto box = frame.root.Add<SelectLevelBox>();
    box->board = frame.panel;
    box->closeBtn = frame.closeButton;
    // The body is laid out by hand from the top: the thumbnail ends at 520, the description runs
    // from 535 to 645 and the counter starts at 655. A change to one height means moving what
    // stands below it.
    auto& shot = frame.body.AddChild("Thumbnail");
    shot.SetSize({720, 520}).AnchorTop();
    shot.Add<Mask>(theme::ThumbnailRadius);
    box->thumbnail = ui::Area(shot, "thumbnail").Add<Image>();
    auto style = theme::Heading;
    style.wrap = true;
    style.minSize = 36;
    box->descriptionText = ui::Label(frame.body, "descriptionText", style, "", {740, 110});
    box->descriptionText->Object().AnchorTop({0, -535});
    const auto count = ui::Counter(frame.body, "donePieceCounter", "piece", "donePiece", 260);
    count.root.AnchorTop({0, -655});
    box->donePiece = count.text;
    auto& buttons = ui::Row(frame.body, "Buttons").AnchorBottom();
    box->playBtn = ui::PrimaryButton(buttons, "playBtn", "Play");
    box->replayBtn = ui::SecondaryButton(buttons, "replayBtn", "Replay", {340, 144});
    box->watchBtn = ui::PrimaryButton(buttons, "watchBtn", "Look", {340, 144});
    // Hidden only after all its parts are bound, so it can be shown later without further
    // building.
    frame.root.SetActive(false);
    return box;
}

Ref<SceneObject> BuildPicturesPage(SceneObject& parent)
{
    auto& root = ui::Area(parent, "PicturesPage");
    const auto page = root.Add<PicturesPage>();
    auto& tabs = ui::Row(root, "Collections");
    // The tabs start 12 below the awning and are 96 high, so they end at 108. The lists start at
    // `TabsHeight`, 130, which leaves 22 between them.
    tabs.AnchorTop({0, -theme::AwningDrop - 12});
    // Each id equals the tab's index in `collections`.
    page->collections.push_back(BuildCollectionTab(tabs, "Tab Levels", "Levels", 0));
    page->collections.push_back(BuildCollectionTab(tabs, "Tab Choice", "Editor's choice", 1));
    auto& lists = ui::Area(root, "Lists", {.top = theme::AwningDrop + TabsHeight});
    page->scrollController = BuildGrid(lists, "scrollController");
    auto noteStyle = theme::Colored(theme::Body, theme::Muted);
    noteStyle.wrap = true;
    const auto note = ui::Label(lists, "emptyNote", noteStyle, "New pictures are on their way.", {800, 200});
    note->Object().SetActive(false);
    // Only this grid gets a note for when it is empty; the spare one below has none.
    page->scrollController->emptyNote = note->Object();
    // Bound and sized as the home screen expects, though no tab fills it.
    auto& spare = ui::Area(lists, "EditorChoice");
    page->scrollControllerEditorChoice = BuildGrid(spare, "scrollControllerEditorChoice");
    spare.SetActive(false);
    // Over the whole home screen, bars included.
    SceneObject* top = &parent;
    // The climb sees just the ancestors of this moment, so `parent` must already be attached when
    // the page is built. If it has no parent, the box goes into `parent` itself. Either way the
    // box is no child of the page's `root`.
    while (top->Parent()) {
        top = top->Parent();
    }
    page->selectLevelBox = BuildLevelBox(*top);
    return root;
}

} // namespace

void RegisterPicturesPage()
{
    // Nothing is built here: the page is made when the template of that name is used, so this must
    // run before then.
    Templates::Register(HomeTabPage::TemplateName(HomeScene::PicturesTab), BuildPicturesPage);
}

} // namespace velmora
