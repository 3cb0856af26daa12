#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace velmora {

class Button;
class Text;

/// A busy indicator shown while a request runs, outside the popup stack. It may time out, and it can count queued
/// requests so that it stays up until the last one has ended.
class WaitingBox : public Component {
public:
    static constexpr double DefaultTimeout = 40;
    static constexpr float CancelButtonTime = 0.25f;

    static inline Ref<WaitingBox> instance;

    /// Builds it the first time, and activates it on every call.
    static Ref<WaitingBox> Setup();
    /// Sets the status line of the live one, if any.
    static void UpdateTextStatus(const std::string& status);

    /// Runs when the time-out fires.
    Action<> action;
    Ref<Text> msgText;
    Ref<Button> cancelButton;
    Action<> onClickCancel;
    /// The full layout and the small one.
    Ref<SceneObject> main;
    Ref<SceneObject> minimise;

    void ShowWaiting(bool useTimeout, const std::string& status, bool isShowCancelButton, bool isMinimise);
    /// Hides after `time` real seconds, in place of the usual time-out, and runs nothing then.
    void ShowWaiting(double time);
    void ShowWaiting(double time, Action<> onTimeout, bool isMinimise);
    /// Stays up while queued requests are open.
    void HideWaiting(bool isLockEscape);
    void ForceHideWaiting(bool isLockEscape);
    void ShowQueue(bool isMinimise);
    /// Answers one earlier `ShowQueue`; the last one hides the box.
    void HideQueue();
    void SetCancelButton(Action<> onClick) { onClickCancel = std::move(onClick); }
    void ShowCancelButton();
    void HideCancelButton();
    void ToMinimise();
    void ToMaximise();

    int QueueCount() const { return _showQueue; }

private:
    void TimeOut(double time);
    Routine RunTimeOut(double time);

    RoutineHandle _waitDispose;
    int _showQueue = 0;
    bool _isMinimise = false;
};

/// Tells the player that the device is offline, and offers the network settings. Each one is made afresh and removes
/// itself once closed.
class CheckInternetPopUp : public Component {
public:
    static constexpr float BoardTime = 0.4f;

    /// Builds one in the current scene.
    static Ref<CheckInternetPopUp> Create();

    Ref<Button> okButton;
    Ref<SceneObject> board;

    void OnClickOk();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace velmora
