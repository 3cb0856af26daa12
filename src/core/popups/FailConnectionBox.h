#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;

/// Says that something could not be fetched.
class FailConnectionBox : public BaseBox {
public:
    static inline Ref<FailConnectionBox> instance;

    /// The caller then calls `Show`. The last two arguments are not used.
    static Ref<FailConnectionBox> Setup(Action<> onClose, bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);

    Ref<Button> closePopupFailConnect;
    /// Runs when the player closes the box with its button.
    Action<> onClose;

    void CloseBox();
};

/// Says that the game has no network.
class NoInternetBox : public BaseBox {
public:
    static inline Ref<NoInternetBox> instance;

    /// Does not open it.
    static Ref<NoInternetBox> Setup();

    Ref<Button> okButton;

    /// Only for a player past the first three levels.
    void Show() override;
    void Init() {}
};

} // namespace velmora
