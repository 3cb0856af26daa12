/*
 * Reads a small part of TOML into `Settings`. `ReadSettings` takes cleaned lines from `Lines`,
 * builds each key from section and name, and looks it up among the fields that `Settings` lists.
 * `ValueOf` gathers the value's text, `ParseValue` sorts it into a `Written` by its form alone,
 * and the `Assign` overload for the field's type accepts or refuses that form. Values are assigned
 * as they are read, so after an exception the settings may be partly filled.
 */
#include "app/SettingsFile.h"

#include "platform/Web.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

namespace velmora {
namespace {

// The carriage return is here so that lines ending in CRLF read like the others.
constexpr std::string_view Blanks = " \t\r";

/// A value as the file writes it.
struct Written {
    // `Malformed` is the default, so `{}` stands for a value that cannot be read. No `Assign`
    // accepts it, and the error then names what the field wants.
    enum class Kind { Text, List, Word, Malformed };

    Kind kind = Kind::Malformed;
    /// The text, the list's texts, or the word.
    std::vector<std::string> parts;
};

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    // `substr` would throw on `npos`, so a text of blanks alone is answered here.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// A '#' in quotes belongs to the text, so that a password may hold one.
std::string_view WithoutComment(std::string_view line)
{
    // Starts anew on each line, so a quote left open does not reach into the next.
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (line[at] == '#' && !quoted) {
            return line.substr(0, at);
        }
    }
    return line;
}

// Dots are allowed, so a key can be written in full without a section. Blanks and quotes are not,
// so TOML's quoted keys are refused.
bool IsName(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

/// The file's lines, each without its comment and the blanks around it.
class Lines {
public:
    explicit Lines(std::string_view text) : rest(text) {}

    // Gives an empty view for a blank or comment line, and nothing only at the end of the text.
    // The views point into that text, which must outlive them.
    std::optional<std::string_view> Next()
    {
        if (rest.empty()) {
            return std::nullopt;
        }
        const auto end = rest.find('\n');
        const auto line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Counts blank lines too, so the number matches what an editor shows.
        ++number;
        return Trimmed(WithoutComment(line));
    }

    int Number() const { return number; }

private:
    std::string_view rest;
    int number = 0;
};

/// Takes a text in double quotes from the front of `rest`. A text holds no double quote.
std::optional<std::string> TakeText(std::string_view& rest)
{
    // The search starts at 1 to pass the opening quote. From `"one", "two"` this takes `one` and
    // leaves `, "two"`.
    const auto end = rest.starts_with('"') ? rest.find('"', 1) : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string text(rest.substr(1, end - 1));
    rest = Trimmed(rest.substr(end + 1));
    return text;
}

Written ParseList(std::string_view value)
{
    Written list{.kind = Written::Kind::List};
    auto rest = Trimmed(value.substr(1, value.size() - 2));
    // Each round takes a text and the comma after it. A comma after the last text is accepted, as
    // in `["one",]`, but two texts without one between them are not.
    while (!rest.empty()) {
        auto text = TakeText(rest);
        if (!text) {
            return {};
        }
        list.parts.push_back(std::move(*text));
        if (rest.starts_with(',')) {
            rest = Trimmed(rest.substr(1));
        } else if (!rest.empty()) {
            return {};
        }
    }
    return list;
}

Written ParseValue(std::string_view value)
{
    if (value.starts_with('"')) {
        auto text = TakeText(value);
        // `TakeText` has moved `value` past the text, so anything still there, as in `"one" two`,
        // makes it malformed.
        return text && value.empty() ? Written{.kind = Written::Kind::Text, .parts = {std::move(*text)}} : Written{};
    }
    if (value.starts_with('[')) {
        return value.size() > 1 && value.ends_with(']') ? ParseList(value) : Written{};
    }
    if (value.empty() || value.find_first_of(" \t\"") != std::string_view::npos) {
        return {};
    }
    return {.kind = Written::Kind::Word, .parts = {std::string(value)}};
}

// Names the key and the wanted form but leaves out what was written, as that may be a secret.
std::runtime_error Wrong(const Settings::Field& field, std::string_view wanted)
{
    return std::runtime_error(fmt::format("\"{}\" must be {}", field.key, wanted));
}

void Assign(const Settings::Field& field, const Written& written, std::string& value)
{
    if (written.kind != Written::Kind::Text) {
        throw Wrong(field, "one text in double quotes");
    }
    const auto& text = written.parts.front();
    if (!field.choices.empty() && std::ranges::find(field.choices, text) == field.choices.end()) {
        throw Wrong(field, fmt::format("one of \"{}\"", fmt::join(field.choices, "\", \"")));
    }
    value = field.isAddress ? CheckedAddress(field.key, text) : text;
}

void Assign(const Settings::Field& field, const Written& written, bool& value)
{
    const bool isWord = written.kind == Written::Kind::Word;
    if (!isWord || (written.parts.front() != "true" && written.parts.front() != "false")) {
        throw Wrong(field, "true or false, without quotes");
    }
    value = written.parts.front() == "true";
}

// Serves the numeric fields, since the plain overloads win for the other types. `from_chars` stops
// at the first character that does not fit, so `12px` is refused for ending early.
template <class Number>
void Assign(const Settings::Field& field, const Written& written, Number& value)
{
    const auto* word = written.kind == Written::Kind::Word ? &written.parts.front() : nullptr;
    if (!word || std::from_chars(word->data(), word->data() + word->size(), value).ptr != word->data() + word->size()) {
        throw Wrong(field, "a number");
    }
}

void Assign(const Settings::Field& field, const Written& written, std::vector<std::string>& value)
{
    // A single text counts as a list of one.
    if (written.kind != Written::Kind::List && written.kind != Written::Kind::Text) {
        throw Wrong(field, R"(a list of texts in brackets, such as ["one", "two"])");
    }
    value = written.parts;
    // Empty texts are dropped, so `[""]` gives an empty list.
    std::erase(value, "");
}

std::string SectionName(std::string_view line, int number)
{
    // Cut out before the bracket is checked: for a lone `[`, `size() - 2` wraps round and the name
    // comes out empty, which is refused below.
    const auto name = Trimmed(line.substr(1, line.size() - 2));
    if (!line.ends_with(']') || !IsName(name)) {
        throw std::runtime_error(fmt::format("line {}: a section is written [name]", number));
    }
    return std::string(name);
}

/// The value after the '=', with the lines that a list runs over.
std::string ValueOf(std::string_view line, Lines& lines)
{
    std::string value(Trimmed(line));
    // Takes lines until one ends in `]`. If the file ends first, the value stays open and
    // `ParseValue` finds it malformed.
    while (value.starts_with('[') && !value.ends_with(']')) {
        const auto more = lines.Next();
        if (!more) {
            break;
        }
        value.append(" ").append(*more);
    }
    return value;
}

} // namespace

void ReadSettings(std::string_view text, Settings& settings)
{
    const auto fields = settings.Fields();
    std::map<std::string, int, std::less<>> given;
    std::string section;
    Lines lines(text);
    while (const auto line = lines.Next()) {
        if (line->empty()) {
            continue;
        }
        if (line->starts_with('[')) {
            section = SectionName(*line, lines.Number());
            continue;
        }
        const auto equals = line->find('=');
        const auto name = Trimmed(line->substr(0, equals));
        if (equals == std::string_view::npos || !IsName(name)) {
            throw std::runtime_error(fmt::format("line {} is not key = value", lines.Number()));
        }
        // `port` under `[web]` becomes `web.port`, the same key as `web.port` above any section,
        // so giving both counts as a repeat.
        const auto key = section.empty() ? std::string(name) : fmt::format("{}.{}", section, name);
        const auto field = std::ranges::find(fields, key, &Settings::Field::key);
        if (field == fields.end()) {
            throw std::runtime_error(fmt::format("there is no setting \"{}\" (lines read: key = value)", key));
        }
        // Must come before `ValueOf`, which may read further lines and so move the number past the
        // key's own line.
        if (const auto [first, isNew] = given.try_emplace(key, lines.Number()); !isNew) {
            throw std::runtime_error(
                fmt::format("\"{}\" is given twice, on lines {} and {}", key, first->second, lines.Number()));
        }
        const auto written = ParseValue(ValueOf(line->substr(equals + 1), lines));
        // Picks the `Assign` overload by the type that the field's pointer points to; a new type
        // of field needs one that fits.
        std::visit([&](auto* value) { Assign(*field, written, *value); }, field->value);
    }
}

std::string CheckedAddress(std::string_view what, std::string address)
{
    if (!address.empty() && !IsWebAddress(address)) {
        throw std::runtime_error(fmt::format("\"{}\" must be an http or https address", what));
    }
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

} // namespace velmora
