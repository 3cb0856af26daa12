/*
 * Parses and edits the text that records a chapter's steps, without touching the preference store.
 * Both readers and FindItem split the text through Items, so none of them sees a tail that lacks
 * its comma. WithPaid and WithCompleted leave their input alone and return a new text, which the
 * caller has to store.
 */
#include "story/ChapterProgress.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace velmora {
namespace {

/// The text between commas, with the piece after the last comma left out.
std::vector<std::string_view> Items(std::string_view text)
{
    // These views point into the caller's text, which must outlive them.
    std::vector<std::string_view> items;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        items.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    return items;
}

bool ParseId(std::string_view text, int& id)
{
    const auto* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, id);
    // "3x" fails because parsing stops before the end, "-1" by its value, and a number too large
    // for int by the error code.
    return error == std::errc{} && rest == end && id >= 0 && !text.empty() && text.front() != '+';
}

/// Where the whole item `wanted` starts, or npos.
std::size_t FindItem(std::string_view text, const std::string& wanted)
{
    std::size_t start = 0;
    for (const auto item : Items(text)) {
        if (item == wanted) {
            return start;
        }
        // The 1 steps over the comma: in "0_2,3_1," the second item starts at 3 + 1 = 4.
        start += item.size() + 1;
    }
    return std::string_view::npos;
}

} // namespace

std::vector<ProgressItem> ReadProgress(std::string_view text)
{
    std::vector<ProgressItem> read;
    std::set<int> seen;
    for (const auto item : Items(text)) {
        const auto mark = item.find('_');
        int id = 0;
        if (mark == std::string_view::npos || !ParseId(item.substr(0, mark), id)) {
            continue;
        }
        const auto status = item.substr(mark + 1);
        // The status is tested first, so a bad "3_9" does not use up id 3 and a later "3_1" still
        // counts.
        if ((status != "1" && status != "2") || !seen.insert(id).second) {
            continue;
        }
        read.push_back({id, status == "1" ? StepStatus::Paid : StepStatus::Complete});
    }
    return read;
}

int CountComplete(std::string_view text)
{
    const auto items = Items(text);
    return static_cast<int>(std::ranges::count_if(items, [](std::string_view item) {
        const auto mark = item.find('_');
        if (mark == std::string_view::npos) {
            return false;
        }
        const auto rest = item.substr(mark + 1);
        // Looser than ReadProgress: the id is not checked and a further "_" ends the status, so
        // "3_2_7" counts here.
        return rest.substr(0, rest.find('_')) == "2";
    }));
}

std::string WithPaid(std::string_view text, int id)
{
    const auto item = std::to_string(id) + "_1";
    if (FindItem(text, item) != std::string_view::npos) {
        return std::string(text);
    }
    return std::string(text) + item + ",";
}

std::string WithCompleted(std::string_view text, int id)
{
    std::string result(text);
    const auto paid = std::to_string(id) + "_1";
    if (const auto at = FindItem(text, paid); at != std::string_view::npos) {
        // For id 3 in "0_2,3_1," the item starts at 4 and is 3 long, so the digit at 6 changes.
        result[at + paid.size() - 1] = '2';
        return result;
    }
    return result + std::to_string(id) + "_2,";
}

} // namespace velmora
