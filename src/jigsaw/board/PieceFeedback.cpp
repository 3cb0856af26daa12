#include "jigsaw/board/PieceFeedback.h"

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

void Click() {}

void Win() {}

void Haptic()
{
    if (JigsawSession::Vibration()) {
        Device::Current().PlayHaptic(velmora::Haptic::Success);
    }
}

void CheckInternet() {}

} // namespace velmora::PieceFeedback
