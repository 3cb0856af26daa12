#include "services/SocketIo.h"

#include "engine/jobs/Jobs.h"
#include "platform/Log.h"
#include "platform/Web.h"
#include "services/SocketIoPacket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <charconv>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Error = beast::error_code;
using Arguments = SocketIoSocket::Arguments;

/// What the client itself sends: Engine.IO's pong and message, and Socket.IO's connect inside a message.
constexpr char Pong = '3';
constexpr char Message = '4';
constexpr char Connect = '0';

constexpr double FirstRetrySeconds = 1;
constexpr double LastRetrySeconds = 5;
/// What one message may hold, against a server gone wrong.
constexpr std::size_t MaxMessageBytes = std::size_t{1} << 20;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

Address ParseAddress(const std::string& uri)
{
    Address address;
    std::string_view rest = uri;
    for (const auto& [scheme, secure] :
         {std::pair{"https://", true}, {"wss://", true}, {"http://", false}, {"ws://", false}}) {
        if (rest.starts_with(scheme)) {
            address.secure = secure;
            rest.remove_prefix(std::string_view(scheme).size());
            break;
        }
        if (std::string_view(scheme) == "ws://") {
            throw std::invalid_argument("A game server's address must be http, https, ws or wss: " + uri);
        }
    }
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    std::string path(pathStart == std::string_view::npos ? "" : rest.substr(pathStart));
    const auto colon = authority.rfind(':');
    const bool hasPort = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
    address.host = std::string(authority.substr(0, hasPort ? colon : authority.size()));
    address.port = hasPort ? std::string(authority.substr(colon + 1)) : (address.secure ? "443" : "80");
    if (address.host.starts_with('[') && address.host.ends_with(']')) {
        address.host = address.host.substr(1, address.host.size() - 2);
    }
    if (address.host.empty()) {
        throw std::invalid_argument("A game server's address has no host: " + uri);
    }
    if (!address.secure && !IsLoopbackAddress("http://" + std::string(authority) + "/")) {
        throw std::invalid_argument("A game server outside this machine must be reached over TLS: " + uri);
    }
    std::string query;
    if (const auto mark = path.find('?'); mark != std::string::npos) {
        query = path.substr(mark + 1);
        path.resize(mark);
    }
    if (path.empty() || path == "/") {
        path = "/socket.io/";
    }
    address.target = path + "?EIO=4&transport=websocket" + (query.empty() ? "" : "&" + query);
    return address;
}

/// What the connection thread hands to the main thread.
struct Delivery {
    enum class Kind { Event, Ack, Connected, Disconnected } kind;
    std::string name;
    int ackId = -1;
    Arguments arguments;
};

/// One attempt at a connection, on the manager's thread. `Stream` is the plain or the TLS WebSocket.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    using Deliver = std::function<void(Delivery)>;
    /// With the reason, and whether the server itself sent us away.
    using Ended = std::function<void(std::string, bool)>;

    Connection(Stream stream, Address address, double timeoutSeconds, const SocketEncoder& encoder, Deliver deliver,
               Ended ended)
        : ws(std::move(stream)), address(std::move(address)), timeout(timeoutSeconds), encoder(encoder),
          deliver(std::move(deliver)), ended(std::move(ended)), heartbeat(ws.get_executor())
    {
        ws.read_message_max(MaxMessageBytes);
    }

    void Start(tcp::resolver::results_type endpoints)
    {
        auto& lowest = beast::get_lowest_layer(ws);
        lowest.expires_after(Timeout());
        lowest.async_connect(endpoints,
                             [self = this->shared_from_this()](Error error, const auto&) { self->Connected(error); });
    }

    /// Sends at once when the server has let us in, or keeps it until then.
    void Send(std::string text)
    {
        if (admitted) {
            Write(std::move(text));
        } else {
            held.push_back(std::move(text));
        }
    }

    void Stop()
    {
        if (std::exchange(stopped, true)) {
            return;
        }
        heartbeat.cancel();
        beast::get_lowest_layer(ws).cancel();
        beast::get_lowest_layer(ws).close();
    }

private:
    std::chrono::steady_clock::duration Timeout() const
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout));
    }

    void Connected(Error error)
    {
        if (error) {
            return Fail(error == beast::error::timeout ? "connect_timeout" : error.message(), false);
        }
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            auto& tls = ws.next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str())) {
                return Fail("the server's name cannot be sent", false);
            }
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](Error failed) {
                if (failed) {
                    return self->Fail("TLS: " + failed.message(), false);
                }
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade()
    {
        ws.async_handshake(address.host, address.target, [self = this->shared_from_this()](Error error) {
            if (error) {
                return self->Fail(error.message(), false);
            }
            // From here the connection's own heartbeat says when it is dead.
            beast::get_lowest_layer(self->ws).expires_never();
            self->ArmHeartbeat(self->timeout);
            self->ReadNext();
        });
    }

    void ArmHeartbeat(double seconds)
    {
        heartbeat.expires_after(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
        heartbeat.async_wait([self = this->shared_from_this()](Error error) {
            if (!error) {
                self->Fail(self->admitted ? "ping timeout" : "connect_timeout", false);
            }
        });
    }

    void ReadNext()
    {
        ws.async_read(buffer, [self = this->shared_from_this()](Error error, std::size_t) {
            if (error) {
                return self->Fail(error == websocket::error::closed ? "transport close" : error.message(), false);
            }
            std::string text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            self->Receive(text);
            if (!self->stopped) {
                self->ReadNext();
            }
        });
    }

    void Receive(std::string_view text)
    {
        const auto packet = SocketIoPacket::Read(text, &encoder);
        if (!packet) {
            return;
        }
        using Kind = SocketIoPacket::Packet::Kind;
        switch (packet->kind) {
        case Kind::Open:
            pingInterval = packet->pingInterval;
            pingTimeout = packet->pingTimeout;
            Write(std::string{Message, Connect});
            return;
        case Kind::Ping:
            ArmHeartbeat(pingInterval + pingTimeout);
            Write(std::string{Pong});
            return;
        case Kind::Close:
            return Fail("transport close", false);
        case Kind::Connect:
            admitted = true;
            ArmHeartbeat(pingInterval + pingTimeout);
            deliver({Delivery::Kind::Connected});
            for (auto& held : std::exchange(held, {})) {
                Send(std::move(held));
            }
            return;
        case Kind::Disconnect:
            return Fail("io server disconnect", true);
        case Kind::ConnectError:
            return Fail(packet->name, false);
        case Kind::Event:
            deliver({Delivery::Kind::Event, packet->name, packet->ackId, packet->arguments});
            return;
        case Kind::Ack:
            deliver({Delivery::Kind::Ack, {}, packet->ackId, packet->arguments});
            return;
        case Kind::Pong:
            return;
        }
    }

    void Write(std::string text)
    {
        queue.push_back(std::move(text));
        if (queue.size() == 1) {
            WriteNext();
        }
    }

    void WriteNext()
    {
        if (queue.empty() || stopped) {
            return;
        }
        ws.text(true);
        ws.async_write(asio::buffer(queue.front()), [self = this->shared_from_this()](Error error, std::size_t) {
            if (error) {
                return self->Fail(error.message(), false);
            }
            self->queue.pop_front();
            self->WriteNext();
        });
    }

    void Fail(std::string reason, bool byServer)
    {
        if (stopped) {
            return;
        }
        Stop();
        ended(std::move(reason), byServer);
    }

    websocket::stream<Stream> ws;
    Address address;
    double timeout;
    const SocketEncoder& encoder;
    Deliver deliver;
    Ended ended;
    asio::steady_timer heartbeat;
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    /// Emitted before the server let us in.
    std::vector<std::string> held;
    double pingInterval = 25;
    double pingTimeout = 20;
    bool admitted = false;
    bool stopped = false;
};

using PlainConnection = Connection<beast::tcp_stream>;
using SecureConnection = Connection<beast::ssl_stream<beast::tcp_stream>>;

class Manager final : public SocketManager, public SocketIoSocket {
public:
    Manager(Address address, SocketOptions options, std::shared_ptr<const SocketEncoder> encoder)
        : address(std::move(address)), options(options), encoder(std::move(encoder))
    {
        tls.set_default_verify_paths();
        thread = std::thread([this] { io.run(); });
        if (options.autoConnect) {
            Open();
        }
    }

    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    ~Manager() override
    {
        Expire();
        Close();
        work.reset();
        io.stop();
        thread.join();
    }

    SocketIoSocket& Socket() override { return *this; }

    void Open() override
    {
        closed = false;
        asio::post(io, [this] {
            if (!attempt && !retryPending) {
                retries = 0;
                StartAttempt();
            }
        });
    }

    void Close() override
    {
        closed = true;
        connected = false;
        asio::post(io, [this] {
            shut = true;
            retry.cancel();
            StopAttempt();
        });
    }

    bool IsConnected() const override { return connected; }

    void On(const std::string& event, Action<const Arguments&> handler) override
    {
        handlers[event].push_back(std::move(handler));
    }

    void Emit(const std::string& event, Arguments arguments, Action<const Arguments&> ack) override
    {
        arguments.insert(arguments.begin(), Json(event));
        int id = -1;
        if (ack) {
            id = nextAck++;
            acks.emplace(id, std::move(ack));
        }
        std::string text = SocketIoPacket::EventText(encoder->Encode(arguments), id);
        asio::post(io, [this, text = std::move(text)]() mutable {
            if (attempt) {
                std::visit([&](auto& connection) { connection->Send(std::move(text)); }, *attempt);
            } else {
                waiting.push_back(std::move(text));
            }
        });
    }

private:
    using Attempt = std::variant<std::shared_ptr<PlainConnection>, std::shared_ptr<SecureConnection>>;

    // On the connection thread.

    void StartAttempt()
    {
        shut = false;
        auto deliver = [this](Delivery delivery) { ToMainThread(std::move(delivery)); };
        auto ended = [this](std::string reason, bool byServer) { Ended(std::move(reason), byServer); };
        Error error;
        const auto endpoints = resolver.resolve(address.host, address.port, error);
        if (error) {
            return Ended("connect_error: " + error.message(), false);
        }
        if (address.secure) {
            auto connection = std::make_shared<SecureConnection>(beast::ssl_stream<beast::tcp_stream>(io, tls), address,
                                                                 options.timeoutSeconds, *encoder, deliver, ended);
            attempt = connection;
            connection->Start(endpoints);
        } else {
            auto connection = std::make_shared<PlainConnection>(beast::tcp_stream(io), address, options.timeoutSeconds,
                                                                *encoder, deliver, ended);
            attempt = connection;
            connection->Start(endpoints);
        }
        for (auto& text : std::exchange(waiting, {})) {
            std::visit([&](auto& connection) { connection->Send(std::move(text)); }, *attempt);
        }
    }

    void StopAttempt()
    {
        if (attempt) {
            std::visit([](auto& connection) { connection->Stop(); }, *attempt);
            attempt.reset();
        }
    }

    void Ended(std::string reason, bool byServer)
    {
        attempt.reset();
        if (shut) {
            return;
        }
        ToMainThread({Delivery::Kind::Disconnected, std::move(reason)});
        // The server sending us away is final, as it is for every Socket.IO client.
        if (!options.reconnection || byServer) {
            return;
        }
        const double wait = std::min(LastRetrySeconds, FirstRetrySeconds * (1 << std::min(retries, 3)));
        ++retries;
        retryPending = true;
        retry.expires_after(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wait)));
        retry.async_wait([this, attemptNumber = retries](Error error) {
            retryPending = false;
            if (error || shut) {
                return;
            }
            ToMainThread({Delivery::Kind::Event, "reconnecting", -1, {Json(attemptNumber)}});
            StartAttempt();
        });
    }

    void ToMainThread(Delivery delivery)
    {
        Jobs::OnMainThread({*this, [this, delivery = std::move(delivery)] { Dispatch(delivery); }});
    }

    // On the main thread.

    void Dispatch(const Delivery& delivery)
    {
        if (closed) {
            return;
        }
        switch (delivery.kind) {
        case Delivery::Kind::Connected:
            connected = true;
            if (std::exchange(everConnected, true)) {
                Raise("reconnect", {});
            }
            Raise("connect", {});
            return;
        case Delivery::Kind::Disconnected:
            if (std::exchange(connected, false)) {
                Raise("disconnect", {Json(delivery.name)});
            } else {
                Raise(delivery.name == "connect_timeout" ? "connect_timeout" : "connect_error", {Json(delivery.name)});
            }
            // An acknowledgement cannot come over another connection.
            acks.clear();
            return;
        case Delivery::Kind::Ack:
            if (auto found = acks.find(delivery.ackId); found != acks.end()) {
                const auto ack = std::move(found->second);
                acks.erase(found);
                ack(delivery.arguments);
            }
            return;
        case Delivery::Kind::Event:
            Raise(delivery.name, delivery.arguments);
            return;
        }
    }

    void Raise(const std::string& event, const Arguments& arguments)
    {
        if (const auto found = handlers.find(event); found != handlers.end()) {
            for (const auto& handler : std::vector(found->second)) {
                handler(arguments);
            }
        }
    }

    const Address address;
    const SocketOptions options;
    const std::shared_ptr<const SocketEncoder> encoder;

    // The connection thread's.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{asio::make_work_guard(io)};
    asio::ssl::context tls{asio::ssl::context::tls_client};
    tcp::resolver resolver{io};
    asio::steady_timer retry{io};
    std::optional<Attempt> attempt;
    std::vector<std::string> waiting;
    int retries = 0;
    bool retryPending = false;
    bool shut = false;
    std::thread thread;

    // The main thread's.
    std::map<std::string, std::vector<Action<const Arguments&>>> handlers;
    std::map<int, Action<const Arguments&>> acks;
    int nextAck = 0;
    bool connected = false;
    bool everConnected = false;
    bool closed = false;
};

} // namespace

std::unique_ptr<SocketManager> SocketManager::Create(const std::string& uri, SocketOptions options,
                                                     std::shared_ptr<const SocketEncoder> encoder)
{
    return std::make_unique<Manager>(ParseAddress(uri), options, std::move(encoder));
}

} // namespace velmora
