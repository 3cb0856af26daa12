#pragma once

#include "platform/linux/Descriptor.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

/// A loopback socket that the test itself answers, byte by byte, so that it can break the rules of HTTP.
class ScriptedServer {
public:
    ScriptedServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(*listener, generic, size) != 0 || listen(*listener, 8) != 0 ||
            getsockname(*listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        port = ntohs(address.sin_port);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

    /// Takes the next connection, and gives what it sends up to `end`.
    std::string Accept(std::string_view end = "\r\n\r\n")
    {
        peer.emplace(accept(*listener, nullptr, nullptr));
        std::string request;
        for (char byte = 0; !request.ends_with(end) && read(**peer, &byte, 1) == 1;) {
            request += byte;
        }
        return request;
    }

    void Send(std::string_view bytes) { send(**peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Accepts, sends and hangs up.
    void Answer(std::string_view bytes)
    {
        Accept();
        Send(bytes);
        peer.reset();
    }

    /// Waits until the client closes the connection.
    bool ClientHangsUp()
    {
        char byte = 0;
        return read(**peer, &byte, 1) <= 0;
    }

    int port = 0;

private:
    Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    std::optional<Descriptor> peer;
};

} // namespace velmora
