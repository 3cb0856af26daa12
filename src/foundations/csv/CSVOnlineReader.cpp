/*
 * Turns comma-separated text into rows keyed by the names in its first line. There are two
 * parsers: downloaded sheets go through `ReadNew`, which understands quotes, and shipped files
 * through `Read`, which merely cuts at separators. Rows own copies of their text, so they outlive
 * the input. Apart from settings and device no state is shared between calls.
 */
#include "foundations/csv/CSVOnlineReader.h"

#include "engine/assets/Assets.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/Web.h"
#include "services/Settings.h"

#include <thread>

namespace velmora::CSVOnlineReader {

namespace {

constexpr std::string_view SPLIT_RE = ",";
// A set of single characters, not a sequence, so "a\r\nb" is cut twice and gives "a", "" and "b".
// `Read` drops the empty piece.
constexpr std::string_view LINE_SPLIT_RE = "\n\r";
constexpr std::string_view TRIM_CHARS = "\"\r";
constexpr std::chrono::milliseconds PollInterval{2};

// The pieces are views into `text` and live no longer than it does. There is always at least one,
// even for empty text, which is why `Read` may use index 0 unchecked.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    // After the last piece `end` is `npos`, and `end + 1` wraps to 0, so the final `remove_prefix`
    // removes nothing before the loop stops.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

// Walks the text once, with `quoted` telling whether commas and newlines are content or
// separators. Only an unquoted newline completes a line, so the caller must end the text with one.
// A blank line counts as a line with one empty field.
std::vector<std::vector<std::string>> SplitQuoted(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote inside quotes stands for one quote. At the last character `text[i + 1]`
        // reads the string's terminating null, which is allowed.
        if (c == '"' && quoted && text[i + 1] == '"') {
            field += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (quoted || (c != ',' && c != '\n')) {
            field += c;
        } else {
            fields.emplace_back(Trim(field, TRIM_CHARS));
            field.clear();
            if (c == '\n') {
                lines.push_back(std::move(fields));
                // A moved-from vector has no specified content, so it is emptied before reuse.
                fields.clear();
            }
        }
    }
    return lines;
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters)
{
    // When nothing but trimmed characters is left, `npos + 1` is 0 and the text becomes empty. The
    // next line must then skip `substr`, which would throw for `npos`.
    text = text.substr(0, text.find_last_not_of(characters) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(characters));
}

bool ParseBool(std::string_view cell)
{
    const auto word = ToLower(Trim(cell));
    if (word != "true" && word != "false") {
        throw std::invalid_argument("'" + word + "' is neither true nor false");
    }
    return word == "true";
}

std::vector<Row> ReadGSheet(std::string_view sheet, int gid)
{
    const auto& exportAddress = Settings::Current().sheetExportAddress;
    if (exportAddress.empty()) {
        Log::Error("No address is set for sheets");
        return {};
    }
    const auto document = EscapeUrl(sheet);
    std::string address;
    try {
        // The pattern is known only at run time, hence `fmt::runtime`. A malformed one throws
        // `fmt::format_error`, which is a `std::runtime_error` and is caught below.
        address = fmt::format(fmt::runtime(exportAddress), document, document, gid);
    } catch (const std::runtime_error& error) {
        Log::Error("The address for sheets is not a pattern: {}", error.what());
        return {};
    }
    Log::Info("Load:\n{}", address);
    const auto transfer = Device::Current().GetWeb().Send({.url = address});
    while (!transfer->IsDone()) {
        std::this_thread::sleep_for(PollInterval);
    }
    const auto& response = transfer->Response();
    if (!response.Succeeded()) {
        Log::Error("The sheet could not be fetched: {}", response.error);
        return {};
    }
    return ReadNew(response.body);
}

std::vector<Row> ReadNew(std::string_view data)
{
    // The added newline completes a last line that has none.
    const auto lines = SplitQuoted(std::string(data) + '\n');
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        auto& row = rows.emplace_back();
        for (std::size_t column = 0; column < lines[line].size(); ++column) {
            // A short line simply lacks its remaining columns. If the header repeats a name,
            // `emplace` keeps the first value, whereas `Read` keeps the last.
            row.emplace(lines[0].at(column), lines[line][column]);
        }
    }
    return rows;
}

std::vector<Row> Read(std::optional<std::string_view> data)
{
    if (!data) {
        Log::Error("[ReadData] Read data null");
        return {};
    }
    const auto lines = Split(*data, LINE_SPLIT_RE);
    const auto names = Split(lines[0], SPLIT_RE);
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto values = Split(lines[line], SPLIT_RE);
        if (values[0].empty()) {
            continue;
        }
        auto& row = rows.emplace_back();
        // Stops at the shorter of the two, so surplus values are ignored here instead of throwing.
        for (std::size_t column = 0; column < names.size() && column < values.size(); ++column) {
            row[std::string(Trim(names[column], TRIM_CHARS))] = values[column];
        }
    }
    return rows;
}

std::vector<Row> ReadResource(std::string_view name)
{
    return Read(Files::Read(Assets::Path(name)));
}

} // namespace velmora::CSVOnlineReader
