#include "foundations/localisation/Localization.h"

#include "engine/assets/Assets.h"
#include "foundations/localisation/TableRecords.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <map>
#include <utility>

namespace velmora::Localization {

namespace {

struct Table {
    std::vector<std::string> languages;
    /// Each has a text for every language.
    std::map<std::string, std::vector<std::string>> entries;
    std::string language;
    bool loaded = false;
    Loader loader;
};

Table table;

/// The number of languages when there is none of that name.
std::size_t ColumnOf(const std::string& language)
{
    return std::ranges::find(table.languages, language) - table.languages.begin();
}

std::size_t EnsureColumn(const std::string& language)
{
    const auto column = ColumnOf(language);
    if (column == table.languages.size()) {
        table.languages.push_back(language);
        for (auto& [key, texts] : table.entries) {
            texts.push_back(texts.front());
        }
    }
    return column;
}

void EnsureLoaded()
{
    if (!std::exchange(table.loaded, true)) {
        const auto bytes = table.loader ? table.loader(TableName) : ReadBuiltIn(TableName);
        LoadCSV(bytes.value_or(""));
    }
}

} // namespace

std::string Get(const std::string& key)
{
    EnsureLoaded();
    if (table.languages.empty()) {
        Log::Error("No localization data present");
        return {};
    }
    if (table.language.empty()) {
        SetLanguage(StoredLanguage());
    }
    if (ColumnOf(table.language) == table.languages.size()) {
        Log::Warning("Language not found: {}", table.language);
        table.language = table.languages.front();
    }
    const auto entry = table.entries.find(key);
    if (entry == table.entries.end()) {
        return key;
    }
    const auto& text = entry->second[ColumnOf(table.language)];
    return text.empty() ? entry->second.front() : text;
}

bool LoadCSV(std::string_view bytes, bool merge)
{
    const auto header = TakeRecord(bytes);
    if (header.size() < 2) {
        return false;
    }
    table.loaded = true;
    if (!merge) {
        table.languages.clear();
        table.entries.clear();
    }
    std::vector<std::size_t> columns;
    std::transform(header.begin() + 1, header.end(), std::back_inserter(columns), EnsureColumn);
    while (!bytes.empty()) {
        auto record = TakeRecord(bytes);
        if (record.size() < 2 || record[0].empty()) {
            continue;
        }
        if (!merge && table.entries.contains(record[0])) {
            Log::Warning("Localization key '{}' is already present", record[0]);
        }
        record.resize(header.size());
        auto& texts = table.entries[record[0]];
        texts.resize(table.languages.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            texts[columns[i]] = std::move(record[i + 1]);
        }
    }
    return true;
}

void SetLoadFunction(Loader loader)
{
    table.loader = std::move(loader);
}

void SetLanguage(const std::string& name)
{
    if (name == table.language) {
        return;
    }
    EnsureLoaded();
    table.language = name;
    if (ColumnOf(name) < table.languages.size()) {
        Prefs().SetString(LanguageKey, name);
    } else {
        table.entries.clear();
    }
}

std::string StoredLanguage()
{
    return Prefs().GetString(LanguageKey, DefaultLanguage);
}

std::optional<std::string> ReadBuiltIn(std::string_view name)
{
    return Files::Read(Assets::Path("data/" + Files::SafeName(name) + ".csv"));
}

} // namespace velmora::Localization
