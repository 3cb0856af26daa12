#include "host/HttpServer.h"

#include "host/ConnectionFront.h"
#include "host/Refusal.h"
#include "platform/Log.h"

#include <httplib.h>

namespace velmora::host {
namespace {

constexpr std::size_t MaxBodyBytes = 1 << 20;
constexpr std::size_t MaxHeadBytes = 16 << 10;
constexpr std::size_t MaxPathBytes = 256;
constexpr std::string_view BearerPrefix = "Bearer ";

void Refuse(httplib::Response& response, Status status, const char* message)
{
    response.status = static_cast<int>(status);
    response.set_content(message, "text/plain");
}

/// Runs before the body is read. The library's size limit holds only for a plain body of a stated length.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response)
{
    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    if (request.path.size() > MaxPathBytes) {
        Refuse(response, Status::NotFound, "Not found");
    } else if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
               (hasBody && !request.has_header("Content-Length"))) {
        Refuse(response, Status::LengthRequired, "Send a plain body with its length");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// Ranges and compression would let a small request cost the host a great deal. The front has already told a caller
/// who asked to continue that it may.
void AskForPlainAnswer(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Expect");
}

void Serve(const HttpServer::Handler& handler, const httplib::Request& request, httplib::Response& response)
{
    const auto authorization = request.get_header_value("Authorization");
    const auto token = authorization.starts_with(BearerPrefix) ? authorization.substr(BearerPrefix.size()) : "";
    try {
        const auto answer = handler({request.method == "POST", request.path, token, request.body});
        response.set_content(answer.body, answer.contentType);
    } catch (const Refusal& refusal) {
        Refuse(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
        Log::Error("Service host: {}", error.what());
        Refuse(response, Status::InternalError, "Internal error");
    }
}

/// Hands the request that the front has gathered to the library's parser, and keeps what it answers.
class HeldStream : public httplib::Stream {
public:
    HeldStream(std::string_view request, std::string& answer) : request(request), answer(answer) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, std::size_t size) override
    {
        const auto taken = request.copy(bytes, size);
        request.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip.clear();
        port = 0;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }

    /// None, which also spares a request on a high-numbered socket the library's limit for `select`.
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view request;
    std::string& answer;
};

} // namespace

/// The library's parser and routes. Its own loop of connections is never run: the front takes its place.
class HttpServer::Listener : public httplib::Server {
public:
    Listener(const std::string& address, int wantedPort)
    {
        set_payload_max_length(MaxBodyBytes);
        set_pre_routing_handler(Screen);
        // The library's default would let a second host share the port, and take half of the requests.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        if (wantedPort == 0) {
            port = bind_to_any_port(address);
        } else if (bind_to_port(address, wantedPort)) {
            port = wantedPort;
        }
        if (port <= 0) {
            throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", address, wantedPort));
        }
        // The library's backlog of five makes a burst of clients wait a second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    ~Listener() override
    {
        if (const auto unused = TakeSocket(); unused != INVALID_SOCKET) {
            close(unused);
        }
    }

    socket_t TakeSocket() { return svr_sock_.exchange(INVALID_SOCKET); }

    /// Runs on a worker.
    std::string Answer(std::string_view request)
    {
        std::string answer;
        HeldStream stream(request, answer);
        bool closed = false;
        process_request(stream, true, closed, AskForPlainAnswer);
        return answer;
    }

    int port = 0;
};

HttpServer::HttpServer(const std::string& address, int port, std::chrono::milliseconds requestDeadline)
    : listener(std::make_unique<Listener>(address, port)), requestDeadline(requestDeadline)
{}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return listener->port;
}

void HttpServer::Start(Handler handler)
{
    const httplib::Server::Handler serve = std::bind_front(Serve, std::move(handler));
    listener->Get(".*", serve).Post(".*", serve);
    const ConnectionFront::Limits limits{.frame = {.headBytes = MaxHeadBytes, .bodyBytes = MaxBodyBytes},
                                         .requestDeadline = requestDeadline};
    front = std::make_unique<ConnectionFront>(
        listener->TakeSocket(), limits,
        [server = listener.get()](std::string request) { return server->Answer(request); });
}

} // namespace velmora::host
