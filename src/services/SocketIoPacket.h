#pragma once

#include "services/SocketIo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text of one WebSocket message of Engine.IO 4 and Socket.IO 5, the only transport that the game's socket client
/// speaks. Messages from a server are outside input: anything that does not parse is passed over.
namespace velmora::SocketIoPacket {

struct Packet {
    enum class Kind {
        /// Engine.IO: the handshake, with its ping timing.
        Open,
        Close,
        Ping,
        Pong,
        /// Socket.IO, inside an Engine.IO message.
        Connect,
        Disconnect,
        Event,
        Ack,
        ConnectError,
    } kind;
    /// Of an event or acknowledgement; -1 for none.
    int ackId = -1;
    /// Of an event, the name. Of a connect error, its message.
    std::string name;
    /// Of an event, what follows the name; of an acknowledgement, all of it.
    std::vector<Json> arguments;
    /// Of the handshake, in seconds.
    double pingInterval = 25;
    double pingTimeout = 20;
};

/// Lists are decoded with `encoder`, or as plain JSON without one; a packet that holds no list where one belongs is
/// nothing.
std::optional<Packet> Read(std::string_view text, const SocketEncoder* encoder = nullptr);

/// "42" and the id, then the JSON list.
std::string EventText(const std::string& argumentsJson, int ackId);

} // namespace velmora::SocketIoPacket
