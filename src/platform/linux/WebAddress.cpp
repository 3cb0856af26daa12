/*
 * Splits web addresses with libcurl's URL parser and answers questions about them. The checks on
 * whole addresses all go through `ParseWebAddress`, so a text that it refuses is no web address,
 * no loopback address and not the same host as anything, itself included. `EscapeUrl` stands apart
 * and percent-encodes plain text.
 */
#include "platform/linux/WebAddress.h"

#include "platform/Web.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

// Takes over a string that libcurl allocated: it is copied, then freed. Null, as when a part is
// absent, gives an empty text.
std::string Take(char* text)
{
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

std::string PartOf(CURLU* url, CURLUPart part, unsigned int flags = 0)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    return Take(text);
}

} // namespace

std::optional<WebAddress> ParseWebAddress(std::string_view url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // `c_str()` ends at the first NUL for curl, so without this test only the text before it would
    // be checked.
    if (url.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    return WebAddress{PartOf(parsed.get(), CURLUPART_HOST), scheme == "https",
                      PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

bool IsWebAddress(std::string_view url)
{
    return ParseWebAddress(url).has_value();
}

bool IsLoopbackAddress(std::string_view url)
{
    const auto host = ParseWebAddress(url).value_or(WebAddress{}).host;
    in_addr number{};
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &number) == 1);
}

bool IsSameHost(std::string_view url, std::string_view other)
{
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const auto one = ParseWebAddress(url);
    const auto two = ParseWebAddress(other);
    return one && two && one->secure == two->secure && one->port == two->port && lower(one->host) == lower(two->host);
}

std::string EscapeUrl(std::string_view text)
{
    // Given a length of 0, curl would measure the text with `strlen`, and a view need not end in
    // NUL.
    return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

} // namespace velmora
