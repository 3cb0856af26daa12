#pragma once

#include "platform/Window.h"

#include <SDL_video.h>

struct _XDisplay;
using Display = _XDisplay;

#include <filesystem>
#include <memory>

namespace velmora {

/// An SDL window with its OpenGL ES 3 context, on the desktop or off screen.
class SdlScreen {
public:
    /// Without a size it fits the desktop. Throws `DeviceError`.
    SdlScreen(bool offscreen, std::optional<PixelSize> size);

    SDL_Window& Handle() const { return *window; }
    PixelSize Size() const;
    void Resize(PixelSize size);
    void SetIcon(const std::filesystem::path& file);
    bool KeepsFrame() const { return keepsFrame; }
    void Present(std::span<const PixelBox> changed);
    /// Sleeps until there is an event for the window, `Wake` is called, or `seconds` have passed.
    void WaitForEvent(double seconds) const;
    /// Ends the present or the next `WaitForEvent`. Any thread may call it.
    void Wake() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
    /// A descriptor that `Wake` makes readable, so that a wait on the window system's connection ends.
    struct WakeUp {
        WakeUp();
        WakeUp(const WakeUp&) = delete;
        WakeUp& operator=(const WakeUp&) = delete;
        ~WakeUp();

        int descriptor;
    };

    static WindowHandle OpenWindow(PixelSize size);
    /// Asks the window system to keep the picture through a swap, and to be told what changed, where it can.
    void KeepFrames();

    bool offscreen;
    WakeUp wakeUp;
    Video video;
    WindowHandle window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    /// The context's own flush, for a screen whose swap does not start the frame; else null.
    void (*flush)() = nullptr;
    bool keepsFrame = false;
    /// The window system's swap that is told which parts changed, where it has one; else null.
    unsigned (*swapWithDamage)(void* display, void* surface, const int* boxes, int count) = nullptr;
    /// The window system's copy of a part of the back buffer onto the window, where it has one; else null.
    void (*copyParts)(Display* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

} // namespace velmora
