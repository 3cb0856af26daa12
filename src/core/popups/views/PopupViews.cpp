/*
 * Builds the widget trees of the common popups in code and registers each builder under its
 * resource path. The builders are private to this unit, so they are reached through `Templates`
 * once `RegisterCommonPopups` has run. A typical builder makes a frame, adds the popup's component
 * to the frame's root and stores the widgets in the component's fields; the notices share further
 * helpers for this. Localised captions are looked up while a builder runs, so they show the
 * language in use at that moment.
 */
#include "core/popups/views/PopupViews.h"

#include "core/effects/CoinPanel.h"
#include "core/popups/ConfirmBox.h"
#include "core/popups/FailConnectionBox.h"
#include "core/popups/SettingToggleButton.h"
#include "core/popups/SettingsBox.h"
#include "core/popups/WaitingBox.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "foundations/localisation/Localization.h"
#include "online/Native_Small_Static_Ad_Format.h"
#include "online/views/OnlineViews.h"

namespace velmora {
namespace {

using Localization::Get;

// Leaves a margin of (920 - 776) / 2 = 72 on both sides in the popups here, which are 920 wide.
constexpr float BodyWidth = 776;
/// Above the stacked popups, which count up from 20 in steps of 40.
constexpr int WaitingOrder = 5000;
// Below `WaitingOrder`, so the busy indicator covers the offline notice. Stacked popups reach this
// height only with the 101st, at 20 + 100 * 40 = 4020.
constexpr int NoticeOrder = 4000;

Ref<Text> Message(SceneObject& parent, std::string text, float height)
{
    const auto label = ui::Label(parent, "messegerText", theme::Aligned(theme::Body, TextAlign::Center),
                                 std::move(text), {BodyWidth, height});
    // Markup characters in a message are shown as they are instead of being read as formatting.
    label->SetRichText(false);
    return label;
}

// The component goes on the frame's root, so it stands for the whole popup, dimming included,
// while `mainPanel` points to the panel inside it. `Box` must have a `mainPanel` field.
template <class Box>
Ref<Box> AttachBox(const ui::PopupParts& frame)
{
    auto box = frame.root.Add<Box>();
    box->mainPanel = &frame.panel;
    return box;
}

Ref<ConfirmBox> BuildConfirmBox(SceneObject& parent)
{
    // The title is a blank and the message below is empty: the real texts are written later
    // through `titleText` and `messegerText`.
    const auto frame =
        ui::PopupFrame(parent, "ConfirmBox", {.title = " ", .size = {920, 760}, .closeButton = "closeBtn"});
    auto box = AttachBox<ConfirmBox>(frame);
    box->titleText = frame.title;
    box->titleText->Object().SetName("titleText");
    box->closeBtn = frame.closeButton;
    // Only the close button is wired here. The yes and no buttons get no handler in this builder.
    box->closeBtn->onClick.Add(box.Get(), &ConfirmBox::Close);
    box->messegerText = Message(frame.body, "", 300);
    box->messegerText->Object().AnchorTop({0, -40});
    auto& row = ui::Row(frame.body, "Buttons", 2 * theme::Spacing).AnchorBottom();
    box->noBtn = ui::SecondaryButton(row, "noBtn", "No", {360, 144});
    // The caption is kept apart from its button so that it can be changed on its own, and its
    // object takes the name of the field.
    box->textNo = box->noBtn->label;
    box->textNo->Object().SetName("textNo");
    box->yesBtn = ui::PrimaryButton(row, "yesBtn", "OK", {360, 144});
    box->textYes = box->yesBtn->label;
    box->textYes->Object().SetName("textYes");
    return box;
}

/// A notice with a picture above its message and one button.
struct Notice {
    ui::PopupParts frame;
    Ref<Button> button;
};

// Returns the frame as well as the button, because the caller still has to add its own component
// to the root. From the top, the picture spans 20 to 260 and the message starts at 290, which
// leaves a gap of 30; a larger picture needs the message moved down.
Notice BuildNotice(SceneObject& parent, std::string name, const std::string& title, const std::string& message,
                   std::string buttonName)
{
    const auto frame = ui::PopupFrame(parent, std::move(name), {.title = title, .size = {920, 900}});
    auto& disc = ui::Circle(frame.body, "Picture", 240, theme::Cream)->Object().AnchorTop({0, -20});
    ui::Icon(disc, "Icon", "no-wifi", 160);
    Message(frame.body, message, 200)->Object().AnchorTop({0, -290});
    const auto button = ui::PrimaryButton(frame.body, std::move(buttonName), Get("lb_ok"), {400, 144});
    button->Object().AnchorBottom();
    return {frame, button};
}

/// A notice box whose button is its `button` field, made closed: its opener shows it.
template <class Box>
Ref<Box> BuildNoticeBox(SceneObject& parent, std::string name, const std::string& title, const std::string& message,
                        std::string buttonName, Ref<Button> Box::* button)
{
    const auto notice = BuildNotice(parent, std::move(name), title, message, std::move(buttonName));
    auto box = AttachBox<Box>(notice.frame);
    (*box).*button = notice.button;
    notice.frame.root.SetActive(false);
    return box;
}

Ref<FailConnectionBox> BuildFailConnectionBox(SceneObject& parent)
{
    // `Box` is deduced from the member pointer, so the last argument decides both the component
    // that is added and the field that receives the button.
    return BuildNoticeBox(parent, "FailConnectionBox", Get("lb_no_connection"), Get("lb_fail_connection"),
                          "closePopupFailConnect", &FailConnectionBox::closePopupFailConnect);
}

Ref<NoInternetBox> BuildNoInternetBox(SceneObject& parent)
{
    return BuildNoticeBox(parent, "NoInternetBox", Get("s_no_internet"), Get("lb_check_internet_v2"), "okButton",
                          &NoInternetBox::okButton);
}

// Uses `BuildNotice` directly because this component has a `board` field in place of `mainPanel`,
// and because the popup must stay active once built, where `BuildNoticeBox` would hide it.
Ref<CheckInternetPopUp> BuildCheckInternetPopUp(SceneObject& parent)
{
    const auto notice =
        BuildNotice(parent, "CheckInternetPopUp", Get("s_no_internet"), Get("lb_check_internet_v2"), "okButton");
    notice.frame.canvas->SetOrder(NoticeOrder);
    auto popup = notice.frame.root.Add<CheckInternetPopUp>();
    popup->okButton = notice.button;
    popup->board = &notice.frame.panel.SetName("board");
    return popup;
}

// Both layouts are built under one root and left active, so showing just one of them is up to the
// box. `main` and `minimise` are set at the very end and cannot be used before the build is over.
Ref<WaitingBox> BuildWaitingBox(SceneObject& parent)
{
    auto& root = ui::ScreenCanvas(parent, "WaitingBox", SortingLayer::Popup, WaitingOrder);
    auto box = root.Add<WaitingBox>();

    auto& main = ui::Area(root, "main");
    // The dimmed sheet takes the touches, so the screens below cannot be used while the box waits.
    ui::Fill(main, "Dim", theme::Dim)->raycastTarget = true;
    // Raising the card by half the banner's height centres it in the space above a strip of that
    // height along the bottom edge.
    auto& card = ui::Card(main, "Card", {600, 580}).AnchorCenter({0, theme::BannerHeight / 2});
    ui::Spinner(card, "Spinner", 140).AnchorTop({0, -70});
    box->msgText = ui::Label(card, "msgText", theme::Aligned(theme::Body, TextAlign::Center), "", {480, 100});
    box->msgText->Object().AnchorTop({0, -236});
    box->cancelButton = ui::SecondaryButton(card, "cancelButton", Get("lb_cancel"), {320, 132});
    box->cancelButton->Object().AnchorBottom({0, theme::CardLip + 40});

    auto& minimise = ui::Area(root, "minimise");
    // This layout has no dimmed sheet, so it needs its own way to keep touches from the screens
    // below.
    ui::CatchPointers(minimise);
    auto& pill = ui::Card(minimise, "Card", {200, 200}).AnchorCenter({0, theme::BannerHeight / 2});
    // Raised by half the card's lip, which centres the spinner on the face above the lip.
    ui::Spinner(pill, "Spinner", 110).AnchorCenter({0, theme::CardLip / 2});

    box->main = &main;
    box->minimise = &minimise;
    return box;
}

/// One row of the settings: an icon, what it is, and its switch.
Ref<Button> SettingRow(SceneObject& parent, std::string name, std::string_view icon, const std::string& title)
{
    // `name` is read here and moved from further down, so the tile has to be made before the
    // switch.
    auto& tile = ui::Tile(parent, name + "Row", {776, 150}, theme::Paper);
    ui::Icon(tile, "Icon", icon, 88)->Object().AnchorLeft({theme::Margin, 0});
    ui::Label(tile, "Title", theme::Heading, title)->Object().AnchorLeft({150, 2});
    const auto parts = ui::SwitchFrame(tile, std::move(name), "toggleIconRect");
    parts.root.AnchorRight({-theme::Margin, 0});
    // The button sits on the switch and not on the whole tile, so a press on the icon or the title
    // does not count. It shares its object with the toggle component added next, which moves the
    // knob.
    const auto button = parts.root.Add<Button>();
    const auto toggle = parts.root.Add<SettingToggleButton>();
    toggle->onColor = theme::SwitchOn;
    toggle->offColor = theme::SwitchOff;
    toggle->toggleIconRect = &parts.knob;
    return button;
}

Ref<SettingsBox> BuildSettingsBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "SettingsBox",
                                      {.title = Get("lb_settings"), .size = {920, 1340}, .closeButton = "homeBtn"});
    auto box = AttachBox<SettingsBox>(frame);
    box->homeBtn = frame.closeButton;

    auto& rows = ui::Column(frame.body, "Switches", theme::Spacing).AnchorTop({0, -24});
    box->musicBtn = SettingRow(rows, "musicBtn", "music", Get("lb_music"));
    box->soundBtn = SettingRow(rows, "soundBtn", "sound", Get("lb_sound"));
    box->vibrationBtn = SettingRow(rows, "vibrationBtn", "vibration", Get("lb_vibration"));
    // The rows above take 24 + 3 * 150 = 474 plus two spacings, so the panel clears them while
    // `theme::Spacing` is at most 41. A fourth row would need this offset lowered.
    BuildNativePanel(frame.body)->Object().AnchorTop({0, -556});

    auto& links = ui::Column(frame.body, "Links", theme::Spacing).AnchorBottom({0, 8});
    box->privacyOptionBtn = ui::SecondaryButton(links, "privacyOptionBtn", Get("lb_privacy_options"), {560, 132});
    auto& row = ui::Row(links, "Pages", 3 * theme::Spacing);
    box->privacy = ui::LinkButton(row, "privacy", Get("lb_privacy_policy"));
    box->terms = ui::LinkButton(row, "terms", Get("lb_terms_of_use"));
    return box;
}

Ref<CoinEffectMove> BuildCoinEffectMove(SceneObject& parent)
{
    return parent.AddChild("CoinEffectMove").Add<CoinEffectMove>();
}

// Returns the icon's object and not the icon itself, as a coin has no component of its own to hand
// out.
Ref<SceneObject> BuildCoin(SceneObject& parent)
{
    return &ui::Icon(parent, "Coin", "coin", 96)->Object();
}

} // namespace

// Passes the functions themselves, so no widget is made and no text is looked up here. It has to
// run before the first request for one of these paths.
void RegisterCommonPopups()
{
    Templates::Register(PathTemplates::CONFIRM_POPUP, BuildConfirmBox);
    Templates::Register(PathTemplates::WAITING_BOX, BuildWaitingBox);
    Templates::Register(PathTemplates::FAIL_CONNECTION_BOX, BuildFailConnectionBox);
    Templates::Register(PathTemplates::NO_INTERNET_BOX, BuildNoInternetBox);
    Templates::Register(PathTemplates::CHECK_INTERNET_POP_UP, BuildCheckInternetPopUp);
    Templates::Register(PathTemplates::SETTINGS_BOX, BuildSettingsBox);
    Templates::Register(PathTemplates::COIN_EFFECT_MOVE, BuildCoinEffectMove);
    Templates::Register(PathTemplates::COIN_TEMPLATE, BuildCoin);
}

} // namespace velmora
