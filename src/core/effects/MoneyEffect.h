#pragma once

#include "core/gifts/GiftDatabase.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace velmora {

class CanvasGroup;
class Image;
class Text;

/// One pooled piece of reward feedback: an icon with its amount, or a short message, that pops up and floats away, or
/// an icon that flies to a counter. It is free again once its object is inactive.
class MoneyEffect : public Component {
public:
    enum class TypeMoveEffect { MoveToCome = 0, FlyUp = 1, MoveDown = 2 };

    TypeMoveEffect typeMoveEffect = TypeMoveEffect::FlyUp;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconItem;
    Ref<Text> addValueTxt;
    bool isFollowObject = false;
    Ref<SceneObject> objectFollow;
    Vec2 offsetFollow;
    Ref<Text> textContent;
    /// The part that moves and scales; the root stays where it was put.
    Ref<SceneObject> childObj;

    void SetMoveFlyUp(GiftType itemType, int value, Color colorText, bool follow, Ref<SceneObject> followed,
                      TypeMoveEffect typeMove);
    void SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, bool follow, Ref<SceneObject> followed,
                                TypeMoveEffect typeMove);
    void SetMoveTextFlyUp(const std::string& value, Color colorText, bool follow, Ref<SceneObject> followed,
                          TypeMoveEffect typeMove);
    void SetMoveTextFlyUpTypePlayer(const std::string& value, Color colorText, bool follow, Ref<SceneObject> followed,
                                    TypeMoveEffect typeMove);
    /// Flies to `posCome`, a world position, and runs `actionCome` on arrival.
    void SetUpMoveCome(Vec2 posCome, GiftType itemType, int value, Action<> actionCome, bool follow,
                       Ref<SceneObject> followed);
    void SetSpriteIcon(GiftType itemType);

    /// `fromPoint` moved `distance` along `direction`.
    static Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);
    /// "+5", "+0", "-3".
    static std::string AmountText(int value);

protected:
    void LateUpdate() override;

private:
    struct Motion {
        float startScale;
        float popIn;
        float distance;
        float moveTime;
        /// Fades while moving when above 0, else fades for `fadeAfter` after the move.
        float fadeWhileMoving;
        float fadeAfter;
    };

    void Follow(bool follow, Ref<SceneObject> followed);
    void ShowParts(bool icon);
    /// Sets the message, moved in from the screen's side just far enough for all of it to show.
    void SetMessage(const std::string& value, Color colorText);
    void Run(const Motion& motion, TypeMoveEffect typeMove);
    void Free();
};

} // namespace velmora
