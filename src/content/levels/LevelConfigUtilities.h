#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Routine.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

using LevelList = std::vector<LevelData>;
/// A published list never changes; a reload publishes a new one.
using LevelListPtr = std::shared_ptr<const LevelList>;

/// The read side of the level catalogue, and the default content that ships with the game. The lookups answer from
/// the catalogue's current lists, from any thread.
namespace LevelConfigUtilities {

/// The built-in normal pack, which ships in the default archive.
inline constexpr char DefaultNormalConfig[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";
inline constexpr char DefaultEditorConfig[] = "iscxyT6e493jOBzCj4WC3uEXEqnbcMyh";
/// What the default archive holds, pinned in the cache once it is unpacked.
inline const std::array<std::string, 7> DefaultAssetList = {
    "333b00e5-49e1-41d0-ae4c-57dc2d7516f8", "95f5275b-9401-4207-b77a-33dd4ad03514",
    "91d8b96a-39c9-4978-9bcc-f32002453710", "22baca86-e281-4c2a-873a-101d4fea5241",
    "c9f3cc87-42cf-4746-b61c-a507b81d9644", "44cbe8c4-18c0-49e3-9779-e7854f2a0afc",
    "05b622f1-2216-4b9e-a4e8-bea5875f8911"};
inline constexpr char DefaultArchiveName[] = "DefaultAsset.tgz";

/// The start-up hook: notes the data folder.
void InitData();
const std::string& PersistentDataPath();

/// Empty lists until the catalogue has loaded.
LevelListPtr NormalLevelList();
LevelListPtr EditorChoiceLevelList();
/// The normal levels sorted by `levelId`.
LevelListPtr AllLevelList();
int MaxLevel();

std::optional<LevelData> GetLevelBundleByShowId(int idx);
std::optional<LevelData> GetLevelBundleByRealId(int idx);
/// Matched by `levelId`: a copy of a listed record has its number.
int GetShowLevel(const LevelData& levelData);
bool IsLevelDownloaded(const LevelData& levelData);

/// Why the latest unpacking of the default archive failed; empty when it worked.
std::string LastExtractionError();
/// Whether that was because the game's own copy of the archive could not be read.
bool ArchiveWasMissing();
/// Copies the default archive into `extractPath` and unpacks it there on a worker. Ends also when that fails.
Routine InitDefaultConfigRoutine(std::string extractPath);

} // namespace LevelConfigUtilities

} // namespace velmora
