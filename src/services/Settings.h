#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// The addresses, keys and unit ids of one deployment, read from the settings file before anything starts. A new
/// field needs a default here and a line in `Fields`.
struct Settings {
    /// The service host's address, without a slash at its end. Empty runs the host inside the game.
    std::string server;
    /// Makes the developer panel reachable.
    bool developer = false;
    /// A test scene to open once start-up is over.
    std::string scene;
    /// The advert networks: "house", the game's own cards; "none", which never starts, so that no advert ever shows.
    std::string advertNetwork = "house";
    /// For tests: a network in place of those, which has every advert ready, plays each to its end at once and grants
    /// every reward.
    bool scriptedAdverts = false;
    /// The game's page in a store, its privacy policy and its terms of use. Where one is empty the game shows its own
    /// page instead.
    std::string storeLink;
    std::string policyLink;
    std::string termsLink;
    /// Where the native-advert panel's cross-promotion button leads; empty opens the game's store page.
    std::string crossPromotionLink;
    /// Build secrets: the signing key's password and its store's. No run-time use, and no default.
    std::string keyAliasPassword;
    std::string keyStorePassword;
    /// Keys of outside developer services, which the game does not use yet.
    std::vector<std::string> developerKeys;
    /// Where designers' sheets are exported as CSV: {0} and {1} take the document, {2} the tab.
    std::string sheetExportAddress;
    /// The game servers of the dormant socket client, which nothing starts; empty by default.
    std::string gameServer;
    std::string gameServerTest;
    /// The IPv4 address that the ping panel echoes; empty pings nothing.
    std::string pingAddress;

    /// The advert networks' key and unit ids, the attribution service's key and application id. None is ever logged.
    struct Adverts {
        std::string sdkKey = "house";
        std::string interstitialUnit = "house-interstitial";
        std::string rewardedUnit = "house-rewarded";
        std::string bannerUnit = "house-banner";
        std::string secondBannerUnit = "house-second-banner";
        std::string collapsibleUnit = "house-collapsible";
        std::string appOpenUnit = "house-app-open";
        std::string nativeUnit = "house-native";
        std::string attributionKey;
        std::string attributionAppId = "velmora";
    } adverts;
    /// Answers the device's country as a JSON object with a member "country". Empty asks the service host.
    std::string geolocation;

    struct Field {
        /// As the file has it: `name`, or `section.name`.
        std::string_view key;
        std::variant<std::string*, bool*, int*, double*, std::vector<std::string>*> value;
        /// Whether a text must be empty or an http or https address.
        bool isAddress = false;
        /// The texts that it may be, when it may not be any.
        std::span<const std::string_view> choices = {};
    };

    /// The fields that the settings file may set.
    std::vector<Field> Fields();

    /// Those of the running game. They change only at start-up, so any thread may read them.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
};

} // namespace velmora
