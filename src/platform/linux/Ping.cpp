/*
 * Sends one ICMP echo to an IPv4 address and measures the time to its reply. StartPing returns an
 * Echo at once and leaves Run to work on a detached thread, so the caller polls IsDone and then
 * reads the time or the error. The thread and the caller share ownership of the Echo, so either
 * may let go of it first. Each way out of Run closes the socket if one was opened and calls End
 * once.
 */
#include "platform/Ping.h"

#include "platform/BackgroundWork.h"

#include <arpa/inet.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

class Echo final : public PingTransfer {
public:
    bool IsDone() const override { return done.load(); }

    std::optional<int> Milliseconds() const override
    {
        const std::lock_guard lock(mutex);
        return milliseconds;
    }

    std::string Error() const override
    {
        const std::lock_guard lock(mutex);
        return error;
    }

    // The result is stored before the flag is set, so whoever sees IsDone return true also finds
    // the final time or error. With the order reversed, a caller could read an empty result as the
    // outcome.
    void End(std::optional<int> time, std::string why)
    {
        {
            const std::lock_guard lock(mutex);
            milliseconds = time;
            error = std::move(why);
        }
        done = true;
    }

private:
    mutable std::mutex mutex;
    std::optional<int> milliseconds;
    std::string error;
    std::atomic<bool> done = false;
};

// The Internet checksum: the complement of the ones' complement sum of big-endian 16-bit words, an
// odd last byte counting as the high half of a word. Carries are folded back until none is left,
// as one fold can make another: 0x1fffe gives 0x10000, then 1, and so the result 0xfffe before the
// byte swap.
std::uint16_t Checksum(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += std::uint32_t(bytes[i] << 8 | bytes[i + 1]);
    }
    if (size % 2 != 0) {
        sum += std::uint32_t(bytes[size - 1] << 8);
    }
    while (sum >> 16 != 0) {
        sum = (sum & 0xffff) + (sum >> 16);
    }
    return htons(static_cast<std::uint16_t>(~sum));
}

/// Unprivileged echo sockets where the system allows them, raw ones for a privileged user; the first gives the reply
/// without its IP header.
int OpenEchoSocket(bool& raw)
{
    raw = false;
    if (const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP); fd >= 0) {
        return fd;
    }
    raw = true;
    return socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

void Run(const std::shared_ptr<Echo>& echo, const std::string& address, double timeoutSeconds)
{
    sockaddr_in target{.sin_family = AF_INET};
    // Takes a dotted address only; a host name ends here, as nothing is looked up.
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        return echo->End({}, "not an IPv4 address: " + address);
    }
    bool raw = false;
    const int fd = OpenEchoSocket(raw);
    if (fd < 0) {
        return echo->End({}, std::string("this system allows no ping: ") + std::strerror(errno));
    }
    static std::atomic<std::uint16_t> sequence = 0;
    // Shared by all pings of the process, so that those running at once wait for different
    // numbers. It wraps to 0 after 65535.
    const std::uint16_t number = ++sequence;
    std::array<std::uint8_t, sizeof(icmphdr) + 16> packet{};
    icmphdr header{.type = ICMP_ECHO};
    header.un.echo.id = htons(static_cast<std::uint16_t>(getpid()));
    header.un.echo.sequence = htons(number);
    std::memcpy(packet.data(), &header, sizeof header);
    // The sum must be taken while the checksum field is still zero, so the header is copied in
    // once before it and again with the result.
    header.checksum = Checksum(packet.data(), packet.size());
    std::memcpy(packet.data(), &header, sizeof header);

    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
    if (sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0) {
        // Kept before the socket is closed, as close may change errno.
        const std::string why = std::strerror(errno);
        close(fd);
        return echo->End({}, "the echo could not be sent: " + why);
    }
    std::array<std::uint8_t, 1500> reply{};
    for (auto now = start; now < deadline; now = std::chrono::steady_clock::now()) {
        pollfd waiting{.fd = fd, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Less than a millisecond left is cut to 0, with which poll would return at once and the
        // loop would spin until the deadline; it waits 1 instead.
        if (poll(&waiting, 1, int(std::max<long long>(left, 1))) <= 0) {
            continue;
        }
        const auto size = recv(fd, reply.data(), reply.size(), 0);
        std::size_t offset = 0;
        if (raw && size > 0) {
            // The low half of the first byte is the IP header's length in 32-bit words: 0x45 gives
            // 5 * 4 = 20 bytes to skip.
            offset = std::size_t(reply[0] & 0x0f) * 4;
        }
        if (size < 0 || std::size_t(size) < offset + sizeof(icmphdr)) {
            continue;
        }
        icmphdr answer{};
        std::memcpy(&answer, reply.data() + offset, sizeof answer);
        // Other ICMP traffic is passed over and the wait goes on with the time that is left. The
        // id is not compared, as the kernel puts its own into echoes from an unprivileged socket.
        if (answer.type == ICMP_ECHOREPLY && ntohs(answer.un.echo.sequence) == number) {
            close(fd);
            const auto spent = std::chrono::steady_clock::now() - start;
            return echo->End(int(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()), {});
        }
    }
    close(fd);
    echo->End({}, "no answer in time");
}

} // namespace

std::shared_ptr<PingTransfer> StartPing(const std::string& address, double timeoutSeconds)
{
    auto echo = std::make_shared<Echo>();
    // Counted from now, so that a virtual clock waits for the answer before it runs on.
    std::thread([echo, address, timeoutSeconds, work = BackgroundWork()] {
        Run(echo, address, timeoutSeconds);
    }).detach();
    return echo;
}

} // namespace velmora
