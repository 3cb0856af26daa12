/*
 * Runs HTTP requests side by side on one web thread with a libcurl multi handle. Send puts a
 * transfer in `waiting` and wakes the thread; Run then opens it, moves it to `running`, drives it
 * and removes it once it is done. The mutex guards `waiting`, `routes` and changes to `running`,
 * which the web thread itself may read without it. Transfers are failed outside the lock, because
 * their callbacks may call Send.
 */
#include "platform/linux/CurlWeb.h"

#include "platform/Files.h"
#include "platform/linux/CurlTransfer.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr char Offline[] = "The network is off";
/// How soon the connection of an aborted request is closed.
constexpr int BusyPollMilliseconds = 100;
// This can be long, since Send and the destructor wake the poll.
constexpr int IdlePollMilliseconds = 60'000;

} // namespace

CurlWeb::~CurlWeb()
{
    if (thread.joinable()) {
        // Marking the transfers done first lets CollectFinished remove and close them after the
        // join, so that the multi handle is cleaned up last.
        FailAll("The game is closing");
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        CollectFinished();
        curl_multi_cleanup(multi);
    }
}

std::shared_ptr<WebTransfer> CurlWeb::Send(HttpRequest request, std::function<void()> onDone)
{
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(onDone));
    std::unique_lock lock(mutex);
    if (!online) {
        lock.unlock();
        transfer->Fail(Offline);
        return transfer;
    }
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    waiting.push_back(transfer);
    curl_multi_wakeup(multi);
    return transfer;
}

HttpResponse CurlWeb::GetFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const auto bytes = Files::Read(source);
    if (!bytes) {
        return {.result = WebResult::ConnectionError, .error = fmt::format("Cannot read {}", source.string())};
    }
    const auto written = Files::Write(target, *bytes);
    return {.result = written ? WebResult::Success : WebResult::DataProcessingError, .error = written.error};
}

void CurlWeb::ConnectTo(std::string_view host, std::string_view toHost, int toPort)
{
    std::scoped_lock lock(mutex);
    // The first route that matches is taken.
    routes.insert(routes.begin(), fmt::format("{}::{}:{}", host, toHost, toPort));
}

void CurlWeb::SetOnline(bool on)
{
    // Set before FailAll takes the lock: a Send that still saw true has queued its transfer by the
    // time FailAll gets the lock, so that one is failed too.
    online = on;
    if (!on) {
        FailAll(Offline);
    }
}

void CurlWeb::FailAll(const std::string& error)
{
    std::unique_lock lock(mutex);
    Transfers all = std::exchange(waiting, {});
    for (const auto& entry : running) {
        // Copies of the pointers keep the transfers alive after the lock is released.
        all.push_back(entry.second);
    }
    lock.unlock();
    for (const auto& transfer : all) {
        transfer->Fail(error);
    }
}

void CurlWeb::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        StartWaiting();
        int active = 0;
        curl_multi_perform(multi, &active);
        CollectFinished();
        curl_multi_poll(multi, nullptr, 0, running.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
    }
}

void CurlWeb::StartWaiting()
{
    Transfers refused;
    std::unique_lock lock(mutex);
    for (auto& transfer : std::exchange(waiting, {})) {
        // Open reads `routes`, so it runs under the lock; refused transfers are kept until after
        // the unlock.
        if (CURL* handle = transfer->Open(routes)) {
            curl_multi_add_handle(multi, handle);
            running.emplace(handle, std::move(transfer));
        } else {
            refused.push_back(std::move(transfer));
        }
    }
    lock.unlock();
    for (const auto& transfer : refused) {
        transfer->Fail("Not a valid http or https request");
    }
}

void CurlWeb::CollectFinished()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        CURL* handle = message->easy_handle;
        const auto& transfer = running.at(handle);
        transfer->Complete(message->data.result);
        if (!transfer->IsDone() && transfer->HasRedirect()) {
            // A finished handle runs again only once it is taken out and added back. The removal
            // invalidates the message, so its result had to be used before.
            curl_multi_remove_handle(multi, handle);
            transfer->FollowRedirect();
            curl_multi_add_handle(multi, handle);
        }
    }
    std::scoped_lock lock(mutex);
    // Goes by IsDone and not by libcurl's messages, so aborted transfers are removed too. A handle
    // must leave `multi` before Close frees it.
    std::erase_if(running, [this](const auto& entry) {
        if (!entry.second->IsDone()) {
            return false;
        }
        curl_multi_remove_handle(multi, entry.first);
        entry.second->Close();
        return true;
    });
}

} // namespace velmora
