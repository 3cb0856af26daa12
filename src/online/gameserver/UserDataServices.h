#pragma once

#include "engine/events/Stream.h"
#include "foundations/singletons/SingletonClass.h"
#include "online/gameserver/Messages.h"

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace velmora {

/// The local side of data that the game server would keep in step: a queue of private fields, a queue of event
/// records and two change counters. Uploading and merging are not built on the server's side, so those operations
/// do nothing; the caches and counters work. Nothing starts it.
class UserDataServices : public SingletonClass<UserDataServices>, public IService, public Owner {
public:
    static constexpr const char* PRIVATE_DATAQUEUE_NEW = "PRIVATE_DATAQUEUE_V1";
    static constexpr const char* EVENT_STREAM_CACHED = "EVENT_STREAM_CACHED";
    static constexpr const char* DataEventCountKey = "DATA_EVENT_COUNT";
    static constexpr const char* DataChangeCountKey = "DATA_CHANGE_COUNT";

    static inline std::string ReasonUpdateData;
    static inline bool private_change = true;
    static inline bool allowUpload = false;
    static inline Subject<std::monostate> OnDataChange;
    static inline Subject<std::monostate> OnStreamEventChange;

    void Init() override;

    /// Read from the store on first use; text that is no queue gives an empty one.
    static std::map<std::string, DataField>& PrivateDataQueueNew();
    static void SetPrivateDataQueueNew(std::map<std::string, DataField> queue);
    static std::map<std::string, EventStreamData>& Event_queue();
    static void SetEvent_queue(std::map<std::string, EventStreamData> queue);

    static int DataEventCount();
    static void SetDataEventCount(int value);
    static int DataChangeCount();
    static void SetDataChangeCount(int value);

    /// Writes the private queue when it changed, and saves.
    static void SaveCachedData();
    static bool NonternetConnection();

    /// Whether a type, or the optional form of one, is a whole number, or a floating one.
    static bool IsInteger(std::type_index type);
    static bool IsNumericFloat(std::type_index type);

    static void UploadPrivateData() {}
    static void ClearPrivateQueue(const std::string& /*location*/) {}
    static void HandlePrivateData(const Json& /*Data*/, const std::vector<std::string>& /*ListKey*/,
                                  int /*DataVersion*/, const std::string& /*localtion*/)
    {}
    static void HandleDataChanged(const std::string& /*msg*/, const Json& /*Data*/,
                                  const std::vector<std::string>& /*ListKey*/, int /*DataVersion*/,
                                  const std::string& /*localtion*/)
    {}
    static void AllowUpload(bool /*allow*/, const std::string& /*location*/) {}

private:
    static inline std::optional<std::map<std::string, DataField>> privateDataQueue_new;
    static inline std::optional<std::map<std::string, EventStreamData>> event_queue;
};

/// A logger that keeps nothing.
struct DebugManager {
    static void Log(const std::string& /*tag*/, const std::string& /*message*/) {}
    static void Log(const std::string& /*message*/) {}
    static void LogError(const std::string& /*message*/) {}
    template <class... Args>
    static void LogErrorFormat(const std::string& /*format*/, const Args&... /*args*/)
    {}
};

} // namespace velmora
