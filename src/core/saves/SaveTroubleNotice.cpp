#include "core/saves/SaveTroubleNotice.h"

#include "core/popups/ConfirmBox.h"
#include "engine/Time.h"
#include "engine/jobs/SavedFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Basics.h"
#include "engine/widgets/Surfaces.h"
#include "foundations/constants/SceneName.h"
#include "foundations/localisation/Localization.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

constexpr Vec2 StripSize{980, 150};

bool WritesAreStuck()
{
    return !Prefs().WriteTrouble().empty() || !SavedFiles::WriteTrouble().empty();
}

} // namespace

void SaveTroubleNotice::CreateForRun()
{
    if (Instance) {
        return;
    }
    auto& root = ui::ScreenCanvas(SceneObject::Stage(), "SaveTrouble", SortingLayer::Overlay);
    root.KeepAcrossScenes();
    const auto notice = root.Add<SaveTroubleNotice>();
    auto& strip = ui::Card(root, "SaveTroubleStrip", StripSize);
    // It only tells: presses reach what lies below it.
    strip.Get<Image>()->raycastTarget = false;
    strip.AnchorTop({0, -(theme::TopBarHeight + 20)});
    notice->stripText =
        ui::Label(strip, "SaveTroubleText", theme::Body, {}, StripSize - Vec2(2 * theme::PanelPadding, 30));
    strip.SetActive(false);
    notice->strip = &strip;
    root.Wake();
}

void SaveTroubleNotice::OnCreate()
{
    if (!Instance) {
        Instance = this;
    }
}

void SaveTroubleNotice::OnDestroy()
{
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void SaveTroubleNotice::Update()
{
    sinceCheck += Time::UnscaledDelta();
    if (sinceCheck < CheckEverySeconds) {
        return;
    }
    const double elapsed = sinceCheck;
    sinceCheck = 0;
    TellOfUnreadable();
    stuckFor = WritesAreStuck() ? stuckFor + elapsed : 0;
    WatchWrites();
}

void SaveTroubleNotice::TellOfUnreadable()
{
    // The loading screen has its own business, the consent form among it; the message waits for the first real screen.
    const auto& scene = Scenes::ActiveName();
    if (scene.empty() || scene == SceneName::LOADING_SCENE) {
        return;
    }
    const auto unreadable = Files::Unreadable();
    if (unreadable.size() <= unreadableTold) {
        return;
    }
    // The game has one message box, and it may be asking something already: that question is not written over, and
    // this message waits until it has been answered.
    if (ConfirmBox::instance && ConfirmBox::instance->IsActive()) {
        return;
    }
    unreadableTold = unreadable.size();
    if (const auto box = ConfirmBox::Setup()) {
        box->AddMessageYes(Localization::Get("tit_saved_progress"), Localization::Get("lb_progress_unreadable"), {});
    }
}

void SaveTroubleNotice::WatchWrites()
{
    const bool show = stuckFor >= PatienceSeconds;
    if (strip && strip->IsActiveSelf() != show) {
        strip->SetActive(show);
        if (show) {
            stripText->SetText(Localization::Get("lb_progress_unsaved"));
            Log::Warning("The player is told that their progress cannot be saved");
        }
    }
}

} // namespace velmora
