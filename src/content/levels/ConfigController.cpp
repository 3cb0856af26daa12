/*
 * Turns level packs into the lists that the rest of the game reads, and swaps in newer ones.
 * GetConfigOffline runs LoadNormalConfig, which repeats LoadPack until a pack has passed through
 * ToLevelList; AssignList then publishes the result in atomic pointers. UpdateRoutine downloads
 * packs whose ids differ from those in the profile, writes the accepted ids back there and starts
 * GetConfigOffline again. The profile's ids thus decide what the next load reads, and a shared
 * LoadState carries results between the routines and the cache's callbacks.
 */
#include "content/levels/ConfigController.h"

#include "content/cache/StaticController.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "foundations/constants/ColorDefine.h"
#include "foundations/constants/QuentaConfig.h"
#include "foundations/debug/DebugTool.h"
#include "foundations/helpers/Helper.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>

namespace velmora {
namespace {

// Each pointer is swapped as a whole, and a reader's copy keeps its list alive after a swap. The
// three are stored separately, so a reader may briefly see a new normal list beside the old list
// of all levels.
std::atomic<LevelListPtr> normalLevelList;
std::atomic<LevelListPtr> editorChoiceLevelList;
std::atomic<LevelListPtr> allLevelList;

StaticController& Cache()
{
    return *StaticController::Instance();
}

// Picks the text for the player from the last unpacking. A missing archive is tested first,
// because it leaves an error text as well. An empty reason means that no unpacking error is on
// record although the pack still fails to load.
std::string ProblemText()
{
    if (LevelConfigUtilities::ArchiveWasMissing()) {
        return "The game's built-in levels are missing. Reinstalling the game should mend this.";
    }
    const auto reason = LevelConfigUtilities::LastExtractionError();
    if (reason.empty()) {
        return "The game's built-in levels cannot be read. Reinstalling the game should mend this.";
    }
    return "The game's levels cannot be unpacked: " + reason + ". Is the disk full? The game keeps trying.";
}

} // namespace

void ConfigController::Init(Action<> onComplete)
{
    StartRoutine(GetConfigOffline([this, onComplete](Lists res) {
        // The lists are published and the flag is set before `onComplete`, so whatever it starts
        // can already read the catalogue. The search for newer packs begins only afterwards.
        AssignList(res);
        _isLevelConfigInit = true;
        onComplete();
        const auto update = [this] { StartRoutine(UpdateRoutine([](Lists lists) { AssignList(lists); }, {})); };
        // A new user's search starts at once; for others it waits for the home screen.
        if (UseProfile::NewUser()) {
            update();
        } else {
            // The first time the home screen is current in this run.
            StartRoutine(Helper::StartAction({this, update}, [] {
                return GameController::Instance && GameController::Instance->currentScene == SceneType::MainHome;
            }));
        }
    }));
}

void ConfigController::OnDestroy()
{
    // Lists already handed out stay valid, since their holders share ownership. Until the next
    // AssignList the getters return null.
    normalLevelList.store(nullptr);
    editorChoiceLevelList.store(nullptr);
    allLevelList.store(nullptr);
}

void ConfigController::GetConfigFromServer(Action<> onSuccess, Action<> onFail)
{
    // `onSuccess` runs only after the new lists are published.
    StartRoutine(UpdateRoutine(
        [onSuccess](Lists lists) {
            AssignList(lists);
            onSuccess();
        },
        [onFail] { onFail(); }));
}

void ConfigController::AssignList(const std::vector<LevelListPtr>& data)
{
    // No data, or a null first list, publishes an empty list, so after this call neither the
    // normal list nor the list of all levels is null.
    const auto normal = data.empty() || !data.front() ? std::make_shared<const LevelList>() : data.front();
    // Sorting works on a copy because the normal list must keep the pack's order, in which a
    // level's position is its shown number. For ids 7, 3, 5 the normal list stays so and the other
    // becomes 3, 5, 7, the order that the binary search in GetLevelBundleByRealId needs.
    auto all = std::make_shared<LevelList>(*normal);
    std::ranges::sort(*all, {}, &LevelData::levelId);
    normalLevelList = normal;
    allLevelList = LevelListPtr(std::move(all));
}

LevelListPtr ConfigController::PublishedNormalLevelList()
{
    return normalLevelList.load();
}

LevelListPtr ConfigController::PublishedEditorChoiceLevelList()
{
    return editorChoiceLevelList.load();
}

LevelListPtr ConfigController::PublishedAllLevelList()
{
    return allLevelList.load();
}

LevelList ConfigController::ToLevelList(const GameLevelPack& pack, LevelType type)
{
    if (!pack.Elements) {
        throw std::invalid_argument("the pack has no list of levels");
    }
    LevelList levels;
    levels.reserve(pack.Elements->size());
    // One level without data rejects the whole pack: leaving it out would shift the shown number
    // of every level after it.
    for (const auto& element : *pack.Elements) {
        if (!element.AdditionalData) {
            throw std::invalid_argument("a level of the pack has no data");
        }
        const auto& data = *element.AdditionalData;
        levels.push_back({.levelId = data.RealLevel,
                          .fileId = element.Resource,
                          .previewImageId = data.DemoImage,
                          .fullImageId = data.CompletedImage,
                          .unlockCondition = data.unlockCondition,
                          .adsNumber = data.adsNumber,
                          .pieceCount = data.pieceCount,
                          .description = data.Description,
                          .levelType = type});
    }
    return levels;
}

// Calls `onComplete` only after a pack has loaded, since LoadNormalConfig does not return before
// that. While it keeps failing, LoadProblem is what tells the player.
Routine ConfigController::GetConfigOffline(ListsDone onComplete)
{
    auto state = std::make_shared<LoadState>();
    co_await LoadNormalConfig(state);
    Log::Info("Load Normal Config done");
    onComplete(state->res);
}

// Loops until a pack loads, reading the id from the profile again on each round. Both ways of
// failing, an absent file and an unreadable pack, first point the profile at the built-in pack, so
// the next round tries that one.
Routine ConfigController::LoadNormalConfig(std::shared_ptr<LoadState> state)
{
    for (;;) {
        const auto id = UseProfile::CurrentNormalConfig();
        if (!Cache().IsResourceExist(id)) {
            UseProfile::SetCurrentNormalConfig(LevelConfigUtilities::DefaultNormalConfig);
            co_await ExtractDefaultConfig();
            if (!Cache().IsResourceExist(LevelConfigUtilities::DefaultNormalConfig)) {
                NoteFailedAttempt();
                // With a limit of 3, the first two failures in a row ask for no pause, and from
                // the third on each round waits 2 seconds.
                co_await WaitRealSeconds(failedAttempts >= AttemptsBeforeProblem ? RetryPause : 0);
            }
            continue;
        }
        co_await LoadPack(state, id, LevelType::Normal);
        if (state->isLoadSuccess) {
            // Success ends the row of failures, so a later load starts counting from zero and the
            // player no longer sees the old problem.
            failedAttempts = 0;
            loadProblem.clear();
            co_return;
        }
        Log::Warning("The level pack {} cannot be read; the built-in one takes its place", id);
        UseProfile::SetCurrentNormalConfig(LevelConfigUtilities::DefaultNormalConfig);
        NoteFailedAttempt();
        // `id` was read before the profile was reset, so it still names the pack that has just
        // failed.
        if (id == LevelConfigUtilities::DefaultNormalConfig) {
            // The built-in pack itself is damaged: unpacking the archive again replaces it.
            co_await ExtractDefaultConfig();
        }
        co_await WaitRealSeconds(failedAttempts >= AttemptsBeforeProblem ? RetryPause : 0);
    }
}

Routine ConfigController::LoadEditorChoiceConfig(std::shared_ptr<LoadState> state)
{
    for (;;) {
        const auto id = UseProfile::CurrentEditorConfig();
        if (!Cache().IsResourceExist(id)) {
            UseProfile::SetCurrentEditorConfig(LevelConfigUtilities::DefaultEditorConfig);
            co_await ExtractDefaultConfig();
            if (!Cache().IsResourceExist(LevelConfigUtilities::DefaultEditorConfig)) {
                co_return;
            }
            continue;
        }
        co_await LoadPack(state, id, LevelType::EditorChoice);
        if (state->isLoadSuccess || id == LevelConfigUtilities::DefaultEditorConfig) {
            co_return;
        }
        UseProfile::SetCurrentEditorConfig(LevelConfigUtilities::DefaultEditorConfig);
    }
}

// Loads one pack and returns when the cache reports completion; the outcome is in `isLoadSuccess`.
// On success one list is appended to `res`, and on failure `res` is left as it was.
Routine ConfigController::LoadPack(std::shared_ptr<LoadState> state, std::string id, LevelType type)
{
    // Cleared before the request, because the state is reused between attempts and the callbacks
    // may run inside LoadJson when the file is already on disk.
    state->isLoadComplete = false;
    state->isLoadSuccess = false;
    Cache().LoadJson<GameLevelPack>(
        id,
        {this,
         [state, type](const GameLevelPack& pack) {
             try {
                 // ToLevelList throws before anything is appended, so a rejected pack leaves both
                 // the results and the success flag untouched.
                 state->res.push_back(std::make_shared<const LevelList>(ToLevelList(pack, type)));
                 state->isLoadSuccess = true;
             } catch (const std::invalid_argument& error) {
                 Log::Warning("A level pack cannot serve as the catalogue: {}", error.what());
             }
         }},
        {this, [state] { state->isLoadSuccess = false; }}, {this, [state] { state->isLoadComplete = true; }});
    co_await WaitUntil([state] { return state->isLoadComplete; });
}

// A failed unpacking is recorded by LevelConfigUtilities and not thrown here, so callers find out
// by looking for the pack again.
Routine ConfigController::ExtractDefaultConfig()
{
    for (const auto& id : LevelConfigUtilities::DefaultAssetList) {
        Cache().AddDefaultResources(id);
    }
    co_await LevelConfigUtilities::InitDefaultConfigRoutine(StaticController::GetLocalPath(""));
}

void ConfigController::NoteFailedAttempt()
{
    // The third failure in a row sets the problem, and each later one renews its text, as the
    // cause may have changed in between.
    if (++failedAttempts >= AttemptsBeforeProblem) {
        loadProblem = ProblemText();
        Log::Error("The level catalogue cannot load: {}", loadProblem);
    }
}

// Downloads the changed packs, decides which of them to adopt and reloads the catalogue if there
// are any. `onNotChange` may be empty, as it is when Init calls this.
Routine ConfigController::UpdateRoutine(ListsDone onComplete, std::function<void()> onNotChange)
{
    struct UpdateState {
        int downloadQueue = 0;
        bool normalArrived = false;
        bool editorArrived = false;
    };
    auto state = std::make_shared<UpdateState>();
    // Kept from before the downloads: these ids tell what has changed, and they stay in force for
    // a pack that does not arrive.
    const auto currentNormal = UseProfile::CurrentNormalConfig();
    const auto currentEditor = UseProfile::CurrentEditorConfig();
    const auto normalConfigUrl =
        RemoteConfigController::GetStringConfig(QuentaConfig::LEVEL_NORMAL_CONFIG, currentNormal);
    const auto editorChoiceConfigUrl =
        RemoteConfigController::GetStringConfig(QuentaConfig::LEVEL_EDITOR_CONFIG, currentEditor);
    Log::Info("{}", DebugTool::Color("Change config| " + normalConfigUrl + "| " + editorChoiceConfigUrl,
                                     ColorDefine::Emerald));

    const auto download = [this, state](const std::string& id, bool UpdateState::* arrived) {
        // Counted before the request, so a callback that runs within DownloadResource cannot take
        // the count below zero. With two changed packs it goes from 2 to 0, and the wait below
        // ends.
        ++state->downloadQueue;
        Cache().DownloadResource(id, {this, [state, arrived] { (*state).*arrived = true; }}, {},
                                 {this, [state] { --state->downloadQueue; }});
    };
    if (normalConfigUrl != currentNormal) {
        download(normalConfigUrl, &UpdateState::normalArrived);
    }
    if (editorChoiceConfigUrl != currentEditor) {
        download(editorChoiceConfigUrl, &UpdateState::editorArrived);
    }
    co_await WaitUntil([state] { return state->downloadQueue <= 0; });

    // A new normal pack counts only once it reads as a catalogue, so that a broken download cannot send the player
    // back to the built-in levels.
    bool normalUsable = false;
    if (state->normalArrived) {
        // A state of its own keeps this trial reading out of the published lists; GetConfigOffline
        // reads the pack again once it is adopted.
        auto check = std::make_shared<LoadState>();
        co_await LoadPack(check, normalConfigUrl, LevelType::Normal);
        normalUsable = check->isLoadSuccess;
        if (!normalUsable) {
            Log::Warning("The new level pack {} cannot be read; the player keeps {}", normalConfigUrl, currentNormal);
        }
    }
    // The editor's pack counts as soon as it has arrived, without a trial reading. If only that
    // one is new, the normal id is written back unchanged.
    if (normalUsable || state->editorArrived) {
        // Both old ids are removed before the chosen ones are added. In the reverse order, a pack
        // that stays in use would lose its registration.
        Cache().RemoveDefaultResources(currentNormal);
        Cache().RemoveDefaultResources(currentEditor);
        const auto& newNormal = normalUsable ? normalConfigUrl : currentNormal;
        const auto& newEditor = state->editorArrived ? editorChoiceConfigUrl : currentEditor;
        UseProfile::SetCurrentNormalConfig(newNormal);
        UseProfile::SetCurrentEditorConfig(newEditor);
        Cache().AddDefaultResources(newNormal);
        Cache().AddDefaultResources(newEditor);
        StartRoutine(GetConfigOffline(onComplete));
    } else if (onNotChange) {
        onNotChange();
    }
    co_await NextFrame();
}

} // namespace velmora
