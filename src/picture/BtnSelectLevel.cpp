/*
 * Runs one cell of the level grid, from placeholder to the tap that opens the level box. `SetData`
 * resets the cell and asks for the preview; `PreviewArrived` then settles the lock, the badges
 * and, through `OpenUnlocked`, whether the level's file is present, on its way or still to be
 * fetched. `HandleCanClick` connects `SelectLevel` once the file is there. These steps read
 * `bundle`, so `SetData` must come first. A cell can be given another level at any time, so late
 * preview answers are checked with `Shows`.
 */
#include "picture/BtnSelectLevel.h"

#include "content/cache/DownloadStatus.h"
#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "core/effects/MoneyEffectController.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/popups/FailConnectionBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/EventID.h"
#include "online/AnalyticsController.h"
#include "online/NimbraAds.h"
#include "picture/BtnSelectCollections.h"
#include "picture/DataLevelSave.h"
#include "picture/ScrollController.h"
#include "picture/SelectLevelBox.h"
#include "platform/Device.h"

#include <any>
#include <stdexcept>

namespace velmora {
namespace {

constexpr Color Warning{1, 0, 0, 1};
/// The download icon comes up in full, where the player can see what the button is for.
constexpr Color ReadyIcon{1, 1, 1, 1};

void SuccessHaptic()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
}

Ref<HomeScene> Home()
{
    const auto controller = HomeController::Instance;
    return controller ? controller->homeScene : nullptr;
}

void ShowLevelBox(const LevelData& level)
{
    if (const auto home = Home(); home && home->selectLevelBox) {
        home->selectLevelBox->SetUI(level);
    }
}

/// The grey of a locked or unwon level, from the home screen's grid.
MaterialPtr Grey()
{
    // Falls back to the stock grey when there is no home grid to take the material from.
    const auto home = Home();
    return home && home->scrollController ? home->scrollController->grayMaterial : Material::Grey();
}

} // namespace

void BtnSelectLevel::OnCreate()
{
    EventDispatcher::RegisterListener(EventID::DOWNLOAD_START,
                                      {this, [this](const std::any& argument) {
                                           // Event arguments are untyped, and the pointer cast
                                           // gives null for another type, so such an event is
                                           // ignored.
                                           if (const auto* path = std::any_cast<std::string>(&argument)) {
                                               HandleStartDownload(*path);
                                           }
                                       }});
    EventDispatcher::RegisterListener(EventID::DOWNLOAD_COMPLETE,
                                      {this, [this](const std::any& argument) {
                                           if (const auto* status = std::any_cast<DownloadStatus>(&argument)) {
                                               HandleDownloadComplete(*status);
                                           }
                                       }});
}

void BtnSelectLevel::OnDestroy()
{
    EventDispatcher::RemoveListeners(EventID::DOWNLOAD_START, this);
    EventDispatcher::RemoveListeners(EventID::DOWNLOAD_COMPLETE, this);
}

bool BtnSelectLevel::Shows(const LevelData& level) const
{
    return bundle && bundle->levelId == level.levelId && bundle->levelType == level.levelType;
}

void BtnSelectLevel::SetData(const LevelData& data, int shown)
{
    // A fade left from the former level would end in `HandleCanClick` and make the new one
    // clickable before its file is checked. A pending retry is dropped because a new load starts
    // below.
    KillTweens(*downloadIcon);
    retry.Stop();
    bundle = data;
    // `id` is the number on the cell, compared with the player's progress; `realID` is the level's
    // own id, under which its results are saved. The two can differ.
    id = shown;
    idText->SetText(std::to_string(id));
    if (titleText) {
        titleText->SetText(data.description);
    }
    realID = data.levelId;
    downloadBtn->onClick.Clear();
    vica->SetActive(true);
    adsMore->SetActive(false);
    levelType->SetActive(false);
    innerImage->SetSprite(StaticController::DefaultSprite());
    downloadBtn->Object().SetActive(true);
    // The answer may come after the cell has moved on to another level, so both callbacks hold the
    // level they asked for and do nothing if it is no longer shown.
    StaticController::Instance()->LoadSprite(data.previewImageId,
                                             {this,
                                              [this, data](const Sprite& preview) {
                                                  if (Shows(data)) {
                                                      PreviewArrived(preview);
                                                  }
                                              }},
                                             {this, [this, data] {
                                                  if (!Shows(data)) {
                                                      return;
                                                  }
                                                  // The retry runs the whole of `SetData` again, so it
                                                  // repeats after each failure for as long as the cell
                                                  // shows this level.
                                                  retry = After(PreviewRetryTime, {this, [this, data] {
                                                                                       if (Shows(data)) {
                                                                                           SetData(data, id);
                                                                                       }
                                                                                   }});
                                              }});
}

void BtnSelectLevel::PreviewArrived(const Sprite& preview)
{
    const LevelData& level = *bundle;
    vica->SetActive(false);
    innerImage->SetSprite(preview);
    innerImage->SetMode(Image::Mode::Cover);
    downloadBtn->Object().SetActive(false);
    if (level.levelType == LevelType::EditorChoice) {
        // Done before the unlock test, so the file can be fetched while adverts are still owed;
        // `SelectLevel` asks for them at the tap.
        OpenUnlocked();
        if (level.unlockCondition != UnlockCondition::Free && !UseProfile::IsLevelUnlock(level)) {
            if (level.unlockCondition != UnlockCondition::Ads) {
                // Both badges stay off here, as `SetData` left them.
                ChangeUIProcess();
                return;
            }
            const int left = UseProfile::NumberAdsLeftToUnlock(level);
            // With three adverts left the badge reads "x3"; with one left the count gives way to
            // `levelType`.
            if (left > 1) {
                adsMore->SetActive(true);
                adsMoreText->SetText("x" + std::to_string(left));
                levelType->SetActive(false);
                ChangeUIProcess();
                return;
            }
            adsMore->SetActive(false);
            levelType->SetActive(true);
        } else {
            levelType->SetActive(false);
            adsMore->SetActive(false);
        }
    } else if (level.levelType == LevelType::Normal) {
        // Progress counts in shown numbers: at 5, cell 5 is open and cell 6 is locked.
        if (UseProfile::LevelUnlock() < id) {
            UnlockImageHandle(false);
            innerImage->SetMaterial(Grey());
        } else {
            OpenUnlocked();
        }
    }
    ChangeUIProcess();
}

void BtnSelectLevel::OpenUnlocked()
{
    UnlockImageHandle(true);
    // An open level stays grey until it is won; null takes the grey material off.
    innerImage->SetMaterial(DataLevelSave::IsLevelWon(realID) ? nullptr : Grey());
    if (StaticController::Instance()->IsResourceExist(bundle->fileId)) {
        HandleCanClick();
        return;
    }
    // `UnlockImageHandle` may just have shown the continue mark. It is hidden while the file is
    // missing, and `OnDownloadComplete` brings it back by calling that method again.
    btnContinue->SetActive(false);
    if (StaticController::Instance()->IsResourceOnDownload(bundle->fileId)) {
        OnStartDownload();
        return;
    }
    downloadBtn->Object().SetActive(true);
    downloadBtn->SetInteractable(true);
    downloadIcon->SetEnabled(true);
    // A finished download fades this icon to transparent, so a reused cell must end any fade and
    // bring the colour back.
    KillTweens(*downloadIcon);
    TweenColor(*downloadIcon, ReadyIcon, 0.01f);
    downloadBtn->onClick.Clear();
    downloadBtn->onClick.Add(this, &BtnSelectLevel::StartDownload);
}

void BtnSelectLevel::UnlockImageHandle(bool isThisUnlock)
{
    lockImg->SetScale(1);
    isUnlock = isThisUnlock;
    lockBg->SetActive(!isThisUnlock);
    if (isThisUnlock && boder) {
        boder->SetColor(Color::White());
    }
    // The lock can be drawn without a level, but the continue mark needs one.
    if (!bundle) {
        return;
    }
    int current = 0;
    if (bundle->levelType == LevelType::EditorChoice) {
        current = UseProfile::CurrentLevelSpecial();
    } else if (bundle->levelType == LevelType::Normal) {
        current = UseProfile::LevelUnlock();
    } else {
        throw std::invalid_argument("a level cell shows only normal and editor's-choice levels");
    }
    // Marks just the level the player has reached: with progress at 7, cell 7 has the mark until
    // that level is complete.
    btnContinue->SetActive(current == id && !DataLevelSave::IsLevelComplete(realID));
}

void BtnSelectLevel::HandleCanClick()
{
    downloadBtn->Object().SetActive(false);
    // Cleared first, since this runs again for a reused cell and a second listener would make one
    // tap act twice.
    selectLevelButton->onClick.Clear();
    selectLevelButton->onClick.Add(this, &BtnSelectLevel::SelectLevel);
}

void BtnSelectLevel::ChangeUIProcess()
{
    const int count = bundle->pieceCount;
    const int done = DataLevelSave::TotalPicesDone(realID, count);
    // The figure is for a level in progress: 12 of 40 shows "12/40", while 0 and 40 hide it, and
    // 40 shows `passImg` instead.
    const bool partly = done != 0 && done != count;
    process->SetActive(partly);
    if (partly) {
        processText->SetText(std::to_string(done) + "/" + std::to_string(count));
    }
    passImg->SetActive(done == count);
}

void BtnSelectLevel::StartDownload()
{
    SuccessHaptic();
    MusicManager::Instance->PlayClickSound();
    OnStartDownload();
    StaticController::Instance()->DownloadResource(bundle->fileId, {this, [this] { OnDownloadComplete(true); }},
                                                   {this, [] {
                                                        FailConnectionBox::Setup(
                                                            {Owner::WholeRun(),
                                                             [] {
                                                                 const auto home = Home();
                                                                 if (home && !home->collections.empty()) {
                                                                     home->collections.front()->ChangeCollection();
                                                                 }
                                                             }})
                                                            ->Show();
                                                    }});
}

void BtnSelectLevel::OnStartDownload()
{
    downloadBtn->Object().SetActive(true);
    downloadBtn->SetInteractable(false);
    downloadIcon->SetEnabled(false);
    vica->SetActive(true);
}

void BtnSelectLevel::OnDownloadComplete(bool downloadStatus)
{
    vica->SetActive(false);
    downloadBtn->SetInteractable(true);
    if (downloadStatus) {
        // Success can arrive through the callback of `StartDownload` and through the event as
        // well; ending the earlier fade leaves one running, and so one call of `HandleCanClick`.
        KillTweens(*downloadIcon);
        TweenColor(*downloadIcon, Color{0, 0, 0, 0}, DownloadedFadeTime)
            .OnComplete(this, &BtnSelectLevel::HandleCanClick);
    } else {
        downloadIcon->SetEnabled(true);
    }
    UnlockImageHandle(downloadStatus);
}

void BtnSelectLevel::HandleDownloadComplete(const DownloadStatus& status)
{
    // The event reaches each listening cell, so the path picks out the one showing this file.
    // Locked cells take no part.
    if (bundle && isUnlock && status.LocalPath == bundle->LocalPath()) {
        OnDownloadComplete(status.State);
    }
}

void BtnSelectLevel::HandleStartDownload(const std::string& path)
{
    // This also catches a download begun outside this cell. After its own click the state is
    // merely set again to the same values.
    if (bundle && isUnlock && path == bundle->LocalPath()) {
        OnStartDownload();
    }
}

void BtnSelectLevel::SelectLevel()
{
    SuccessHaptic();
    MusicManager::Instance->PlayClickSound();
    // Copied, because the advert's callback runs later, when `bundle` may hold another level; the
    // reward must count for the level that was tapped.
    const LevelData level = *bundle;
    if (level.levelType == LevelType::Normal) {
        if (isUnlock) {
            ShowLevelBox(level);
        }
        return;
    }
    if (level.levelType != LevelType::EditorChoice) {
        return;
    }
    AnalyticsController::SelectLevelEditorChoice(level.levelId);
    switch (level.unlockCondition) {
    case UnlockCondition::Free:
    case UnlockCondition::Vip:
        ShowLevelBox(level);
        return;
    case UnlockCondition::Ads:
        break;
    default:
        return;
    }
    if (UseProfile::IsLevelUnlock(level)) {
        ShowLevelBox(level);
        return;
    }
    // Each video takes one off the count: from 3 the badge turns to "x2", from 2 it gives way to
    // `levelType`, and from 1 the count reaches 0 and the level box opens.
    const auto reward = [this, level] {
        UseProfile::DecreaseNumberAdsLeftToUnlock(level);
        const int left = UseProfile::NumberAdsLeftToUnlock(level);
        if (left == 1) {
            adsMore->SetActive(false);
            levelType->SetActive(true);
            return;
        }
        adsMoreText->SetText("x" + std::to_string(left));
        if (left <= 0) {
            ShowLevelBox(level);
        }
    };
    const auto notLoaded = [this] {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(
            Object().WorldPosition(), "Load Ads Fail!\nTry again later!", Warning, false, false, nullptr);
    };
    GameController::Instance->nimbraAds->ShowVideoReward({this, reward}, {this, notLoaded}, nullptr,
                                                         ActionWatchVideo::UnlockPic, level.levelId);
}

} // namespace velmora
