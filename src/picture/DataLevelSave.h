#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What the player has done in each picture level, kept in the preference store under the level's real id: the goal
/// posts taken so far (its progress string), whether its last play was finished, and whether it was ever won.
///
/// A progress string is each taken post's id followed by a comma, in the order of taking; "replace" alone marks a
/// level that the player asked to start over and has not touched since.
class DataLevelSave : public Component {
public:
    static constexpr std::string_view ReplaceMarker = "replace";

    /// Points of the level just won, counted down by the win screen, and the player's total after it.
    static inline int PointLevel = 0;
    static inline int LocalPoint = 0;
    /// The last first-completion bonus.
    static inline int CurrentJigsaw = 0;

    /// Nothing to load: every operation works on the store itself.
    void Init() {}

    static std::string GetSaveLevel(int level);
    /// "replace" also clears the completion mark. Over a stored string, the marker is dropped from `value`.
    static void SetSaveLevel(int level, std::string value);
    /// Appends one taken post.
    static void AddPlacement(int level, int postId);
    /// Forgets the placements and stores the marker, so that the next start is an empty picture.
    static void RequestReplay(int level);

    /// The taken posts that the stored string names: items that are not numbers, or repeat an earlier one, are left
    /// out.
    static std::vector<int> Placements(int level);
    static int TotalPicesDone(int idLevel);
    /// The same, counting only ids that name one of the level's posts, which run from 0 to `postCount` - 1.
    static int TotalPicesDone(int idLevel, int postCount);

    static bool IsLevelComplete(int idLevel);
    static void SetCompleteLevel(int idLevel, bool value);
    /// Whether the level has been won at least once; never cleared.
    static bool IsLevelWon(int idLevel);
    static void SetLevelWon(int idLevel);

    static bool IsSuggestRank();
    static void SetSuggestRank(bool value);
    static bool IsRename();
    static void SetRename(bool value);
    static bool SuggestEvent();
    static void SetSuggestEvent(bool value);
    /// A running total of first-completion bonuses; before its first write, 3 for each unlocked level past the second.
    static int TotalJigsaw();
    static void SetTotalJigsaw(int value);
};

/// Whether one slot of a level was filled.
struct BoolSpecial {
    int id = 0;
    bool wasComplete = false;
};

/// The slots of one level, by slot id. The game keeps its progress in the progress strings, not in these.
struct LevelSave {
    int id = 0;
    std::vector<velmora::BoolSpecial> lsSlotComplete;

    /// The first slot of that id; null when there is none.
    velmora::BoolSpecial* BoolSpecial(int slotId);
};

/// The distinct post ids of a progress string, in stored order. An item that is not a plain decimal number is left out,
/// and so is the text behind the last comma.
std::vector<int> ReadPlacements(std::string_view progress);

} // namespace velmora
