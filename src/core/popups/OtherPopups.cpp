/*
 * Builds three template boxes and the Christmas notice, and handles their buttons.
 * RegisterOtherPopups ties each box's path to its builder; a box's Setup then instantiates that
 * path through Once and later returns the same instance. The builders lay out a shared frame, fill
 * its body and bind the buttons. The Christmas notice takes another way: its builder is called
 * directly with a parent and hands it back hidden.
 */
#include "core/popups/OtherPopups.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "online/NimbraAds.h"

namespace velmora {
namespace {

// Builds a box when its static reference is empty and otherwise returns the live one. The
// reference is taken by address, so the new box is stored in the class's own instance. It does not
// show the box.
template <class Box>
Ref<Box> Once(Ref<Box>& instance, const char* path)
{
    if (!instance) {
        instance = Templates::Instantiate<Box>(path);
    }
    return instance;
}

// Creates the titled frame, puts the Box component on its root and hands the content area back
// through `body`, which must not be null. Builders place their widgets in that body, not in the
// root.
template <class Box>
Ref<Box> Frame(SceneObject& parent, const char* name, const char* title, Vec2 size, Ref<SceneObject>* body)
{
    const auto frame = ui::PopupFrame(parent, name, {.title = title, .size = size});
    const auto box = frame.root.Add<Box>();
    // The panel inside the frame is given to the box as its main panel, apart from the root that
    // carries the component.
    box->mainPanel = &frame.panel;
    *body = &frame.body;
    return box;
}

Ref<TrackingBox> BuildTrackingBox(SceneObject& parent)
{
    Ref<SceneObject> body;
    const auto box = Frame<TrackingBox>(parent, "TrackingBox", "Stay in touch?", {920, 760}, &body);
    ui::Label(*body, "Message", theme::Body, "May the game remember how you play, to make it better?", {700, 240})
        ->Object()
        .AnchorTop({0, -40});
    auto& row = ui::Row(*body, "Buttons").AnchorBottom({0, 40});
    box->noTrackingBtn = ui::SecondaryButton(row, "noTrackingBtn", "No", {300, 144});
    box->yesTrackingBtn = ui::PrimaryButton(row, "yesTrackingBtn", "Yes", {300, 144});
    box->yesTrackingBtn->onClick.Add(box.Get(), &TrackingBox::OnClickYesTracking);
    box->noTrackingBtn->onClick.Add(box.Get(), &TrackingBox::OnClickNoTracking);
    return box;
}

Ref<WinBox> BuildWinBox(SceneObject& parent)
{
    Ref<SceneObject> body;
    const auto box = Frame<WinBox>(parent, "WinBox", "Well done!", {920, 700}, &body);
    ui::Icon(*body, "Trophy", "trophy", 220)->Object().AnchorTop({0, -40});
    box->nextLevelBtn = ui::PrimaryButton(*body, "nextLevelBtn", "Next");
    box->nextLevelBtn->Object().AnchorBottom({0, 40});
    box->nextLevelBtn->onClick.Add(box.Get(), &WinBox::OnClickNextLevel);
    return box;
}

Ref<CongratulationBox> BuildCongratulationBox(SceneObject& parent)
{
    Ref<SceneObject> body;
    const auto box = Frame<CongratulationBox>(parent, "CongratulationBox", "Congratulations!", {920, 640}, &body);
    ui::Rays(*body, "Rays", 420).AnchorCenter();
    ui::Icon(*body, "Gift", "gift", 220)->Object().AnchorCenter();
    return box;
}

} // namespace

void NotOpenNoelPopup::OnCreate()
{
    // Hiding the object instead of destroying it lets the home screen show the same notice again.
    // The button must be assigned before this runs.
    goToPuzzlesBtn->onClick.Add(this, [this] { Object().SetActive(false); });
}

void NotOpenNoelPopup::OnEnable()
{
    // The panel pulses, and the dim behind it stays still.
    const Ref<SceneObject> pulsed = panel ? panel : Ref<SceneObject>(&Object());
    // Stops a pulse left from an earlier opening, so two tweens do not pull the scale in different
    // directions.
    KillTweens(*pulsed);
    // The pulsed object owns the callback, and the lambda keeps its own reference because the
    // local one is gone when the first half ends.
    TweenScale(*pulsed, PulseScale, PulseTime).OnComplete(pulsed.Get(), [pulsed] {
        TweenScale(*pulsed, 1, PulseTime);
    });
}

Ref<TrackingBox> TrackingBox::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    return Once(instance, PathTemplates::TRACKING_BOX);
}

void TrackingBox::OnClickYesTracking()
{
    Answer(true);
}

void TrackingBox::OnClickNoTracking()
{
    Answer(false);
}

void TrackingBox::Answer(bool accepted)
{
    // Marks the question as answered whichever button was tapped, while the next line keeps the
    // answer itself: No stores true here and false there.
    UseProfile::SetIsTrackedPremission(true);
    UseProfile::SetIsAcceptTracker(accepted);
    // The caller's action is optional and runs while the box is still open, after both values are
    // stored, so it can read the answer.
    if (actionCloseBox) {
        actionCloseBox();
    }
    Close();
}

Ref<WinBox> WinBox::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    return Once(instance, PathTemplates::WIN_BOX);
}

void WinBox::OnClickNextLevel()
{
    MusicManager::Instance->PlayClickSound();
    // The box closes in the callback handed to the ad call, not directly on the tap. MusicManager
    // and GameController must both exist by now.
    GameController::Instance->nimbraAds->ShowInterstitialClick(false, "other", {this, [this] { Close(); }}, nullptr, 0);
}

Ref<CongratulationBox> CongratulationBox::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    return Once(instance, PathTemplates::REWARD_CONGRATULATION_BOX);
}

Ref<NotOpenNoelPopup> BuildNotOpenNoelPopup(SceneObject& parent)
{
    // Not a box of the popup stack, but drawn as one: dimmed behind, with its title.
    const auto frame = ui::PopupFrame(parent, "NotOpenNoelPopup", {.title = "Christmas Story", .size = {860, 780}});
    const auto popup = frame.root.Add<NotOpenNoelPopup>();
    popup->panel = &frame.panel;
    ui::Icon(frame.body, "Padlock", "padlock", 140)->Object().AnchorTop({0, -10});
    ui::Label(frame.body, "Message", theme::Aligned(theme::Body, TextAlign::Center),
              "The Christmas chapter opens at level 4, once you have finished three pictures.", {680, 200})
        ->Object()
        .AnchorTop({0, -170});
    popup->goToPuzzlesBtn = ui::PrimaryButton(frame.body, "goToPuzzlesBtn", "Got it", {340, 144});
    popup->goToPuzzlesBtn->Object().AnchorBottom({0, 20});
    // Starts hidden; activating the root later opens the notice and starts its pulse through
    // OnEnable.
    frame.root.SetActive(false);
    return popup;
}

void RegisterOtherPopups()
{
    // These are the paths the Setup methods instantiate, so registration has to come before the
    // first Setup.
    Templates::Register(PathTemplates::TRACKING_BOX, BuildTrackingBox);
    Templates::Register(PathTemplates::WIN_BOX, BuildWinBox);
    Templates::Register(PathTemplates::REWARD_CONGRATULATION_BOX, BuildCongratulationBox);
}

} // namespace velmora
