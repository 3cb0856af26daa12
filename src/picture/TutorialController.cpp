/*
 * Shows the player where a piece goes, and draws attention to the hint button after a while.
 * CheckHint picks a post, RunHand scrolls the strip to its piece, and Travel slides the hand from
 * piece to post, then repeats through RunHand until the post is active or a press clears _isReRun.
 * Update watches for those presses and also times the pulse, which ResetAnimHint ends.
 */
#include "picture/TutorialController.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "online/NimbraAds.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/GoalsPost.h"
#include "picture/Grass.h"
#include "picture/HScrollController.h"
#include "picture/Level.h"
#include "picture/Piece.h"
#include "platform/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {
namespace {

constexpr float PulseScale = 1.12f;
constexpr float PulseLeg = 0.4f;

Ref<Level> CurrentLevel()
{
    const auto game = GamePlayController::Instance;
    return game ? game->level : nullptr;
}

/// A press on an advert, such as the one that closes it, is no touch on the level.
bool AdvertOnScreen()
{
    const auto root = GameController::Instance;
    return root && root->nimbraAds && root->nimbraAds->isShowingAds;
}

} // namespace

void TutorialController::SetBlockers(bool shown)
{
    blockHint->SetActive(shown);
    blockShuffe->SetActive(shown);
}

// The callback runs after the scroll, or at once when no scroll is needed. It does not run at all
// when there is no level or no piece with this id.
void TutorialController::MoveContetnScr(int param, Action<> callback)
{
    const auto level = CurrentLevel();
    if (!level) {
        return;
    }
    const auto found =
        std::ranges::find_if(level->pieces, [param](const Ref<Piece>& piece) { return piece && piece->id == param; });
    if (found == level->pieces.end()) {
        return;
    }
    const auto strip = GamePlayController::Instance->gameScene->controller;
    auto& content = *strip->parentElement;
    const float panel = strip->Object().Size().x;
    const float width = content.Size().x;
    // From the content's left edge, which is where the strip's own scrolling counts from.
    const float x = (*found)->Object().LocalPosition().x + content.Pivot().x * width;
    const auto view = strip->scroll;
    std::optional<Tween> scroll;
    if (width <= 0 || x / panel <= 1) {
        // Squaring ignores the sign: an offset within 0.00001 of zero counts as already at the
        // start.
        if (view->Offset().x * view->Offset().x >= 1e-10f) {
            scroll = view->ScrollTo({0, 0}, ShortScrollTime).Delay(ScrollDelay);
        }
    } else if (x / panel < width / panel) {
        scroll = view->ScrollTo({x - (PaddingLeft + PaddingCellSize / 2 + PaddingSpacing), 0}, LongScrollTime)
                     .Delay(ScrollDelay);
    } else {
        scroll = view->ScrollTo({width, 0}, LongScrollTime).Delay(ScrollDelay);
    }
    if (scroll) {
        scroll->OnComplete(std::move(callback));
    } else {
        callback();
    }
}

void TutorialController::CheckHint()
{
    _isReRun = true;
    blockHint->SetActive(true);
    const auto level = CurrentLevel();
    Ref<GoalsPost> chosen;
    if (level && level->currentGrass) {
        ResetAnimHint();
        // The first post in the list that is not yet active is taken, so the same hint comes back
        // until that post is filled.
        for (const auto& post : level->currentGrass->lsGoalsPost) {
            if (!post->wasActive) {
                chosen = post;
                break;
            }
        }
    }
    if (chosen) {
        RunHand(chosen);
    } else if (!level || level->realLevel != 1) {
        Log::Info("Hint not find!");
    }
}

void TutorialController::RunHand(Ref<GoalsPost> post, bool again)
{
    isHandBusy = true;
    // Only repeat rounds can be called off while the strip scrolls; the first round goes on to
    // Travel despite a press.
    waitingAtPost = again;
    MoveContetnScr(post->id, {this, [this, post, again] {
                                  // Sent away by a touch while it waited.
                                  if (again && !std::exchange(waitingAtPost, false)) {
                                      return;
                                  }
                                  if (post && post->piece) {
                                      Travel(post);
                                  }
                              }});
}

void TutorialController::Travel(Ref<GoalsPost> post)
{
    blockHint->SetActive(false);
    auto& handObject = hand->Object();
    handObject.SetActive(true);
    hand->SetColor(Color{0, 0, 0, 0});
    TweenColor(*hand, Color::White(), HandFadeTime);
    handObject.MoveToFront();
    // The start is read only now, after the scroll, because scrolling moves the piece in the
    // world.
    handStart = post->piece->Object().WorldPosition();
    const Vec2 to = post->Position();
    handObject.SetWorldPosition(handStart);
    // The time follows the distance, so near and far posts are reached at the same average speed.
    const float seconds = glm::distance(handStart, to) / HandSpeed;
    TweenWorldPosition(handObject, to, seconds).Eased(Ease::InOutSine).OnComplete(this, [this, post] {
        // A press during the travel does not stop the hand midway; it finishes the way and then
        // fades instead of starting another round.
        if (_isReRun && post && !post->wasActive) {
            RunHand(post, true);
            return;
        }
        FadeHandOut();
    });
}

void TutorialController::FadeHandOut()
{
    isHandBusy = false;
    TweenColor(*hand, Color{1, 1, 1, 0}, HandFadeTime).OnComplete(this, [this] {
        hand->Object().SetActive(false);
        hand->Object().SetWorldPosition(handStart);
    });
}

void TutorialController::ResetAnimHint()
{
    isPlayanim = false;
    timerCountUseHint = 0;
    // Killing the tween can leave the scale anywhere between 1 and PulseScale, hence the reset to
    // 1.
    if (hintTween) {
        KillTweens(*hintTween);
        hintTween->SetScale(1);
    }
}

void TutorialController::StartPulse()
{
    isPlayanim = true;
    Log::Info("suggest hint");
    // Each leg takes 0.4 s, so one swell and return lasts 0.8 s, repeated until ResetAnimHint
    // kills it.
    TweenScale(*hintTween, PulseScale, PulseLeg).Eased(Ease::InOutSine).Yoyo(Tween::Forever);
}

void TutorialController::Update()
{
    if (Input::PointerPressed() && !AdvertOnScreen()) {
        _isReRun = false;
        // A touch may stop the strip's scroll, or place the piece, and the round would then never begin.
        if (std::exchange(waitingAtPost, false)) {
            FadeHandOut();
        }
    }
    const auto level = CurrentLevel();
    if (UseProfile::CurrentLevel() < 2 || !level || level->isWin) {
        return;
    }
    // The timer keeps running during the pulse and returns to 0 in ResetAnimHint, so quiet and
    // pulsing spells alternate. It stands still below stored level 2, without a level and after a
    // win; a press does not reset it here.
    timerCountUseHint += Time::Delta();
    if (timerCountUseHint > PulseAfter && !isPlayanim && hintTween) {
        StartPulse();
    } else if (timerCountUseHint > PulseUntil && isPlayanim) {
        ResetAnimHint();
    }
}

} // namespace velmora
