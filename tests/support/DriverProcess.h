#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// One run of velmora-drive. Its log is appended to a file, and it is killed if it still runs when this goes.
class DriverProcess {
public:
    DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile);
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess();

    /// Sends a line and reads the answer. Throws when the driver has ended.
    std::string Ask(std::string line);
    /// Its exit status, or -1 when a signal ended it.
    int WaitForExit();
    /// Any thread may call it while this lives.
    void Signal(int signal) const;

private:
    pid_t id = 0;
    int channel = -1;
};

} // namespace velmora
