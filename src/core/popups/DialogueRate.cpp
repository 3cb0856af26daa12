#include "core/popups/DialogueRate.h"

#include "core/links/Links.h"
#include "core/profile/UseProfile.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"

namespace velmora {
namespace {

Ref<DialogueRate> BuildRateGameBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "DialogueRate",
                                      {.title = "Enjoying it?", .size = {920, 860}, .closeButton = "closeBtn"});
    const auto box = frame.root.Add<DialogueRate>();
    box->mainPanel = &frame.panel;
    auto& stars = ui::Row(frame.body, "Stars", 12).AnchorTop({0, -30});
    for (int i = 0; i < 5; ++i) {
        ui::Icon(stars, "Star", "star", 110);
    }
    auto style = theme::Aligned(theme::Body, TextAlign::Center);
    style.wrap = true;
    ui::Label(frame.body, "messegerText", style,
              "If the pictures have brought you a cosy moment, a few stars in the store would make our day.",
              {776, 220})
        ->Object()
        .AnchorTop({0, -190});
    auto& row = ui::Row(frame.body, "Buttons", 2 * theme::Spacing).AnchorBottom();
    box->laterBtn = ui::SecondaryButton(row, "laterBtn", "Never", {340, 144});
    box->rateBtn = ui::PrimaryButton(row, "rateBtn", "Rate", {340, 144});
    box->closeBtn = frame.closeButton;
    box->rateBtn->onClick.Add(box.Get(), &DialogueRate::OnRate);
    box->laterBtn->onClick.Add(box.Get(), &DialogueRate::OnNever);
    box->closeBtn->onClick.Add(box.Get(), &DialogueRate::Close);
    return box;
}

} // namespace

Ref<DialogueRate> DialogueRate::Setup()
{
    if (!instance) {
        instance = Templates::InstantiateObject(PathTemplates::RATE_GAME_BOX);
    }
    instance->SetActive(true);
    return instance->Get<DialogueRate>();
}

void DialogueRate::OnRate()
{
    UseProfile::SetCanShowRate(false);
    Links::OpenStore();
    Close();
}

void DialogueRate::OnNever()
{
    UseProfile::SetCanShowRate(false);
    Close();
}

void RegisterRateGameBox()
{
    Templates::Register(PathTemplates::RATE_GAME_BOX, BuildRateGameBox);
}

} // namespace velmora
