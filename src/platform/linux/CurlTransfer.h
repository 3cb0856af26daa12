#pragma once

#include "platform/BackgroundWork.h"
#include "platform/Web.h"

#include <curl/curl.h>

#include <atomic>
#include <optional>

namespace velmora {

/// One request. The web thread opens, runs and closes it; any thread may watch it or end it.
class CurlTransfer final : public WebTransfer {
public:
    CurlTransfer(HttpRequest request, std::function<void()> onDone);

    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    std::uint64_t DownloadedBytes() const override { return downloaded; }
    void Abort() override { Finish({.result = WebResult::Aborted, .error = "Request aborted"}); }
    HttpResponse& Response() override { return response; }

    /// The first call counts.
    void Finish(HttpResponse outcome);
    void Fail(std::string error) { Finish({.result = WebResult::ConnectionError, .error = std::move(error)}); }

    /// `routes` are in the form of CURLOPT_CONNECT_TO. Null when the request cannot be made.
    CURL* Open(const std::vector<std::string>& routes);
    void Complete(CURLcode code);
    /// A redirect on the same host that the web thread is still to follow, for a request that stays on its host.
    bool HasRedirect() const { return !pendingRedirect.empty(); }
    /// Aims the handle at the redirect; it must be out of the multi handle meanwhile.
    void FollowRedirect();
    void Close();

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void SetLimits();
    void SetRoutes(const std::vector<std::string>& routes);
    void SetContent();
    /// Takes up a redirect of a request that stays on its host, or fails the request when it leads elsewhere.
    bool TakeRedirect(long status);

    HttpRequest request;
    std::function<void()> onDone;
    std::optional<BackgroundWork> work{std::in_place};
    HttpResponse response;
    std::atomic_flag finishing;
    std::atomic<bool> done = false;
    std::atomic<float> progress = 0;
    std::atomic<std::uint64_t> downloaded = 0;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    List headerList{nullptr, curl_slist_free_all};
    List routeList{nullptr, curl_slist_free_all};
    std::string received;
    std::string pendingRedirect;
    int redirects = 0;
};

} // namespace velmora
