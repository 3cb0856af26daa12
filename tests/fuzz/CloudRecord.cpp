#include "online/SyncController.h"

/// The player's record as the back end hands it back at login. What is taken from it must go up again as a record
/// that reads the same, or the next device to log in would lose it.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using velmora::PlayerData;
    if (const auto record = PlayerData::FromJson({bytes, size})) {
        const auto sent = record->ToJson();
        const auto again = PlayerData::FromJson(sent);
        if (!again || again->ToJson() != sent) {
            __builtin_trap();
        }
    }
    return 0;
}
