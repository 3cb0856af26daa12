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
    // The pieces change hands in one frame, which the store commits whole, so that a game that ends during the show
    // neither loses them nor hands them over again. The widget then counts up from what the player had.
    const int count = DataChapterSave::CurrentJigsaw;
    const int total = DataChapterSave::TotalJigsaw() + count;
    DataChapterSave::SetTotalJigsaw(total);
    DataChapterSave::CurrentJigsaw = 0;
    const auto home = HomeController::Instance ? HomeController::Instance->homeScene : nullptr;
    if (home) {
        home->InitHelpStoryIcon();
        if (home->helpStory) {
            home->helpStory->ShowPieces(total - count);
        }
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
    if (home) {
        home->InitHelpStoryIcon();
    }
    co_await TweenAlpha(*Object().GetOrAdd<CanvasGroup>(), 0, FadeTime).Finished();
    Object().Destroy();
}

} // namespace velmora
