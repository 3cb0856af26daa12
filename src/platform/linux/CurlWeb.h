#pragma once

#include "platform/Web.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace velmora {

class CurlTransfer;

/// Runs every request on one thread, which starts with the first of them.
class CurlWeb final : public Web {
public:
    ~CurlWeb() override;

    std::shared_ptr<WebTransfer> Send(HttpRequest request, std::function<void()> onDone) override;
    HttpResponse GetFile(const std::filesystem::path& source, const std::filesystem::path& target) override;
    void ConnectTo(std::string_view host, std::string_view toHost, int toPort) override;

    bool IsOnline() const { return online; }
    /// Going offline fails the running requests before it returns.
    void SetOnline(bool on);

private:
    using Transfers = std::vector<std::shared_ptr<CurlTransfer>>;

    void Run(const std::stop_token& stop);
    void StartWaiting();
    void CollectFinished();
    void FailAll(const std::string& error);

    std::atomic<bool> online = true;
    std::mutex mutex;
    std::vector<std::string> routes;
    Transfers waiting;
    /// By libcurl's handle. Only the web thread changes it.
    std::map<void*, std::shared_ptr<CurlTransfer>> running;
    void* multi = nullptr;
    std::jthread thread;
};

} // namespace velmora
