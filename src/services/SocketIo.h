#pragma once

#include "engine/assets/Json.h"
#include "engine/events/Action.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Turns the arguments of an event into the text of a packet, and back.
class SocketEncoder {
public:
    virtual ~SocketEncoder() = default;

    virtual std::string Encode(const std::vector<Json>& arguments) const = 0;
    /// Nothing when the text holds no list.
    virtual std::vector<Json> Decode(std::string_view text) const = 0;
};

struct SocketOptions {
    bool autoConnect = true;
    bool reconnection = true;
    /// For each attempt, from the first byte until the server has let the socket in.
    double timeoutSeconds = 60;
};

/// The root socket of a Socket.IO connection, on a WebSocket. Its events and acknowledgements come on the main thread,
/// early in a frame, and only while the manager lives. Besides the server's own events there are "connect",
/// "disconnect" (with the reason), "reconnecting" (with the attempt), "reconnect", "connect_error" (with the reason)
/// and "connect_timeout". Main thread only.
class SocketIoSocket {
public:
    using Arguments = std::vector<Json>;

    virtual ~SocketIoSocket() = default;

    virtual bool IsConnected() const = 0;
    virtual void On(const std::string& event, Action<const Arguments&> handler) = 0;
    /// Waits for the connection when there is none yet. `ack`, when given, gets the server's answer once.
    virtual void Emit(const std::string& event, Arguments arguments, Action<const Arguments&> ack = {}) = 0;
};

/// One connection to a server, which keeps trying while reconnection is on. TLS is always verified; plain text is
/// for loopback only, as it would carry a login.
class SocketManager : public Owner {
public:
    ~SocketManager() override = default;

    /// An address of http, https, ws or wss, with or without a path (default "/socket.io/"). Throws
    /// `std::invalid_argument` for any other.
    static std::unique_ptr<SocketManager> Create(const std::string& uri, SocketOptions options,
                                                 std::shared_ptr<const SocketEncoder> encoder);

    virtual SocketIoSocket& Socket() = 0;
    /// Connects, unless a connection stands or is being made.
    virtual void Open() = 0;
    /// Ends the connection for good; nothing is heard afterwards.
    virtual void Close() = 0;
};

} // namespace velmora
