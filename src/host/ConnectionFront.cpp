/*
 * Takes connections and carries one request and one answer over each. A single thread waits on
 * epoll for all sockets and does their reading and writing without blocking; complete requests go
 * to a pool of workers that run serve. A connection passes from Reading to Serving, Answering and
 * Lingering, or is cut on the way. Workers do not touch connections: they put the answer with its
 * id into answers and wake the loop through an eventfd.
 */
#include "host/ConnectionFront.h"

#include "platform/Log.h"
#include "platform/linux/Descriptor.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <utility>

namespace velmora::host {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t WorkerCount = 16;
/// Beyond this, the connection that has waited longest for its request is cut to make room, so that a crowd of
/// silent callers cannot keep newcomers out.
constexpr std::size_t MaxConnections = 512;
/// A whole answer, however slowly the caller reads it. No worker waits on it.
constexpr auto AnswerDeadline = 60s;
/// After its answer, what a caller still sends is read and dropped for this long: closed on unread bytes, the
/// connection would be reset, and the caller could lose the answer, such as a refusal of a body too large.
constexpr auto LingerTime = 2s;
/// Out of descriptors with no connection of its own to cut, the front stops taking connections this long.
constexpr auto AcceptPause = 100ms;
constexpr int MaxEvents = 64;
constexpr std::size_t ReadChunk = 16 << 10;
// Connections are numbered from 2, so these two tags are never a connection's id.
constexpr std::uint64_t ListenerTag = 0;
constexpr std::uint64_t WakeTag = 1;

constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view TooSlowAnswer = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\n"
                                           "Content-Type: text/plain\r\nContent-Length: 27\r\n\r\n"
                                           "Send the request in one go\n";

/// A few bytes to a socket whose buffer is empty, without waiting: a lost one harms no one.
void SendAside(int socket, std::string_view bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the process.
    std::ignore = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// bytes holds the request while reading and the answer while answering; sent counts how much of
// the answer has gone.
struct Connection {
    enum class Stage { Reading, Serving, Answering, Lingering };

    explicit Connection(int socket) : socket(socket) {}

    Descriptor socket;
    Stage stage = Stage::Reading;
    SteadyClock::time_point deadline;
    std::string bytes;
    std::size_t sent = 0;
    bool continued = false;
    // Whether the socket went back into epoll for the answer; Linger then modifies that entry
    // instead of adding one.
    bool watchedForWriting = false;
};

} // namespace

// The loop's thread alone uses connections, deadlines, nextId and acceptingAgain while it runs, so
// they need no lock. Shared with the workers are answers, under the mutex, the atomic stopping,
// and serve, which several workers may call at once.
class ConnectionFront::Loop {
public:
    Loop(int listeningSocket, Limits limits, Serve serve)
        : listening(listeningSocket), events(epoll_create1(EPOLL_CLOEXEC)), wake(eventfd(0, EFD_CLOEXEC)),
          limits(limits), serve(std::move(serve))
    {
        // The listener must not block, because Accept calls accept4 until nothing is left.
        if (!events || !wake || fcntl(*listening, F_SETFL, O_NONBLOCK) != 0) {
            const std::string reason = strerror(errno);
            // The pool's threads run already. They have to be joined before the exception destroys
            // the pool, since destroying a joinable std::thread ends the program.
            workers.shutdown();
            throw std::runtime_error("The host cannot watch its connections: " + reason);
        }
        Watch(*listening, ListenerTag, EPOLLIN, EPOLL_CTL_ADD);
        Watch(*wake, WakeTag, EPOLLIN, EPOLL_CTL_ADD);
        thread = std::thread([this] { Run(); });
    }

    ~Loop()
    {
        // Set before the wake-up, so that the loop finds it when epoll_wait returns.
        stopping = true;
        eventfd_write(*wake, 1);
        thread.join();
        // Nobody is left to hear the answers: callers still waiting are cut now, and a request still queued is not
        // served at all, rather than all of them after the workers have gone through the queue.
        connections.clear();
        shutdown(*listening, SHUT_RDWR);
        workers.shutdown();
    }

private:
    void Run()
    {
        std::array<epoll_event, MaxEvents> ready{};
        while (!stopping) {
            const int count = epoll_wait(*events, ready.data(), MaxEvents, WaitMilliseconds());
            for (int i = 0; i < count; ++i) {
                Attend(ready[i].data.u64);
            }
            KeepTime(SteadyClock::now());
        }
    }

    // An event can be for a connection that was cut earlier in the same batch. Ids are not used
    // twice, so the lookup then finds nothing, where a socket number might already belong to a
    // newcomer.
    void Attend(std::uint64_t tag)
    {
        if (tag == ListenerTag) {
            Accept();
        } else if (tag == WakeTag) {
            TakeAnswers();
        } else if (const auto found = connections.find(tag); found != connections.end()) {
            auto& connection = found->second;
            switch (connection.stage) {
            case Connection::Stage::Reading:
                Read(tag, connection);
                break;
            case Connection::Stage::Answering:
                Write(tag, connection);
                break;
            case Connection::Stage::Lingering:
                Drain(tag, connection);
                break;
            case Connection::Stage::Serving:
                break;
            }
        }
    }

    void Accept()
    {
        for (;;) {
            const int socket = accept4(*listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                Open(socket);
            } else if (errno == EMFILE || errno == ENFILE) {
                // The listener stays ready while callers queue, so epoll reports it again and the
                // next round uses the descriptor freed here. Without the pause, the loop would
                // spin when there is nothing to cut.
                if (!CutLongestWaiting()) {
                    PauseAccepting();
                }
                return;
            } else if (errno != EINTR && errno != ECONNABORTED) {
                return;
            }
        }
    }

    void Open(int socket)
    {
        if (connections.size() >= MaxConnections) {
            CutLongestWaiting();
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const auto id = nextId++;
        auto& connection = connections.try_emplace(id, socket).first->second;
        SetDeadline(id, connection, SteadyClock::now() + limits.requestDeadline);
        Watch(socket, id, EPOLLIN, EPOLL_CTL_ADD);
    }

    void Read(std::uint64_t id, Connection& connection)
    {
        std::array<char, ReadChunk> chunk{};
        // Reading stops once this is passed, by at most one chunk, so an endless body does not
        // pile up.
        const auto enough = limits.frame.headBytes + limits.frame.bodyBytes;
        bool ended = false;
        while (!ended && connection.bytes.size() <= enough) {
            const auto got = recv(*connection.socket, chunk.data(), chunk.size(), 0);
            if (got > 0) {
                connection.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                ended = true;
            }
        }
        const auto frame = FrameOf(connection.bytes, limits.frame);
        // Tested before ended, so a caller that closes its sending side right after the request is
        // still served.
        if (frame.length && connection.bytes.size() >= *frame.length) {
            // Bytes past the first request are dropped; the connection carries only one.
            connection.bytes.resize(*frame.length);
            HandOver(id, connection);
        } else if (ended) {
            Close(id);
        } else if (frame.asksToContinue && !connection.continued) {
            connection.continued = true;
            SendAside(*connection.socket, ContinueLine);
        }
    }

    void HandOver(std::uint64_t id, Connection& connection)
    {
        // Epoll reports a state, not a change: left in, a socket with unread bytes or a hang-up
        // would wake the loop over and over while the worker is busy.
        epoll_ctl(*events, EPOLL_CTL_DEL, *connection.socket, nullptr);
        // Serving has no deadline, and TakeAnswers sets the next one.
        deadlines.erase({connection.deadline, id});
        connection.stage = Connection::Stage::Serving;
        workers.enqueue([this, id, request = std::move(connection.bytes)]() mutable {
            if (stopping) {
                return;
            }
            std::string answer;
            try {
                answer = serve(std::move(request));
            } catch (const std::exception& error) {
                // answer stays empty then, and the caller sees the connection end without a byte.
                Log::Error("Service host: {}", error.what());
            }
            {
                const std::scoped_lock lock(mutex);
                answers.emplace_back(id, std::move(answer));
            }
            // After the push, or the loop could wake, find nothing and sleep on.
            eventfd_write(*wake, 1);
        });
    }

    void TakeAnswers()
    {
        eventfd_t ignored = 0;
        // Resets the counter before the answers are taken. The other way round, the wake-up for an
        // answer that came in between would be wiped out.
        eventfd_read(*wake, &ignored);
        std::vector<std::pair<std::uint64_t, std::string>> taken;
        {
            const std::scoped_lock lock(mutex);
            taken.swap(answers);
        }
        for (auto& [id, answer] : taken) {
            const auto found = connections.find(id);
            if (found == connections.end()) {
                continue;
            }
            auto& connection = found->second;
            connection.stage = Connection::Stage::Answering;
            connection.bytes = std::move(answer);
            SetDeadline(id, connection, SteadyClock::now() + AnswerDeadline);
            Write(id, connection);
        }
    }

    void Write(std::uint64_t id, Connection& connection)
    {
        while (connection.sent < connection.bytes.size()) {
            const auto remaining = std::string_view(connection.bytes).substr(connection.sent);
            const auto put = send(*connection.socket, remaining.data(), remaining.size(), MSG_NOSIGNAL);
            if (put > 0) {
                // send may take only part: of 100 bytes with 60 taken, the next round starts at
                // 60.
                connection.sent += static_cast<std::size_t>(put);
            } else if (put < 0 && errno == EINTR) {
                continue;
            } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // A second EPOLL_CTL_ADD for the same socket would fail, so it happens on the
                // first full buffer only.
                if (!std::exchange(connection.watchedForWriting, true)) {
                    Watch(*connection.socket, id, EPOLLOUT, EPOLL_CTL_ADD);
                }
                return;
            } else {
                Close(id);
                return;
            }
        }
        Linger(id, connection);
    }

    void Linger(std::uint64_t id, Connection& connection)
    {
        // Tells the caller that the answer is complete, while its own bytes can still be read.
        shutdown(*connection.socket, SHUT_WR);
        connection.stage = Connection::Stage::Lingering;
        connection.bytes = {};
        SetDeadline(id, connection, SteadyClock::now() + LingerTime);
        Watch(*connection.socket, id, EPOLLIN, connection.watchedForWriting ? EPOLL_CTL_MOD : EPOLL_CTL_ADD);
    }

    void Drain(std::uint64_t id, Connection& connection)
    {
        std::array<char, ReadChunk> dropped{};
        for (;;) {
            const auto got = recv(*connection.socket, dropped.data(), dropped.size(), 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                return;
            }
            if (got <= 0) {
                Close(id);
                return;
            }
        }
    }

    /// Cuts whoever has run out of time, and takes connections again after a pause.
    void KeepTime(SteadyClock::time_point now)
    {
        while (!deadlines.empty() && deadlines.begin()->first <= now) {
            // A copy, since Close erases the entry that it comes from; that also moves the loop
            // on.
            const auto id = deadlines.begin()->second;
            const auto& connection = connections.at(id);
            // Only a reader can be told: in an answer that is under way, these bytes would land in
            // its middle.
            if (connection.stage == Connection::Stage::Reading) {
                SendAside(*connection.socket, TooSlowAnswer);
            }
            Close(id);
        }
        if (acceptingAgain && *acceptingAgain <= now) {
            acceptingAgain.reset();
            Watch(*listening, ListenerTag, EPOLLIN, EPOLL_CTL_MOD);
        }
    }

    int WaitMilliseconds() const
    {
        std::optional<SteadyClock::time_point> next = acceptingAgain;
        if (!deadlines.empty()) {
            next = std::min(next.value_or(SteadyClock::time_point::max()), deadlines.begin()->first);
        }
        if (!next) {
            return -1;
        }
        // Rounded up: 0.4 ms cut down to 0 would make the loop spin until the deadline. One
        // already past gives 0, and epoll_wait returns at once.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - SteadyClock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    /// Connections are numbered in the order they came, so the first one still reading has waited longest. One that
    /// has had its answer goes before any.
    bool CutLongestWaiting()
    {
        const auto stage = [](const auto& entry) { return entry.second.stage; };
        auto waiting = std::ranges::find(connections, Connection::Stage::Lingering, stage);
        if (waiting == connections.end()) {
            waiting = std::ranges::find(connections, Connection::Stage::Reading, stage);
        }
        if (waiting == connections.end()) {
            return false;
        }
        Close(waiting->first);
        return true;
    }

    void PauseAccepting()
    {
        // Keeps the listener registered but asks for nothing, or the callers in its queue would
        // wake the loop at once each time.
        Watch(*listening, ListenerTag, 0, EPOLL_CTL_MOD);
        acceptingAgain = SteadyClock::now() + AcceptPause;
    }

    void SetDeadline(std::uint64_t id, Connection& connection, SteadyClock::time_point deadline)
    {
        // The old deadline is part of the key, so this has to come before the field changes. For a
        // new connection it removes nothing.
        deadlines.erase({connection.deadline, id});
        connection.deadline = deadline;
        deadlines.emplace(deadline, id);
    }

    void Close(std::uint64_t id)
    {
        // The id must be present. References to the connection are dead afterwards, so callers do
        // not use theirs again.
        const auto found = connections.find(id);
        deadlines.erase({found->second.deadline, id});
        connections.erase(found);
    }

    void Watch(int socket, std::uint64_t tag, std::uint32_t wanted, int operation)
    {
        epoll_event event{.events = wanted, .data = {.u64 = tag}};
        epoll_ctl(*events, operation, socket, &event);
    }

    Descriptor listening;
    Descriptor events;
    Descriptor wake;
    Limits limits;
    Serve serve;

    std::map<std::uint64_t, Connection> connections;
    std::set<std::pair<SteadyClock::time_point, std::uint64_t>> deadlines;
    std::uint64_t nextId = WakeTag + 1;
    std::optional<SteadyClock::time_point> acceptingAgain;

    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::string>> answers;
    std::atomic<bool> stopping = false;

    httplib::ThreadPool workers{WorkerCount};
    /// Last, so that it starts once all else is ready.
    std::thread thread;
};

ConnectionFront::ConnectionFront(int listeningSocket, Limits limits, Serve serve)
    : loop(std::make_unique<Loop>(listeningSocket, limits, std::move(serve)))
{}

// Defined here because unique_ptr needs the complete Loop to delete it.
ConnectionFront::~ConnectionFront() = default;

} // namespace velmora::host
