/*
 * Keeps the player's progress in the preference store, under keys made of a prefix and the level
 * id. No method caches anything, so a read sees what the last write stored. A placement goes
 * through `AddPlacement`, which rebuilds the whole progress string and hands it to `SetSaveLevel`;
 * the counts come back by way of `ReadPlacements`. The completion and won marks have keys of their
 * own, so a replay can clear the first and leave the second.
 */
#include "picture/DataLevelSave.h"

#include "core/profile/UseProfile.h"
#include "foundations/constants/KeyPref.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr char CompletePrefix[] = "Complete_";
constexpr char SuggestRankKey[] = "is_go_rank";
constexpr char RenameKey[] = "is_rename";
constexpr char SuggestEventKey[] = "suggest_event";
constexpr char TotalJigsawKey[] = "total_jigsaw";

std::string SaveKey(int level)
{
    return fmt::format("{}{}", LevelGameData::LEVEL_SAVE, level);
}

std::string CompleteKey(int level)
{
    return fmt::format("{}{}", CompletePrefix, level);
}

std::string WonKey(int level)
{
    return fmt::format("{}{}", KeyPref::LEVEL_, level);
}

// `part` must not be empty, or the search would find it at the same place forever.
void RemoveAll(std::string& text, std::string_view part)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

// "4,7,4,x,9" gives 4 and 7: the second 4 is a repeat, "x" is no number, and no comma closes the
// 9.
std::vector<int> ReadPlacements(std::string_view progress)
{
    std::vector<int> ids;
    for (auto comma = progress.find(','); comma != std::string_view::npos; comma = progress.find(',')) {
        const std::string_view item = progress.substr(0, comma);
        progress.remove_prefix(comma + 1);
        int id = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
        // `from_chars` stops quietly at the first odd character and accepts a minus sign, so "12a"
        // and "-0" need the two extra tests. An empty or overflowing item already fails by its
        // error code.
        const bool whole = error == std::errc() && end == item.data() + item.size() && !item.starts_with('-');
        if (whole && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The pointer leads into `lsSlotComplete` and dies when that vector reallocates.
BoolSpecial* LevelSave::BoolSpecial(int slotId)
{
    // The type needs its namespace here, because the method of the same name hides it.
    const auto found = std::ranges::find(lsSlotComplete, slotId, &velmora::BoolSpecial::id);
    return found == lsSlotComplete.end() ? nullptr : &*found;
}

std::string DataLevelSave::GetSaveLevel(int level)
{
    return Prefs().GetString(SaveKey(level));
}

void DataLevelSave::SetSaveLevel(int level, std::string value)
{
    if (value == ReplaceMarker) {
        SetCompleteLevel(level, false);
    } else if (!GetSaveLevel(level).empty()) {
        // After a replay request the first placement arrives as "replace5," and is stored as "5,".
        RemoveAll(value, ReplaceMarker);
    }
    Prefs().SetString(SaveKey(level), value);
}

void DataLevelSave::AddPlacement(int level, int postId)
{
    SetSaveLevel(level, fmt::format("{}{},", GetSaveLevel(level), postId));
}

void DataLevelSave::RequestReplay(int level)
{
    Prefs().DeleteKey(SaveKey(level));
    SetSaveLevel(level, std::string(ReplaceMarker));
}

std::vector<int> DataLevelSave::Placements(int level)
{
    return ReadPlacements(GetSaveLevel(level));
}

int DataLevelSave::TotalPicesDone(int idLevel)
{
    return static_cast<int>(Placements(idLevel).size());
}

int DataLevelSave::TotalPicesDone(int idLevel, int postCount)
{
    // With `postCount` 10, "3,12," counts as 1.
    return static_cast<int>(std::ranges::count_if(Placements(idLevel), [postCount](int id) { return id < postCount; }));
}

bool DataLevelSave::IsLevelComplete(int idLevel)
{
    return Prefs().GetInt(CompleteKey(idLevel)) == 1;
}

void DataLevelSave::SetCompleteLevel(int idLevel, bool value)
{
    Prefs().SetInt(CompleteKey(idLevel), value ? 1 : 0);
}

bool DataLevelSave::IsLevelWon(int idLevel)
{
    return Prefs().GetInt(WonKey(idLevel)) != 0;
}

void DataLevelSave::SetLevelWon(int idLevel)
{
    Prefs().SetInt(WonKey(idLevel), 1);
}

bool DataLevelSave::IsSuggestRank()
{
    return Prefs().GetInt(SuggestRankKey) == 1;
}

void DataLevelSave::SetSuggestRank(bool value)
{
    Prefs().SetInt(SuggestRankKey, value ? 1 : 0);
}

bool DataLevelSave::IsRename()
{
    return Prefs().GetInt(RenameKey) == 1;
}

void DataLevelSave::SetRename(bool value)
{
    Prefs().SetInt(RenameKey, value ? 1 : 0);
}

bool DataLevelSave::SuggestEvent()
{
    return Prefs().GetInt(SuggestEventKey) == 1;
}

void DataLevelSave::SetSuggestEvent(bool value)
{
    Prefs().SetInt(SuggestEventKey, value ? 1 : 0);
}

int DataLevelSave::TotalJigsaw()
{
    // The fallback for `LevelUnlock` 5 is 9; for 1 it would be -3, which `max` lifts to 0.
    return Prefs().GetInt(TotalJigsawKey, std::max(0, 3 * UseProfile::LevelUnlock() - 6));
}

void DataLevelSave::SetTotalJigsaw(int value)
{
    Prefs().SetInt(TotalJigsawKey, value);
}

} // namespace velmora
