#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace velmora {

class Button;
class HelpStory;
class Image;
class Text;

/// Hands over the story pieces won since the home screen was last shown: a gift shows how many there are, then
/// shrinks away while the pieces jump one by one into the story pieces on the top bar, each landing counted there.
class JigsawGiftRecive : public Component {
public:
    /// How long the gift waits for a tap before it opens by itself.
    static constexpr double OpenDelay = 1;
    static constexpr float ShrinkTime = 1;
    static constexpr double PieceInterval = 0.3;
    static constexpr float PieceScale = 0.2f;
    static constexpr float PieceShrinkTime = 0.6f;
    static constexpr float FlightTime = 1.5f;
    /// In reference pixels.
    static constexpr float JumpHeight = 30;
    static constexpr float IconPulse = 1.1f;
    static constexpr float CountPulse = 1.2f;
    static constexpr float PulseTime = 0.1f;
    /// After the last piece has left, the count settles on what the player holds, and the gift goes.
    static constexpr double SettleTime = 3;

    /// The gift itself, which shrinks away as it opens.
    Ref<SceneObject> anim;
    /// "x" and the number of pieces.
    Ref<Text> txtNumber;
    /// Where the pieces start.
    Ref<SceneObject> posJigsaw;
    /// One flying piece.
    Template<> jigsawTemplates;
    /// The whole gift: a tap opens it at once.
    Ref<Button> button;
    /// The card that shows the pieces.
    Ref<Image> image;
    /// Dims the screen under the gift until it opens.
    Ref<Image> shade;
    /// The handing over has begun.
    bool click = false;

    /// Shows the gift and opens it after a moment, unless a tap did so first. For the caller to start on this.
    Routine Init();
    /// Opens the gift and sends the pieces.
    Routine Play();

protected:
    void OnCreate() override;

private:
    void Land(HelpStory& help);

    int shown = 0;
};

} // namespace velmora
