/*
 * Turns one text message from the server into a Packet, and an outgoing event into text. Read
 * looks at the first digit, the Engine.IO type, and hands what follows a '4' to ReadMessage, which
 * reads the Socket.IO type, an optional id and the argument list. Nothing is kept between calls,
 * and text of an unknown type gives nullopt.
 */
#include "services/SocketIoPacket.h"

#include <algorithm>
#include <charconv>

namespace velmora::SocketIoPacket {
namespace {

/// An id needs no more digits than this.
constexpr std::size_t MaxIdDigits = 9;

// An encoder takes over the whole parse. Without one, text that is not a JSON array becomes an
// empty list, which ReadMessage then refuses for an event, as it has no name.
std::vector<Json> Decoded(std::string_view text, const SocketEncoder* encoder)
{
    if (encoder) {
        return encoder->Decode(text);
    }
    const auto parsed = Json::Parse(text);
    return parsed && parsed->IsArray() ? parsed->Items() : std::vector<Json>();
}

std::optional<Packet> ReadMessage(std::string_view body, const SocketEncoder* encoder)
{
    if (body.empty()) {
        return std::nullopt;
    }
    const char type = body[0];
    body.remove_prefix(1);
    // A namespace other than the root one is not ours.
    if (body.starts_with('/')) {
        return std::nullopt;
    }
    switch (type) {
    case '0':
        return Packet{Packet::Kind::Connect};
    case '1':
        return Packet{Packet::Kind::Disconnect};
    case '4': {
        Packet packet{Packet::Kind::ConnectError};
        packet.name = Json::Parse(body).value_or(Json())["message"].AsString("connect_error");
        return packet;
    }
    case '2':
    case '3': {
        Packet packet{type == '2' ? Packet::Kind::Event : Packet::Kind::Ack};
        // The search gives npos when the body is all digits, so it is cut to the length. In
        // `12["move",5]` it is 2, which makes the id 12 and leaves the list.
        const auto digits = std::min(body.find_first_not_of("0123456789"), body.size());
        // Nine digits reach 999999999 at most, which fits a 32-bit int, so the conversion below
        // cannot overflow.
        if (digits > MaxIdDigits) {
            return std::nullopt;
        }
        if (digits > 0) {
            std::from_chars(body.data(), body.data() + digits, packet.ackId);
            body.remove_prefix(digits);
        }
        if (!body.starts_with('[')) {
            return std::nullopt;
        }
        packet.arguments = Decoded(body, encoder);
        if (packet.kind == Packet::Kind::Event) {
            // The first item must be the event's name: `["move",5]` becomes the name "move" and
            // the single argument 5.
            if (packet.arguments.empty() || !packet.arguments.front().IsString()) {
                return std::nullopt;
            }
            packet.name = packet.arguments.front().AsString();
            packet.arguments.erase(packet.arguments.begin());
        }
        return packet;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Packet> Read(std::string_view text, const SocketEncoder* encoder)
{
    if (text.empty()) {
        return std::nullopt;
    }
    switch (text[0]) {
    case '0': {
        Packet packet{Packet::Kind::Open};
        const auto handshake = Json::Parse(text.substr(1)).value_or(Json());
        // The handshake counts in milliseconds, the packet in seconds: 25000 becomes 25. The clamp
        // keeps a server's value between 0.001 and 3600 seconds.
        packet.pingInterval = std::clamp(handshake["pingInterval"].AsDouble(25000), 1.0, 3.6e6) / 1000;
        packet.pingTimeout = std::clamp(handshake["pingTimeout"].AsDouble(20000), 1.0, 3.6e6) / 1000;
        return packet;
    }
    case '1':
        return Packet{Packet::Kind::Close};
    case '2':
        return Packet{Packet::Kind::Ping};
    case '3':
        return Packet{Packet::Kind::Pong};
    case '4':
        return ReadMessage(text.substr(1), encoder);
    default:
        return std::nullopt;
    }
}

// A negative id is left out: `["move",5]` becomes `4212["move",5]` with id 12 and `42["move",5]`
// with -1. The list goes in as it is, so it must already start with the event's name.
std::string EventText(const std::string& argumentsJson, int ackId)
{
    return "42" + (ackId >= 0 ? std::to_string(ackId) : std::string()) + argumentsJson;
}

} // namespace velmora::SocketIoPacket
