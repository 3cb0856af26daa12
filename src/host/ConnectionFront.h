#pragma once

#include "host/RequestFrame.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace velmora::host {

/// Stands between the listening socket and the workers. One thread reads each request whole, under one deadline,
/// and writes each answer out, so that a caller who sends or reads slowly holds no worker and delays nobody else.
class ConnectionFront {
public:
    /// Runs on a worker: takes a whole request as it came, and gives the bytes of its answer. None closes the
    /// connection without a word.
    using Serve = std::function<std::string(std::string request)>;

    struct Limits {
        FrameLimits frame;
        /// From the connection's opening to the last byte of its request's body.
        std::chrono::milliseconds requestDeadline;
    };

    /// Takes over a bound and listening socket.
    ConnectionFront(int listeningSocket, Limits limits, Serve serve);
    /// Cuts every connection at once, and lets the workers finish the requests that they hold.
    ~ConnectionFront();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace velmora::host
