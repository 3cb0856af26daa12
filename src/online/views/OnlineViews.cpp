/*
 * Builds three widget trees in code: the advert-break notice, the update prompt and the small
 * native-advert panel. Each builder creates its root, adds the component that runs it, lays out
 * the children and stores in that component the ones it must reach later. The first two are handed
 * to `Templates` as functions, so nothing is built until one is called; the native panel is built
 * directly by the screen that wants it.
 */
#include "online/views/OnlineViews.h"

#include "engine/scene/Templates.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "online/AdBreakBox.h"
#include "online/ForceUpdateBox.h"
#include "online/Native_Small_Static_Ad_Format.h"

namespace velmora {
namespace {

/// Above the stacked popups.
constexpr int NoticeOrder = 4500;
// Shared by the tile and its button, so that the button covers the whole panel.
constexpr Vec2 NativeSize{776, 220};

Ref<AdBreakBox> BuildAdBreakBox(SceneObject& parent)
{
    auto& root = ui::ScreenCanvas(parent, "AdBreakBox", SortingLayer::Popup, NoticeOrder);
    auto box = root.Add<AdBreakBox>();
    // The dim layer takes the touches itself, so they don't fall through to the screen behind the
    // notice.
    ui::Fill(root, "Dim", theme::Dim)->raycastTarget = true;
    // Raised by half the banner's height, which centres the card in the space above a strip of
    // that height at the bottom.
    auto& card = ui::Card(root, "Card", {640, 460}).AnchorCenter({0, theme::BannerHeight / 2});
    ui::Spinner(card, "Spinner", 130, theme::Violet).AnchorTop({0, -64});
    ui::Label(card, "Title", theme::Heading, "Advert break")->Object().AnchorTop({0, -230});
    ui::Label(card, "Line", theme::Caption, "An advert comes next")->Object().AnchorTop({0, -310});
    return box;
}

Ref<ForceUpdateBox> BuildForceUpdateBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "ForceUpdateBox", {.title = "Update", .size = {920, 980}});
    auto box = frame.root.Add<ForceUpdateBox>();
    box->mainPanel = &frame.panel;
    auto& disc = ui::Circle(frame.body, "Picture", 240, theme::Cream)->Object().AnchorTop({0, -20});
    ui::Icon(disc, "Icon", "download", 160);
    // Created empty but with a fixed area, so text written later has its place and doesn't depend
    // on the layout below.
    box->forceUpdateTxt =
        ui::Label(frame.body, "forceUpdateTxt", theme::Aligned(theme::Body, TextAlign::Center), "", {776, 240});
    box->forceUpdateTxt->Object().AnchorTop({0, -290});
    auto& row = ui::Row(frame.body, "Buttons", 2 * theme::Spacing).AnchorBottom();
    box->noThanksBtn = ui::SecondaryButton(row, "noThanksBtn", "No thanks", {360, 144});
    box->forceUpdateBtn = ui::PrimaryButton(row, "forceUpdateBtn", "Update", {360, 144});
    return box;
}

} // namespace

void RegisterOnlineTemplates()
{
    Templates::Register(PathTemplates::AD_BREAK_BOX, BuildAdBreakBox);
    Templates::Register(ForceUpdateBox::FORCE_UPDATE_BOX, BuildForceUpdateBox);
}

// The panel has two faces. The promotion sits on `goButton`, and the advert's parts sit under
// `mainPanel`, which starts inactive, so a new panel shows the promotion.
Ref<Native_Small_Static_Ad_Format> BuildNativePanel(SceneObject& parent)
{
    auto& root = ui::Tile(parent, "NativeAd", NativeSize, theme::Paper);
    auto panel = root.Add<Native_Small_Static_Ad_Format>();

    panel->goButton = ui::PlainButton(root, "goButton", NativeSize);
    // The promotion's parts are children of the button's face, so they belong to the button rather
    // than to the tile.
    auto& promo = *panel->goButton->face;
    ui::Icon(promo, "Icon", "heart", 96)->Object().AnchorLeft({40, 0});
    ui::Label(promo, "Title", theme::Aligned(theme::Heading, TextAlign::Left), "More cosy puzzles")
        ->Object()
        .AnchorTopLeft({170, -40});
    ui::Label(promo, "Line", theme::Aligned(theme::Caption, TextAlign::Left), "See our page in the store")
        ->Object()
        .AnchorBottomLeft({170, 44});

    auto& main = ui::Area(root, "mainPanel");
    panel->mainPanel = &main;
    panel->Ad_Icon = ui::Icon(main, "Ad_Icon", "picture", 120);
    panel->Ad_Icon->Object().AnchorLeft({36, 0});
    auto& choices = ui::RoundedRect(main, "Ad_Choices", {76, 48}, theme::Gold, 14)->Object().AnchorTopLeft({12, -12});
    ui::Label(choices, "Text", theme::Sized(theme::Body, 30), "Ad");
    panel->Ad_Choices = &choices;
    panel->Ad_Title = ui::Label(main, "Ad_Title", theme::Aligned(theme::Heading, TextAlign::Left), "", {380, 64});
    panel->Ad_Title->Object().AnchorTopLeft({180, -30});
    panel->Ad_Description = ui::Label(
        main, "Ad_Description", theme::Aligned(theme::Sized(theme::Caption, 28), TextAlign::Left), "", {380, 100});
    panel->Ad_Description->Object().AnchorBottomLeft({180, 22});
    const auto cta = ui::AdvertButton(main, "Ad_Calltoaction", "Play", {180, 110});
    cta->Object().AnchorRight({-24, 0});
    panel->callToActionButton = cta;
    // The button's own label, kept separately so its "Play" can be replaced without searching the
    // button.
    panel->Ad_Calltoactiontext = cta->label;
    main.SetActive(false);
    return panel;
}

} // namespace velmora
