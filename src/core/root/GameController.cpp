/*
 * Brings the game up in stages and then stays as the root that the scenes share. OnAwake settles
 * the Christmas skin from the last activated configuration, and Start leads into Init, which sets
 * off two waits: one for the catalogue and one for the consent answer. OnConsentValidated goes on
 * to the adverts and the loading screen, while OnCatalogueReady loads the saves and what builds on
 * them. Nothing here orders the two callbacks, so neither may count on the other having run.
 */
#include "core/root/GameController.h"

#include "content/levels/ConfigController.h"
#include "content/levels/LevelPreload.h"
#include "core/christmas/ChangeNoelUIControl.h"
#include "core/christmas/NoelStoryBtnControl.h"
#include "core/gifts/GiftDatabase.h"
#include "core/loading/StartLoading.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/saves/SaveController.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundations/constants/PathTemplates.h"
#include "foundations/constants/QuentaConfig.h"
#include "foundations/scenes/Initiate.h"
#include "foundations/time/TimeManager.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "online/AnalyticsController.h"
#include "online/ForceUpdateController.h"
#include "online/LeaderboardController.h"
#include "online/NimbraAds.h"
#include "online/SyncController.h"
#include "online/VonduKaveo.h"
#include "picture/DataLevelSave.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "story/DataChapterSave.h"

namespace velmora {
namespace {

constexpr float FadeSpeed = 2;

/// The skin stays on past the event's end, so the line says which side of it the player is.
void LogChristmas(bool on, const std::string& end)
{
    const auto days = NoelStoryBtnControl::DaysLeft(end, Device::Current().GetClock().Now());
    const char* skin = on ? "on" : "off";
    if (!days) {
        Log::Info("Christmas skin {}; the event's end \"{}\" is not a date", skin, end);
    } else if (*days < 0) {
        Log::Info("Christmas skin {}; the event ended on {}", skin, end);
    } else {
        Log::Info("Christmas skin {}; the event ends on {}, in {} days", skin, end, *days);
    }
}

} // namespace

// Made with the controller, so OnCatalogueReady and OnQuit use it without a test, even when the
// game quits before the catalogue is ready.
GameController::GameController() : _levelPreload(std::make_unique<LevelPreload>()) {}

GameController::~GameController() = default;

void GameController::OnAwake()
{
    pigBankTimer = 0;
    Scenes::OnLoaded().Add(this, [](const std::string& name) { Log::Info("The scene {} is open", name); });
    // From the configuration that an earlier run activated; this run's fetch has not answered yet.
    const auto noelEnd = RemoteConfigController::GetStringConfig(QuentaConfig::TIME_EVENT_NOEL_END_IN,
                                                                 UseProfile::CurrentTimeNoelEventEndIn());
    // The stored profile value goes in as the fallback and the result is written back below, so a
    // run without a configured value keeps what the previous run used.
    const bool noelOn =
        RemoteConfigController::GetBoolConfig(QuentaConfig::ENABLE_EVENT_NOEL, UseProfile::IsEnableEventNoel());
    LogChristmas(noelOn, noelEnd);
    UseProfile::SetCurrentTimeNoelEventEndIn(noelEnd);
    UseProfile::SetIsEnableEventNoel(noelOn);
    if (changeNoel) {
        changeNoel->Process();
    }
}

void GameController::Start()
{
    Init();
}

void GameController::Init()
{
    if (dataContain) {
        dataContain->Init();
    }
    configController->Init({this, &GameController::OnCatalogueReady});
    UseProfile::NumberOfAdsInPlay = 0;
    // Init sets the volumes from the player's switches. It has to come before
    // PlayHomeSceneBackgroundMusic below, which starts the tune without testing the music switch.
    if (musicManager) {
        musicManager->Init();
    }
    if (forceUpdateController) {
        forceUpdateController->Init();
    }
    Device::Current().SetHapticsEnabled(UseProfile::OnVibration());
    VonduKaveo::ShowConsentForm({this, &GameController::OnConsentValidated});
    GetAllPuzzle();
    if (musicManager) {
        musicManager->PlayHomeSceneBackgroundMusic();
    }
    if (logViewer) {
        logViewer->Destroy();
        Log::SetEnabled(false);
    }
}

void GameController::OnConsentValidated(bool accepted)
{
    // Stored before the adverts start, so the answer is in the profile by then. A refusal goes on
    // to the loading screen just as an acceptance does.
    UseProfile::SetIsAcceptTracker(accepted);
    InitLoadScene();
}

void GameController::InitLoadScene()
{
    if (nimbraAds) {
        nimbraAds->Init();
    }
    if (startLoading) {
        startLoading->Init();
    }
}

void GameController::OnCatalogueReady()
{
    // The local document is read before the sync controller starts, since the sync carries that
    // document and would otherwise find it empty.
    saveController->Init();
    if (dataLevelSave) {
        dataLevelSave->Init();
    }
    if (dataChapterSave) {
        dataChapterSave->Init();
    }
    if (syncController) {
        syncController->Init();
    }
    if (leaderboardController) {
        leaderboardController->Init();
    }
    _levelPreload->StartPreload();
    // Read, as the game always has, and not used.
    std::ignore = RemoteConfigController::GetBoolConfig(QuentaConfig::ENABLE_GIFT_INPROGRESS,
                                                        UseProfile::IsEnableGiftInProgress());
}

void GameController::OnQuit()
{
    // Before the cache that its thread calls is taken down.
    _levelPreload->StopPreload();
}

void GameController::LoadScene(const std::string& sceneName)
{
    Initiate::Fade(sceneName, Color{0, 0, 0, 1}, FadeSpeed);
}

void GameController::InitCheckInternet()
{
    if (checkInternet && !Device::Current().IsNetworkReachable() &&
        Templates::Exists(PathTemplates::CHECK_INTERNET_POP_UP)) {
        Templates::InstantiateObject(PathTemplates::CHECK_INTERNET_POP_UP);
    }
}

void GameController::SetUserProperties()
{
    auto& clock = Device::Current().GetClock();
    // The retention below is worked out from FirstTimeOpenGame, so a new install has to write that
    // time first.
    if (UseProfile::IsFirstTimeInstall()) {
        UseProfile::SetFirstTimeOpenGame(clock.TrustedNow());
        UseProfile::SetLastTimeOpenGame(UseProfile::FirstTimeOpenGame());
        UseProfile::SetIsFirstTimeInstall(false);
    }
    const auto now = clock.TrustedNow();
    UseProfile::SetRetentionD((now - UseProfile::FirstTimeOpenGame()).Days());
    // Counts calendar days, not spans of 24 hours: last opened at 23:50 and now at 00:10 gives 1,
    // though 20 minutes have passed. After a gap of four days the difference is 4, yet DaysPlayed
    // goes up by 1, as it counts days with a session. A second start on the same day gives 0 and
    // changes nothing.
    const auto days =
        (TimeManager::ParseTimeStartDay(now) - TimeManager::ParseTimeStartDay(UseProfile::LastTimeOpenGame())).Days();
    if (days >= 1) {
        UseProfile::SetLastTimeOpenGame(now);
        UseProfile::SetDaysPlayed(UseProfile::DaysPlayed() + 1);
    }
    AnalyticsController::SetUserProperties();
}

void GameController::GetAllPuzzle()
{
    if (!categoriesRepository) {
        categoriesRepository = CategoriesRepository::LoadBuiltIn();
    }
    puzzleInfoObjectList = categoriesRepository->AllPuzzles();
}

} // namespace velmora
