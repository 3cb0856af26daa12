/*
 * Plays one pooled piece of feedback on two levels: the root holds the place in the world, and
 * childObj under it scales and moves. A SetMove call prepares the shown parts, notes the object to
 * follow and hands its timings to Run, which chains pop-in, move and fade. SetUpMoveCome builds
 * its own chain to a world position instead. Each chain ends in Free, which deactivates the object
 * and so makes it available again. The root must stand at its spawn point before any of these
 * calls, because the follow offset and the message's fit to the screen are worked out from it.
 */
#include "core/effects/MoneyEffect.h"

#include "engine/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace velmora {
namespace {

// A direction this short counts as none, which keeps the division by its length away from zero.
constexpr float DirectionEpsilon = 1e-5f;
constexpr float ComePopIn = 0.3f;
constexpr float ComeTime = 0.5f;
/// Room kept between a message and the screen's side, in reference pixels.
constexpr float MessageEdgeRoom = 16;

} // namespace

std::string MoneyEffect::AmountText(int value)
{
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Adds the whole direction first and then distance - 1 units along it, so the result lies exactly
// `distance` away only for a direction of length 1. From the origin with direction (0, 1), 250
// gives (0, 1 + 249) = (0, 250), and -180 gives (0, 1 - 181) = (0, -180).
Vec2 MoneyEffect::GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint)
{
    const float length = Length(direction);
    const Vec2 unit = length <= DirectionEpsilon ? Vec2{0, 0} : direction / length;
    return fromPoint + direction + (distance - 1) * unit;
}

// Replaces the target of the previous use even when following is off. The offset is measured once,
// here: a root at (3, 2) and a target at (1, 2) give (2, 0), which LateUpdate keeps adding to the
// target's position.
void MoneyEffect::Follow(bool follow, Ref<SceneObject> followed)
{
    objectFollow = std::move(followed);
    isFollowObject = follow;
    if (isFollowObject && objectFollow) {
        offsetFollow = Object().WorldPosition() - objectFollow->WorldPosition();
    }
}

void MoneyEffect::SetMessage(const std::string& value, Color colorText)
{
    textContent->SetText(value);
    textContent->SetColor(colorText);
    const float width = Screen::Size().x;
    // Half the text plus its margin, capped at half the screen so that the lower bound of the
    // clamp below cannot pass the upper one. On a screen 1080 wide, a text of 600 gives 316, and
    // the centre may lie between 316 and 764. A text wider than the screen is centred.
    const float half = std::min(textContent->PreferredSize().x / 2 + MessageEdgeRoom, width / 2);
    Vec2 at = Camera::WorldToScreen(Object().WorldPosition());
    at.x = std::clamp(at.x, half, width - half);
    Object().SetWorldPosition(Camera::ScreenToWorld(at));
}

void MoneyEffect::ShowParts(bool icon)
{
    iconItem->Object().SetActive(icon);
    addValueTxt->Object().SetActive(icon);
    textContent->Object().SetActive(!icon);
}

// Hides the icon when there is no DataContain or no gift of this type. Callers that also use
// ShowParts must call it first, since ShowParts(true) would switch such an icon back on.
void MoneyEffect::SetSpriteIcon(GiftType itemType)
{
    const auto* gift = DataContain::Instance ? DataContain::Instance->giftDatabase.GetGift(itemType) : nullptr;
    if (gift) {
        iconItem->SetSprite(gift->getGiftSprite());
        iconItem->Object().SetActive(true);
    } else {
        iconItem->SetSprite({});
        iconItem->Object().SetActive(false);
    }
}

void MoneyEffect::Free()
{
    Object().SetActive(false);
}

// Leaves the root alone and animates only the child and the group's alpha, so a followed target
// and the float add up. Any kind but FlyUp negates the distance and moves down.
void MoneyEffect::Run(const Motion& motion, TypeMoveEffect typeMove)
{
    // A reused effect may still carry tweens from its last use; they would go on writing scale,
    // position and alpha against the new ones.
    KillTweens(*childObj);
    KillTweens(*canvasGroup);
    childObj->SetLocalPosition({0, 0});
    childObj->SetScale(motion.startScale);
    canvasGroup->SetAlpha(1);

    const float distance = typeMove == TypeMoveEffect::FlyUp ? motion.distance : -motion.distance;
    // The child is at the root's place, so the way up from the root is the way up from its own origin.
    const Vec2 target = GetPointDistanceFromObject(distance, {0, 1}, {0, 0});
    // The move starts only once the pop-in is done. Every step runs unscaled, so a change of the
    // game's time scale does not hold up the effect's return to the pool.
    TweenScale(*childObj, 1, motion.popIn).Eased(Ease::OutBack).Unscaled().OnComplete(this, [this, motion, target] {
        auto move = TweenLocalPosition(*childObj, target, motion.moveTime).Eased(Ease::Linear).Unscaled();
        if (motion.fadeWhileMoving > 0) {
            TweenAlpha(*canvasGroup, 0, motion.fadeWhileMoving).Eased(Ease::Linear).Unscaled();
            // The end of the move frees the effect, not the end of the fade, so fadeWhileMoving
            // should not exceed moveTime or the fade is cut off.
            move.OnComplete(this, &MoneyEffect::Free);
        } else {
            move.OnComplete(this, [this, motion] {
                TweenAlpha(*canvasGroup, 0, motion.fadeAfter).Unscaled().OnComplete(this, &MoneyEffect::Free);
            });
        }
    });
}

// Moves up whatever kind is passed and records FlyUp, so the pool lists the effect under FlyUp
// from here on.
void MoneyEffect::SetMoveFlyUp(GiftType itemType, int value, Color colorText, bool follow, Ref<SceneObject> followed,
                               TypeMoveEffect /*typeMove*/)
{
    Follow(follow, std::move(followed));
    typeMoveEffect = TypeMoveEffect::FlyUp;
    ShowParts(true);
    SetSpriteIcon(itemType);
    addValueTxt->SetText(AmountText(value));
    addValueTxt->SetColor(colorText);
    Run({.startScale = 0, .popIn = 0.3f, .distance = 250, .moveTime = 3, .fadeWhileMoving = 3, .fadeAfter = 0},
        TypeMoveEffect::FlyUp);
}

void MoneyEffect::SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, bool follow,
                                         Ref<SceneObject> followed, TypeMoveEffect typeMove)
{
    Follow(follow, std::move(followed));
    typeMoveEffect = typeMove;
    ShowParts(true);
    SetSpriteIcon(itemType);
    addValueTxt->SetText(AmountText(value));
    addValueTxt->SetColor(colorText);
    // Starting at full scale turns the pop-in into a hold of 0.1 s. With the move of 1 s and the
    // fade of 0.1 s after it, the effect is busy for about 1.2 s.
    Run({.startScale = 1, .popIn = 0.1f, .distance = 65, .moveTime = 1, .fadeWhileMoving = 0, .fadeAfter = 0.1f},
        typeMove);
}

void MoneyEffect::SetMoveTextFlyUp(const std::string& value, Color colorText, bool follow, Ref<SceneObject> followed,
                                   TypeMoveEffect typeMove)
{
    // Comes before Follow because it may shift the root sideways; the offset must be taken from
    // the shifted place, or LateUpdate would undo the shift.
    SetMessage(value, colorText);
    Follow(follow, std::move(followed));
    typeMoveEffect = typeMove;
    ShowParts(false);
    // The fade ends 0.3 s before the move does, so the text is already invisible for the last
    // stretch before it is freed.
    Run({.startScale = 0, .popIn = 0.2f, .distance = 180, .moveTime = 1.5f, .fadeWhileMoving = 1.2f, .fadeAfter = 0},
        typeMove);
}

void MoneyEffect::SetMoveTextFlyUpTypePlayer(const std::string& value, Color colorText, bool follow,
                                             Ref<SceneObject> followed, TypeMoveEffect typeMove)
{
    SetMessage(value, colorText);
    Follow(follow, std::move(followed));
    typeMoveEffect = typeMove;
    ShowParts(false);
    addValueTxt->SetColor(colorText);
    Run({.startScale = 1, .popIn = 0.1f, .distance = 65, .moveTime = 0.45f, .fadeWhileMoving = 0, .fadeAfter = 0.1f},
        typeMove);
}

// Pops the icon up in place and then sends the child, not the root, to the destination. The amount
// is not shown, so its value is not used.
void MoneyEffect::SetUpMoveCome(Vec2 posCome, GiftType itemType, int /*value*/, Action<> actionCome, bool follow,
                                Ref<SceneObject> followed)
{
    iconItem->Object().SetActive(true);
    addValueTxt->Object().SetActive(false);
    textContent->Object().SetActive(false);
    Follow(follow, std::move(followed));
    typeMoveEffect = TypeMoveEffect::MoveToCome;
    KillTweens(*childObj);
    KillTweens(*canvasGroup);
    canvasGroup->SetAlpha(1);
    childObj->SetScale(0);
    childObj->SetLocalPosition({0, 0});
    TweenScale(*childObj, 1, ComePopIn)
        .Eased(Ease::OutBack)
        .Unscaled()
        .OnComplete(this, [this, posCome, itemType, actionCome = std::move(actionCome)] {
            SetSpriteIcon(itemType);
            addValueTxt->Object().SetActive(false);
            TweenWorldPosition(*childObj, posCome, ComeTime)
                .Eased(Ease::InBack)
                .Unscaled()
                .OnComplete(this, [this, actionCome] {
                    // Freed before the callback runs, so a new effect requested from inside the
                    // callback can already reuse this one.
                    Free();
                    actionCome();
                });
        });
}

void MoneyEffect::LateUpdate()
{
    if (isFollowObject && objectFollow) {
        Object().SetWorldPosition(objectFollow->WorldPosition() + offsetFollow);
    }
}

} // namespace velmora
