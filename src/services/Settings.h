#pragma once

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
    /// Until an advert network is linked: an advert network for tests, which shows every advert at once and grants
    /// every reward.
    bool scriptedAdverts = false;
    /// The game's page in a store, its privacy policy and its terms of use. Where one is empty the game shows its own
    /// page instead.
    std::string storeLink;
    std::string policyLink;
    std::string termsLink;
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

    struct Field {
        /// As the file has it: `name`, or `section.name`.
        std::string_view key;
        std::variant<std::string*, bool*, int*, double*, std::vector<std::string>*> value;
        /// Whether a text must be empty or an http or https address.
        bool isAddress = false;
    };

    /// The fields that the settings file may set.
    std::vector<Field> Fields();

    /// Those of the running game. They change only at start-up, so any thread may read them.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
};

} // namespace velmora
