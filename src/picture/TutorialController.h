#pragma once

#include "engine/Maths.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"

namespace velmora {

class GoalsPost;
class Image;

/// The hint hand, which shows where a piece goes, and the pulse of the hint button when the player has placed nothing
/// for a while. It also owns the covers over the hint and shuffle buttons while either is at work.
class TutorialController : public Component {
public:
    static constexpr float PaddingLeft = 30;
    static constexpr float PaddingCellSize = 280;
    static constexpr float PaddingSpacing = 30;
    static constexpr float ScrollDelay = 0.35f;
    static constexpr float ShortScrollTime = 0.5f;
    static constexpr float LongScrollTime = 1;
    static constexpr float HandFadeTime = 0.5f;
    /// World units a second.
    static constexpr float HandSpeed = 3;
    static constexpr float PulseAfter = 15;
    static constexpr float PulseUntil = 25;

    Ref<Image> hand;
    /// The hint button, which pulses.
    Ref<SceneObject> hintTween;
    Ref<SceneObject> blockHint;
    Ref<SceneObject> blockShuffe;
    bool isHandBusy = false;
    float timerCountUseHint = 0;
    bool isPlayanim = false;

    void CheckHint();
    /// Scrolls the strip so that the piece for `param` is in view, then runs `callback`.
    void MoveContetnScr(int param, Action<> callback);
    void ResetAnimHint();
    void SetBlockers(bool shown);

protected:
    void Update() override;

private:
    /// `again` for a round after the first, which begins with the hand still at its post.
    void RunHand(Ref<GoalsPost> post, bool again = false);
    /// Shows the hand on the post's piece and moves it to the post.
    void Travel(Ref<GoalsPost> post);
    void FadeHandOut();
    void StartPulse();

    bool _isReRun = true;
    /// Between two rounds the hand waits at its post while the strip scrolls back to the piece.
    bool waitingAtPost = false;
    /// Where the hand's latest round began, on the piece.
    Vec2 handStart{0, 0};
};

} // namespace velmora
