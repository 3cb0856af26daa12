#include "jigsaw/services/SaveGameService.h"

#include "engine/jobs/SavedFiles.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace velmora::SaveGameService {
namespace {

Files::Path Folder()
{
    return Device::Current().DataFolder() / JigsawSettings::GameData::SaveFolderPath;
}

Files::Path FileOf(std::string_view id)
{
    return Folder() / Files::SafeName(id);
}

bool WasSetAside(const Files::Path& file)
{
    return file.extension().string().starts_with(".damaged");
}

std::optional<SavedGameData> Load(const Files::Path& file)
{
    if (!SavedFiles::Exists(file)) {
        return std::nullopt;
    }
    auto game = SavedGameData::FromJson(SavedFiles::Read(file).value_or(""));
    if (!game) {
        const Files::Path keptAs = Files::SetAside(file).value_or(file);
        Log::Warning("A saved puzzle cannot be read. It is kept as {}", keptAs.string());
        Files::NoteUnreadable(keptAs.string());
    }
    return game;
}

/// A folder where a board belongs would refuse every save of that jigsaw for good, so it is moved out of the way.
void ClearTheWay(const Files::Path& file)
{
    if (!Files::IsInTheWay(file)) {
        return;
    }
    if (const auto aside = Files::SetAside(file)) {
        Log::Warning("What stood in place of the saved puzzle {} was not a file. It is kept as {}",
                     file.filename().string(), aside->string());
    }
}

} // namespace

void SaveGame(const SavedGameData& game)
{
    const Files::Path file = FileOf(PuzzleTools::CombineSettingsWithId(game.settingsId, game.puzzleId));
    ClearTheWay(file);
    SavedFiles::Write(file, game.ToJson());
    Log::Info("Saved puzzle progress {} to {}", game.puzzleId, file.string());
}

void CheckFolder()
{
    if (const auto result = Files::CreateFolder(Folder()); !result) {
        Log::Error("{}", result.error);
    }
}

bool HaveSaveFile(std::string_view id)
{
    return SavedFiles::Exists(FileOf(id));
}

std::optional<SavedGameData> LoadSavedGameData(std::string_view id)
{
    return Load(FileOf(id));
}

void DeleteSavedGameData(std::string_view id)
{
    if (HaveSaveFile(id)) {
        SavedFiles::Remove(FileOf(id));
    }
}

std::vector<SavedGameData> GetAllSavedGames()
{
    CheckFolder();
    // A board's first save may still be on its way into the folder.
    SavedFiles::Flush();
    std::vector<SavedGameData> games;
    for (const Files::Path& file : Files::List(Folder())) {
        if (auto game = WasSetAside(file) ? std::nullopt : Load(file)) {
            games.push_back(std::move(*game));
        }
    }
    return games;
}

} // namespace velmora::SaveGameService
