#include "story/JigsawGiftRecive.h"

#include "core/effects/MoneyEffectController.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "story/DataChapterSave.h"
#include "story/HelpStory.h"

namespace velmora {

Routine JigsawGiftRecive::Init()
{
    // The pieces are stored before the widget is refreshed, so that it counts from what the player had and each
    // arriving piece adds one.
    const int count = DataChapterSave::CurrentJigsaw;
    DataChapterSave::SetTotalJigsaw(DataChapterSave::TotalJigsaw() + count);
    const auto home = HomeController::Instance ? HomeController::Instance->homeScene : nullptr;
    if (home) {
        home->InitHelpStoryIcon();
    }
    amountText->SetText("+" + std::to_string(count));
    board->SetScale(0);
    co_await TweenScale(*board, 1, PopTime).Eased(Ease::OutBack).Finished();

    const auto helpStory = home ? home->helpStory : nullptr;
    for (int i = 0; i < count; ++i) {
        if (helpStory && MoneyEffectController::Instance) {
            MoneyEffectController::Instance->SpawnEffect_GoDestination2(
                pieceIcon->WorldPosition(), GiftType::Jigsaw, 1,
                {helpStory, [helpStory] { helpStory->AddArrivedPiece(); }}, helpStory->pieceIcon->WorldPosition(),
                false, nullptr, 1);
        }
        co_await WaitSeconds(PieceInterval);
    }
    co_await WaitSeconds(LingerTime);
    DataChapterSave::CurrentJigsaw = 0;
    if (home) {
        home->InitHelpStoryIcon();
    }
    co_await TweenAlpha(*Object().GetOrAdd<CanvasGroup>(), 0, FadeTime).Finished();
    Object().Destroy();
}

} // namespace velmora
