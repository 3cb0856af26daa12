#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;

/// Tells the player that the jigsaw event opens at a later level.
class PopupBlockEvent : public BaseBox {
public:
    static inline Ref<PopupBlockEvent> instance;

    /// Builds it the first time in a scene and shows it. Both arguments are not used.
    static Ref<PopupBlockEvent> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);

    Ref<Button> bgButton;
    Ref<Button> closeButton;

    void OnClose();

protected:
    void Start() override;
};

} // namespace velmora
