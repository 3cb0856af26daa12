/*
 * Ends a drag at either change of focus, since the parameter is ignored. An unfinished piece goes
 * back to the strip, and the blocker then stays up for `BlockTime`.
 */
#include "picture/AppPause.h"

#include "engine/ui/ScrollView.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/HScrollController.h"
#include "picture/Piece.h"
#include "platform/Log.h"

namespace velmora {

void AppPause::OnFocusChanged(bool /*hasFocus*/)
{
    const auto game = GamePlayController::Instance;
    if (!game || !game->gameScene) {
        return;
    }
    const auto strip = game->gameScene->controller;
    if (const auto piece = strip->currentClickScroll) {
        strip->canDrag = false;
        piece->StopDragging();
        piece->canBeDragged = false;
        // A finished piece has its place in the picture, so only the drag is ended.
        if (!piece->isDone) {
            piece->ReturnPieceToScroll();
        }
        strip->scroll->SetEnabled(true);
    }
    // After the return, which would lift it at once.
    strip->blockRaycast->SetActive(true);
    Log::Info("Can Drag Again called");
    After(BlockTime, {this, [strip] {
                          // Forgotten only after the pause, together with lifting the blocker.
                          strip->currentClickScroll = nullptr;
                          strip->blockRaycast->SetActive(false);
                      }});
}

} // namespace velmora
