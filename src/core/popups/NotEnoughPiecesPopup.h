#pragma once

#include "foundations/singletons/SingletonUI.h"

namespace velmora {

class Button;

/// Tells the player that a story step needs more pieces than they hold, and leads to the modes that win more.
class NotEnoughPiecesPopup : public SingletonUI<NotEnoughPiecesPopup> {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.2f;

    Ref<Button> closeBtn;
    /// May be absent.
    Ref<Button> goToPuzzlesBtn;

    void Close();
    void GoToPuzzles();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace velmora
