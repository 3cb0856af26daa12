/*
 * Plays the count-up of the total after a win. `UpdatePointUI` is a routine that moves points from
 * the shared `DataLevelSave::PointLevel` into the shown total, sending a star through `FlyStar` at
 * each step and refreshing the remainder through `ShowLevelPoints`.
 */
#include "picture/AnimPointUI.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "picture/DataLevelSave.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr float StarFadeTime = 0.6f;
constexpr float JumpHeight = 0.5f;
constexpr float JumpTime = 0.8f;
constexpr float BumpTime = 0.1f;
constexpr float IconBump = 1.1f;
constexpr float TextBump = 1.2f;

} // namespace

Routine AnimPointUI::UpdatePointUI(int point)
{
    // The new total already includes the level's points, so the count starts below it: with a
    // total of 10 and 4 points from the level, it starts at 6 and takes two steps.
    int shown = std::max(0, point - DataLevelSave::PointLevel);
    txtPoint->SetText(std::to_string(shown));
    co_await WaitSeconds(StartDelay);
    while (shown < point) {
        shown += Step;
        DataLevelSave::PointLevel -= Step;
        FlyStar();
        co_await WaitSeconds(StepTime);
        TweenScale(*icon, IconBump, BumpTime).Yoyo();
        TweenScale(txtPoint->Object(), TextBump, BumpTime).Yoyo();
        // The cap matters for an odd gap: from 5 to 8 the counter goes 7, 9, and the text stops at
        // 8.
        txtPoint->SetText(std::to_string(std::min(shown, point)));
        ShowLevelPoints(DataLevelSave::PointLevel);
    }
    txtPoint->SetText(std::to_string(point));
    ShowLevelPoints(DataLevelSave::PointLevel);
}

void AnimPointUI::ShowLevelPoints(int left)
{
    if (!txtCurrentPointLevel) {
        return;
    }
    const bool some = left > 0;
    txtCurrentPointLevel->SetText(some ? fmt::format("+{}", left) : "");
    txtCurrentPointLevel->Object().SetActive(some);
    const Vec2 size = Object().SizeDelta();
    Object().SetSizeDelta({some ? Width : TotalOnlyWidth, size.y});
}

void AnimPointUI::FlyStar()
{
    // A screen without the level's points icon, such as the story's, has nowhere for the star to fly from.
    if (!star || !iconPointLevel || !icon) {
        return;
    }
    const auto made = star(Object());
    made->SetWorldPosition(iconPointLevel->WorldPosition());
    if (const auto image = made->Get<Image>()) {
        image->SetColor(Color{1, 1, 1, 0.3f});
        TweenAlpha(*image, 1, StarFadeTime);
    }
    // The fade lasts 0.6 s and the jump 0.8 s, so the star is fully opaque before it lands.
    TweenJump(*made, icon->WorldPosition(), JumpHeight, 1, JumpTime).OnComplete(made.Get(), [made] {
        made->SetActive(false);
    });
}

} // namespace velmora
