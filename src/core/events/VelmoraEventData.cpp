/*
 * Keeps one event document in memory and converts it to and from JSON in the preference store. Get
 * loads it on first use and then returns the same object, so callers change it in place and call
 * FlushData to make the changes last. Forget drops that object together with any changes not yet
 * flushed.
 */
#include "core/events/VelmoraEventData.h"

#include "engine/assets/Json.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

// Held inside a function, so it is constructed on first use and does not depend on the order in
// which other globals are set up.
std::optional<VelmoraEventData>& Cached()
{
    static std::optional<VelmoraEventData> document;
    return document;
}

} // namespace

// The reference stays good until Forget is called, after which it must be fetched again.
VelmoraEventData& VelmoraEventData::Get()
{
    auto& cached = Cached();
    if (cached) {
        return *cached;
    }
    const auto text = Prefs().GetString(Key);
    cached = GetData(text);
    if (!cached) {
        // An empty text means nothing is stored yet, which is normal and needs neither a warning
        // nor a backup.
        if (!text.empty()) {
            // Keep what could not be read: the next flush writes a fresh document over it.
            Log::Warning("The event document cannot be read; it is kept under {}", UnreadableKey);
            Prefs().SetString(UnreadableKey, text);
        }
        cached = VelmoraEventData{};
    }
    return *cached;
}

std::optional<VelmoraEventData> VelmoraEventData::GetData(std::string_view value)
{
    if (value.empty()) {
        return std::nullopt;
    }
    const auto json = Json::Parse(value);
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    VelmoraEventData data;
    // Missing members do not take the values of a new document: PigBank_MaxCoin becomes 0 here,
    // not 1000. Only maxPiecesInEvent falls back to its default of 4.
    data.PigBank_MaxCoin = (*json)["PigBank_MaxCoin"].AsInt(0);
    data.PigBank_CurrentCoin = (*json)["PigBank_CurrentCoin"].AsInt(0);
    data.jigsawEventConsistentData.maxPiecesInEvent =
        (*json)["jigsawEventConsistentData"]["maxPiecesInEvent"].AsInt(data.jigsawEventConsistentData.maxPiecesInEvent);
    data.jigsawEvent_currentPieceUnlockIndex = (*json)["jigsawEvent_currentPieceUnlockIndex"].AsInt(0);
    return data;
}

void VelmoraEventData::Forget()
{
    Cached().reset();
}

// The names must match those in GetData, or a saved value would read back as its fallback.
std::string VelmoraEventData::ToJson() const
{
    const Json json = Json::Object{
        {"PigBank_MaxCoin", PigBank_MaxCoin},
        {"PigBank_CurrentCoin", PigBank_CurrentCoin},
        {"jigsawEventConsistentData", Json::Object{{"maxPiecesInEvent", jigsawEventConsistentData.maxPiecesInEvent}}},
        {"jigsawEvent_currentPieceUnlockIndex", jigsawEvent_currentPieceUnlockIndex}};
    return json.Dump();
}

void VelmoraEventData::FlushData() const
{
    Log::Info("VelmoraEventData saved successfully: {}", Key);
    Prefs().SetString(Key, ToJson());
}

} // namespace velmora
