#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Json;

/// How a picture level is opened. The numbers are those of the level packs.
enum class UnlockCondition { Free = 0, Ads = 1, Vip = 2, Story = 3 };
/// Which list a level belongs to.
enum class LevelType { None = 0, Normal = 1, EditorChoice = 2, Story = 3 };

std::string_view NameOf(UnlockCondition condition);
std::string_view NameOf(LevelType type);

/// One entry of the level lists. `levelId` is the level's lasting identity: progress and completions are kept under it.
struct LevelData {
    int levelId = 0;
    /// Resource ids in the content cache.
    std::string fileId;
    std::string previewImageId;
    std::string fullImageId;
    UnlockCondition unlockCondition = UnlockCondition::Free;
    /// Rewarded adverts to watch, when the condition is Ads.
    int adsNumber = 0;
    int pieceCount = 0;
    std::string description;
    /// Set by the catalogue; not part of the stored form.
    LevelType levelType = LevelType::None;

    /// The 1-based place in the normal list (else the editor's-choice one), or -1. Searched anew on each call.
    int showLevel() const;
    /// Where the cache keeps the level's package.
    std::string LocalPath() const;

    /// The eight stored fields under their own names.
    Json ToJson() const;
    /// Missing members keep their defaults; a member of the wrong kind throws `std::invalid_argument`.
    static LevelData FromJson(const Json& json);

    bool operator==(const LevelData&) const = default;
};

/// A list of levels under a name. Nothing makes, reads or writes one; it stays for documents that still hold it.
struct ConfigData {
    std::string configAlias;
    std::vector<LevelData> levelList;
};

} // namespace velmora
