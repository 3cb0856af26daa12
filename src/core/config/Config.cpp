/*
 * Passes on the signing passwords of the current settings and keeps the first build's number in
 * the preferences.
 */
#include "core/config/Config.h"

#include "platform/Preferences.h"
#include "services/Settings.h"

namespace velmora {

const std::string& Config::keyaliasPass()
{
    return Settings::Current().keyAliasPassword;
}

const std::string& Config::keystorePass()
{
    return Settings::Current().keyStorePassword;
}

int Config::VersionFirstInstall()
{
    constexpr char Key[] = "VERSION_FIRST_INSTALL";
    // Zero means that nothing is stored yet; after the first call, a newer build still gets the
    // old number.
    if (const int stored = Prefs().GetInt(Key, 0); stored != 0) {
        return stored;
    }
    Prefs().SetInt(Key, versionCode);
    return versionCode;
}

} // namespace velmora
