#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

/// One run of velmora-drive. Its log is appended to a file, and it is killed if it still runs when this goes. The log
/// comes through a pipe, so that a limit on the sizes of the driver's files does not reach it.
class DriverProcess {
public:
    /// `environment` holds NAME=VALUE entries that are added to this process's own, or replace them.
    DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logPath,
                  const std::vector<std::string>& environment = {});
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess();

    /// Sends a line and reads the answer. Throws when the driver has ended.
    std::string Ask(std::string line);
    /// Its exit status, or -1 when a signal ended it.
    int WaitForExit();
    /// Any thread may call it while this lives.
    void Signal(int signal) const;
    /// Limits the size of every file the driver writes, as a full disk would; nothing lifts it.
    void LimitFileSize(std::optional<std::uintmax_t> bytes) const;
    /// Copies into the log file what the driver has logged so far.
    void CopyLog();

private:
    void PumpLog(const std::stop_token& stop);

    pid_t id = 0;
    int channel = -1;
    int logPipe = -1;
    int logFile = -1;
    std::mutex logMutex;
    std::jthread pump;
};

} // namespace velmora
