/*
 * Holds the player's level progress in memory and writes it out whole as one JSON text. Loading is
 * all or nothing: FromJson either builds a complete document or gives none, and LoadFromDisk then
 * starts from an empty one. Init has to run before the first save, because SaveToDisk replaces the
 * stored text with whatever is in memory. The advert countdowns feed the unlock list: a count that
 * reaches zero through SetNumberAdsLeftToUnlock marks the level as unlocked.
 */
#include "core/saves/SaveController.h"

#include "content/levels/LevelConfigUtilities.h"
#include "core/profile/UseProfile.h"
#include "engine/assets/Json.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <charconv>

namespace velmora {
namespace {

// An empty list and no list differ here: a null member gives an empty list, while a wrong type
// gives nothing and makes FromJson refuse the document. Null items are passed over, so [3, null,
// 5] gives 3 and 5, but [3, "x"] gives nothing.
std::optional<std::vector<int>> IntList(const Json& member)
{
    if (member.IsNull()) {
        return std::vector<int>();
    }
    if (!member.IsArray()) {
        return std::nullopt;
    }
    std::vector<int> ids;
    for (const Json& item : member.Items()) {
        if (item.IsNull()) {
            continue;
        }
        // The two reads differ for a number too large for an int, so 3000000000 is refused instead
        // of being cut down to some other id.
        if (!item.IsInteger() || item.AsInt64() != item.AsInt(0)) {
            return std::nullopt;
        }
        ids.push_back(item.AsInt());
    }
    return ids;
}

std::optional<int> ParseId(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

// The set answers lookups and the vector keeps the order, so both change together: adding 5, 2, 5
// leaves 5, 2.
void SaveController::SaveData::AddCompleted(int levelId)
{
    if (completed.insert(levelId).second) {
        completedOrder.push_back(levelId);
    }
}

void SaveController::SaveData::SetCompletedLevel(const std::vector<int>& ids)
{
    completed.clear();
    completedOrder.clear();
    for (int id : ids) {
        AddCompleted(id);
    }
}

void SaveController::SaveData::AddSpecialLevelUnlock(int levelId)
{
    if (special.insert(levelId).second) {
        specialOrder.push_back(levelId);
    }
}

void SaveController::SaveData::SetSpecialLevelUnlock(const std::vector<int>& ids)
{
    special.clear();
    specialOrder.clear();
    for (int id : ids) {
        AddSpecialLevelUnlock(id);
    }
}

std::optional<int> SaveController::SaveData::AdsLeftToUnlock(int levelId) const
{
    const auto found = adsIndex.find(levelId);
    return found == adsIndex.end() ? std::nullopt : std::optional(adsLeft[found->second].second);
}

void SaveController::SaveData::SetAdsLeftToUnlock(int levelId, int value)
{
    if (const auto found = adsIndex.find(levelId); found != adsIndex.end()) {
        adsLeft[found->second].second = value;
    } else {
        // The index is the position the new pair is about to take, so it is read before the pair
        // is appended. Pairs are not removed singly, which keeps the stored positions valid.
        adsIndex.emplace(levelId, adsLeft.size());
        adsLeft.emplace_back(levelId, value);
    }
}

void SaveController::SaveData::ClearAdsLeftToUnlock()
{
    adsLeft.clear();
    adsIndex.clear();
}

std::string SaveController::SaveData::ToText() const
{
    Json::Object ads;
    ads.reserve(adsLeft.size());
    for (const auto& [id, count] : adsLeft) {
        ads.emplace_back(std::to_string(id), count);
    }
    return Json(Json::Object{{"AdsLeftToUnlock", std::move(ads)},
                             {"completedLevel", Json::ArrayOf(completedOrder)},
                             {"specialLevelUnlock", Json::ArrayOf(specialOrder)}})
        .Dump();
}

std::optional<SaveController::SaveData> SaveController::SaveData::FromText(std::string_view text)
{
    const auto json = Json::Parse(text);
    return json ? FromJson(*json) : std::nullopt;
}

std::optional<SaveController::SaveData> SaveController::SaveData::FromJson(const Json& json)
{
    if (!json.IsObject()) {
        return std::nullopt;
    }
    const auto completedIds = IntList(json["completedLevel"]);
    const auto specialIds = IntList(json["specialLevelUnlock"]);
    const Json& ads = json["AdsLeftToUnlock"];
    if (!completedIds || !specialIds || !(ads.IsNull() || ads.IsObject())) {
        return std::nullopt;
    }
    SaveData data;
    data.SetCompletedLevel(*completedIds);
    data.SetSpecialLevelUnlock(*specialIds);
    for (const auto& [name, count] : ads.Members()) {
        if (count.IsNull()) {
            continue;
        }
        const auto id = ParseId(name);
        if (!id || !count.IsInteger() || count.AsInt64() != count.AsInt(0)) {
            return std::nullopt;
        }
        data.SetAdsLeftToUnlock(*id, count.AsInt());
    }
    return data;
}

void SaveController::LoadFromDisk()
{
    const auto text = Prefs().GetString(SavePath, "{}");
    const auto json = Json::Parse(text);
    // A stored null counts as an empty document. FromJson would refuse it, and the text would then
    // be kept as damaged.
    if (json && json->IsNull()) {
        _currentData = {};
        return;
    }
    if (auto data = json ? SaveData::FromJson(*json) : std::nullopt) {
        _currentData = std::move(*data);
        return;
    }
    _currentData = {};
    if (!text.empty()) {
        // Kept, so that the completions in it can still be recovered by hand.
        Prefs().SetString(DamagedPath, text);
        Log::Error("The stored level completions cannot be read; they are kept under \"{}\"", DamagedPath);
        Files::NoteUnreadable(DamagedPath);
    }
}

void SaveController::SaveToDisk()
{
    const auto text = _currentData.ToText();
    Log::Info("{}", text);
    Prefs().SetString(SavePath, text);
}

void SaveController::SetCurrentData(std::optional<SaveData> data)
{
    _currentData = data ? std::move(*data) : SaveData();
    SaveToDisk();
}

void SaveController::SetLevelComplete(int realId, bool isSave)
{
    _currentData.AddCompleted(realId);
    if (isSave) {
        SaveToDisk();
    }
}

int SaveController::NumberAdsLeftToUnlock(const LevelData& level)
{
    if (level.unlockCondition != UnlockCondition::Ads) {
        return UseProfile::NoAdsCountdown;
    }
    // NoAdsCountdown in the document counts as no countdown and is replaced by the level's own
    // number. A stored 0 is a real count and is returned as it is.
    if (const auto left = _currentData.AdsLeftToUnlock(level.levelId); left && *left != UseProfile::NoAdsCountdown) {
        return *left;
    }
    SetNumberAdsLeftToUnlock(level.levelId, level.adsNumber, true);
    SaveToDisk();
    return level.adsNumber;
}

void SaveController::SetNumberAdsLeftToUnlock(int realId, int value, bool isSave)
{
    _currentData.SetAdsLeftToUnlock(realId, value);
    // Raising the count again later does not take the level off the unlock list; ClearAllUnlock
    // does.
    if (value <= 0) {
        _currentData.AddSpecialLevelUnlock(realId);
    }
    if (isSave) {
        SaveToDisk();
    }
}

int SaveController::GetNumberAdsLeftToUnlock(int realId)
{
    if (const auto left = _currentData.AdsLeftToUnlock(realId); left && *left != UseProfile::NoAdsCountdown) {
        return *left;
    }
    const auto level = LevelConfigUtilities::GetLevelBundleByRealId(realId);
    const int adsNumber = level ? level->adsNumber : 0;
    SetNumberAdsLeftToUnlock(realId, adsNumber, true);
    SaveToDisk();
    return adsNumber;
}

void SaveController::DecreaseNumberAdsLeftToUnlock(const LevelData& level)
{
    // With no count stored yet, the getter first starts one: a level of 3 adverts is stored as 3
    // and then as 2. The step from 1 to 0 unlocks the level.
    SetNumberAdsLeftToUnlock(level.levelId, GetNumberAdsLeftToUnlock(level.levelId) - 1, true);
}

void SaveController::ClearAllUnlock()
{
    _currentData.ClearAdsLeftToUnlock();
    _currentData.SetSpecialLevelUnlock({});
    SaveToDisk();
}

void SaveController::ConvertNormalLevelSave()
{
    const auto levels = LevelConfigUtilities::NormalLevelList();
    // With LevelUnlock at 5 the first four levels, indexes 0 to 3, are marked. The list's size
    // caps the count, and a LevelUnlock of 0 gives -1, so the loop does not run. The document is
    // written once, after the loop.
    const int count = std::min(UseProfile::LevelUnlock() - 1, static_cast<int>(levels->size()));
    for (int i = 0; i < count; ++i) {
        SetLevelComplete((*levels)[static_cast<std::size_t>(i)].levelId, false);
    }
    SaveToDisk();
}

} // namespace velmora
