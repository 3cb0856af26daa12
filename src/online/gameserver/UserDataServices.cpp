/*
 * Caches a queue of private fields and a queue of event records, and keeps two counters in the
 * preference store. Each queue is read from its JSON text on first access and then lives in static
 * memory, so later access does not read the store. Changes to the private queue reach the store
 * only through SaveCachedData, while the counters are saved as they are set. VSocket sends the
 * change counter as the DataVersion of its login request.
 */
#include "online/gameserver/UserDataServices.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <cstdint>
#include <set>

namespace velmora {
namespace {

template <class Record>
std::map<std::string, Record> ReadQueue(const char* key)
{
    std::map<std::string, Record> queue;
    const auto text = Prefs().GetString(key, "");
    if (const auto parsed = text.empty() ? std::nullopt : Json::Parse(text); parsed && parsed->IsObject()) {
        for (const auto& [name, record] : parsed->Members()) {
            // emplace keeps the first record when a name occurs twice.
            queue.emplace(name, Record::FromJson(record));
        }
    }
    return queue;
}

/// There is no decimal type here, so the whole numbers are the two widths.
const std::set<std::type_index>& IntegerType()
{
    static const std::set<std::type_index> types{typeid(std::int32_t), typeid(std::int64_t)};
    return types;
}

const std::set<std::type_index>& FloatTypes()
{
    static const std::set<std::type_index> types{typeid(float), typeid(double)};
    return types;
}

/// The type inside an optional, for the types above.
std::type_index Unwrapped(std::type_index type)
{
    static const std::map<std::type_index, std::type_index> inner{
        {typeid(std::optional<std::int32_t>), typeid(std::int32_t)},
        {typeid(std::optional<std::int64_t>), typeid(std::int64_t)},
        {typeid(std::optional<float>), typeid(float)},
        {typeid(std::optional<double>), typeid(double)}};
    // Only one layer is taken off: optional<float> gives float, while a type not in the map, such
    // as std::string, comes back as it is and so counts as no number.
    const auto found = inner.find(type);
    return found == inner.end() ? type : found->second;
}

} // namespace

void UserDataServices::Init()
{
    // Each notice is thinned to one a frame; neither listener has anything to do yet.
    OnDataChange.AsStream().ThrottleFirst(0).Subscribe({this, [](const std::monostate&) {}});
    OnStreamEventChange.AsStream().ThrottleFirst(0).Subscribe({this, [](const std::monostate&) {}});
}

std::map<std::string, DataField>& UserDataServices::PrivateDataQueueNew()
{
    // An empty optional means not read yet, which differs from a queue that was read and is empty;
    // the latter is not read again. The caller gets the cache itself, so an edit through the
    // reference must set private_change to be saved.
    if (!privateDataQueue_new) {
        privateDataQueue_new = ReadQueue<DataField>(PRIVATE_DATAQUEUE_NEW);
    }
    return *privateDataQueue_new;
}

void UserDataServices::SetPrivateDataQueueNew(std::map<std::string, DataField> queue)
{
    privateDataQueue_new = std::move(queue);
    private_change = true;
}

std::map<std::string, EventStreamData>& UserDataServices::Event_queue()
{
    if (!event_queue) {
        event_queue = ReadQueue<EventStreamData>(EVENT_STREAM_CACHED);
    }
    return *event_queue;
}

void UserDataServices::SetEvent_queue(std::map<std::string, EventStreamData> queue)
{
    event_queue = std::move(queue);
}

int UserDataServices::DataEventCount()
{
    return Prefs().GetInt(DataEventCountKey, 0);
}

void UserDataServices::SetDataEventCount(int value)
{
    Prefs().SetInt(DataEventCountKey, value);
    Prefs().Save();
}

int UserDataServices::DataChangeCount()
{
    return Prefs().GetInt(DataChangeCountKey, 0);
}

void UserDataServices::SetDataChangeCount(int value)
{
    Prefs().SetInt(DataChangeCountKey, value);
    Prefs().Save();
}

void UserDataServices::SaveCachedData()
{
    // The flag starts as true, so the first call writes even an untouched queue.
    if (!private_change) {
        return;
    }
    try {
        Json::Object queue;
        for (const auto& [key, field] : PrivateDataQueueNew()) {
            queue.emplace_back(key, field.ToJson());
        }
        Prefs().SetString(PRIVATE_DATAQUEUE_NEW, Json(std::move(queue)).Dump());
        Prefs().Save();
        // Cleared only after the save, so when a step above throws, the next call tries again.
        private_change = false;
    } catch (const std::exception& error) {
        Log::Error("Save Error {}", error.what());
    }
}

bool UserDataServices::NonternetConnection()
{
    return !Device::Current().IsNetworkReachable();
}

bool UserDataServices::IsInteger(std::type_index type)
{
    return IntegerType().contains(Unwrapped(type));
}

bool UserDataServices::IsNumericFloat(std::type_index type)
{
    return FloatTypes().contains(Unwrapped(type));
}

} // namespace velmora
