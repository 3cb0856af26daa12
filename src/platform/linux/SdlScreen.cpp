#include "platform/linux/SdlScreen.h"

#include "platform/Device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {
namespace {

constexpr char Title[] = "Velmora: Jigsaw Story";
constexpr PixelSize SmallestWindow{270, 480};
constexpr int TallestWindow = 1920;
/// What one of the software rasteriser's threads draws of a whole frame, in pixels, with time to spare in a frame.
constexpr int PixelsForEachRasteriserThread = 260'000;
constexpr int FewestRasteriserThreads = 2;

PixelSize FitDesktop()
{
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::clamp(desktop.h * 9 / 10, SmallestWindow.height, TallestWindow) / 16 * 16;
    return {height * 9 / 16, height};
}

bool HasDisplay()
{
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "dummy";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

bool Lists(const char* all, std::string_view extension)
{
    for (std::string_view rest = all ? all : ""; !rest.empty();) {
        const auto end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

DeviceError NoGraphics()
{
    return DeviceError(fmt::format("Velmora needs OpenGL ES 3, which this machine does not offer: {}", SDL_GetError()));
}

/// The software rasteriser reads this once, as it loads with the first window, and keeps it: a frame cannot choose
/// its own count. So this is the count that costs least while the busiest screens still draw each frame within a
/// sixtieth of a second. The rasteriser's own choice, a thread for every core, made a frame that drew little cost
/// twice what it did on the main thread alone, in waking and waiting for them all.
///
/// Timed frame by frame at 540x960, from the start of a frame's update to the end of its present: on the main thread
/// alone the story's rain costs about a sixth less than on two threads, but up to half the frames of its first step
/// then take longer than 16.7 ms, and with one thread a fifth or more of them do. Two threads keep them near 11 ms
/// and under 16.7; each thread past two costs the rain about a tenth more. At 720x1600 the same step needs five: with
/// three or four, some of its frames ran past 16.7 ms again. Hence a thread for about every quarter of a million
/// pixels, and never fewer than two. The win screen's zoom, which redraws most of the window every frame, runs past
/// 16.7 ms in many frames on two threads at 540x960 and fits from three on, but three would cost the rain its tenth
/// on every frame. At 1080x1920 no count kept every frame of the rain's first step within 16.7 ms, as the main
/// thread's own share grows with the window. A value set by the user stays.
void ChooseRasteriserThreads(PixelSize size)
{
    const long pixels = long{size.width} * size.height;
    const auto cores = static_cast<long>(std::max(1U, std::thread::hardware_concurrency()));
    const long threads = std::clamp((pixels + PixelsForEachRasteriserThread - 1) / PixelsForEachRasteriserThread,
                                    long{FewestRasteriserThreads}, std::max(cores, long{FewestRasteriserThreads}));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

} // namespace

SdlScreen::Video::Video(bool offscreen)
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Velmora");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DeviceError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    // SDL falls back to drawing off screen, where the game would run unseen.
    if (!HasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DeviceError("There is no display to open a window on.");
    }
    // Under X, the older interface hands the picture over in shared memory, and can show a part of it alone, where
    // EGL sends every pixel of every frame down the socket. SDL goes back to EGL where that cannot give OpenGL ES.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? "0" : "1");
    SDL_StopTextInput();
}

SdlScreen::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlScreen::WakeUp::WakeUp() : descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SdlScreen::WakeUp::~WakeUp()
{
    if (descriptor >= 0) {
        close(descriptor);
    }
}

SdlScreen::WindowHandle SdlScreen::OpenWindow(PixelSize size)
{
    ChooseRasteriserThreads(size);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    WindowHandle opened(SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        SDL_DestroyWindow);
    if (!opened) {
        throw NoGraphics();
    }
    SDL_SetWindowMinimumSize(opened.get(), std::min(size.width, SmallestWindow.width),
                             std::min(size.height, SmallestWindow.height));
    return opened;
}

SdlScreen::SdlScreen(bool offscreen, std::optional<PixelSize> size)
    : offscreen(offscreen), video(offscreen), window(OpenWindow(size ? *size : FitDesktop())),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
{
    if (!context) {
        throw NoGraphics();
    }
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    // Off screen a swap shows nothing and does nothing, not even set the frame to be drawn: the software driver then
    // gathered the triangles of frame after frame, tens of megabytes of them, until its buffers were full.
    if (!HasDisplay()) {
        flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    KeepFrames();
}

/// Under X the context comes through GLX or EGL; off screen through EGL.
void SdlScreen::KeepFrames()
{
    keepsFrame = false;
    swapWithDamage = nullptr;
    copyParts = nullptr;
    if (Display* display = glXGetCurrentDisplay(); display && glXGetCurrentContext()) {
        // A part copied to the window leaves the back buffer as it was, so that the frame is kept without a swap.
        if (Lists(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) {
            copyParts = reinterpret_cast<decltype(copyParts)>(
                glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
            keepsFrame = copyParts != nullptr;
        }
        return;
    }
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return;
    }
    if (!HasDisplay()) {
        // Off screen, the window's pixels are a buffer of their own, which a swap leaves as it is.
        keepsFrame = true;
        return;
    }
    EGLint behaviour = 0;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    keepsFrame = eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    for (const char* name : {"eglSwapBuffersWithDamageKHR", "eglSwapBuffersWithDamageEXT"}) {
        const std::string_view extension = std::string_view(name).ends_with("KHR") ? "EGL_KHR_swap_buffers_with_damage"
                                                                                   : "EGL_EXT_swap_buffers_with_damage";
        if (!swapWithDamage && Lists(extensions, extension)) {
            swapWithDamage = reinterpret_cast<decltype(swapWithDamage)>(eglGetProcAddress(name));
        }
    }
}

PixelSize SdlScreen::Size() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void SdlScreen::Resize(PixelSize size)
{
    if (!offscreen) {
        SDL_SetWindowSize(window.get(), size.width, size.height);
        return;
    }
    // An offscreen window's pixels keep the size they were made with.
    auto resized = OpenWindow(size);
    SDL_GL_MakeCurrent(resized.get(), context.get());
    window = std::move(resized);
    KeepFrames();
}

void SdlScreen::SetIcon(const std::filesystem::path& file)
{
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }
}

void SdlScreen::Present(std::span<const PixelBox> changed)
{
    if (flush) {
        flush();
    }
    if (copyParts) {
        const PixelSize size = Size();
        const PixelBox whole{0, 0, size.width, size.height};
        Display* display = glXGetCurrentDisplay();
        const GLXDrawable drawable = glXGetCurrentDrawable();
        for (const auto& box : changed.empty() ? std::span(&whole, 1) : changed) {
            copyParts(display, drawable, box.x, box.y, box.width, box.height);
        }
        return;
    }
    if (!swapWithDamage || changed.empty()) {
        SDL_GL_SwapWindow(window.get());
        return;
    }
    std::vector<EGLint> boxes;
    boxes.reserve(changed.size() * 4);
    for (const auto& box : changed) {
        boxes.insert(boxes.end(), {box.x, box.y, box.width, box.height});
    }
    swapWithDamage(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), boxes.data(),
                   static_cast<EGLint>(changed.size()));
}
void SdlScreen::WaitForEvent(double seconds) const
{
    const int milliseconds = static_cast<int>(std::ceil(seconds * 1000));
    Display* display = glXGetCurrentDisplay();
    if (!display || wakeUp.descriptor < 0) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    // SDL's own wait reads the connection a dozen times over on each call before it sleeps. An event is either in
    // SDL's queue already, in Xlib's (which this flushes the requests before and fills from what has come), or yet
    // to come over the connection, which the sleep watches; the next frame's polling then takes it in SDL's way.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XEventsQueued(display, QueuedAfterFlush) > 0) {
        return;
    }
    std::array<pollfd, 2> watched{{{ConnectionNumber(display), POLLIN, 0}, {wakeUp.descriptor, POLLIN, 0}}};
    if (poll(watched.data(), watched.size(), milliseconds) > 0 && (watched[1].revents & POLLIN) != 0) {
        std::uint64_t wakes = 0;
        std::ignore = read(wakeUp.descriptor, &wakes, sizeof wakes);
    }
}

void SdlScreen::Wake() const
{
    if (wakeUp.descriptor >= 0) {
        const std::uint64_t one = 1;
        std::ignore = write(wakeUp.descriptor, &one, sizeof one);
    }
}

} // namespace velmora
