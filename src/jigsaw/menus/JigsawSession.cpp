#include "jigsaw/menus/JigsawSession.h"

#include "engine/scene/Scenes.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "jigsaw/services/SaveGameService.h"
#include "platform/Preferences.h"

#include <string>

namespace velmora::JigsawSession {

const std::shared_ptr<CategoriesRepository>& Catalogue()
{
    static const std::shared_ptr<CategoriesRepository> catalogue = CategoriesRepository::LoadBuiltIn();
    return catalogue;
}

int PuzzleNumber()
{
    return Prefs().GetInt("CURRENT_JIGSAW_LEVEL_PLAY", 1);
}

std::optional<ChosenPuzzle> Chosen()
{
    const int number = PuzzleNumber();
    for (const auto& puzzle : Catalogue()->AllPuzzles()) {
        if (puzzle->seed != number || puzzle->options.empty()) {
            continue;
        }
        const PuzzleSettings& settings = puzzle->options.front().puzzleSettings;
        const std::string key = PuzzleTools::CombineSettingsWithId(settings.id, puzzle->id);
        return ChosenPuzzle{.puzzle = puzzle,
                            .package = {puzzle->PuzzleTexture(), settings, puzzle->seed, puzzle->id},
                            .tryLoad = SaveGameService::HaveSaveFile(key)};
    }
    return std::nullopt;
}

void GrantFirstCompletion()
{
    const std::string key = "JIGSAW_LEVEL_REWARDED" + std::to_string(PuzzleNumber());
    if (Prefs().GetInt(key) == 1) {
        return;
    }
    Prefs().SetInt(key, 1);
}

void GoHome()
{
    Prefs().SetInt("JIGSAW_TO_HOME", 1);
    Scenes::Load("HomeScene");
}

int Hints()
{
    return Prefs().GetInt("item_jigsaw_hint", 0);
}

void SetHints(int count)
{
    Prefs().SetInt("item_jigsaw_hint", count);
}

int Shuffles()
{
    return Prefs().GetInt("item_jigsaw_shuffe", 2);
}

void SetShuffles(int count)
{
    Prefs().SetInt("item_jigsaw_shuffe", count);
}

bool Vibration()
{
    return Prefs().GetInt("ONOFF_VIBRATION", 1) == 1;
}

} // namespace velmora::JigsawSession

namespace velmora::JigsawSession {

void RewardedAdvert(Placement /*placement*/, SceneObject& /*from*/, OwnerRef /*owner*/,
                    std::function<void()> /*onReward*/)
{}

void SavePicture(std::shared_ptr<Texture> /*picture*/, OwnerRef /*owner*/, std::function<void(bool)> /*onDone*/) {}

void OpenSettings() {}

void Start(std::shared_ptr<PuzzleInfoObject> puzzle, bool /*tryLoad*/, bool /*logStart*/)
{
    Prefs().SetInt("CURRENT_JIGSAW_LEVEL_PLAY", puzzle->seed);
    Scenes::Load("JigsawGamePlay");
}

void Interstitial(std::string_view /*placement*/, OwnerRef /*owner*/, std::function<void()> onClosed)
{
    onClosed();
}

bool IsUnlocked(std::string_view puzzleId)
{
    return Prefs().GetInt("JIGSAW_LEVEL_UNLOCKED" + std::string(puzzleId)) == 1;
}

void Unlock(std::string_view puzzleId)
{
    Prefs().SetInt("JIGSAW_LEVEL_UNLOCKED" + std::string(puzzleId), 1);
}

} // namespace velmora::JigsawSession
