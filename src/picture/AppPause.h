#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Puts a dragged piece back when the game loses or regains the focus, and holds input off for a moment.
class AppPause : public Component {
public:
    static constexpr float BlockTime = 0.3f;

protected:
    void OnFocusChanged(bool hasFocus) override;
};

} // namespace velmora
