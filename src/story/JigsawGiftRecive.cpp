#include "story/JigsawGiftRecive.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "engine/Screen.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/DataChapterSave.h"
#include "story/HelpStory.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float PopTime = 0.3f;

Ref<HomeScene> Home()
{
    return HomeController::Instance ? HomeController::Instance->homeScene : nullptr;
}

Ref<HelpStory> HelpOfHome()
{
    const auto home = Home();
    return home ? home->helpStory : nullptr;
}

void Pulse(SceneObject& object, float scale)
{
    KillTweens(object);
    object.SetScale(1);
    TweenScale(object, scale, JigsawGiftRecive::PulseTime).Yoyo();
}

} // namespace

void JigsawGiftRecive::OnCreate()
{
    if (button) {
        button->onClick.Add(this, [this] {
            if (!click) {
                StartRoutine(Play());
            }
        });
    }
}

Routine JigsawGiftRecive::Init()
{
    txtNumber->SetText("x" + std::to_string(static_cast<int>(DataChapterSave::CurrentJigsaw)));
    // The widget is drawn for the current chapter at once, so that it is whole while the gift waits.
    if (const auto home = Home()) {
        home->InitHelpStoryIcon();
    }
    if (const auto help = HelpOfHome()) {
        help->ShowCount(std::max(0, DataChapterSave::TotalJigsaw()));
    }
    for (const Ref<SceneObject>& part : {anim, image ? Ref<SceneObject>(&image->Object()) : nullptr}) {
        if (part) {
            part->SetScale(0);
            TweenScale(*part, 1, PopTime).Eased(Ease::OutBack);
        }
    }
    co_await WaitSeconds(OpenDelay);
    if (!click) {
        StartRoutine(Play());
    }
}

Routine JigsawGiftRecive::Play()
{
    click = true;
    if (const auto home = Home()) {
        home->InitHelpStoryIcon();
    }
    if (button) {
        button->SetEnabled(false);
        // Once open, the gift lets presses through to the home screen.
        if (const auto catcher = button->Object().Get<Graphic>()) {
            catcher->raycastTarget = false;
        }
    }
    const auto help = HelpOfHome();

    const Vec2 start = posJigsaw->WorldPosition();
    txtNumber->Object().SetActive(false);
    if (image) {
        image->Object().SetActive(false);
    }
    posJigsaw->SetActive(false);
    KillTweens(*anim);
    TweenScale(*anim, 0, ShrinkTime).Eased(Ease::InBack);
    if (shade) {
        TweenAlpha(*shade, 0, ShrinkTime);
    }

    shown = std::max(0, DataChapterSave::TotalJigsaw());
    if (help) {
        // The bar starts from the count shown, so that it ends full by the pieces that arrive.
        help->ShowCount(shown);
    }
    // The pieces change hands in this one frame, which the store commits whole: a game that ends during the show
    // neither loses them nor hands them over again.
    const int count = DataChapterSave::CurrentJigsaw;
    DataChapterSave::SetTotalJigsaw(DataChapterSave::TotalJigsaw() + count);
    DataChapterSave::CurrentJigsaw = 0;
    if (help && DataChapterSave::TotalJigsaw() >= UseProfile::MinJigsawHelpNeed()) {
        help->iconHelp->SetActive(true);
    }

    const float jumpHeight = JumpHeight * Camera::WorldUnitsPerPixel();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            co_await WaitSeconds(PieceInterval);
        }
        const auto piece = Instantiate(jigsawTemplates, Object());
        piece->SetWorldPosition(start);
        TweenScale(*piece, PieceScale, PieceShrinkTime);
        if (!help) {
            piece->SetActive(false);
            continue;
        }
        help->Object().SetActive(true);
        TweenJump(*piece, help->posEnd->WorldPosition(), jumpHeight, 1, FlightTime).OnComplete(piece, [this, piece] {
            piece->SetActive(false);
            if (const auto landed = HelpOfHome()) {
                Land(*landed);
            }
        });
    }

    co_await WaitSeconds(SettleTime);
    if (help) {
        help->txtJigsaw->SetText(std::to_string(DataChapterSave::TotalJigsaw()));
    }
    Object().Destroy();
}

void JigsawGiftRecive::Land(HelpStory& help)
{
    Pulse(*help.posIconJig, IconPulse);
    Pulse(help.txtJigsaw->Object(), CountPulse);
    help.txtJigsaw->SetText(std::to_string(++shown));
    help.UpdateFillProgress(1);
}

} // namespace velmora
