#include "foundations/feedback/ButtonScaler.h"

#include "engine/Screen.h"
#include "engine/animation/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "foundations/audio/AudioManager.h"

namespace velmora::GameTool {
namespace {

constexpr float Overshoot = 1.05f;
constexpr float Undershoot = 0.95f;
constexpr float OvershootTime = 0.15f;
constexpr float SettleTime = 0.1f;

} // namespace

void ButtonScaler::OnPointerDown(PointerEvent& /*event*/)
{
    KillTweens(Object());
    TweenScale(Object(), scale, PressTime).Unscaled();
}

void ButtonScaler::OnPointerUp(PointerEvent& /*event*/)
{
    KillTweens(Object());
    // The steps of a sequence keep its time, so the sequence itself runs on unscaled time, or a button let go while
    // the game stands still would stay shrunk.
    Sequence(&Object())
        .Append(TweenScale(Object(), Overshoot, OvershootTime).Unscaled())
        .Append(TweenScale(Object(), Undershoot, SettleTime).Unscaled())
        .Append(TweenScale(Object(), 1, SettleTime).Unscaled())
        .Unscaled();
    if (const auto audio = AudioManager::Instance()) {
        audio->Shot(eSoundName::ButtonClick, 1);
    }
}

} // namespace velmora::GameTool

namespace velmora {

void CanvasFollowDevice::ChangeAll()
{
    if (!scaler) {
        scaler = Object().Get<CanvasScaler>();
    }
    const Vec2 screen = Screen::Size();
    aspect = screen.x / screen.y;
    const Vec2 reference = scaler ? scaler->referenceResolution : Screen::ReferenceSize;
    refAspect = reference.x / reference.y;
    ChangeScaler();
    ChangeCamSize();
}

void CanvasFollowDevice::ChangeScaler()
{
    if (scaler) {
        scaler->SetMatchWidthOrHeight(aspect < refAspect ? 0 : 1);
    }
}

void CanvasFollowDevice::ChangeCamSize()
{
    if (protectHorizontal && aspect < refAspect) {
        Camera::SetHalfHeight(ourCamSize / (aspect / refAspect));
    }
}

} // namespace velmora
