/*
 * Answers questions about the published level lists and unpacks the archive of built-in levels.
 * The lookups take a snapshot from ConfigController and treat an absent list as an empty one, so
 * they also work before the first load. The unpacking runs on a worker and leaves its outcome
 * under a lock, where ConfigController reads it to explain a failed load.
 */
#include "content/levels/LevelConfigUtilities.h"

#include "content/levels/ConfigController.h"
#include "foundations/collections/KyMaths.h"
#include "foundations/files/ZipUtilities.h"
#include "foundations/threads/SubThreadController.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Web.h"

#include <mutex>

namespace velmora::LevelConfigUtilities {
namespace {

std::string persistentDataPath;

// Guards the two members below, which the unpacking worker writes while other threads may read
// them.
std::mutex extractionLock;
std::string extractionError;
bool archiveMissing = false;

// Sets text and flag under one lock, so a success or another kind of failure also clears an
// earlier "missing".
void SetExtractionError(std::string text, bool missing = false)
{
    const std::scoped_lock guard(extractionLock);
    extractionError = std::move(text);
    archiveMissing = missing;
}

LevelListPtr OrEmpty(LevelListPtr list)
{
    return list ? list : std::make_shared<const LevelList>();
}

} // namespace

void InitData()
{
    persistentDataPath = Device::Current().DataFolder().string();
}

const std::string& PersistentDataPath()
{
    return persistentDataPath;
}

LevelListPtr NormalLevelList()
{
    return OrEmpty(ConfigController::PublishedNormalLevelList());
}

LevelListPtr EditorChoiceLevelList()
{
    return OrEmpty(ConfigController::PublishedEditorChoiceLevelList());
}

LevelListPtr AllLevelList()
{
    return OrEmpty(ConfigController::PublishedAllLevelList());
}

int MaxLevel()
{
    const auto list = ConfigController::PublishedNormalLevelList();
    return list ? static_cast<int>(list->size()) : 0;
}

// Shown numbers start at 1: with 10 levels, 1 gives the first entry, while 0 and 11 give nothing.
std::optional<LevelData> GetLevelBundleByShowId(int idx)
{
    const auto list = NormalLevelList();
    if (idx <= 0 || idx > static_cast<int>(list->size())) {
        return std::nullopt;
    }
    return (*list)[static_cast<std::size_t>(idx) - 1];
}

std::optional<LevelData> GetLevelBundleByRealId(int idx)
{
    const auto list = AllLevelList();
    // Pointers spare copying every level for the search; they stay valid because `list` holds the
    // catalogue until the return.
    std::vector<const LevelData*> entries;
    entries.reserve(list->size());
    for (const auto& level : *list) {
        entries.push_back(&level);
    }
    // Compared, not subtracted: a difference of two ids can overflow.
    const auto* found = KyMaths::BinarySearch(
        entries, [idx](const LevelData* level) { return (idx > level->levelId) - (idx < level->levelId); });
    return found ? std::optional(*found) : std::nullopt;
}

// Gives the position counted from 1, the reverse of GetLevelBundleByShowId for normal levels. The
// normal list is searched first, so it wins if both contain the id; -1 means that neither does.
int GetShowLevel(const LevelData& levelData)
{
    for (const auto& list : {NormalLevelList(), EditorChoiceLevelList()}) {
        for (std::size_t k = 0; k < list->size(); ++k) {
            if ((*list)[k].levelId == levelData.levelId) {
                return static_cast<int>(k) + 1;
            }
        }
    }
    return -1;
}

bool IsLevelDownloaded(const LevelData& levelData)
{
    return Files::Exists(levelData.LocalPath());
}

std::string LastExtractionError()
{
    const std::scoped_lock guard(extractionLock);
    // Returns a copy made under the lock, since a reference could be read while the worker
    // replaces the text.
    return extractionError;
}

bool ArchiveWasMissing()
{
    const std::scoped_lock guard(extractionLock);
    return archiveMissing;
}

Routine InitDefaultConfigRoutine(std::string extractPath)
{
    const Files::Path folder(extractPath);
    const auto source = Device::Current().AssetsFolder() / DefaultArchiveName;
    // Unpacked on a worker straight from where the game keeps it: a copy beside the levels first would be written
    // safely, which costs tens of milliseconds that a new player's first picture would wait for.
    auto unpack = SubThreadController::RunOnSubThreadRoutine([folder, source] {
        try {
            ZipUtilities::ExtractTgz(source, folder);
            SetExtractionError({});
            Log::Info("Extract Default Data Success");
        } catch (const std::exception& error) {
            // Looking for the archive after the failure tells an absent one from one that could
            // not be unpacked, and ProblemText words the two differently.
            SetExtractionError(error.what(), !Files::Exists(source));
            Log::Error("Cannot unpack the built-in levels: {}", error.what());
        }
    });
    co_await unpack;
}

} // namespace velmora::LevelConfigUtilities
