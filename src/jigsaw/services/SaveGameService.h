#pragma once

#include "jigsaw/services/SavedGameData.h"

/// The boards that the player has begun, a file for each puzzle and size. An `id` is the key that
/// `PuzzleTools::CombineSettingsWithId` gives. A file that cannot be read is set aside. Main thread only.
namespace velmora::SaveGameService {

/// Does not wait for the disk, but the other operations see the save at once.
void SaveGame(const SavedGameData& game);
void CheckFolder();
bool HaveSaveFile(std::string_view id);
std::optional<SavedGameData> LoadSavedGameData(std::string_view id);
void DeleteSavedGameData(std::string_view id);
std::vector<SavedGameData> GetAllSavedGames();

} // namespace velmora::SaveGameService
