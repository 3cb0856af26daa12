#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmora {

class Json;

/// Which picture levels the player has completed, and how many adverts each advert-locked level still needs, kept as
/// one JSON document under "saveData". The cloud sync carries the whole document. Main thread only.
class SaveController : public Component {
public:
    static constexpr char SavePath[] = "saveData";
    /// Where a stored document that cannot be read is kept before anything replaces it.
    static constexpr char DamagedPath[] = "saveData.damaged";

    /// The document. Its sets keep their elements in the order they were added.
    class SaveData {
    public:
        bool HasCompleted(int levelId) const { return completed.contains(levelId); }
        void AddCompleted(int levelId);
        const std::vector<int>& completedLevel() const { return completedOrder; }
        void SetCompletedLevel(const std::vector<int>& ids);

        void AddSpecialLevelUnlock(int levelId);
        const std::vector<int>& specialLevelUnlock() const { return specialOrder; }
        void SetSpecialLevelUnlock(const std::vector<int>& ids);

        std::optional<int> AdsLeftToUnlock(int levelId) const;
        void SetAdsLeftToUnlock(int levelId, int value);
        void ClearAdsLeftToUnlock();

        /// Compact, with the members "AdsLeftToUnlock", "completedLevel" and "specialLevelUnlock" in that order.
        std::string ToText() const;
        /// Nothing for a text that is not such a document; members that are missing or null stay empty.
        static std::optional<SaveData> FromText(std::string_view text);
        static std::optional<SaveData> FromJson(const Json& json);

    private:
        std::vector<int> completedOrder;
        std::unordered_set<int> completed;
        std::vector<int> specialOrder;
        std::unordered_set<int> special;
        std::vector<std::pair<int, int>> adsLeft;
        std::unordered_map<int, std::size_t> adsIndex;
    };

    void Init() { LoadFromDisk(); }
    /// A damaged document reads as an empty one; its text is first kept under `DamagedPath`, and the log says so.
    void LoadFromDisk();
    void SaveToDisk();

    const SaveData& CurrentData() const { return _currentData; }
    /// Stores the document at once; none gives an empty one.
    void SetCurrentData(std::optional<SaveData> data);

    bool IsLevelComplete(int realId) const { return _currentData.HasCompleted(realId); }
    void SetLevelComplete(int realId, bool isSave);
    const std::vector<int>& GetAllCompleteLevel() const { return _currentData.completedLevel(); }

    /// 100000 for a level that is not unlocked by adverts. The first question starts the level's countdown.
    int NumberAdsLeftToUnlock(const LevelData& level);
    void SetNumberAdsLeftToUnlock(int realId, int value, bool isSave);
    /// Takes the advert count from the catalogue's record of that level.
    int GetNumberAdsLeftToUnlock(int realId);
    void DecreaseNumberAdsLeftToUnlock(const LevelData& level);
    void ClearAllUnlock();
    /// Marks the normal levels below the highest unlocked one as completed.
    void ConvertNormalLevelSave();

private:
    SaveData _currentData;
};

} // namespace velmora
