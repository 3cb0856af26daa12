/*
 * Builds two scenes in code, a gallery with three tabbed pages and a theatre that shows a skeleton
 * in a frame. `RegisterGallery` hands a builder for each to `Scenes` under a name, and buttons in
 * either scene fade to the other by that name. `BuildGallery` makes all its pages up front, and
 * `GalleryTabs` then switches between them by activating one and deactivating the rest, so
 * changing tabs builds nothing anew.
 */
#include "app/gallery/Gallery.h"

#include "app/gallery/GalleryPages.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "foundations/scenes/Initiate.h"

#include <array>

namespace velmora {
namespace {

constexpr const char* TheatreScene = "GalleryTheatre";
constexpr float FadeSpeed = 3;

/// Shows one page at a time.
class GalleryTabs : public Component {
public:
    void Add(const ui::TabParts& tab, SceneObject& page)
    {
        // The index is read before the entry is pushed, so it is the slot that the entry is about
        // to take: 0 for the first tab. Pushing first would make each button select the page after
        // its own.
        tab.button->onClick.Add(this, [this, index = entries.size()] { Select(index); });
        entries.push_back({tab, page});
    }

    // Goes through all the entries rather than just the old and the new one, so it needs no record
    // of what was shown. An index past the end would hide every page.
    void Select(std::size_t index)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i].tab.Select(i == index);
            entries[i].page->SetActive(i == index);
        }
    }

private:
    struct Entry {
        ui::TabParts tab;
        Ref<SceneObject> page;
    };

    std::vector<Entry> entries;
};

Ref<SceneObject> BuildGiftPopup(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "GiftPopup", {.title = "Daily Gift", .closeButton = "closeBtn"});
    ui::Rays(frame.body, "Rays", 560).AnchorCenter({0, 140});
    ui::Icon(frame.body, "Gift", "gift", 300)->Object().AnchorCenter({0, 140});
    ui::Label(frame.body, "Message", theme::Heading, "A little treat for you")->Object().AnchorBottom({0, 190});
    const auto claim = ui::PrimaryButton(frame.body, "claimBtn", "Claim");
    claim->Object().AnchorBottom();
    // Claiming does no more than closing does: both destroy the popup from its root.
    for (const auto& button : {claim, frame.closeButton}) {
        button->onClick.Add(&frame.root, &SceneObject::Destroy);
    }
    ui::PopIn(frame.panel.SetScale(0.6f), theme::PopupOpenTime);
    return frame.root;
}

void BuildTopBar(SceneObject& parent)
{
    auto& bar = ui::Awning(parent, "TopBar");
    const auto counter = ui::Counter(bar, "Counter", "piece");
    counter.root.AnchorLeft({theme::Margin + 16, 0});
    counter.text->SetText("128");

    auto& buttons = ui::Row(bar, "Buttons").AnchorRight({-theme::Margin, 0});
    const auto gift = ui::RoundButton(buttons, "giftBtn", "gift");
    ui::Badge(*gift->face, "Badge");
    gift->onClick.Add([] { Instantiate(BuildGiftPopup); });
    ui::RoundButton(buttons, "theatreBtn", "book")->onClick.Add([] {
        Initiate::Fade(TheatreScene, theme::Night, FadeSpeed);
    });
}

void BuildGallery(SceneObject& stage)
{
    // The builder is a plain function pointer, which lets the table below be `constexpr`. The
    // table's order is the order of the tabs.
    struct Page {
        const char* title;
        const char* icon;
        void (*build)(SceneObject&);
    };
    static constexpr std::array Pages{Page{"Controls", "settings", BuildControlsPage},
                                      Page{"Icons", "star", BuildIconsPage}, Page{"Lists", "quest", BuildListsPage}};

    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background");
    ui::BannerStrip(canvas);
    auto& screen = ui::AboveBanner(canvas, "Screen");
    auto& pages = ui::Area(screen, "Pages", {.bottom = theme::TabBarHeight, .top = theme::TopBarHeight});
    BuildTopBar(screen);
    auto& bar = ui::TabBar(screen, "TabBar");

    const auto tabs = canvas.Add<GalleryTabs>();
    for (const Page& page : Pages) {
        auto& area = ui::Area(pages, page.title);
        page.build(area);
        tabs->Add(ui::Tab(bar, "Tab " + std::to_string(bar.ChildCount()), page.icon, page.title), area);
    }
    // Adding a tab selects nothing, so this call is what hides the second and third pages at the
    // start.
    tabs->Select(0);
}

void BuildTheatre(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background", ui::Backdrop::Teal);
    ui::BannerStrip(canvas);
    auto& screen = ui::AboveBanner(canvas, "Screen");

    auto& frame = ui::Picture(screen, "Frame", "frame", {920, 1254})->Object().AnchorCenter({0, 20});
    // An inset of 30 on each side leaves the skeleton 860 by 1194 of the frame's 920 by 1254.
    const auto skeleton = ui::Area(frame, "Skeleton", Insets::All(30)).Add<SkeletonView>();
    skeleton->SetData(Skeletons::Load("intro-end"));
    skeleton->State().SetAnimation(0, "action3", true);
    ui::Ribbon(frame, "Ribbon", "A skeleton").root.CenterAt({0.5f, 1});

    auto& pieces = ui::Row(ui::Shelf(screen, "Shelf", 230), "Pieces", 2 * theme::Spacing);
    for (const char* icon : {"piece", "heart", "coin", "trophy"}) {
        ui::Icon(pieces, icon, icon, 120);
    }

    const auto back = ui::RoundButton(screen, "backBtn", "back");
    // Offsets count y upwards, so the negative one moves the button down from the corner, into the
    // screen.
    back->Object().AnchorTopLeft({theme::Margin, -theme::Margin});
    back->onClick.Add([] { Initiate::Fade(GalleryScene, theme::Night, FadeSpeed); });
}

} // namespace

void RegisterGallery()
{
    Scenes::Register(GalleryScene, BuildGallery);
    Scenes::Register(TheatreScene, BuildTheatre);
}

} // namespace velmora
