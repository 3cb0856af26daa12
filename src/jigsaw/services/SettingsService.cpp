#include "jigsaw/services/SettingsService.h"

#include "jigsaw/generation/JigsawSettings.h"
#include "platform/Preferences.h"

#include <array>

namespace velmora::SettingsService {
namespace {

namespace Defaults = JigsawSettings::AppSettings::DefaultSettings;

struct Flag {
    std::string_view key;
    bool byDefault;
};

/// In the order of `SettingsOptions`.
constexpr std::array Flags{
    Flag{"App_Settings_FreeSnap", Defaults::FreeSnap},
    Flag{"App_Settings_Rotation", Defaults::Rotation},
    Flag{"App_Settings_ShufflePieces", Defaults::ShufflePieces},
};

} // namespace

bool GetSettingValue(SettingsOptions option)
{
    const Flag& flag = Flags.at(std::size_t(option));
    return Prefs().GetBool(flag.key, flag.byDefault);
}

void SetSettingValue(SettingsOptions option, bool value)
{
    Prefs().SetBool(Flags.at(std::size_t(option)).key, value);
    OnSettingsChanged(option, value);
}

} // namespace velmora::SettingsService
