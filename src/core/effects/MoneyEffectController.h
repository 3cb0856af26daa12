#pragma once

#include "core/effects/MoneyEffect.h"
#include "engine/scene/Templates.h"

#include <string>
#include <vector>

namespace velmora {

/// Short-lived feedback over every scene: rewards that pop up and float away, short messages, and icons that fly to
/// the counter that receives them. The effects are pooled by kind and never destroyed. Positions are world positions.
class MoneyEffectController : public Component {
public:
    static constexpr int FewestFlyingIcons = 7;
    static constexpr int MostFlyingIcons = 9;
    /// How far, in world units, the flying icons start apart.
    static constexpr float FlyingSpread = 0.3f;
    static constexpr double FlyingStagger = 0.04;

    static inline Ref<MoneyEffectController> Instance;

    /// Makes the one of the run, above every scene and popup.
    static void CreateForRun();

    Vec2 posDestination_Enegry;
    Vec2 posDestination_Coin;
    Vec2 posDestination_Gem;
    Template<MoneyEffect> moneyEffectTemplate;
    std::vector<Ref<MoneyEffect>> poolEffect;
    Ref<SceneObject> parentPool;

    void SpawnEffect_FlyUp(Vec2 posSpawn, GiftType itemType, int value, Color colorText, bool isSpawnItemPlayer,
                           bool isFollowObject, Ref<SceneObject> objectFollow,
                           MoneyEffect::TypeMoveEffect typeMove = MoneyEffect::TypeMoveEffect::FlyUp);
    void SpawnEffectText_FlyUp(Vec2 posSpawn, const std::string& value, Color colorText, bool isSpawnItemPlayer,
                               bool isFollowObject, Ref<SceneObject> objectFollow);
    void SpawnEffectText_MoveDown(Vec2 posSpawn, const std::string& value, Color colorText, bool isSpawnItemPlayer,
                                  bool isFollowObject, Ref<SceneObject> objectFollow);
    /// Seven to nine icons fly to `posCome`; `actionCome` runs as each arrives.
    void SpawnEffect_GoDestination(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome, Vec2 posCome,
                                   bool isFollowObject, Ref<SceneObject> objectFollow);
    /// `NumSpawn` icons; `actionCome` runs as the first arrives.
    void SpawnEffect_GoDestination2(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome, Vec2 posCome,
                                    bool isFollowObject, Ref<SceneObject> objectFollow, int NumSpawn);
    /// The first free effect of that kind, or a new one.
    Ref<MoneyEffect> GetPool(MoneyEffect::TypeMoveEffect typeMove);
    void InitState(Vec2 energy, Vec2 coin, Vec2 gem);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<MoneyEffect> Place(MoneyEffect::TypeMoveEffect typeMove, Vec2 posSpawn);
    /// A message that moves as `type` says, in the player's style or the plain one.
    void SpawnText(MoneyEffect::TypeMoveEffect type, Vec2 posSpawn, const std::string& value, Color colorText,
                   bool isSpawnItemPlayer, bool isFollowObject, Ref<SceneObject> objectFollow);
    Routine FlyIcons(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome, Vec2 posCome,
                     bool isFollowObject, Ref<SceneObject> objectFollow, int count, bool everyIconActs);
};

} // namespace velmora
