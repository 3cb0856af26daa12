#include "host/RequestFrame.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velmora::host {
namespace {

constexpr std::string_view Blanks = " \t";

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// Where the blank line that ends the head ends. Lines may end in CR LF or in LF alone.
std::optional<std::size_t> HeadLength(std::string_view received)
{
    for (auto at = received.find('\n'); at != std::string_view::npos; at = received.find('\n', at + 1)) {
        const auto next = received.substr(at + 1);
        if (next.starts_with("\r\n")) {
            return at + 3;
        }
        if (next.starts_with('\n')) {
            return at + 2;
        }
    }
    return std::nullopt;
}

/// The first header of that name; the parser behind refuses a request that repeats one that matters.
std::optional<std::string_view> Header(std::string_view head, std::string_view name)
{
    for (auto lineEnd = head.find('\n'); lineEnd != std::string_view::npos;) {
        const auto start = lineEnd + 1;
        lineEnd = head.find('\n', start);
        const auto line = head.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && SameLetters(line.substr(0, colon), name)) {
            return Trimmed(line.substr(colon + 1, line.find_last_not_of('\r') - colon));
        }
    }
    return std::nullopt;
}

/// The stated length of the body, or none when it is absent, unreadable or too large for the host to wait for.
std::size_t BodyLength(std::string_view head, std::size_t limit)
{
    const auto stated = Header(head, "Content-Length");
    std::size_t length = 0;
    if (!stated || std::from_chars(stated->data(), stated->data() + stated->size(), length).ptr !=
                       stated->data() + stated->size()) {
        return 0;
    }
    return length <= limit ? length : 0;
}

} // namespace

RequestFrame FrameOf(std::string_view received, FrameLimits limits)
{
    const auto headLength = HeadLength(received);
    if (!headLength || *headLength > limits.headBytes) {
        return {.length = received.size() > limits.headBytes ? std::optional(received.size()) : std::nullopt};
    }
    const auto head = received.substr(0, *headLength);
    const auto bodyLength = BodyLength(head, limits.bodyBytes);
    const auto expect = Header(head, "Expect");
    return {.length = *headLength + bodyLength,
            .asksToContinue = bodyLength > 0 && expect && SameLetters(*expect, "100-continue")};
}

} // namespace velmora::host
