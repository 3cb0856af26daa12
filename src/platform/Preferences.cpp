/*
 * Builds the typed getters on the virtual Get, and clears the store through Keys and DeleteKey.
 */
#include "platform/Preferences.h"

#include "platform/Device.h"

namespace velmora {
namespace {

// Matches the stored type exactly and converts nothing: a float 2.0 read through GetInt gives the
// fallback, not 2.
template <class T>
std::optional<T> As(std::optional<PreferenceValue> value)
{
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(std::move(*value));
    }
    return std::nullopt;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return As<int>(Get(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return As<float>(Get(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return As<std::string>(Get(key)).value_or(std::string(fallback));
}

void Preferences::DeleteAll()
{
    // Keys returns its own list, so deleting does not disturb the loop.
    for (const auto& key : Keys()) {
        DeleteKey(key);
    }
}

Preferences& Prefs()
{
    return Device::Current().GetPreferences();
}

} // namespace velmora
