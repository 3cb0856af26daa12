/*
 * Passes the board's cues on to the scene, the sound, the device and the network check, dropping
 * those whose receiver does not exist at the moment.
 */
#include "jigsaw/board/PieceFeedback.h"

#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "jigsaw/menus/GameplayMenuController.h"
#include "jigsaw/menus/JigsawSession.h"
#include "platform/Device.h"

namespace velmora::PieceFeedback {

void Star(Vec2 worldPosition)
{
    if (const auto controller = GameplayMenuController::Instance()) {
        controller->SpawnStar(worldPosition);
    }
}

void Click()
{
    MusicManager::Click();
}

void Win()
{
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayWinSound();
    }
}

void Haptic()
{
    // The setting is asked for at each pulse, so no copy of it has to be kept up to date here.
    if (JigsawSession::Vibration()) {
        Device::Current().PlayHaptic(velmora::Haptic::Success);
    }
}

void CheckInternet()
{
    if (GameController::Instance) {
        GameController::Instance->InitCheckInternet();
    }
}

} // namespace velmora::PieceFeedback
