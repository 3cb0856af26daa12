#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace velmora {

class Button;
class Image;
class Text;

/// A coin counter whose change slides away under it.
class CoinPanel : public Component {
public:
    static constexpr float ChangeDrop = 100;
    static constexpr float ChangeTime = 0.66f;

    Ref<Image> coinIcon;
    Ref<Text> coinAmountTxt;
    /// The change's text.
    Ref<SceneObject> coinEffectTextRect;
    Ref<Button> freeCoinButton;

    /// "+ 5", "- 20".
    static std::string ChangeText(int valueChange);
    void TweenEffectTextCoin(int valueChange);
    void UpdateUI() {}

protected:
    void Start() override;
};

/// Coins that jump one after another from one point to another, and are gone after the last. One at a time in a
/// scene.
class CoinEffectMove : public Component {
public:
    static constexpr float MOVE_DURATION = 3.0f;
    static constexpr float JumpHeight = 2;
    static constexpr float EndScale = 0.5f;
    static constexpr double CoinInterval = 0.1;

    std::vector<Ref<SceneObject>> coinTransformList;
    Vec2 startPosition;
    Vec2 endPosition;

    /// Null, doing nothing, when the scene has one already. Positions are world positions.
    static Ref<CoinEffectMove> Setup(SceneObject& parent, Vec2 start, Vec2 end, int numberOfCoins);
    void Move();

protected:
    void OnDestroy() override;

private:
    Routine MoveCoins();
};

} // namespace velmora
