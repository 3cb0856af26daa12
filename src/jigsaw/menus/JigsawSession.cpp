/*
 * Carries the chosen puzzle, its rewards and its adverts between the jigsaw scene and the rest of
 * the game. Start records a puzzle on the game root and in the profile, then loads the scene;
 * Chosen reads that record back inside the scene and falls back on the profile's number when the
 * root holds no puzzle. Chosen also remembers the puzzle that SavePicture later exports, so it has
 * to succeed before a picture can be saved. The boosters, unlock marks and vibration setting live
 * in the profile, and nothing here caches them.
 */
#include "jigsaw/menus/JigsawSession.h"

#include "core/config/Config.h"
#include "core/effects/MoneyEffectController.h"
#include "core/popups/SettingsBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/assets/Assets.h"
#include "engine/jobs/Jobs.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "jigsaw/services/SaveGameService.h"
#include "online/AnalyticsController.h"
#include "online/NimbraAds.h"
#include "picture/SaveImageToGallery.h"
#include "platform/Bitmap.h"
#include "story/DataChapterSave.h"

#include <string>

namespace velmora::JigsawSession {
namespace {

constexpr int StoryPiecesOfAJigsaw = 3;
constexpr Color NoVideoGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color NoVideoRed{1, 0, 0, 1};

/// The puzzle on the board, for the picture that is saved.
std::shared_ptr<PuzzleInfoObject>& Playing()
{
    // Built on first use, and empty until Chosen has found a playable puzzle.
    static std::shared_ptr<PuzzleInfoObject> playing;
    return playing;
}

ActionWatchVideo PlacementOf(Placement placement)
{
    switch (placement) {
    case Placement::Hint:
        return ActionWatchVideo::Hint;
    case Placement::Shuffle:
        return ActionWatchVideo::Shuffe;
    case Placement::SaveImage:
        return ActionWatchVideo::SaveImage;
    default:
        return ActionWatchVideo::UnlockJigsawLevel;
    }
}

} // namespace

// Prefers the root's catalogue. The built-in one is loaded by the first call that finds none
// there, then kept, so later fallbacks return the same object without loading again.
const std::shared_ptr<CategoriesRepository>& Catalogue()
{
    if (GameController::Instance && GameController::Instance->categoriesRepository) {
        return GameController::Instance->categoriesRepository;
    }
    static const std::shared_ptr<CategoriesRepository> builtIn = CategoriesRepository::LoadBuiltIn();
    return builtIn;
}

int PuzzleNumber()
{
    return UseProfile::CurrentJigsawLevelPlay();
}

// Returns nothing when no puzzle matches or the puzzle has no options, and then leaves the
// remembered puzzle as it was.
std::optional<ChosenPuzzle> Chosen()
{
    std::shared_ptr<PuzzleInfoObject> puzzle;
    // These stay empty until a source fills them. A tryLoad of false from the root therefore
    // counts as an answer, and the check for a save file does not override it.
    std::optional<PuzzleSettings> settings;
    std::optional<bool> tryLoad;
    if (const auto& root = GameController::Instance; root && root->puzzleInfoObject) {
        puzzle = root->puzzleInfoObject;
        if (root->puzzleSetting) {
            settings = root->puzzleSetting->puzzleSettings;
        }
        tryLoad = root->tryLoad;
    } else {
        for (const auto& candidate : Catalogue()->AllPuzzles()) {
            // The search runs on after a match, so if two puzzles shared a seed the later one
            // would be taken.
            if (candidate->seed == PuzzleNumber()) {
                puzzle = candidate;
            }
        }
    }
    if (!puzzle || puzzle->options.empty()) {
        return std::nullopt;
    }
    if (!settings) {
        settings = puzzle->options.front().puzzleSettings;
    }
    // The save key joins the settings id with the puzzle id, so the settings must be settled
    // before this step.
    if (!tryLoad) {
        tryLoad = SaveGameService::HaveSaveFile(PuzzleTools::CombineSettingsWithId(settings->id, puzzle->id));
    }
    Playing() = puzzle;
    return ChosenPuzzle{.puzzle = puzzle,
                        .package = {puzzle->PuzzleTexture(), *settings, puzzle->seed, puzzle->id},
                        .tryLoad = *tryLoad};
}

// The puzzle must not be null and, when there is a game root, must have at least one option,
// because the first one becomes the chosen setting.
void Start(std::shared_ptr<PuzzleInfoObject> puzzle, bool tryLoad, bool logStart)
{
    if (auto& root = GameController::Instance) {
        root->puzzleInfoObject = puzzle;
        root->puzzleSetting = std::make_shared<const PuzzleSettingsObject>(puzzle->options.front());
        root->tryLoad = tryLoad;
    }
    // Stored even without a root, so that Chosen can still find the puzzle by its seed.
    UseProfile::SetCurrentJigsawLevelPlay(puzzle->seed);
    if (logStart) {
        AnalyticsController::LogLevelStartJigsaw(std::to_string(puzzle->seed));
    }
    GameController::LoadScene("JigsawGamePlay");
}

// Without an advert service onClosed runs at once, before this function returns, so callers must
// be ready for it at the point of the call.
void Interstitial(std::string_view placement, OwnerRef owner, std::function<void()> onClosed)
{
    const auto& root = GameController::Instance;
    if (!root || !root->nimbraAds) {
        onClosed();
        return;
    }
    root->nimbraAds->ShowInterstitialClick(false, std::string(placement), {owner, std::move(onClosed)}, {}, 0);
}

void RewardedAdvert(Placement placement, SceneObject& from, OwnerRef owner, std::function<void()> onReward)
{
    const bool saving = placement == Placement::SaveImage;
    // Saving and unlocking show their notice in red, hints and shuffles in grey.
    const Color color = saving || placement == Placement::UnlockJigsawLevel ? NoVideoRed : NoVideoGrey;
    const std::string notice = saving ? "No AD available!" : "No video at the moment!";
    // Tested again inside notLoaded, since the object may be gone by the time the advert service
    // answers.
    const Ref<SceneObject> origin = from;
    const auto notLoaded = [origin, notice, color] {
        if (MoneyEffectController::Instance && origin) {
            MoneyEffectController::Instance->SpawnEffectText_FlyUp(origin->WorldPosition(), notice, color, true, false,
                                                                   nullptr);
        }
    };
    const auto& root = GameController::Instance;
    if (!root || !root->nimbraAds) {
        notLoaded();
        return;
    }
    // Saving is reported with the profile's current level, the other placements with the puzzle's
    // number.
    const int level = saving ? UseProfile::CurrentLevel() : PuzzleNumber();
    root->nimbraAds->ShowVideoReward({owner, std::move(onReward)}, {owner, notLoaded}, {}, PlacementOf(placement),
                                     level);
}

// Reads and decodes the picture in a job, then hands it to the gallery. With no remembered puzzle,
// onDone receives false before this returns.
void SavePicture(OwnerRef owner, std::function<void(bool)> onDone)
{
    const auto puzzle = Playing();
    if (!puzzle) {
        onDone(false);
        return;
    }
    const std::string name =
        std::string(Config::settingProductName) + " - Level Jigsaw: " + std::to_string(puzzle->seed);
    // The job gets its own copy of the path, so it does not touch the puzzle object while it runs.
    const std::string asset = puzzle->picture;
    Jobs::Compute<std::shared_ptr<const Bitmap>>(
        [asset] {
            auto bitmap = DecodeImage(Assets::ReadFile(asset));
            return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
        },
        {owner, [owner, name, onDone](std::optional<std::shared_ptr<const Bitmap>>& picture) {
             // An empty optional means the job gave no result; a null pointer inside it means the
             // image could not be decoded.
             if (!picture || !*picture) {
                 onDone(false);
                 return;
             }
             SaveImageToGallery::SaveThisImage(*picture, name, {owner, [onDone] { onDone(true); }},
                                               {owner, [onDone] { onDone(false); }});
         }});
}

void OpenSettings()
{
    if (const auto box = SettingsBox::Setup()) {
        box->OnShow();
    }
}

bool IsUnlocked(std::string_view puzzleId)
{
    return UseProfile::GetLevelJigSawUnlocked(std::string(puzzleId));
}

void Unlock(std::string_view puzzleId)
{
    UseProfile::SetLevelJigSawUnlocked(std::string(puzzleId), true);
}

// The mark is kept per puzzle number: finishing number 12 twice adds 3 pieces the first time and
// none the second.
void GrantFirstCompletion()
{
    const int number = PuzzleNumber();
    if (UseProfile::GetJigsawLevelRewarded(number)) {
        return;
    }
    DataChapterSave::CurrentJigsaw += StoryPiecesOfAJigsaw;
    UseProfile::isReciveJigsaw = true;
    UseProfile::SetJigsawLevelRewarded(number, true);
}

void GoHome()
{
    // Set before the scene change, so the home scene can find it when it starts.
    UseProfile::SetBackFromJigsawToHome(true);
    GameController::LoadScene("HomeScene");
}

int Hints()
{
    return UseProfile::JHint();
}

void SetHints(int count)
{
    UseProfile::SetJHint(count);
}

int Shuffles()
{
    return UseProfile::JShuffe();
}

void SetShuffles(int count)
{
    UseProfile::SetJShuffe(count);
}

bool Vibration()
{
    return UseProfile::OnVibration();
}

} // namespace velmora::JigsawSession
