/*
 * Shows a change of coins in two separate ways: a text that drops and clears itself, and a flight
 * of coin objects between two points. `Setup` builds the flight, with its coins hidden at the
 * start, and `MoveCoins` sends them off one after another before destroying them and the effect.
 * One flight at a time is allowed, through a reference shared by the whole file.
 */
#include "core/effects/CoinPanel.h"

#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/PathTemplates.h"
#include "platform/Log.h"

#include <cstdlib>

namespace velmora {
namespace {

// The flight in progress; null lets `Setup` start a new one.
Ref<CoinEffectMove> live;

} // namespace

std::string CoinPanel::ChangeText(int valueChange)
{
    // The sign is written apart from the number: 5 gives "+ 5", -3 gives "- 3" and 0 gives "+ 0".
    return (valueChange >= 0 ? "+ " : "- ") + std::to_string(std::abs(valueChange));
}

void CoinPanel::Start()
{
    coinEffectTextRect->Get<Text>()->SetText("");
    if (freeCoinButton) {
        freeCoinButton->onClick.Add(this, [] {
            if (MusicManager::Instance) {
                MusicManager::Instance->PlayClick2Sound();
            }
        });
    }
}

void CoinPanel::TweenEffectTextCoin(int valueChange)
{
    auto& change = *coinEffectTextRect;
    change.Get<Text>()->SetText(ChangeText(valueChange));
    // A change during a running drop stops that tween and starts again from height 0; otherwise
    // the old tween would go on moving the text and clear it early.
    KillTweens(change);
    change.SetAnchoredPosition({change.AnchoredPosition().x, 0});
    TweenLocalY(change, -ChangeDrop, ChangeTime).Eased(Ease::OutQuad).OnComplete(this, [this] {
        coinEffectTextRect->Get<Text>()->SetText("");
        coinEffectTextRect->SetAnchoredPosition({coinEffectTextRect->AnchoredPosition().x, 0});
    });
}

Ref<CoinEffectMove> CoinEffectMove::Setup(SceneObject& parent, Vec2 start, Vec2 end, int numberOfCoins)
{
    // Callers get null while a flight is running, and their coins are not added to it.
    if (live) {
        return nullptr;
    }
    Log::Info("CoinEffectMove - Setup");
    auto effect = Templates::Instantiate<CoinEffectMove>(PathTemplates::COIN_EFFECT_MOVE, parent);
    Log::Info("CoinEffectMove - Instantiated");
    live = effect;
    effect->startPosition = start;
    effect->endPosition = end;
    for (int i = 0; i < numberOfCoins; ++i) {
        const auto coin = Templates::InstantiateObject(PathTemplates::COIN_TEMPLATE, parent);
        Log::Info("CoinEffectMove - {}", coin->Name());
        if (const auto image = coin->GetInChildren<Image>()) {
            // Every coin is built at once but stays invisible until its own turn, so no pile shows
            // at the start point.
            image->SetEnabled(false);
        }
        coin->SetWorldPosition(start);
        effect->coinTransformList.push_back(coin);
    }
    effect->Move();
    return effect;
}

void CoinEffectMove::Move()
{
    StopAllRoutines();
    StartRoutine(MoveCoins());
}

Routine CoinEffectMove::MoveCoins()
{
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayCoinEffectMoveSound();
    }
    for (const auto& coin : coinTransformList) {
        // A coin may be destroyed from outside while the routine waits, so each one is tested
        // again here and in the clean-up.
        if (!coin) {
            continue;
        }
        if (const auto image = coin->GetInChildren<Image>()) {
            image->SetEnabled(true);
        }
        coin->SetScale(1);
        TweenScale(*coin, EndScale, MOVE_DURATION);
        TweenJump(*coin, endPosition, JumpHeight, 1, MOVE_DURATION).Eased(Ease::OutQuad).OnComplete(coin, [coin] {
            coin->SetActive(false);
        });
        // Spaces out the departures. For n coins the effect lasts n times `CoinInterval` plus one
        // `MOVE_DURATION`.
        co_await WaitSeconds(CoinInterval);
    }
    // The last coin lands before they all go, rather than vanishing in the air.
    co_await WaitSeconds(MOVE_DURATION);
    for (const auto& coin : coinTransformList) {
        if (coin) {
            coin->Destroy();
        }
    }
    Object().Destroy();
}

void CoinEffectMove::OnDestroy()
{
    // Clearing the reference here also covers an effect destroyed before its routine ends, so
    // later flights are not blocked.
    if (live.Get() == this) {
        live = nullptr;
    }
}

} // namespace velmora
