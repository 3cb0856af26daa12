#include "host/HttpServer.h"

#include "host/Refusal.h"
#include "platform/Log.h"

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace velmora::host {
namespace {

constexpr std::size_t MaxBodyBytes = 1 << 20;
constexpr std::size_t MaxPathBytes = 256;
constexpr std::size_t WorkerCount = 16;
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

/// Ranges and compression would let a small request cost the host a great deal.
void AskForPlainAnswer(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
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

} // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(const std::string& address, int wantedPort)
    {
        new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        set_tcp_nodelay(true);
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

    /// The library's own `stop` does nothing until the thread has begun to listen, and waits for idle clients.
    ~Listener() override
    {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        {
            const std::scoped_lock lock(mutex);
            for (const auto socket : connections) {
                shutdown(socket, SHUT_RDWR);
            }
        }
        if (thread.joinable()) {
            thread.join();
        }
        close(listening);
    }

    int port = 0;
    std::thread thread;

private:
    bool process_and_close_socket(socket_t socket) override
    {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, AskForPlainAnswer);
        };
        const bool served = Admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                    write_timeout_sec_, 0, serve);

        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket)
    {
        const std::scoped_lock lock(mutex);
        connections.insert(socket);
        return svr_sock_ != INVALID_SOCKET;
    }

    std::mutex mutex;
    std::set<socket_t> connections;
};

HttpServer::HttpServer(const std::string& address, int port) : listener(std::make_unique<Listener>(address, port)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return listener->port;
}

void HttpServer::Start(Handler handler)
{
    const httplib::Server::Handler serve = std::bind_front(Serve, std::move(handler));
    listener->Get(".*", serve).Post(".*", serve);
    listener->thread = std::thread([server = listener.get()] { server->listen_after_bind(); });
}

} // namespace velmora::host
