/*
 * Writes arbitrary bytes as the fetched configuration, activates it and reads its values through
 * each typed getter. It traps if the active values differ after the service is reset. The service
 * and the controller keep state between runs in one process, so the order of resets matters.
 */
#include "core/remote/RemoteConfigController.h"
#include "online/ForceUpdateController.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "services/RemoteConfigService.h"

#include <filesystem>
#include <map>

/// The remote configuration as the device keeps it from its last fetch, and every typed reading of its values.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    static const auto device = [] {
        Log::SetEnabled(false);
        return Device::Create(DeviceOptions::ForTests());
    }();
    const auto folder = device->DataFolder() / "remote-config";
    // The device is shared by the runs, so what an earlier input stored must go first.
    std::filesystem::remove_all(folder);
    if (!Files::Write(folder / "fetched.json", {bytes, size})) {
        std::abort();
    }
    const auto values = [] {
        std::map<std::string, std::optional<std::string>> read;
        for (const auto& key : RemoteConfigService::Instance().ActiveKeys()) {
            read[key] = RemoteConfigService::Instance().GetValue(key);
        }
        return read;
    };
    // Drops the present instance, so that the next one starts from the file just written.
    RemoteConfigService::Reset();
    if (RemoteConfigService::Instance().Activate()) {
        // What was made active must be read back the same at the next start.
        const auto active = values();
        RemoteConfigService::Reset();
        if (values() != active) {
            __builtin_trap();
        }
    }
    RemoteConfigController::ReloadQuentaKeys();
    for (const auto& key : RemoteConfigService::Instance().ActiveKeys()) {
        (void)RemoteConfigController::GetBoolConfig(key, false);
        (void)RemoteConfigController::GetIntConfig(key, 0);
        (void)RemoteConfigController::GetFloatConfig(key, 0);
        // Made anew for each key, so no field carries over from another key's value.
        ForceUpdateConfig rule;
        if (RemoteConfigController::GetJsonConfig(key, rule)) {
            (void)DecideForceUpdate(rule, 127, "GB", 3600);
        }
    }
    // Leaves neither service values nor controller keys to the next input.
    RemoteConfigService::Reset();
    RemoteConfigController::ForgetKeys();
    return 0;
}
