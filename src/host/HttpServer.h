#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace velmora::host {

class ConnectionFront;

struct HttpRequest {
    bool isPost = false;
    std::string path;
    std::string bearerToken;
    std::string body;
};

struct HttpAnswer {
    std::string body;
    std::string contentType = "application/json";
};

/// A listening socket that serves one request for each connection, and stops without waiting for its clients. A caller
/// has a deadline for the whole request, and a slow one delays nobody else.
class HttpServer {
public:
    /// Runs on the server's threads. It answers with an error by throwing `Refusal`.
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    /// Takes the port, or a free one for 0. Throws `std::runtime_error` when it cannot.
    HttpServer(const std::string& address, int port, std::chrono::milliseconds requestDeadline);
    ~HttpServer();

    int Port() const;
    void Start(Handler handler);

private:
    class Listener;
    std::unique_ptr<Listener> listener;
    std::chrono::milliseconds requestDeadline;
    /// After the listener, so that it stops before the listener's routes go.
    std::unique_ptr<ConnectionFront> front;
};

} // namespace velmora::host
