#pragma once

#include "content/levels/LevelConfigUtilities.h"
#include "content/levels/LevelPackRuntime.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Builds the level catalogue of a run: first from the pack that the profile names, falling back to the built-in one,
/// then from newer packs that the remote configuration names. Its lists are published whole and never changed, so
/// the preloader's thread may read them.
class ConfigController : public Component {
public:
    /// Failed loads in a row after which the player is told what is wrong.
    static constexpr int AttemptsBeforeProblem = 3;
    /// Between attempts once they have failed that often, so that a broken disk does not hold the main thread.
    static constexpr double RetryPause = 2;

    /// Starts the first load. `onComplete` runs once the lists are there, never within this call.
    void Init(Action<> onComplete);
    bool IsConfigInit() const { return _isLevelConfigInit; }
    /// What keeps the catalogue from loading, for the player; empty while nothing does.
    const std::string& LoadProblem() const { return loadProblem; }

    LevelListPtr NormalLevelList() const { return PublishedNormalLevelList(); }
    /// Nothing loads the editor's-choice pack, so this stays absent.
    LevelListPtr EditorChoiceLevelList() const { return PublishedEditorChoiceLevelList(); }
    LevelListPtr AllLevelList() const { return PublishedAllLevelList(); }

    /// Looks for newer packs. `onFail` runs when no pack changed or none arrived.
    void GetConfigFromServer(Action<> onSuccess, Action<> onFail);
    /// The first list becomes the normal one, and a sorted copy the list of all levels.
    static void AssignList(const std::vector<LevelListPtr>& data);

    // Any thread may read these.
    static LevelListPtr PublishedNormalLevelList();
    static LevelListPtr PublishedEditorChoiceLevelList();
    static LevelListPtr PublishedAllLevelList();

    /// Reads a pack into a list of levels; throws `std::invalid_argument` for one that cannot serve as a catalogue.
    static LevelList ToLevelList(const GameLevelPack& pack, LevelType type);

protected:
    void OnDestroy() override;

private:
    using Lists = std::vector<LevelListPtr>;
    using ListsDone = std::function<void(Lists)>;

    struct LoadState {
        Lists res;
        bool isLoadComplete = false;
        bool isLoadSuccess = false;
    };

    Routine GetConfigOffline(ListsDone onComplete);
    Routine LoadNormalConfig(std::shared_ptr<LoadState> state);
    Routine LoadEditorChoiceConfig(std::shared_ptr<LoadState> state);
    Routine LoadPack(std::shared_ptr<LoadState> state, std::string id, LevelType type);
    Routine ExtractDefaultConfig();
    Routine UpdateRoutine(ListsDone onComplete, std::function<void()> onNotChange);
    void NoteFailedAttempt();

    bool _isLevelConfigInit = false;
    int failedAttempts = 0;
    std::string loadProblem;
};

} // namespace velmora
