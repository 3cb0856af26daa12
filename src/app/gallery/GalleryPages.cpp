/*
 * Fills the gallery's three pages with sample widgets, which react to one another and not to game
 * data. The controls page stacks buttons, inputs and cards in a scrolling column, the icons page
 * lays out a tile for each name in `Icons`, and the lists page puts a pager above a recycled list.
 * `GalleryRows` feeds that list: it states the count and the sizes, and `GetCellView` fills in the
 * cells that `BuildRow` makes.
 */
#include "app/gallery/GalleryPages.h"

#include "engine/widgets/Widgets.h"

#include <array>

namespace velmora {
namespace {

// The pager and the list have no scrolling column to apply this padding, so they read `top` by
// themselves and still begin at the same height as the other pages.
constexpr Insets PagePadding{theme::Margin, 2 * theme::Margin, theme::Margin, theme::AwningDrop + theme::Margin};
// Each name serves as the tile's object name, its picture and its caption. The 33 names, five
// across, make seven rows, with three tiles in the last.
constexpr std::array Icons{"home",      "back",   "settings", "hint",  "shuffle", "piece",    "gift",
                           "quest",     "trophy", "picture",  "book",  "padlock", "play",     "video",
                           "close",     "tick",   "star",     "coin",  "heart",   "music",    "sound",
                           "vibration", "hand",   "sparkle",  "plus",  "pencil",  "download", "replay",
                           "no-wifi",   "next",   "pause",    "trash", "clock"};

// Keeps hold of its label, so that reusing the cell for another index needs no search through its
// children.
class GalleryRow : public RecyclingCell {
public:
    Ref<Text> label;
};

// Makes just what all rows have in common. The label stays without text until `GetCellView` sets
// it, as a cell is not tied to one index.
Ref<GalleryRow> BuildRow(SceneObject& parent)
{
    auto& tile = ui::Tile(parent, "Row", {900, 110}, theme::Paper);
    ui::Icon(tile, "Icon", "trophy", 72)->Object().AnchorLeft({theme::Margin, 2});
    const auto row = tile.Add<GalleryRow>();
    row->label = ui::Label(tile, "label", theme::Body);
    row->label->Object().AnchorLeft({128, 2});
    return row;
}

/// A long list, in which every fifth row is higher.
class GalleryRows : public Component, public RecyclingListSource {
public:
    int GetNumberOfCells(RecyclingList& /*list*/) override { return 10'000; }
    // Depends on nothing but the index, so the list gets the same size however often it asks.
    // Indices 0, 5 and 10 are 160 high, which are the rows labelled 1, 6 and 11.
    float GetCellViewSize(RecyclingList& /*list*/, int index) override { return index % 5 == 0 ? 160 : 110; }

    // The cell may have shown another row before, so whatever depends on the index must be set
    // here on every call. Labels count from one: index 0 reads "Row 1".
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int index) override
    {
        const auto row = list.GetCell<GalleryRow>(BuildRow);
        const std::string name = "Row " + std::to_string(index + 1);
        row->Object().SetName(name);
        row->label->SetText(name);
        return row;
    }
};

// Widgets belong in the returned content, which is what scrolls, and not in the page itself.
SceneObject& ScrollingColumn(SceneObject& page)
{
    return *ui::ScrollList(page, "Scroll", Axis::Vertical, theme::Margin, PagePadding)->content;
}

/// The two large buttons move the progress bar.
void BuildButtons(SceneObject& column)
{
    auto& large = ui::Row(column, "TextButtons");
    const auto play = ui::PrimaryButton(large, "playBtn", "Play");
    const auto later = ui::SecondaryButton(large, "laterBtn", "Later");
    auto& more = ui::Row(column, "MoreButtons");
    ui::AdvertButton(more, "doubleBtn", "Double");
    ui::PrimaryButton(more, "lockedBtn", "Locked")->SetInteractable(false);

    auto& round = ui::Row(column, "RoundButtons", theme::Margin);
    ui::RoundButton(round, "settingBtn", "settings");
    ui::Badge(*ui::RoundButton(round, "hintBtn", "hint")->face, "Badge", "3");
    ui::Badge(*ui::RoundButton(round, "shuffleBtn", "shuffle")->face, "Badge", "2");
    ui::CloseButton(round, "crossBtn");
    ui::PlayButton(round, "startBtn");

    const auto fill = ui::ProgressBar(column, "Progress", "Fill", {760, 60}, "star").fill;
    fill->SetFillAmount(0.6f);
    for (const auto& [button, step] : {std::pair{play, 0.2f}, std::pair{later, -0.2f}}) {
        // The target is worked out at the click, from where the bar then stands: from 0.6, Play
        // aims for 0.8 and Later for 0.4. A click during a glide counts from the point reached so
        // far.
        button->onClick.Add(fill, [fill, step] { TweenFill(*fill, fill->FillAmount() + step, theme::GlideTime); });
    }
}

void BuildInputs(SceneObject& column)
{
    auto& row = ui::Row(column, "Toggles", 2 * theme::Spacing);
    ui::Switch(row, "musicSwitch", true);
    ui::Switch(row, "soundSwitch");
    ui::Checkbox(row, "checkbox", true);
    ui::Spinner(row, "Spinner", 100);
    ui::LinkButton(row, "linkBtn", "A link");

    const auto field = ui::InputField(column, "nameField", "Your name", 760);
    const auto ribbon = ui::Ribbon(column, "Ribbon", "Well done!");
    field->onSubmit.Add(ribbon.title,
                        [title = ribbon.title](const std::string& name) { title->SetText("Hello, " + name + "!"); });
}

void BuildCards(SceneObject& column)
{
    auto& row = ui::Row(column, "Cards", theme::Margin);
    // The first card is a finished level with a picture and a badge, the second a locked one with
    // a padlock and no badge.
    for (const bool done : {true, false}) {
        auto& card = ui::Card(row, "Card", {470, 420});
        auto& picture = ui::RoundedRect(card, "Picture", {424, 296}, theme::Sand, theme::ThumbnailRadius)->Object();
        ui::Icon(picture.AnchorTop({0, -24}), "Icon", done ? "picture" : "padlock", 160);
        ui::Label(card, "Title", theme::Body, done ? "Level 1" : "Level 2")->Object().AnchorBottom({0, 40});
        if (done) {
            ui::DoneBadge(card, "Done");
        }
    }
}

// Tabs and pages stay in step through the pager alone. A click on a tab only asks for a page, and
// the tabs are marked when the pager reports the change.
void BuildPager(SceneObject& page)
{
    auto& area = ui::Area(page, "Pager").StretchTop(260, PagePadding.top);
    const auto pager = ui::Pages(area, "pageView");
    // These heights depend on each other. Below the top padding, the pager takes 260 and the tabs
    // run from 280 to 376, as they are 96 high; the list in `BuildListsPage` starts at 400.
    auto& row = ui::Row(page, "PageTabs").AnchorTop({0, -PagePadding.top - 280});
    for (const char* icon : {"gift", "trophy", "heart"}) {
        // Read before the page is added, so it is this page's own index: 0 for "Page 1".
        const int index = pager->PageCount();
        const std::string title = "Page " + std::to_string(index + 1);
        auto& card =
            ui::Card(pager->content->AddChild(title), "Card", {900, 250}).Stretch({theme::Margin, 0, theme::Margin, 0});
        ui::Icon(card, "Icon", icon, 150)->Object().AnchorLeft({80, 10});
        ui::Label(card, "Text", theme::Heading, "Swipe <color=#c93c3c>sideways</color>")
            ->Object()
            .AnchorCenter({80, 10});

        const auto tab = ui::TextTab(row, title + " Tab", title, {300, 96});
        // Marks the first tab by hand, as no page change has been reported yet.
        tab.Select(index == 0);
        tab.button->onClick.Add(pager, [pager, index] { pager->ChangePage(index); });
        pager->onPageChanged.Add(tab.button, [tab, index](int shown) { tab.Select(shown == index); });
    }
}

} // namespace

void BuildControlsPage(SceneObject& page)
{
    auto& column = ScrollingColumn(page);
    BuildButtons(column);
    BuildInputs(column);
    BuildCards(column);
}

void BuildIconsPage(SceneObject& page)
{
    auto& grid = ui::Grid(ScrollingColumn(page), "Grid", {184, 184}, 5, 16);
    for (const char* icon : Icons) {
        auto& tile = ui::Tile(grid, icon, {184, 184}, theme::Paper);
        ui::Icon(tile, "Icon", icon)->Object().AnchorTop({0, -20});
        ui::Label(tile, "Name", theme::Caption, icon)->Object().AnchorBottom({0, 18});
    }
}

void BuildListsPage(SceneObject& page)
{
    BuildPager(page);
    const auto list = ui::Recycler(ui::Area(page, "Rows", {.top = PagePadding.top + 400}), "list");
    list->padding = {theme::Margin, 2 * theme::Margin, theme::Margin, 0};
    list->spacing = 12;
    // The list gets a bare pointer. Adding the source to the page as a component gives it an owner
    // that also holds the list.
    list->SetSource(page.Add<GalleryRows>().Get());
}

} // namespace velmora
