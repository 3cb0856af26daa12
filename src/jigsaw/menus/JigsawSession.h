#pragma once

#include "engine/Ref.h"
#include "jigsaw/generation/PuzzleData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

class CategoriesRepository;
class SceneObject;
class Texture;
class PuzzleInfoObject;

/// What the jigsaw scene takes from the rest of the game, and gives back to it.
namespace JigsawSession {

struct ChosenPuzzle {
    std::shared_ptr<PuzzleInfoObject> puzzle;
    PuzzleSettingsPackage package;
    bool tryLoad = false;
};

/// The puzzle that the jigsaw list chose. A scene opened directly plays the puzzle whose number is the one last
/// started, and resumes its board if there is one.
std::optional<ChosenPuzzle> Chosen();
/// The catalogue that ships with the game.
const std::shared_ptr<CategoriesRepository>& Catalogue();
/// The number of the puzzle being played, which is its seed.
int PuzzleNumber();

/// Changes to the jigsaw scene with that puzzle. `logStart` sends the analytics of a started jigsaw.
void Start(std::shared_ptr<PuzzleInfoObject> puzzle, bool tryLoad, bool logStart);
/// An advert between screens, when one is due; `onClosed` follows either way.
void Interstitial(std::string_view placement, OwnerRef owner, std::function<void()> onClosed);
bool IsUnlocked(std::string_view puzzleId);
void Unlock(std::string_view puzzleId);

/// Story pieces, once for each puzzle number.
void GrantFirstCompletion();
/// Home, on the jigsaw tab.
void GoHome();

enum class Placement { Hint, Shuffle, SaveImage, UnlockJigsawLevel };
/// Shows a rewarded advert, and runs `onReward` once it has been watched. When none can be shown, a notice rises
/// from `from`.
void RewardedAdvert(Placement placement, SceneObject& from, OwnerRef owner, std::function<void()> onReward);
/// Saves the picture of the puzzle on the board into the player's pictures, under the puzzle's number.
void SavePicture(OwnerRef owner, std::function<void(bool)> onDone);
void OpenSettings();

int Hints();
void SetHints(int count);
int Shuffles();
void SetShuffles(int count);
bool Vibration();

} // namespace JigsawSession

} // namespace velmora
