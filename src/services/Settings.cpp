#include "services/Settings.h"

namespace velmora {
namespace {

Settings& TheSettings()
{
    static Settings settings;
    return settings;
}

} // namespace

std::vector<Settings::Field> Settings::Fields()
{
    return {
        {.key = "server", .value = &server, .isAddress = true},
        {.key = "developer", .value = &developer},
        {.key = "links.store", .value = &storeLink, .isAddress = true},
        {.key = "links.policy", .value = &policyLink, .isAddress = true},
        {.key = "links.terms", .value = &termsLink, .isAddress = true},
    };
}

const Settings& Settings::Current()
{
    return TheSettings();
}

void Settings::SetCurrent(Settings settings)
{
    TheSettings() = std::move(settings);
}

} // namespace velmora
