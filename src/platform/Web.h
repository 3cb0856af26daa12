#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url; ///< http or https, also after a redirect.
    Method method = Method::Get;
    std::string body;
    /// A request with headers of its own follows no redirect, as they may hold a secret meant for this host alone.
    std::vector<std::pair<std::string, std::string>> headers;
    std::uint64_t maxBytes = std::uint64_t{64} << 20;
    /// Real seconds, on a virtual clock too; 0 sets no limit.
    double connectTimeout = 15;
    double timeout = 0;
    /// Follows a redirect only to the same scheme, host and port; one that leads elsewhere fails the request, so that
    /// what another host answers is never taken for this one's answer.
    bool staysOnHost = false;
};

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError, Aborted };

/// The enumerator's name.
std::string_view ToString(WebResult result);

struct HttpResponse {
    /// `ProtocolError` is a status outside 200 to 299, and still has its body. `DataProcessingError` is a body that
    /// is too large or could not be stored.
    WebResult result = WebResult::InProgress;
    int status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return result == WebResult::Success; }
};

/// One request on its way. Any thread may look at it.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    virtual bool IsDone() const = 0;
    /// From 0 to 1. It stays 0 until the end when the server names no length.
    virtual float Progress() const = 0;
    virtual std::uint64_t DownloadedBytes() const = 0;
    /// Ends it at once as `Aborted`, unless it is done.
    virtual void Abort() = 0;
    /// To be read only once it is done; the body may be moved out.
    virtual HttpResponse& Response() = 0;
};

/// HTTP with verified TLS, on a thread of its own. Game code uses engine/net/WebRequest.h, which gives requests an
/// owner.
class Web {
public:
    virtual ~Web() = default;

    /// `onDone` runs once, on any thread, possibly before this returns.
    virtual std::shared_ptr<WebTransfer> Send(HttpRequest request, std::function<void()> onDone = {}) = 0;
    /// A GET of a file that ships with the game, straight into another file. It needs no network, and holds the caller
    /// until it is done. Kept apart from `Send`, so that no address from outside can name a local file.
    virtual HttpResponse GetFile(const std::filesystem::path& source, const std::filesystem::path& target) = 0;
    /// Later requests for `host`, on any port, connect to `toHost`:`toPort`.
    virtual void ConnectTo(std::string_view host, std::string_view toHost, int toPort) = 0;
};

/// Percent-encodes `text` for use as one segment or query value of an address.
std::string EscapeUrl(std::string_view text);
/// Whether `url` is a well-formed http or https address.
bool IsWebAddress(std::string_view url);
/// Whether `url` is a web address on this machine.
bool IsLoopbackAddress(std::string_view url);
/// Whether both are web addresses with the same scheme, host and port.
bool IsSameHost(std::string_view url, std::string_view other);

} // namespace velmora
