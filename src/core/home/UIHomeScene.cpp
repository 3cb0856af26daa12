/*
 * Drives the widgets that lie over the home tabs. `Start` sets the daily-gift entries from the
 * stored date, wires the buttons and the carousel, and starts two routines: one steps the
 * carousel, the other lifts the click blocker. Page changes and automatic steps both lead to
 * `SetStep`, which redraws the dots from the pager's current page. The event picture finds its
 * level through `EventShowLevel`, then plays it at once if it is unlocked or after a rewarded
 * advert if not.
 */
#include "core/home/UIHomeScene.h"

#include "content/levels/LevelConfigUtilities.h"
#include "core/effects/MoneyEffectController.h"
#include "core/events/VelmoraEventData.h"
#include "core/home/PopupDailyReward.h"
#include "core/popups/FailConnectionBox.h"
#include "core/popups/PopupBlockEvent.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "foundations/scenes/Initiate.h"
#include "online/NimbraAds.h"
#include "picture/DataLevelSave.h"
#include "picture/LevelTemplate.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

constexpr Color FailRed{1, 0, 0, 1};
constexpr char GiftOffered[] = "Tap the Gift box to get free daily coins!";
constexpr char GiftTaken[] = "Log in tomorrow to receive the gift";

void PlayClick2()
{
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayClick2Sound();
    }
}

} // namespace

void UIHomeScene::Start()
{
    // Lets `PopupDailyReward` reach these widgets and switch the gift entries off after a claim.
    instance = this;
    if (PopupDailyReward::IsOfferedToday()) {
        for (const auto& text : {dailyRewardDescText, dailyRewardDescText1}) {
            if (text) {
                text->SetText(GiftOffered);
            }
        }
        for (const auto& button : {dailyGiftButton, dailyGiftButton1}) {
            if (button) {
                button->SetInteractable(true);
            }
        }
    } else {
        HideDailyCoinUI();
    }
    for (const auto& button : {dailyGiftButton, dailyGiftButton1}) {
        if (button) {
            button->onClick.Add(this, &UIHomeScene::OpenDaily);
        }
    }

    const auto& bank = VelmoraEventData::Get();
    Log::Info("UIHOMESCENE Check pig bank: {}", bank.PigBank_CurrentCoin < bank.PigBank_MaxCoin ? "True" : "False");

    if (horizontalPageSnap) {
        horizontalPageSnap->onPageChanged.Add(this, [this](int /*page*/) {
            lastTimeSwipe = Device::Current().GetClock().TrustedNow();
            SetStep();
        });
        horizontalPageSnap->onSwipe.Add(this, &UIHomeScene::SwipeScroll);
        // Draws the dots for the page shown at the start, which no page change has announced.
        // `NextScroll` is started inside this check because it uses the pager without testing it.
        SetStep();
        StartRoutine(NextScroll());
    }

    if (eventPicture) {
        eventPicture->SetActive(EventShowLevel() > 0);
    }

    // A scene change asked for while another runs is dropped, and must not leave the screen blocked.
    Initiate::OnRequestDropped.Add(this, &UIHomeScene::SetActiveNotClick);
    if (notClick) {
        notClick->SetActive(true);
        // The reference is a parameter rather than a capture: a coroutine keeps its parameters in
        // its own frame, while the captures would vanish with the temporary lambda at the first
        // wait. It is tested after the wait because the widgets may have gone by then.
        StartRoutine([](Ref<UIHomeScene> self) -> Routine {
            co_await WaitSeconds(ClickBlockTime);
            if (self) {
                self->SetActiveNotClick();
            }
        }(this));
    }
    if (iconNotiRank) {
        iconNotiRank->SetActive(!DataLevelSave::IsSuggestRank());
    }
}

void UIHomeScene::OnDestroy()
{
    // Clears the reference only if it still points here, so that a newer home screen that has
    // already put itself there is not wiped out by the old one's end.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void UIHomeScene::HideDailyCoinUI()
{
    for (const auto& button : {dailyGiftButton, dailyGiftButton1}) {
        if (button) {
            button->SetInteractable(false);
        }
    }
    for (const auto& text : {dailyRewardDescText, dailyRewardDescText1}) {
        if (text) {
            text->SetText(GiftTaken);
        }
    }
}

void UIHomeScene::OpenDaily()
{
    PlayClick2();
    // `Show` is called here as well because `Setup` calls it only for a popup that already exists,
    // not for one it has just built.
    PopupDailyReward::Setup()->Show();
}

int UIHomeScene::EventShowLevel() const
{
    // A catalogue shorter than the event picture's number offers its last picture, the one furthest out of reach.
    return LevelConfigUtilities::GetLevelBundleByShowId(eventLevel) ? eventLevel : LevelConfigUtilities::MaxLevel();
}

void UIHomeScene::LevelEventPic1()
{
    const int shown = EventShowLevel();
    const auto level = LevelConfigUtilities::GetLevelBundleByShowId(shown);
    if (!level) {
        return;
    }
    // The highest level reads as the current one until it is first written; pin it before anything can move the
    // current level, so that playing the event picture unlocks nothing.
    if (!Prefs().HasKey("CURRENT_LEVEL_PLAY_1")) {
        UseProfile::SetLevelUnlock(UseProfile::LevelUnlock());
    }
    // A package that cannot be fetched says so; the unlock that an advert paid for is kept for the next try.
    const auto play = [level] {
        // The notice of a failed load belongs to the whole run, not to this component, so it does
        // not depend on the home screen still being there when the load fails.
        LevelTemplate::LoadAndPlay(*level, nullptr,
                                   {Owner::WholeRun(), [] { FailConnectionBox::Setup(nullptr)->Show(); }});
    };
    if (UseProfile::GetUnlockPic(shown)) {
        play();
        return;
    }
    const auto& root = GameController::Instance;
    if (!root || !root->nimbraAds) {
        ShowFailNoAds();
        return;
    }
    // The reward callback holds copies of `play` and `shown`, because the advert may answer after
    // this method has returned.
    root->nimbraAds->ShowVideoReward({this,
                                      [play, shown] {
                                          UseProfile::SetUnlockPic(shown, true);
                                          play();
                                      }},
                                     {this, &UIHomeScene::ShowFailNoAds}, nullptr, ActionWatchVideo::UnlockPic, shown);
}

void UIHomeScene::ShowFailNoAds()
{
    if (MoneyEffectController::Instance && freeArtIcon) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(freeArtIcon->WorldPosition(), "No Video Ads", FailRed,
                                                               false, false, nullptr);
    }
}

void UIHomeScene::FreeArtClicked()
{
    if (MoneyEffectController::Instance && freeArtIcon) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(freeArtIcon->WorldPosition(), "Coming Soon!", FailRed,
                                                               true, false, nullptr);
    }
}

void UIHomeScene::JigsawEventClick()
{
    PlayClick2();
    if (UseProfile::LevelUnlock() < JigsawEventLevel) {
        PopupBlockEvent::Setup(false, nullptr);
    }
}

void UIHomeScene::SwipeScroll()
{
    step = horizontalPageSnap ? horizontalPageSnap->CurrentPage() : 0;
    countTimer = 0;
}

void UIHomeScene::SetActiveNotClick()
{
    if (notClick) {
        notClick->SetActive(false);
    }
}

// Besides a finger on the pager, it looks at what lies topmost at the pager's centre. Anything
// there that is not part of the pager counts as a cover, and so does finding nothing at all.
// Something that covers an edge but misses the centre does not hold the carousel. Without a pager
// the answer is false.
bool UIHomeScene::IsCarouselHeld() const
{
    if (!horizontalPageSnap) {
        return false;
    }
    const auto& pager = horizontalPageSnap->Object();
    const SceneObject* top = HitTest(pager.ScreenRect().Center());
    return horizontalPageSnap->IsHeld() || !top || !top->IsInside(pager);
}

// Runs for as long as its owner keeps it. With three pages, starting at page 0, the steps go 0, 1,
// 2, 1, 2, 1: one step back from the last page, then forward again. The turn is decided from the
// page reported after each change.
Routine UIHomeScene::NextScroll()
{
    const int count = static_cast<int>(lstSteps.size());
    int direction = horizontalPageSnap->CurrentPage() >= count - 1 ? -1 : 1;
    while (true) {
        // A page under a popup or a finger stays, so that what the player is reading or tapping does not slide away.
        do {
            // The check follows each full wait, so a carousel that was held is looked at again
            // `timer` seconds later, 5 by default, and does not jump the moment it is let go.
            co_await WaitSeconds(timer);
        } while (IsCarouselHeld());
        horizontalPageSnap->ChangePage(horizontalPageSnap->CurrentPage() + direction);
        lastTimeSwipe = DateTime::MinValue();
        SetStep();
        // Forward turns back only at the last page; a step back always turns forward again.
        if (direction >= 1) {
            if (horizontalPageSnap->CurrentPage() >= count - 1) {
                direction = -direction;
            }
        } else {
            direction = -direction;
        }
    }
}

void UIHomeScene::SetStep()
{
    const int current = horizontalPageSnap ? horizontalPageSnap->CurrentPage() : 0;
    for (int i = 0; i < static_cast<int>(lstSteps.size()); ++i) {
        if (lstSteps[i] && lstSteps[i]->ChildCount() > 0) {
            // The first child is the look of a dot that is not current, so it is on everywhere but
            // at the current page: with three dots and page 1 the children are on, off, on. Dots
            // that are null or have no child are passed over.
            lstSteps[i]->Child(0).SetActive(i != current);
        }
    }
}

} // namespace velmora
