#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;

/// Tells the player that the Christmas chapter opens at the fourth picture level. Part of the home screen.
class NotOpenNoelPopup : public Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.2f;

    Ref<Button> goToPuzzlesBtn;
    /// What pulses as the notice opens.
    Ref<SceneObject> panel;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// Asks whether the game may track the player. Nothing opens it.
class TrackingBox : public BaseBox {
public:
    static inline Ref<TrackingBox> instance;
    Ref<Button> yesTrackingBtn, noTrackingBtn;
    Action<> actionCloseBox;

    static Ref<TrackingBox> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);
    using BaseBox::Show;
    /// Only keeps what is run at the close; it opens nothing.
    void Show(Action<> actionClose) { actionCloseBox = std::move(actionClose); }
    void OnClickYesTracking();
    void OnClickNoTracking();

private:
    void Answer(bool accepted);
};

/// A level's win as a box. Nothing opens it.
class WinBox : public BaseBox {
public:
    static inline Ref<WinBox> instance;
    Ref<Button> nextLevelBtn;

    static Ref<WinBox> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);
    void OnClickNextLevel();
};

/// A reward's congratulation. Nothing opens it.
class CongratulationBox : public BaseBox {
public:
    static inline Ref<CongratulationBox> instance;

    static Ref<CongratulationBox> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);
    void Init() {}
    void InitState() {}
};

/// Registers the templates of the three boxes.
void RegisterOtherPopups();
/// The Christmas notice, for the home screen to place.
Ref<NotOpenNoelPopup> BuildNotOpenNoelPopup(SceneObject& parent);

} // namespace velmora
