/*
 * Shows a blocking wait screen with an optional timeout, and a separate popup for a lost
 * connection. ShowWaiting locks the escape key, picks the small or full layout and may start a
 * timer; HideWaiting undoes this. ShowQueue and HideQueue count overlapping waits, so the screen
 * stays until the last one ends.
 */
#include "core/popups/WaitingBox.h"

#include "core/boxes/BoxController.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/PathTemplates.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace velmora {
namespace {

void LockEscape(bool locked)
{
    if (BoxController::Instance) {
        BoxController::Instance->isLockEscape = locked;
    }
}

} // namespace

Ref<WaitingBox> WaitingBox::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<WaitingBox>(PathTemplates::WAITING_BOX);
        instance->cancelButton->onClick.Add(instance.Get(), [] {
            if (instance) {
                instance->onClickCancel();
            }
        });
        instance->_showQueue = 0;
    }
    instance->Object().SetActive(true);
    return instance;
}

void WaitingBox::UpdateTextStatus(const std::string& status)
{
    if (instance) {
        instance->msgText->SetText(status);
    }
}

void WaitingBox::ShowWaiting(bool useTimeout, const std::string& status, bool isShowCancelButton, bool isMinimise)
{
    msgText->SetText(status);
    _isMinimise = isMinimise;
    // Keeps the escape action locked while the wait is shown; HideWaiting later sets the lock to
    // the value its caller passes.
    LockEscape(true);
    Object().SetActive(true);
    KillTweens(msgText->Object());
    if (isMinimise) {
        ToMinimise();
    } else {
        ToMaximise();
    }
    if (isShowCancelButton) {
        ShowCancelButton();
    } else {
        HideCancelButton();
    }
    if (useTimeout) {
        TimeOut(DefaultTimeout);
    }
}

void WaitingBox::ShowWaiting(double time)
{
    action = nullptr;
    ShowWaiting(true, "", false, false);
    // Replaces the default timer that the call above has just started, so `time` is the one that
    // counts.
    TimeOut(time);
}

void WaitingBox::ShowWaiting(double time, Action<> onTimeout, bool isMinimise)
{
    ShowWaiting(true, "", false, isMinimise);
    action = std::move(onTimeout);
    TimeOut(time);
}

void WaitingBox::TimeOut(double time)
{
    // One timer at a time: an older one left running could hide a newer wait too early.
    _waitDispose.Stop();
    _waitDispose = StartRoutine(RunTimeOut(time));
}

Routine WaitingBox::RunTimeOut(double time)
{
    // Real seconds pass even when game time is slowed or paused.
    co_await WaitRealSeconds(time);
    if (Object().IsActive()) {
        Log::Info("TimeOut");
        HideWaiting(false);
        action();
    }
}

void WaitingBox::HideWaiting(bool isLockEscape)
{
    _waitDispose.Stop();
    // The timer is already stopped, but queued waits keep the screen and the escape lock in place.
    if (_showQueue != 0) {
        return;
    }
    LockEscape(isLockEscape);
    if (Object().IsActiveSelf()) {
        Object().SetActive(false);
    }
}

void WaitingBox::ForceHideWaiting(bool isLockEscape)
{
    // Cleared first, or HideWaiting would return at its queue check and leave the escape lock
    // unchanged.
    _showQueue = 0;
    if (Object().IsActiveSelf()) {
        Object().SetActive(false);
    }
    HideWaiting(isLockEscape);
}

void WaitingBox::ShowQueue(bool isMinimise)
{
    ++_showQueue;
    ShowWaiting(false, "", false, isMinimise);
}

void WaitingBox::HideQueue()
{
    // An extra call is ignored, so the count cannot fall below zero. After two ShowQueue calls,
    // the first HideQueue leaves 1 and the screen stays; the second reaches 0 and hides it.
    if (_showQueue <= 0) {
        return;
    }
    if (--_showQueue == 0) {
        HideWaiting(false);
    }
}

void WaitingBox::ShowCancelButton()
{
    cancelButton->SetInteractable(true);
    cancelButton->Object().SetActive(true);
    cancelButton->Object().SetScale(0);
    TweenScale(cancelButton->Object(), 1, CancelButtonTime).Unscaled();
}

void WaitingBox::HideCancelButton()
{
    cancelButton->SetInteractable(false);
    // Ends a growth tween that may still be running from ShowCancelButton.
    KillTweens(cancelButton->Object());
    cancelButton->Object().SetActive(false);
}

void WaitingBox::ToMinimise()
{
    minimise->SetActive(true);
    main->SetActive(false);
}

void WaitingBox::ToMaximise()
{
    main->SetActive(true);
    minimise->SetActive(false);
}

Ref<CheckInternetPopUp> CheckInternetPopUp::Create()
{
    return Templates::Instantiate<CheckInternetPopUp>(PathTemplates::CHECK_INTERNET_POP_UP);
}

void CheckInternetPopUp::OnCreate()
{
    okButton->onClick.Add(this, &CheckInternetPopUp::OnClickOk);
}

void CheckInternetPopUp::OnEnable()
{
    board->SetScale(0);
    TweenScale(*board, 1, BoardTime).Eased(Ease::OutBack);
}

void CheckInternetPopUp::OnClickOk()
{
    // Blocks a second tap while the board shrinks, before the popup destroys itself.
    okButton->SetInteractable(false);
    auto& device = Device::Current();
    // The settings are opened only when the network is unreachable; the popup closes whether or
    // not that works.
    if (!device.IsNetworkReachable() && !device.OpenNetworkSettings()) {
        Log::Error("The network settings could not be opened");
    }
    TweenScale(*board, 0, BoardTime).Eased(Ease::InBack).OnComplete(this, [this] { Object().Destroy(); });
}

} // namespace velmora
