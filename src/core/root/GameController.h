#pragma once

#include "content/cache/IStaticPreload.h"
#include "foundations/singletons/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// The controllers that the root holds. Each is a component on the root's object or below it, so all live for the
// whole run; each subsystem fills in its own.
class AnalyticsController;
class CategoriesRepository;
class ChangeNoelUIControl;
class ConfigController;
class DailyQuest;
class DataChapterSave;
class DataContain;
class DataLevelSave;
class ForceUpdateController;
class LeaderboardController;
class LevelTemplate;
class MoneyEffectController;
class MusicManager;
class NimbraAds;
class PuzzleInfoObject;
struct PuzzleSettingsObject;
class QuentaConfigController;
class SaveController;
class StartLoading;
class SyncController;
class UseProfile;

/// Which kind of scene is current. The jigsaw scene leaves it as it was.
enum class SceneType { StartLoading = 0, MainHome = 1, GamePlay = 2, Story = 3 };

/// The application root: made with the first scene, "LoadingScene", and kept for the whole run. It starts the game
/// (catalogue, sound, forced-update lookup, haptics, consent, then adverts and the loading screen), finishes the
/// start-up once the catalogue is ready, changes scenes behind the fade and carries what one scene hands the next.
class GameController : public Singleton<GameController> {
public:
    GameController();
    ~GameController() override;

    Ref<MoneyEffectController> moneyEffectController;
    Ref<UseProfile> useProfile;
    Ref<DataContain> dataContain;
    Ref<MusicManager> musicManager;
    Ref<NimbraAds> nimbraAds;
    Ref<AnalyticsController> AnalyticsController;
    /// Written by the home, picture-level and story scenes when they are made.
    SceneType currentScene = SceneType::StartLoading;
    Ref<DataLevelSave> dataLevelSave;
    Ref<DataChapterSave> dataChapterSave;
    Ref<DailyQuest> dailyQuest;
    Ref<QuentaConfigController> quentaConfigController;
    Ref<ConfigController> configController;
    Ref<SyncController> syncController;
    Ref<LeaderboardController> leaderboardController;
    /// Holds a level object that is carried into the next scene; the home screen empties it.
    Ref<SceneObject> levelHolder;
    /// The picture level to play next.
    std::shared_ptr<LevelTemplate> currentLevel;
    Ref<SaveController> saveController;
    Ref<ForceUpdateController> forceUpdateController;
    /// May be empty: then nothing leaves "LoadingScene".
    Ref<StartLoading> startLoading;
    float pigBankTimer = 0;
    /// The story being played is the Christmas chapter.
    bool isNoelStory = false;
    /// The in-game log viewer, if the scene has one: it is taken away at start, and logging with it.
    Ref<SceneObject> logViewer;
    std::unique_ptr<IStaticPreload> _levelPreload;
    /// The chapter number of each chapter index; the first is where a new player's story opens.
    std::vector<int> storyIndex;
    Ref<ChangeNoelUIControl> changeNoel;
    /// Allows the offline notice; the remote "check_internet" once a fetched configuration is active.
    bool checkInternet = false;
    /// The jigsaw chosen in the jigsaw list, and the size chosen for it.
    std::shared_ptr<PuzzleInfoObject> puzzleInfoObject;
    std::shared_ptr<const PuzzleSettingsObject> puzzleSetting;
    /// Whether the jigsaw scene resumes the saved board of that jigsaw.
    bool tryLoad = false;
    std::shared_ptr<CategoriesRepository> categoriesRepository;
    std::vector<std::shared_ptr<PuzzleInfoObject>> puzzleInfoObjectList;

    /// Behind the fade to black; a request during a fade is dropped.
    static void LoadScene(const std::string& sceneName);
    /// Shows the offline notice when the remote switch allows it and the device is offline.
    void InitCheckInternet();
    /// The analytics user properties, written when the analytics service starts.
    static void SetUserProperties();
    /// Every jigsaw of the catalogue, category by category.
    void GetAllPuzzle();

protected:
    void OnAwake() override;
    void Start() override;
    void OnQuit() override;

private:
    void Init();
    void InitLoadScene();
    void OnConsentValidated(bool accepted);
    void OnCatalogueReady();
};

} // namespace velmora
