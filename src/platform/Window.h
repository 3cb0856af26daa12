#pragma once

#include "platform/InputEvent.h"

#include <optional>
#include <span>

namespace velmora {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A part of the screen's framebuffer, in pixels from its lower left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The screen and its input. For the main thread, apart from `Wake`.
class Window {
public:
    virtual ~Window() = default;

    virtual PixelSize Size() const = 0;
    /// These two follow the events as `PollEvent` hands them out.
    virtual bool HasFocus() const = 0;
    virtual bool IsMinimised() const = 0;

    /// Makes the OpenGL ES 3 context current; framebuffer 0 is the screen, with 8 stencil bits and no depth. Call it
    /// before the first OpenGL call, as a headless window makes its context only now. Throws `DeviceError`.
    virtual void UseGraphics() = 0;
    /// Whether the picture stays in framebuffer 0 after `Present`, so that the next frame may draw over a part of it.
    virtual bool KeepsFrame() const = 0;
    /// Shows framebuffer 0. Where the frame differs from the last only in `changed`, the window system may be told
    /// so; empty means everywhere.
    virtual void Present(std::span<const PixelBox> changed) = 0;

    virtual std::optional<InputEvent> PollEvent() = 0;
    /// Sleeps until there is an event to poll, `Wake` is called, or `seconds` have really passed.
    virtual void WaitForEvent(double seconds) = 0;
    /// Ends the present or the next `WaitForEvent`. Any thread may call it.
    virtual void Wake() = 0;

    /// `Text` events come only while this is on.
    virtual void SetTextInput(bool on) = 0;
};

} // namespace velmora
