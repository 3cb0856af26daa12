#pragma once

#include <string>

namespace velmora {

/// The fixed values of this build, and the publisher's addresses. The signing passwords and the developer keys of
/// outside services are settings of a deployment, not values of the program.
class Config {
public:
    static constexpr char settingProductName[] = "Velmora: Jigsaw Story";
    /// Compared with the remote "force_update_config", and sent as the application's version.
    static constexpr int versionCode = 2025052001;
    static constexpr char versionName[] = "1.2.7";
    static constexpr int settingVersionCode = 2025052001;
    static constexpr char settingVersionName[] = "1.2.7";
    static constexpr char productNameBuild[] = "Velmora: Jigsaw Story";

    static constexpr char package_name[] = "com.vondu.velmora.jigsaw.story";
    static constexpr char settingLogo[] = "GAME_ICON";
    static constexpr char settingKeyStore[] = "velmora.keystore";
    static constexpr char settingAliasName[] = "velmora";

    /// The game's page in the store's own app.
    static constexpr char OPEN_LINK_RATE[] = "market://details?id=com.vondu.velmora.jigsaw.story";
    static constexpr char FanpageLinkWeb[] = "https://velmora.vondu.games/community";
    static constexpr char FanpageLinkApp[] = "https://velmora.vondu.games/community";
    static constexpr char LinkFeedback[] = "https://velmora.vondu.games/community";
    static constexpr char LinkPolicy[] = "https://velmora.vondu.games/privacy";
    static constexpr char LinkTerm[] = "https://velmora.vondu.games/terms";

    /// From the settings; empty when the deployment gives none.
    static const std::string& keyaliasPass();
    static const std::string& keystorePass();

    /// `versionCode` without its last two digits.
    static int VersionCodeAll() { return versionCode / 100; }
    /// The build with which the game was first installed, fixed by the first read.
    static int VersionFirstInstall();
};

} // namespace velmora
