#include "foundations/localisation/LocalizeService.h"

#include "foundations/localisation/Localization.h"
#include "platform/Language.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace velmora {

using namespace Localization;

void LocalizeService::Init()
{
    SetLoadFunction(LoadFunction);
    if (Prefs().HasKey(LanguageKey)) {
        return;
    }
    auto name = SystemLanguage();
    if (std::ranges::count(SupportedLanguage, name) == 0 || !LoadFunction(name)) {
        name = DefaultLanguage;
    }
    LoadCSV(LoadFunction(name).value_or(""), true);
    SetLanguage(name);
}

std::optional<std::string> LocalizeService::LoadFunction(std::string_view mode)
{
    const auto language = mode == TableName ? StoredLanguage() : std::string(mode);
    return ReadBuiltIn(std::string(TableName) + (language == DefaultLanguage ? "" : "-" + language));
}

} // namespace velmora
