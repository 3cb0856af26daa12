#include "app/StartUp.h"

#include "app/EmbeddedHost.h"
#include "app/gallery/Gallery.h"
#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "core/boxes/BoxController.h"
#include "core/effects/MoneyEffectController.h"
#include "core/home/views/HomeView.h"
#include "core/leaderboard/LeaderBoardUI.h"
#include "core/loading/LoadingScene.h"
#include "core/popups/DialogueRate.h"
#include "core/popups/OtherPopups.h"
#include "core/popups/views/PopupViews.h"
#include "core/profile/UseProfile.h"
#include "core/saves/SaveTroubleNotice.h"
#include "core/sound/MusicManager.h"
#include "core/startup/ApplicationStart.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/SceneName.h"
#include "foundations/threads/SubThreadController.h"
#include "jigsaw/menus/JigsawGamePlay.h"
#include "jigsaw/menus/main/MainMenu.h"
#include "jigsaw/video/VideoPuzzleTests.h"
#include "online/SyncUtilities.h"
#include "online/views/OnlineViews.h"
#include "picture/PicturesPage.h"
#include "picture/views/GamePlayView.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceAddress.h"
#include "services/Settings.h"
#include "story/GiftPopUpControl.h"
#include "story/IntroController.h"
#include "story/StoryEffects.h"
#include "story/StoryPopups.h"
#include "story/views/StoryGamePlayView.h"

namespace velmora {
namespace {

/// The service host of the last run, so that a run on another one knows.
constexpr char ServiceHostKey[] = "service_host";
/// The host inside the game moves to another port at every start, but stays the same host.
constexpr char EmbeddedHost[] = "embedded";

/// What one host served is no answer of another's: when the game talks to another host than in its last run, it drops
/// the remote configuration, the catalogue that it named and the cached content, and starts from the built-in levels.
void ForgetWhatAnotherHostServed(const std::string& host)
{
    const auto before = Prefs().GetString(ServiceHostKey);
    Prefs().SetString(ServiceHostKey, host);
    if (before.empty() || before == host) {
        return;
    }
    Log::Info("The service host is another than in the last run; what the last one served is dropped");
    RemoteConfigService::Forget();
    StaticController::ForgetEverything();
    UseProfile::SetCurrentNormalConfig(LevelConfigUtilities::DefaultNormalConfig);
    UseProfile::SetCurrentEditorConfig(LevelConfigUtilities::DefaultEditorConfig);
}

} // namespace

void RegisterScenes()
{
    RegisterGallery();
    RegisterVideoPuzzleScenes();
    RegisterJigsawMainMenu();
    RegisterLoadingScene();
    RegisterHomeScene();
    Scenes::Register(SceneName::GAME_PLAY, BuildGamePlay);
    RegisterJigsawGamePlay();
    Scenes::Register(SceneName::NEW_GAMEPLAY, BuildStoryGamePlay);
}

void RegisterResources()
{
    RegisterIntro();
    RegisterOtherPopups();
    RegisterStoryEffects();
    RegisterGiftPopup();
    RegisterStoryPopups();
    RegisterCommonPopups();
    RegisterPicturesPage();
    RegisterRateGameBox();
    RegisterOnlineTemplates();
    RegisterLeaderboardPage();
}

void RunStartUpHooks()
{
    SubThreadController::Init();
    BoxController::Init();
    MusicManager::CreateForRun();
    MoneyEffectController::CreateForRun();
    SaveTroubleNotice::CreateForRun();
    SyncUtilities::Init();
    const auto& server = Settings::Current().server;
    SetServiceAddress(server.empty() ? StartEmbeddedHost() : server);
    ForgetWhatAnotherHostServed(server.empty() ? std::string(EmbeddedHost) : ServiceAddress());
    // Read anew from this device's folder.
    RemoteConfigService::Reset();
    StaticController::InitInstant(ServiceAddress());
    LevelConfigUtilities::InitData();
    ApplicationStart::OnStartBeforeSceneLoad();
}

void LoadFirstScene()
{
    const auto& testScene = Settings::Current().scene;
    if (Scenes::Exists(SceneName::LOADING_SCENE)) {
        Scenes::Load(SceneName::LOADING_SCENE);
    } else {
        Scenes::Load(testScene.empty() ? GalleryScene : testScene);
    }
}

} // namespace velmora
