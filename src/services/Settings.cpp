#include "services/Settings.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array<std::string_view, 2> AdvertNetworks = {"house", "none"};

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
        {.key = "adverts.scripted", .value = &scriptedAdverts},
        {.key = "adverts.network", .value = &advertNetwork, .choices = AdvertNetworks},
        {.key = "links.store", .value = &storeLink, .isAddress = true},
        {.key = "links.policy", .value = &policyLink, .isAddress = true},
        {.key = "links.terms", .value = &termsLink, .isAddress = true},
        {.key = "links.cross_promotion", .value = &crossPromotionLink, .isAddress = true},
        {.key = "build.key_alias_password", .value = &keyAliasPassword},
        {.key = "build.key_store_password", .value = &keyStorePassword},
        {.key = "build.developer_keys", .value = &developerKeys},
        {.key = "sheets.export_address", .value = &sheetExportAddress, .isAddress = true},
        {.key = "game_server.publish", .value = &gameServer, .isAddress = true},
        {.key = "game_server.test", .value = &gameServerTest, .isAddress = true},
        {.key = "game_server.ping", .value = &pingAddress},
        {.key = "adverts.sdk_key", .value = &adverts.sdkKey},
        {.key = "adverts.interstitial_unit", .value = &adverts.interstitialUnit},
        {.key = "adverts.rewarded_unit", .value = &adverts.rewardedUnit},
        {.key = "adverts.banner_unit", .value = &adverts.bannerUnit},
        {.key = "adverts.second_banner_unit", .value = &adverts.secondBannerUnit},
        {.key = "adverts.collapsible_unit", .value = &adverts.collapsibleUnit},
        {.key = "adverts.app_open_unit", .value = &adverts.appOpenUnit},
        {.key = "adverts.native_unit", .value = &adverts.nativeUnit},
        {.key = "attribution.dev_key", .value = &adverts.attributionKey},
        {.key = "attribution.app_id", .value = &adverts.attributionAppId},
        {.key = "geolocation", .value = &geolocation, .isAddress = true},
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
