/*
 * Carries one HTTP request through a libcurl easy handle, from checked options to a stored
 * outcome. Open sets the handle up, Receive gathers the body while libcurl runs, and Complete
 * turns libcurl's code and the HTTP status into a response. Outcomes go through Finish, where the
 * first caller wins, so an abort from another thread and a normal end cannot both be reported. A
 * redirect on the same host is no outcome yet: Complete leaves it pending, and FollowRedirect aims
 * the handle at it for another run.
 */
#include "platform/linux/CurlTransfer.h"

#include "platform/linux/WebAddress.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr long MostRedirects = 5;

long Milliseconds(double seconds)
{
    return static_cast<long>(seconds * 1000);
}

// A line break inside a header would let its value start further header lines, so Open refuses
// such a request.
bool BreaksLine(const std::pair<std::string, std::string>& header)
{
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

} // namespace

CurlTransfer::CurlTransfer(HttpRequest request, std::function<void()> onDone)
    : request(std::move(request)), onDone(std::move(onDone))
{}

void CurlTransfer::Finish(HttpResponse outcome)
{
    if (finishing.test_and_set()) {
        return;
    }
    // The order matters: the response is stored before `done` is set, so a thread that sees `done`
    // can read it, and the callback runs after both. `work` is released last, once the callback
    // and its captures are gone.
    response = std::move(outcome);
    if (response.Succeeded()) {
        progress = 1;
    }
    done = true;
    if (const auto callback = std::exchange(onDone, nullptr)) {
        callback();
    }
    work.reset();
}

CURL* CurlTransfer::Open(const std::vector<std::string>& routes)
{
    if (!IsWebAddress(request.url) || std::ranges::any_of(request.headers, BreaksLine)) {
        return nullptr;
    }
    handle.reset(curl_easy_init());
    if (!handle) {
        return nullptr;
    }
    curl_easy_setopt(handle.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, this);
    SetLimits();
    SetRoutes(routes);
    SetContent();
    return handle.get();
}

void CurlTransfer::SetLimits()
{
    const bool secure = ParseWebAddress(request.url).value_or(WebAddress{}).secure;
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // An https request must not be led on to plain http.
    curl_easy_setopt(handle.get(), CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // A request that stays on its host follows its redirects itself, once it has seen where they go.
    curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, request.headers.empty() && !request.staysOnHost ? 1L : 0L);
    curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // This acts on the length the server names; Receive also counts the bytes that arrive.
    curl_easy_setopt(handle.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
}

void CurlTransfer::SetRoutes(const std::vector<std::string>& routes)
{
    // A route reads host::toHost:toPort, where the empty port stands for any, so the host and two
    // colons pick out the routes for this host.
    const auto hostPrefix = ParseWebAddress(request.url).value_or(WebAddress{}).host + "::";
    bool direct = IsLoopbackAddress(request.url);
    for (const auto& route : routes) {
        // Appending returns the head of the list, so ownership is let go and taken up again at
        // each step.
        routeList.reset(curl_slist_append(routeList.release(), route.c_str()));
        direct |= route.starts_with(hostPrefix);
    }
    curl_easy_setopt(handle.get(), CURLOPT_CONNECT_TO, routeList.get());
    if (direct) {
        // What is meant for this machine must not go out to the user's proxy.
        curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
    }
}

void CurlTransfer::SetContent()
{
    // Spares a large POST the round trip that asks for leave to send it.
    headerList.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        headerList.reset(curl_slist_append(headerList.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headerList.get());
    if (request.method == HttpRequest::Method::Post) {
        // libcurl does not copy the body, so `request.body` must stay unchanged while the handle
        // runs. The explicit size lets it hold zero bytes.
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, request.body.data());
    }
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
{
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // A refusal ends the transfer with CURLE_WRITE_ERROR, while exactly `maxBytes` still passes.
    // After an abort, Finish drops the outcome that Complete then makes of that error.
    if (self.done || self.received.size() + count > self.request.maxBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    self.received.append(bytes, count);
    curl_off_t length = 0;
    curl_easy_getinfo(self.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 when the server names none, and progress then stays as it was.
    if (length > 0) {
        self.progress = std::min(1.0f, static_cast<float>(self.received.size()) / static_cast<float>(length));
    }
    self.downloaded = self.received.size();
    return count;
}

void CurlTransfer::Complete(CURLcode code)
{
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_FILESIZE_EXCEEDED || code == CURLE_WRITE_ERROR) {
        Finish({.result = WebResult::DataProcessingError, .error = "The answer is too large"});
    } else if (code != CURLE_OK) {
        Fail(curl_easy_strerror(code));
    } else if (TakeRedirect(status)) {
        return;
    } else if (status / 100 == 2) {
        Finish({WebResult::Success, static_cast<int>(status), std::move(received)});
    } else {
        Finish(
            {WebResult::ProtocolError, static_cast<int>(status), std::move(received), fmt::format("HTTP {}", status)});
    }
}

// Returns true when the redirect has been dealt with, whether it is now pending or has failed the
// request. A 3xx status without a target returns false and becomes a `ProtocolError`.
bool CurlTransfer::TakeRedirect(long status)
{
    char* location = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
    if (!request.staysOnHost || status / 100 != 3 || !location) {
        return false;
    }
    if (!IsSameHost(request.url, location)) {
        Fail("Redirected to another host");
    } else if (++redirects > MostRedirects) {
        Fail("Too many redirects");
    } else {
        pendingRedirect = location;
    }
    return true;
}

void CurlTransfer::FollowRedirect()
{
    request.url = std::exchange(pendingRedirect, {});
    // The body of the redirecting answer must not end up in front of the next one.
    received.clear();
    curl_easy_setopt(handle.get(), CURLOPT_URL, request.url.c_str());
}

void CurlTransfer::Close()
{
    handle.reset();
    // Assigning an empty string gives the memory back, which clear() need not do; a caller may
    // hold the transfer long after this.
    received = std::string();
}

} // namespace velmora
