/*
 * Counts a region's taken posts, moves the progress fill with them, and at the last post fades the
 * outline away and hands over to the level. The level in turn calls Open on the region that
 * follows.
 */
#include "picture/Grass.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/GoalsPost.h"
#include "picture/Level.h"
#include "picture/TutorialController.h"

namespace velmora {
namespace {

constexpr Color FadedOutline{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 0};

} // namespace

void Grass::CheckAllGoalsPost()
{
    const auto game = GamePlayController::Instance;
    // Counting restarts at zero, so the fill is set for each taken post in turn: with 3 of 4 taken
    // it gets 0.25, 0.5, then 0.75.
    count = 0;
    for (const auto& post : lsGoalsPost) {
        if (!post->wasActive) {
            continue;
        }
        ++count;
        game->CheckDoneGift(*this, count);
        if (game->tutorialController) {
            game->tutorialController->ResetAnimHint();
        }
        game->gameScene->SetFillProgress(static_cast<float>(count) / static_cast<float>(lsGoalsPost.size()));
        game->CountDonePiece();
        if (count == std::ssize(lsGoalsPost)) {
            completeGrass = true;
            TweenColor(*outLine, FadedOutline, OutlineFadeTime).OnComplete(this, [this] {
                outLine->Object().SetActive(false);
            });
            game->level->CheckGrass();
        }
    }
}

void Grass::Open()
{
    Object().SetActive(true);
    // Read before the outline is cleared, or the fade would end at transparent.
    const Color color = outLine->GetColor();
    outLine->SetColor(Color{0, 0, 0, 0});
    TweenColor(*outLine, color, OpenTime).Delay(OpenDelay);
}

} // namespace velmora
