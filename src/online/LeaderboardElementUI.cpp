/*
 * Fills one leaderboard row: the texts at once, the avatar and the flag later through a routine.
 * `Init` raises `shown` and hands the new number to `Fill`, which fetches the avatar, waits for
 * it, and only then fetches the flag. Before it sets either picture it compares its number with
 * the row's current one, so a picture meant for an earlier player is dropped.
 */
#include "online/LeaderboardElementUI.h"

#include "core/root/GameController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SyncUtilities.h"

#include <memory>

namespace velmora {
namespace {

/// A picture for a row, once it has come.
struct Arrival {
    Sprite sprite;
    bool done = false;
};

void Put(const Ref<Image>& image, const Sprite& sprite)
{
    if (image) {
        image->SetSprite(sprite);
        image->SetMode(Image::Mode::Cover);
    }
}

} // namespace

void LeaderboardElementUI::Init(const LeaderboardElement& leaderboardElement)
{
    ++shown;
    for (const auto& text : {displayNameText, pointText, rankingText}) {
        if (text) {
            text->SetRichText(false);
        }
    }
    if (displayNameText) {
        displayNameText->SetText(leaderboardElement.DisplayName);
    }
    if (pointText) {
        pointText->SetText(std::to_string(leaderboardElement.Point));
    }
    if (rankingText) {
        // `Ranking` counts from 0, so the leader's 0 is shown as 1.
        rankingText->SetText(std::to_string(leaderboardElement.Ranking + 1));
    }
    if (countryFlagImage && countryFlagImage->Object().Parent()) {
        countryFlagImage->Object().Parent()->SetActive(true);
    }
    // The pictures of the player that the row showed before must not linger while this one's come.
    Put(avatarImage, SyncUtilities::DefaultSprite());
    Put(countryFlagImage, SyncUtilities::DefaultSprite());
    // On the root, so that a recycled row's pictures are still fetched, and kept for when they are asked again.
    const auto& root = GameController::Instance;
    auto routine = Fill(this, shown, leaderboardElement.AvatarUrl, leaderboardElement.CountryCode);
    if (root) {
        root->StartRoutine(std::move(routine));
    } else {
        StartRoutine(std::move(routine));
    }
}

// Static, with the row as a `Ref` and the strings by value: the routine outlives the call to
// `Init`, and must not rely on the row or on the element it was given.
Routine LeaderboardElementUI::Fill(Ref<LeaderboardElementUI> row, int shown, std::string avatarUrl,
                                   std::string countryCode)
{
    // False once the row is gone or was filled again: a routine started with 4 no longer matches
    // after the next `Init` makes it 5.
    const auto showsThis = [row, shown] { return row && row->shown == shown; };
    // Shared between the routine and the callback, so whichever ends last still has a valid
    // object.
    const auto avatar = std::make_shared<Arrival>();
    SyncUtilities::GetAvatarSprite(avatarUrl, {&Owner::WholeRun(), [avatar](const Sprite& sprite) {
                                                   avatar->sprite = sprite;
                                                   avatar->done = true;
                                               }});
    co_await WaitUntil([avatar] { return avatar->done; });
    if (showsThis()) {
        Put(row->avatarImage, avatar->sprite);
    }
    const auto flag = std::make_shared<Arrival>();
    SyncUtilities::GetCountryFlagSprite(countryCode, {&Owner::WholeRun(), [flag](const Sprite& sprite) {
                                                          flag->sprite = sprite;
                                                          flag->done = true;
                                                      }});
    co_await WaitUntil([flag] { return flag->done; });
    if (showsThis()) {
        Put(row->countryFlagImage, flag->sprite);
    }
}

} // namespace velmora
