/*
 * Runs the panel for a chosen level and starts that level. SetUI stores the level in bundle, then
 * either starts it at once or fills in the preview, progress and buttons. Play, watch and replay
 * all close the board and go through an interstitial call to LevelTemplate, with ShowFailure as
 * the answer to a failed load. Init has to run first, as it connects the buttons.
 */
#include "picture/SelectLevelBox.h"

#include "content/cache/StaticController.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/popups/FailConnectionBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Surfaces.h"
#include "foundations/constants/SceneName.h"
#include "online/NimbraAds.h"
#include "picture/BtnSelectCollections.h"
#include "picture/DataLevelSave.h"
#include "picture/LevelTemplate.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace velmora {
namespace {

void SuccessHapticAndClick()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
}

void ShowFailure()
{
    // The callback belongs to the whole run rather than to the panel, and looks the home scene up
    // only when it runs, since that scene may be gone by then. If it is there, its first
    // collection is opened.
    FailConnectionBox::Setup({Owner::WholeRun(),
                              [] {
                                  const auto home = HomeController::Instance;
                                  if (home && home->homeScene && !home->homeScene->collections.empty()) {
                                      home->homeScene->collections.front()->ChangeCollection();
                                  }
                              }})
        ->Show();
}

} // namespace

void SelectLevelBox::Init()
{
    board->SetScale(0);
    // Handlers are cleared before they are added, so a second Init does not make one click act
    // twice.
    closeBtn->onClick.Clear();
    closeBtn->onClick.Add(this, &SelectLevelBox::OnClose);
    playBtn->Object().SetActive(true);
    playBtn->onClick.Clear();
    playBtn->onClick.Add(this, &SelectLevelBox::OnClickPlay);
    replayBtn->onClick.Clear();
    replayBtn->onClick.Add(this, &SelectLevelBox::OnClickReplay);
    replayBtn->Object().SetActive(false);
    watchBtn->onClick.Clear();
    // Watching shares the play handler, so a finished level is loaded without the progress reset
    // that replay asks for.
    watchBtn->onClick.Add(this, &SelectLevelBox::OnClickPlay);
    watchBtn->Object().SetActive(false);
}

void SelectLevelBox::SetUI(const LevelData& data)
{
    Object().SetActive(true);
    // This must come before OnClickPlay, which reads the level from bundle.
    bundle = data;
    if (!DataLevelSave::IsLevelWon(data.levelId)) {
        OnClickPlay();
        return;
    }
    thumbnail->SetSprite(StaticController::DefaultSprite());
    StaticController::Instance()->LoadSprite(data.previewImageId, {this, [this, data](const Sprite& preview) {
                                                                       // The preview may arrive after the panel has moved
                                                                       // on. If level A is opened and then level B, A's
                                                                       // late picture no longer matches bundle and is
                                                                       // dropped; the default sprite stands in until B's
                                                                       // own arrives.
                                                                       if (bundle && bundle->levelId == data.levelId) {
                                                                           thumbnail->SetSprite(preview);
                                                                           thumbnail->SetMode(Image::Mode::Cover);
                                                                       }
                                                                   }});
    ui::PopIn(*board, BoardTime);
    descriptionText->SetText(fmt::format("Level {}: \"{}\"", data.showLevel(), data.description));
    const int done = DataLevelSave::TotalPicesDone(data.levelId, data.pieceCount);
    // The stored completion mark outweighs the count of pieces. With 12 of 40 pieces saved the
    // panel reads "12/40" and offers play; with the mark set as well it reads "40/40" and offers
    // replay and watch.
    const bool finished = done == data.pieceCount || DataLevelSave::IsLevelComplete(data.levelId);
    playBtn->Object().SetActive(!finished);
    replayBtn->Object().SetActive(finished);
    watchBtn->Object().SetActive(finished);
    donePiece->SetText(fmt::format("{}/{}", finished ? data.pieceCount : done, data.pieceCount));
}

void SelectLevelBox::CloseBoard()
{
    // An opening animation still under way would otherwise pull the scale against the closing one.
    KillTweens(*board);
    // Its dimmed backing goes with it, so that a level that fails to load leaves the list usable.
    TweenScale(*board, 0, BoardTime).OnComplete(this, [this] { Object().SetActive(false); });
}

void SelectLevelBox::OnClickPlay()
{
    SuccessHapticAndClick();
    CloseBoard();
    // The level is copied because the callback may run later, when SetUI could have put another
    // level into bundle. A level must have been set by then, as the optional is read unchecked.
    const LevelData level = *bundle;
    GameController::Instance->nimbraAds->ShowInterstitialClick(
        false, "play_click", {this, [level] { LevelTemplate::LoadAndPlay(level, nullptr, ShowFailure); }}, nullptr, 0);
}

void SelectLevelBox::OnClickReplay()
{
    Log::Error("Call SelectLevelBox.OnClickReplay");
    SuccessHapticAndClick();
    CloseBoard();
    const LevelData level = *bundle;
    // The progress is reset only once the package is in hand, so that a level which cannot be loaded keeps it.
    const auto replay = [level] {
        DataLevelSave::RequestReplay(level.levelId);
        UseProfile::SetReplayLevel(level.showLevel(), 1);
    };
    GameController::Instance->nimbraAds->ShowInterstitialClick(
        false, "replay_click",
        {this, [level, replay] { LevelTemplate::LoadAndPlay(level, {Owner::WholeRun(), replay}, ShowFailure); }},
        nullptr, 0);
}

void SelectLevelBox::OnClose()
{
    SuccessHapticAndClick();
    CloseBoard();
}

} // namespace velmora
