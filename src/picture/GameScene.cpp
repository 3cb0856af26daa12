/*
 * Drives the screen of a picture level, from the booster buttons in play to the win panel, while
 * the game's own rules stay with GamePlayController and its tutorial. Init wires the play buttons
 * and makes the win buttons transparent; WinScene, which goes on only in the state Win, fades them
 * in and gives them their handlers once they can be seen. A booster spends one from its stored
 * count or, at zero, offers a rewarded advert whose callback runs the same action. Leaving the
 * level raises a raycast block, shows an interstitial and then fades to the next scene. The
 * controller's singleton must exist before Init runs.
 */
#include "picture/GameScene.h"

#include "core/effects/CoinPanel.h"
#include "core/effects/MoneyEffectController.h"
#include "core/popups/SettingsBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/Random.h"
#include "engine/animation/Tween.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/EventID.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Initiate.h"
#include "online/AnalyticsController.h"
#include "online/NimbraAds.h"
#include "picture/AnimPointUI.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/Level.h"
#include "picture/LevelTemplate.h"
#include "picture/SaveImageToGallery.h"
#include "picture/TutorialController.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "story/GamePlayStoryCtrl.h"

#include <any>

namespace velmora {
namespace {

// The win buttons are hidden with this colour and not by deactivating them, so that a colour tween
// alone can bring them back.
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color Warning{1, 0, 0, 1};
constexpr float EmojiRise = 160;
// The length of the whole show: the rise lasts all 1.6 seconds, one swing lasts a quarter of it,
// 0.4 seconds, and the fade fills its last 0.4 seconds.
constexpr float EmojiTime = 1.6f;
constexpr float NextPulse = 1.25f;
constexpr float NextPulseTime = 0.5f;
constexpr float HintFocusScale = 1.1f;
constexpr float HintFocusTime = 0.5f;

/// The number on a booster's badge, or the advert icon when none is left.
void ShowCount(const Ref<Text>& label, const Ref<SceneObject>& advert, int count)
{
    // A count of 3 shows the badge with "3" and hides the advert icon; a count of 0 does the
    // reverse. The badge is the label's parent, so the label must sit under an object that can be
    // hidden whole.
    const bool some = count > 0;
    if (label) {
        label->Object().Parent()->SetActive(some);
        label->SetText(std::to_string(count));
    }
    if (advert) {
        advert->SetActive(!some);
    }
}

// Looks under the button's separate face if it has one, else under the button itself. The result
// is null when there are fewer than two children, so callers test it before use.
Ref<Image> SecondChildImage(const Button& button)
{
    const auto& face = button.face ? *button.face : button.Object();
    return face.ChildCount() > 1 ? face.Child(1).Get<Image>() : nullptr;
}

// Dereferences the game controller and its adverts without a test, so both must exist by the time
// a button can be pressed.
NimbraAds& Adverts()
{
    return *GameController::Instance->nimbraAds;
}

// Whatever must wait for the advert, such as the scene change, belongs in `onClose` and not after
// the call.
void Interstitial(const char* placement, Action<> onClose)
{
    Adverts().ShowInterstitialClick(false, placement, std::move(onClose), nullptr, 0);
}

void FadeTo(const char* scene)
{
    Initiate::Fade(scene, Color{0, 0, 0, 1}, GamePlayController::FadeSpeed);
}

} // namespace

// Each play button's handlers are cleared before the one handler is added, so that a repeated Init
// does not make one tap act twice. Next, replay and save get their handlers only in WinScene.
void GameScene::Init()
{
    hintBtn->Object().SetActive(true);
    shuffeBtn->Object().SetActive(true);
    hintBtn->onClick.Clear();
    hintBtn->onClick.Add(this, &GameScene::OnClickCheckHint);
    shuffeBtn->onClick.Clear();
    shuffeBtn->onClick.Add(this, &GameScene::OnClickCheckShuffe);
    settingBtn->onClick.Clear();
    settingBtn->onClick.Add(this, &GameScene::OnClickSetting);
    homeBtn->onClick.Clear();
    homeBtn->onClick.Add(this, &GameScene::OnClickBackHomeScene);
    for (const auto& button : {nextLv, replayLv}) {
        button->image->SetColor(Clear);
        if (button->label) {
            // The label's own colour has to be read before the next line blanks it, since
            // FadeInWinButton later tweens back to the colour stored here.
            labelColours.emplace_back(button->label, button->label->GetColor());
            button->label->SetColor(Clear);
        }
        if (const auto second = SecondChildImage(*button)) {
            second->SetColor(Clear);
        }
    }
    saveImageBtn->image->SetColor(Clear);
    saveImageBtn->icon->SetColor(Clear);
    SetTextHint();
    SetTextShuffe();
    // A scene change that was dropped must not leave the screen blocked.
    Initiate::OnRequestDropped.RemoveAllOf(this);
    Initiate::OnRequestDropped.Add(this, [this] { blockRaycast->SetActive(false); });
    // Removing the old listener first keeps this screen registered once. The event's argument is
    // ignored, because SetTextHint reads the stored count itself.
    EventDispatcher::RemoveListeners(EventID::WATCH_EXTRA_COIN_ADS, this);
    EventDispatcher::RegisterListener(EventID::WATCH_EXTRA_COIN_ADS,
                                      {this, [this](const std::any&) { SetTextHint(); }});
    fillProgress->SetFillAmount(0);
    // With no level the title keeps the text it has.
    if (const auto level = GamePlayController::Instance->level; level && titleText) {
        titleText->SetText(level->templ->Document().title);
    }
}

// Both sets start hidden; PlayEmoji activates the one face that it picks.
void GameScene::InitEmoji()
{
    for (auto* list : {&emoji1Objs, &emoji2Objs}) {
        for (const auto& emoji : *list) {
            emoji->SetActive(false);
        }
    }
}

// Reads the stored count afresh and does not watch it, so it must be called again after each
// change for the badge to stay right.
void GameScene::SetTextHint()
{
    const int count = UseProfile::Hint();
    Log::Info("UseProfile.Hint = {}", count);
    ShowCount(txtHint, iconAdsHint, count);
}

void GameScene::SetTextShuffe()
{
    const int count = UseProfile::Shuffe();
    Log::Info("UseProfile.Shuffe = {}", count);
    ShowCount(txtShuffe, iconAdsShuffe, count);
}

Ref<SceneObject> GameScene::CreateGift(int count, int indx)
{
    // A `count` of zero or less is turned away here, before it can become the divisor below.
    if (!giftTemplate || !fillProgressObj || count <= 0) {
        return nullptr;
    }
    auto marker = Instantiate(giftTemplate, *fillProgressObj);
    // The bar is cut into `count` equal steps, measured from its left edge: on a bar 600 wide with
    // 12 steps, `indx` 3 lands at 600 / 12 * 3 = 150, and `indx` 12 at the right end. The width is
    // read now, so the bar must already have its size.
    const float width = fillProgressObj->Size().x;
    marker->CenterAt({0, 0.5f}, {width / static_cast<float>(count) * static_cast<float>(indx), 0});
    return marker;
}

void GameScene::SetFillProgress(float progress)
{
    // A fill that is still running is stopped first, or two tweens would write the same amount.
    KillTweens(*fillProgress);
    TweenFill(*fillProgress, progress, ProgressTime).OnComplete(this, [this, progress] {
        // A region at 10 of 10 gives 1, so the bar runs full and then empties; 9 of 10 gives 0.9
        // and stays where it is. Emptying waits for the end of the tween so that the full bar is
        // seen.
        if (progress >= FullProgress) {
            fillProgress->SetFillAmount(0);
        }
    });
}

void GameScene::FocusOnHintBtn(bool value)
{
    enableHintFocus = value;
    auto& button = hintBtn->Object();
    // The pulse repeats forever, so it must be killed here before the button can settle back to
    // scale 1. Killing it also keeps repeated calls with true from stacking pulses.
    KillTweens(button);
    if (value) {
        TweenScale(button, HintFocusScale, HintFocusTime).Yoyo(Tween::Forever);
    } else {
        TweenScale(button, 1, HintFocusTime);
    }
}

void GameScene::PlayEmoji(EmojiGame emoji)
{
    // Sad has no list, so it ends at the test below, as an empty list does.
    const auto* list = emoji == EmojiGame::Fun ? &emoji1Objs : emoji == EmojiGame::Think ? &emoji2Objs : nullptr;
    if (!list || list->empty()) {
        return;
    }
    // Fun takes the first face of its list. For Think the bound given to the random pick is the
    // smaller of 2 and the list's size: 1 for a list of one, 2 for a list of five.
    const std::size_t pick = emoji == EmojiGame::Think ? Random::Shared().Range(0, std::min<int>(2, list->size())) : 0;
    SceneObject& face = *(*list)[pick];
    KillTweens(face);
    face.SetActive(true);
    // An earlier play leaves the face risen and turned, so its place, size and tilt are set again
    // before the new tweens start from them.
    face.SetAnchoredPosition({0, 0}).SetScale(0.2f).SetRotation(-12);
    TweenScale(face, 1, 0.35f).Eased(Ease::OutBack);
    TweenRotation(face, 10, EmojiTime / 4).Eased(Ease::InOutSine).Yoyo(4);
    TweenAnchoredY(face, EmojiRise, EmojiTime).Eased(Ease::OutQuad);
    if (const auto image = face.Get<Image>()) {
        image->SetAlpha(1);
        // The fade starts at 1.6 - 0.4 = 1.2 seconds and so ends together with the rise, after
        // which the face is hidden for its next use.
        TweenAlpha(*image, 0, 0.4f).Delay(EmojiTime - 0.4f).OnComplete(&face, [&face] { face.SetActive(false); });
    }
}

void GameScene::FlyText(const SceneObject& from, const std::string& text, Color color)
{
    MoneyEffectController::Instance->SpawnEffectText_FlyUp(from.WorldPosition(), text, color, false, false, nullptr);
}

void GameScene::OnClickCheckHint()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    const auto tutorial = GamePlayController::Instance->tutorialController;
    if (UseProfile::Hint() > 0) {
        tutorial->CheckHint();
        UseProfile::SetHint(UseProfile::Hint() - 1);
    } else {
        MusicManager::Instance->PlayClickSound();
        // The reward runs the hint directly and leaves the stored count alone, so a watched advert
        // neither adds to the count nor takes from it.
        Adverts().ShowVideoReward({this, [tutorial] { tutorial->CheckHint(); }},
                                  {this, [this] { FlyText(hintBtn->Object(), "No video at the moment!", Grey); }},
                                  nullptr, ActionWatchVideo::Hint, UseProfile::CurrentLevel());
    }
    // Comes after the count was lowered above, so that using the last hint swaps the badge for the
    // advert icon at once.
    SetTextHint();
}

void GameScene::OnClickCheckShuffe()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    const auto game = GamePlayController::Instance;
    if (UseProfile::Shuffe() > 0) {
        // The count is lowered and shown before the shuffle starts, whereas the hint button acts
        // first and pays afterwards.
        UseProfile::SetShuffe(UseProfile::Shuffe() - 1);
        SetTextShuffe();
        game->OnClickShuffe();
    } else {
        MusicManager::Instance->PlayClickSound();
        Adverts().ShowVideoReward({this, [game] { game->OnClickShuffe(); }},
                                  {this, [this] { FlyText(shuffeBtn->Object(), "No video at the moment!", Grey); }},
                                  nullptr, ActionWatchVideo::Shuffe, UseProfile::CurrentLevel());
    }
    SetTextShuffe();
}

void GameScene::OnClickSetting()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    SettingsBox::Setup()->OnShow();
}

// Fades in the button's image, label and second child by separate tweens, all with the same delay
// and length, and then runs `then`.
void GameScene::FadeInWinButton(Button& button, std::function<void()> then)
{
    const float delay = WinButtonsDelay;
    TweenColor(*button.image, Color::White(), WinButtonsFade).Delay(delay);
    for (const auto& [label, colour] : labelColours) {
        // Labels are matched by reference with those that Init recorded, so each returns in its
        // own colour and not in white.
        if (label == button.label) {
            TweenColor(*label, colour, WinButtonsFade).Delay(delay);
        }
    }
    if (const auto second = SecondChildImage(button)) {
        TweenColor(*second, Color::White(), WinButtonsFade).Delay(delay);
    }
    // `then` runs after 1.3 + 0.3 = 1.6 seconds, when the fade is over; callers add the click
    // handler in it, so that a button does not act before it is visible.
    After(delay + WinButtonsFade, {this, [then] { then(); }});
}

void GameScene::WinScene()
{
    const auto game = GamePlayController::Instance;
    // A call in another state only hides the panel.
    if (game->state != StateGame::Win) {
        winUI->SetActive(false);
        return;
    }
    Adverts().ShowBannerCollapse();
    // In the story the win is handed over here, and the win panel with its buttons is not brought
    // up.
    if (isStoryMode) {
        if (const auto story = GamePlayStoryCtrl::Instance()) {
            story->OnMiniLevelWon();
        }
        return;
    }
    winUI->SetActive(true);
    saveImageObj->SetActive(true);
    youSaveSuccessfullyTextObj->SetActive(false);
    if (savedWhereObj) {
        savedWhereObj->SetActive(false);
    }
    TweenColor(*saveImageBtn->image, Color::White(), WinButtonsFade).Delay(WinButtonsDelay);
    TweenColor(*saveImageBtn->icon, Color::White(), WinButtonsFade).Delay(WinButtonsDelay);
    // The badge is not among the parts that fade in, so it is hidden until the button is visible.
    // It then returns only if no advert has been watched for saving on this screen.
    const auto advertBadge = saveImageBtn->Object().Find("iconAdsSave");
    if (advertBadge) {
        advertBadge->SetActive(false);
    }
    After(WinButtonsDelay + WinButtonsFade, {this, [this, advertBadge] {
                                                 if (advertBadge) {
                                                     advertBadge->SetActive(!_isWatchSaveVideoAds);
                                                 }
                                                 saveImageBtn->onClick.Clear();
                                                 saveImageBtn->onClick.Add(this, &GameScene::OnClickSaveImage);
                                             }});
    // An event level has no successor: the next button is relabelled and leads home, replay is
    // hidden, and the steps below are skipped.
    if (game->level->isEventLevel) {
        nextLv->label->SetText("BACK HOME");
        replayLv->Object().SetActive(false);
        FadeInWinButton(*nextLv, [this] { nextLv->onClick.Add(this, &GameScene::OnClickBackHomeScene); });
        return;
    }
    FadeInWinButton(*nextLv, [this] {
        nextLv->onClick.Clear();
        nextLv->onClick.Add(this, &GameScene::OnClickNextLevel);
    });
    FadeInWinButton(*replayLv, [this] { replayLv->onClick.Add(this, &GameScene::OnClickReplay); });
    fillProgressObj->SetActive(false);
    pieceCountObj->SetActive(false);
    if (const auto coins = FindInScene<CoinPanel>()) {
        coins->Object().SetActive(false);
    }
    // On the first level the next button starts to pulse after one second. That is before the fade
    // ends at 1.6 seconds, but the pulse changes scale and the fade changes colour.
    if (game->level->bundle.showLevel() == 1) {
        AnalyticsController::LogEvent({"tutorial_end_1", {}});
        After(1, {this, [this] {
                      if (const auto tutorial = GamePlayController::Instance->tutorialController) {
                          tutorial->hand->Object().SetActive(false);
                      }
                      TweenScale(nextLv->Object(), NextPulse, NextPulseTime).Eased(Ease::OutQuad).Yoyo(Tween::Forever);
                  }});
    }
}

void GameScene::OnClickNextLevel()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    // Raised before the advert so that a second tap cannot start another exit. If the scene change
    // is dropped, the listener from Init lowers it again.
    blockRaycast->SetActive(true);
    Interstitial("next_level", {this, [] { FadeTo(SceneName::HOME_SCENE); }});
}

void GameScene::OnClickBackHomeScene()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    // As for the next level: nothing below the advert, or the fade after it, takes a tap on the way out.
    blockRaycast->SetActive(true);
    Interstitial("back_home", {this, [] { FadeTo(SceneName::HOME_SCENE); }});
}

void GameScene::OnClickReplay()
{
    Log::Error("Call GameScene.OnClickReplay");
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    // A copy, because the callback runs after the advert and should not have to reach through the
    // controller for the level again.
    const LevelData bundle = GamePlayController::Instance->level->bundle;
    blockRaycast->SetActive(true);
    Interstitial("replay", {this, [bundle] {
                                // The replay request and the current level are both set before the
                                // fade, so that they are in place when the play scene loads.
                                // Normal levels and the other types keep separate current numbers,
                                // hence the branch.
                                DataLevelSave::RequestReplay(bundle.levelId);
                                const int shown = bundle.showLevel();
                                if (bundle.levelType == LevelType::Normal) {
                                    UseProfile::SetCurrentLevel(shown);
                                } else {
                                    UseProfile::SetCurrentLevelSpecial(shown);
                                }
                                FadeTo(SceneName::GAME_PLAY);
                            }});
}

void GameScene::OnClickSaveImage()
{
    // Without an image no advert is offered: the download is started again and the player has to
    // tap once more.
    if (!SaveImageToGallery::IsImageReady()) {
        FlyText(saveImageBtn->Object(), "Image is not ready yet!\nCheck your internet connection and try again!",
                Warning);
        SaveImageToGallery::RetryDownloadImage(GamePlayController::Instance->level->bundle.fullImageId);
        return;
    }
    if (_isWatchSaveVideoAds) {
        SaveFinalImageToGallery();
        return;
    }
    Adverts().ShowVideoReward({this,
                               [this] {
                                   // Set before the save begins, so that if the save fails the
                                   // next tap tries again without a second advert.
                                   _isWatchSaveVideoAds = true;
                                   SaveFinalImageToGallery();
                               }},
                              {this, [this] { FlyText(saveImageBtn->Object(), "No AD available!", Warning); }}, nullptr,
                              ActionWatchVideo::SaveImage, UseProfile::CurrentLevel());
}

void GameScene::SaveFinalImageToGallery()
{
    // Stops a second tap from starting another save while this one runs. Only failure enables the
    // button again; success hides the whole save object instead.
    saveImageBtn->SetInteractable(false);
    const auto level = GamePlayController::Instance->level;
    SaveImageToGallery::SaveCurrentImage(level->realLevel,
                                         {this,
                                          [this] {
                                              youSaveSuccessfullyTextObj->SetActive(true);
                                              saveImageObj->SetActive(false);
                                              ShowWhereSaved();
                                          }},
                                         {this, [this] {
                                              saveImageBtn->SetInteractable(true);
                                              FlyText(saveImageBtn->Object(), "The picture could not be saved.",
                                                      Warning);
                                          }});
}

// Called after a successful save only, since it reports the place of the latest one.
void GameScene::ShowWhereSaved()
{
    if (savedWhereObj) {
        savedWhereText->SetText("Saved as " + SaveImageToGallery::LastSavedForPlayer());
        savedWhereObj->SetActive(true);
    }
}

// Nothing is scaled or awaited here: the points are set and the action runs within the same call.
// The action must not be empty, as calling an empty std::function throws.
void GameScene::ScaleLevelWin(std::function<void()> finishScaleAction, int point)
{
    SetPointLevel(point);
    finishScaleAction();
}

void GameScene::SetPointLevel(int point)
{
    // With no points to count, as when the leaderboard is not running, the panel stays away.
    if (animPoint && point > 0) {
        animPoint->Object().SetActive(true);
        // On the screen, which runs while the win screen is still coming up.
        StartRoutine(animPoint->UpdatePointUI(point));
    }
    // Runs for a `point` of 0 too, and takes its figure from DataLevelSave and not from the
    // argument.
    if (animPoint) {
        animPoint->ShowLevelPoints(DataLevelSave::PointLevel);
    }
}

void GameScene::OnQuit()
{
    const auto game = GamePlayController::Instance;
    // Only a level that was left without a win is logged here, and only if one was selected.
    if (game && game->state != StateGame::Win && UseProfile::levelSelected) {
        const auto& level = *UseProfile::levelSelected;
        AnalyticsController::LogLevelEnd(level.levelId, level.unlockCondition, false);
    }
}

} // namespace velmora
