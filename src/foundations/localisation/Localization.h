#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The interface's texts by key: a CSV table with a column for each language, read at the first lookup. Main thread
/// only.
namespace velmora::Localization {

inline constexpr std::string_view TableName = "Localization";
inline constexpr std::string_view LanguageKey = "Language";
inline constexpr std::string_view DefaultLanguage = "English";

/// A resource's bytes by its name, or nothing.
using Loader = std::function<std::optional<std::string>(std::string_view name)>;

/// Falls back on the first language, and then on the key itself. Empty when there is no table.
std::string Get(const std::string& key);
/// False, with nothing changed, when the header names no language.
bool LoadCSV(std::string_view bytes, bool merge = false);
void SetLoadFunction(Loader loader);
/// Stored when the table has that language. When it has not, the texts are discarded and keys are shown.
void SetLanguage(const std::string& name);

std::string StoredLanguage();
std::optional<std::string> ReadBuiltIn(std::string_view name);

} // namespace velmora::Localization
