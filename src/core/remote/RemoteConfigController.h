#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Component.h"
#include "foundations/helpers/TypeNames.h"
#include "platform/Log.h"

#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <string>

namespace velmora {

/// Typed values of the remote configuration, each read with the caller's default. Only keys of the configuration
/// last activated on this device answer; every other key gives the default, so each rule works before, without and
/// after a fetch. Getters are for the main thread; the fetch completes on a worker, which replaces the key set whole.
class RemoteConfigController : public Component {
public:
    using KeySet = std::set<std::string>;

    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    /// With a point as the decimal separator, whatever the device's language.
    static float GetFloatConfig(const std::string& key, float defaultValue);
    /// A 32-bit decimal number, with an optional sign and blanks around it.
    static int GetIntConfig(const std::string& key, int defaultValue);
    /// Reads the value with `static T T::FromJson(const Json&)`, which throws to refuse it. False when the key is
    /// absent, its text is empty or it cannot be read; the last is logged.
    template <class T>
    static bool GetJsonConfig(const std::string& key, T& result)
    {
        result = T();
        const auto text = ValueOf(key);
        if (!text || text->empty()) {
            return false;
        }
        try {
            const auto json = Json::Parse(*text);
            if (!json) {
                throw std::invalid_argument("not JSON");
            }
            result = T::FromJson(*json);
            return true;
        } catch (const std::exception& error) {
            Log::Error("GetJsonConfig {} , key {}, exception: {}", TypeName<T>(), key, error.what());
            result = T();
            return false;
        }
    }

    /// Once: notes that the configuration may be used.
    static void RemoteConfigQuentaInit();
    /// Fetches, keeping a configuration younger than six hours, and activates what it got on a worker. The task
    /// completes once the fetch's outcome is handled; the activation goes on after it.
    static std::shared_future<void> FetchData();
    /// The same, always with a request, and nobody waits for it.
    static void FetchDataNow();
    /// Replaces the key set, in one step, with the keys of the active configuration.
    static void ReloadQuentaKeys();
    /// Empties the key set, for a new run in the same process.
    static void ForgetKeys();
    static void DebugLog(const std::string& text);
    static std::shared_ptr<const KeySet> QuentaRemoteKeys();

    // The server's own values, which nothing fills.
    static std::string TallixStringConfig(const std::string& key, const std::string& defaultValue);
    static int TallixIntConfig(const std::string& key, int defaultVal);
    static float TallixFloatConfig(const std::string& key, float defaultVal);
    static bool TallixBoolConfig(const std::string& key, bool defaultVal);
    /// Like `GetJsonConfig`, from the server's values: with none, always false and an empty result.
    template <class T>
    static bool TallixJsonConfig(const std::string& /*key*/, T& result)
    {
        result = T();
        return false;
    }
    template <class T>
    static bool GetVesperJsonConfig(const std::string& key, T& result)
    {
        return TallixJsonConfig(key, result);
    }
    static void OnLoadConfig(const std::string& /*data*/) {}

    static inline std::atomic<bool> isFetchDone = false;
    static inline std::atomic<bool> isInit = false;
    static inline std::atomic<bool> InitSuccess = false;

private:
    static std::optional<std::string> ValueOf(const std::string& key);
    template <class T>
    static std::string TypeName()
    {
        return ShortTypeName(typeid(T));
    }
};

/// Locale-free readings of remote texts, shared by the getters.
namespace RemoteText {
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
} // namespace RemoteText

} // namespace velmora
