/*
 * Names the system's language from the locale variables and changes the case of UTF-8 text. The
 * three case functions differ only in how many leading characters they ask `Recase` to raise.
 */
#include "platform/Language.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <map>

namespace velmora {

namespace {

/// The first `upperCount` characters in upper case, the rest in lower case.
std::string Recase(std::string_view text, std::size_t upperCount)
{
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Switches the calling thread alone, and the locale it had is put back before returning.
    const locale_t before = uselocale(utf8);
    std::string result;
    for (std::size_t index = 0; !text.empty(); ++index) {
        std::mbstate_t state{};
        wchar_t letter = 0;
        std::size_t length = std::mbrtowc(&letter, text.data(), text.size(), &state);
        // A zero byte gives 0, and broken or cut-off UTF-8 gives a value near the largest
        // `size_t`. Either way one byte is copied as it is, so the loop always moves on.
        if (length == 0 || length > text.size()) {
            length = 1;
            result += text.front();
        } else {
            char bytes[MB_LEN_MAX];
            const auto recased = index < upperCount ? std::towupper(letter) : std::towlower(letter);
            result.append(bytes, std::wcrtomb(bytes, static_cast<wchar_t>(recased), &state));
        }
        text.remove_prefix(length);
    }
    uselocale(before);
    return result;
}

} // namespace

std::string SystemLanguage()
{
    static const std::map<std::string_view, const char*> names{
        {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},
        {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
        {"ru", "Russian"},    {"th", "Thai"},    {"tr", "Turkish"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even if its language is not in the table.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            // "pt_BR.UTF-8" is cut to "pt", and a value without a separator is taken whole.
            const auto found = names.find(locale.substr(0, locale.find_first_of("_.@")));
            return found == names.end() ? "Unknown" : found->second;
        }
    }
    return "Unknown";
}

std::string ToUpper(std::string_view text)
{
    // The length in bytes is never less than the number of characters.
    return Recase(text, text.size());
}

std::string ToLower(std::string_view text)
{
    return Recase(text, 0);
}

std::string Capitalized(std::string_view text)
{
    return Recase(text, 1);
}

} // namespace velmora
