/*
 * Hands out pooled MoneyEffect objects and starts them at a given world position. Each spawn call
 * goes through Place, which takes a free effect from GetPool, activates it and positions it, and
 * then picks the effect's own method for the wanted style. Flying icons are spread over time by
 * the FlyIcons routine, while the other kinds start at once. An effect returns to the pool by
 * deactivating itself, so nothing is handed back here. CreateForRun sets up the shared Instance on
 * a canvas kept across scenes.
 */
#include "core/effects/MoneyEffectController.h"

#include "engine/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/Widgets.h"

namespace velmora {
namespace {

constexpr float EffectIconSize = 96;
constexpr float MessageWidth = 900;

// Builds the two levels that MoneyEffect animates: a root of zero size with the CanvasGroup, and a
// child that carries the icon, the amount and the message. It serves as the template from which
// GetPool makes new effects.
Ref<MoneyEffect> BuildMoneyEffect(SceneObject& parent)
{
    auto& root = parent.AddChild("MoneyEffect").SetSize({0, 0});
    auto effect = root.Add<MoneyEffect>();
    effect->canvasGroup = root.Add<CanvasGroup>();
    // Effects lie above every screen, so they must let touches through to the buttons below.
    effect->canvasGroup->blocksRaycasts = false;
    auto& child = root.AddChild("childObj").SetSize({0, 0});
    effect->childObj = &child;
    effect->iconItem = ui::Icon(child, "iconItem", "piece", EffectIconSize);
    // Shifted left by half its size, 48, so the icon ends at the child's origin. The amount starts
    // 8 to the right of it and grows rightwards, which keeps the gap the same for any number of
    // digits.
    effect->iconItem->Object().AnchorCenter({-EffectIconSize / 2, 0});
    effect->addValueTxt = ui::Label(child, "addValueTxt", theme::Outlined(theme::Counter));
    effect->addValueTxt->Object().AnchorLeft({8, 0}).SetPivot({0, 0.5f});
    effect->textContent =
        ui::Label(child, "textContent", theme::Outlined(theme::Aligned(theme::Heading, TextAlign::Center)), "",
                  {MessageWidth, 140});
    // Messages are shown literally, so markup characters in them appear as typed.
    effect->textContent->SetRichText(false);
    return effect;
}

} // namespace

// Does nothing when a controller is already registered, so repeated calls do not stack up
// canvases. The pool's parent and template are filled in before the root is woken.
void MoneyEffectController::CreateForRun()
{
    if (Instance) {
        return;
    }
    auto& root = ui::ScreenCanvas(SceneObject::Stage(), "Effects", SortingLayer::Overlay);
    root.KeepAcrossScenes();
    const auto controller = root.Add<MoneyEffectController>();
    controller->parentPool = &root;
    controller->moneyEffectTemplate = BuildMoneyEffect;
    root.Add<DataContain>();
    root.Wake();
}

// The first controller keeps the place; a later one does not take it over.
void MoneyEffectController::OnCreate()
{
    if (!Instance) {
        Instance = this;
    }
}

void MoneyEffectController::OnDestroy()
{
    // A second controller that goes away must not clear the reference to the one in use.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

// Looks for an inactive effect of the same kind and builds one when there is none, so the pool
// grows to the largest number in use at once. The effect is not reserved: until it is activated,
// another call may return the same one, which is why Place activates it straight away.
Ref<MoneyEffect> MoneyEffectController::GetPool(MoneyEffect::TypeMoveEffect typeMove)
{
    // Drops references that have become empty before the loop below dereferences them.
    std::erase_if(poolEffect, [](const Ref<MoneyEffect>& effect) { return !effect; });
    for (const auto& effect : poolEffect) {
        if (effect->typeMoveEffect == typeMove && !effect->Object().IsActiveSelf()) {
            return effect;
        }
    }
    auto effect = Instantiate(moneyEffectTemplate, parentPool ? *parentPool : Object());
    effect->typeMoveEffect = typeMove;
    poolEffect.push_back(effect);
    return effect;
}

// Sets the position before the caller starts the effect, because MoneyEffect measures its follow
// offset and fits its message from where the root stands. Moving it to the front draws the newest
// effect over the older ones.
Ref<MoneyEffect> MoneyEffectController::Place(MoneyEffect::TypeMoveEffect typeMove, Vec2 posSpawn)
{
    auto effect = GetPool(typeMove);
    effect->Object().SetActive(true);
    effect->Object().MoveToFront();
    effect->Object().SetWorldPosition(posSpawn);
    return effect;
}

// The player's style honours `typeMove`. The plain style moves up for every kind and files the
// effect under FlyUp afterwards.
void MoneyEffectController::SpawnEffect_FlyUp(Vec2 posSpawn, GiftType itemType, int value, Color colorText,
                                              bool isSpawnItemPlayer, bool isFollowObject,
                                              Ref<SceneObject> objectFollow, MoneyEffect::TypeMoveEffect typeMove)
{
    const auto effect = Place(typeMove, posSpawn);
    if (isSpawnItemPlayer) {
        effect->SetMoveFlyUpCoinPlayer(itemType, value, colorText, isFollowObject, std::move(objectFollow), typeMove);
    } else {
        effect->SetMoveFlyUp(itemType, value, colorText, isFollowObject, std::move(objectFollow), typeMove);
    }
}

void MoneyEffectController::SpawnEffectText_FlyUp(Vec2 posSpawn, const std::string& value, Color colorText,
                                                  bool isSpawnItemPlayer, bool isFollowObject,
                                                  Ref<SceneObject> objectFollow)
{
    SpawnText(MoneyEffect::TypeMoveEffect::FlyUp, posSpawn, value, colorText, isSpawnItemPlayer, isFollowObject,
              std::move(objectFollow));
}

void MoneyEffectController::SpawnEffectText_MoveDown(Vec2 posSpawn, const std::string& value, Color colorText,
                                                     bool isSpawnItemPlayer, bool isFollowObject,
                                                     Ref<SceneObject> objectFollow)
{
    SpawnText(MoneyEffect::TypeMoveEffect::MoveDown, posSpawn, value, colorText, isSpawnItemPlayer, isFollowObject,
              std::move(objectFollow));
}

void MoneyEffectController::SpawnText(MoneyEffect::TypeMoveEffect type, Vec2 posSpawn, const std::string& value,
                                      Color colorText, bool isSpawnItemPlayer, bool isFollowObject,
                                      Ref<SceneObject> objectFollow)
{
    const auto effect = Place(type, posSpawn);
    if (isSpawnItemPlayer) {
        effect->SetMoveTextFlyUpTypePlayer(value, colorText, isFollowObject, std::move(objectFollow), type);
    } else {
        effect->SetMoveTextFlyUp(value, colorText, isFollowObject, std::move(objectFollow), type);
    }
}

void MoneyEffectController::SpawnEffect_GoDestination(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome,
                                                      Vec2 posCome, bool isFollowObject, Ref<SceneObject> objectFollow)
{
    // The upper bound is exclusive, hence the 1 added to reach nine icons. The callback runs once
    // per icon, so an amount it adds is added seven to nine times.
    const int count = Random::Shared().Range(FewestFlyingIcons, MostFlyingIcons + 1);
    StartRoutine(FlyIcons(posSpawn, itemType, value, std::move(actionCome), posCome, isFollowObject,
                          std::move(objectFollow), count, true));
}

void MoneyEffectController::SpawnEffect_GoDestination2(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome,
                                                       Vec2 posCome, bool isFollowObject, Ref<SceneObject> objectFollow,
                                                       int NumSpawn)
{
    StartRoutine(FlyIcons(posSpawn, itemType, value, std::move(actionCome), posCome, isFollowObject,
                          std::move(objectFollow), NumSpawn, false));
}

// Runs on after the caller has returned, so its parameters are taken by value and live in the
// coroutine; references to the caller's variables would dangle after the first wait. A count of 0
// or less spawns nothing, and the callback then never runs.
Routine MoneyEffectController::FlyIcons(Vec2 posSpawn, GiftType itemType, int value, Action<> actionCome, Vec2 posCome,
                                        bool isFollowObject, Ref<SceneObject> objectFollow, int count,
                                        bool everyIconActs)
{
    auto& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        // Both parts are 0 or more, so the icons start up to 0.3 units right of and above the
        // spawn point. They still meet at one place, since each flies to the same world position.
        const Vec2 spread{random.Range(0.0f, FlyingSpread), random.Range(0.0f, FlyingSpread)};
        const auto effect = Place(MoneyEffect::TypeMoveEffect::MoveToCome, posSpawn + spread);
        effect->SetSpriteIcon(itemType);
        // The objectFollow reference is copied, not moved, because later icons need it too. All
        // flights last equally long, so the icon that starts first is also the first to arrive.
        effect->SetUpMoveCome(posCome, itemType, value, everyIconActs || i == 0 ? actionCome : nullptr, isFollowObject,
                              objectFollow);
        // Waits in real time, matching the unscaled tweens. With nine icons the last one starts
        // about 8 * 0.04 = 0.32 s after the first.
        co_await WaitRealSeconds(FlyingStagger);
    }
}

void MoneyEffectController::InitState(Vec2 energy, Vec2 coin, Vec2 gem)
{
    posDestination_Enegry = energy;
    posDestination_Coin = coin;
    posDestination_Gem = gem;
}

} // namespace velmora
