/*
 * Finds the player's country over the network, then checks the remote rule against it and the
 * running version. `Init` starts the look-up, and `InitHome` repeats it if the country is still
 * empty and starts a routine that waits for it. `CheckShowForceUpdate` then reads the rule, lets
 * `DecideForceUpdate` choose and opens the box. The time of the last optional prompt is kept in
 * the preferences.
 */
#include "online/ForceUpdateController.h"

#include "core/config/Config.h"
#include "core/remote/RemoteConfigController.h"
#include "engine/assets/Json.h"
#include "engine/net/WebRequest.h"
#include "foundations/time/TimeManager.h"
#include "online/ForceUpdateBox.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/ServiceAddress.h"
#include "services/Settings.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr std::size_t ReplyLimit = 4096;
constexpr double LookUpTimeout = 15;

// A missing member reads as 0. For a version bound that means no effect, since no version code
// from 0 up lies below it.
int IntegerMember(const Json& json, std::string_view name)
{
    if (!json.Has(name)) {
        return 0;
    }
    if (!json[name].IsInteger()) {
        throw std::invalid_argument(std::string(name) + " is not a whole number");
    }
    return json[name].AsInt();
}

bool IsCountryCode(const std::string& code)
{
    // The parameter is an unsigned char because `std::isupper` is undefined for negative values
    // other than EOF. "US" passes; "us" and "USA" do not.
    return code.size() == 2 && std::ranges::all_of(code, [](unsigned char c) { return std::isupper(c) != 0; });
}

// An address in the settings wins over the service's own. An empty result means there is nowhere
// to ask, and the look-up is skipped.
std::string CountryAddress()
{
    const auto& own = Settings::Current().geolocation;
    if (!own.empty()) {
        return own;
    }
    return ServiceAddress().empty() ? std::string() : ServiceAddress() + "/api/country";
}

} // namespace

ForceUpdateConfig ForceUpdateConfig::FromJson(const Json& json)
{
    if (!json.IsObject()) {
        throw std::invalid_argument("not an object");
    }
    ForceUpdateConfig config;
    if (json.Has("isOn")) {
        if (!json["isOn"].IsBool()) {
            throw std::invalid_argument("isOn is not true or false");
        }
        config.isOn = json["isOn"].AsBool();
    }
    config.min_version_and = IntegerMember(json, "min_version_and");
    config.target_version_and = IntegerMember(json, "target_version_and");
    config.min_version_ios = IntegerMember(json, "min_version_ios");
    config.target_version_ios = IntegerMember(json, "target_version_ios");
    config.time_delay_show = IntegerMember(json, "time_delay_show");
    if (json.Has("countrys") && !json["countrys"].IsNull()) {
        if (!json["countrys"].IsArray()) {
            throw std::invalid_argument("countrys is not a list");
        }
        auto& codes = config.countrys.emplace();
        for (const auto& code : json["countrys"].Items()) {
            if (!code.IsString()) {
                throw std::invalid_argument("a country is not a text");
            }
            codes.push_back(code.AsString());
        }
    }
    return config;
}

// The forced bound is tested first and ignores the delay. With `target_version_and` 100 and
// `min_version_and` 120, version 99 is forced, version 110 gets the optional prompt once
// `time_delay_show` seconds have passed, and version 120 gets none. A missing country list and an
// empty one both mean no prompt.
ForceUpdatePrompt DecideForceUpdate(const ForceUpdateConfig& config, int versionCode, const std::string& country,
                                    std::int64_t secondsSinceLastPrompt)
{
    if (!config.isOn || !config.countrys) {
        return ForceUpdatePrompt::None;
    }
    const bool gated = std::ranges::any_of(*config.countrys,
                                           [&](const std::string& code) { return code == "ALL" || code == country; });
    if (!gated) {
        return ForceUpdatePrompt::None;
    }
    if (versionCode < config.target_version_and) {
        return ForceUpdatePrompt::Forced;
    }
    if (versionCode >= config.min_version_and) {
        return ForceUpdatePrompt::None;
    }
    return secondsSinceLastPrompt >= config.time_delay_show ? ForceUpdatePrompt::Optional : ForceUpdatePrompt::None;
}

void ForceUpdateController::Init()
{
    country.clear();
    LookUpCountry();
}

void ForceUpdateController::LookUpCountry()
{
    const auto address = CountryAddress();
    if (address.empty()) {
        return;
    }
    WebRequest::Send({.url = address, .maxBytes = ReplyLimit, .timeout = LookUpTimeout},
                     {this, [](HttpResponse& response) {
                          const auto json = response.Succeeded() ? Json::Parse(response.body) : std::nullopt;
                          const auto code = json && json->IsObject() ? (*json)["country"].AsString() : std::string();
                          // Any other reply leaves `country` empty, so the waiting routine keeps
                          // waiting and the next `InitHome` asks again.
                          if (IsCountryCode(code)) {
                              country = code;
                          } else {
                              Log::Warning("The country is not known: {}", response.error);
                          }
                      }});
}

void ForceUpdateController::InitHome()
{
    if (country.empty()) {
        LookUpCountry();
    }
    activeForceUpdateCroutine = StartRoutine(WaitForCountry());
}

Routine ForceUpdateController::WaitForCountry()
{
    co_await WaitUntil([] { return !country.empty(); });
    CheckShowForceUpdate();
}

void ForceUpdateController::CheckShowForceUpdate()
{
    ForceUpdateConfig config;
    if (!RemoteConfigController::GetJsonConfig(FORCE_UPDATE_CONFIG, config)) {
        return;
    }
    const auto now = Device::Current().GetClock().TrustedNow();
    const auto since = TimeManager::CaculateTime(now, LastTimeShowForceUpdate());
    switch (DecideForceUpdate(config, Config::versionCode, country, since)) {
    case ForceUpdatePrompt::Forced:
        ForceUpdateBox::Setup()->Show(false);
        break;
    case ForceUpdatePrompt::Optional:
        ForceUpdateBox::Setup()->Show(true);
        // Only the optional prompt records its time. A forced one comes back at every check for as
        // long as the rule asks for it.
        SetLastTimeShowForceUpdate(now);
        break;
    case ForceUpdatePrompt::None:
        break;
    }
}

DateTime ForceUpdateController::LastTimeShowForceUpdate()
{
    if (Prefs().HasKey(LAST_TIME_SHOW_FORCE_UPDATE)) {
        if (const auto stored = DateTime::FromStoredText(Prefs().GetString(LAST_TIME_SHOW_FORCE_UPDATE))) {
            return *stored;
        }
    }
    // With no readable time stored, the last prompt counts as a day ago. A delay of 43200 seconds
    // then lets the first prompt through at once, while 172800 holds it for about another day. The
    // value is stored because a day counted afresh on each call would never reach the longer
    // delay.
    const auto dayAgo = Device::Current().GetClock().TrustedNow().AddSeconds(-86400);
    SetLastTimeShowForceUpdate(dayAgo);
    return dayAgo;
}

void ForceUpdateController::SetLastTimeShowForceUpdate(DateTime value)
{
    Prefs().SetString(LAST_TIME_SHOW_FORCE_UPDATE, value.ToStoredText());
}

void ForceUpdateController::OnDestroy()
{
    // Ends the wait for the country, so the check does not run for a destroyed component.
    activeForceUpdateCroutine.Stop();
}

} // namespace velmora
