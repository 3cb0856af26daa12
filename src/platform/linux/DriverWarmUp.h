#pragma once

#include <memory>

namespace velmora {

/// Loads the OpenGL driver on a thread of its own while the main thread connects to the window system. The driver,
/// with the shader compiler that a machine without a GPU renders through, is by far the largest library the game
/// opens, and loading it on the main thread held the first picture back by tens of milliseconds. The thread asks
/// for a display that draws nowhere, which makes the graphics library load the same driver that the window's context
/// will use, and it shares nothing with the window; once that context holds the driver, ending the display there
/// leaves the driver loaded.
class DriverWarmUp {
public:
    /// Starts at once.
    DriverWarmUp();
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;
    /// Waits for the thread to end, then lets its display and library go.
    ~DriverWarmUp();

private:
    struct Work;
    std::unique_ptr<Work> work;
};

} // namespace velmora
