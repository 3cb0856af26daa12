#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Text;

/// Hands over the story pieces won since the home screen was last shown: they gather in the middle of the screen and
/// fly one by one to the story pieces on the top bar.
class JigsawGiftRecive : public Component {
public:
    static constexpr double PieceInterval = 0.3;
    static constexpr float PopTime = 0.3f;
    static constexpr double LingerTime = 0.6;
    static constexpr float FadeTime = 0.3f;

    Ref<SceneObject> board;
    Ref<SceneObject> pieceIcon;
    Ref<Text> amountText;

    /// The handing over, for the caller to start.
    Routine Init();
};

} // namespace velmora
