#include "platform/linux/DriverWarmUp.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <thread>

namespace velmora {
namespace {

/// Opened at run time rather than linked, so that loading it costs the main thread nothing.
constexpr char GraphicsLibrary[] = "libEGL.so.1";

template <typename Function>
Function Find(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

struct DriverWarmUp::Work {
    void* library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    PFNEGLTERMINATEPROC terminate = nullptr;
    std::thread thread;

    void Run()
    {
        // Whatever fails here fails again for the window, which says why; the warm-up only stops.
        library = dlopen(GraphicsLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        const auto getDisplay = Find<PFNEGLGETPLATFORMDISPLAYPROC>(library, "eglGetPlatformDisplay");
        const auto initialize = Find<PFNEGLINITIALIZEPROC>(library, "eglInitialize");
        terminate = Find<PFNEGLTERMINATEPROC>(library, "eglTerminate");
        if (getDisplay == nullptr || initialize == nullptr || terminate == nullptr) {
            return;
        }
        // A display without surfaces needs no connection to the window system, so it neither waits for the one that
        // the main thread is making nor reports its troubles a second time.
        display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && initialize(display, nullptr, nullptr) != EGL_TRUE) {
            display = EGL_NO_DISPLAY;
        }
    }
};

DriverWarmUp::DriverWarmUp() : work(std::make_unique<Work>())
{
    work->thread = std::thread([&work = *work] { work.Run(); });
}

DriverWarmUp::~DriverWarmUp()
{
    work->thread.join();
    if (work->display != EGL_NO_DISPLAY) {
        work->terminate(work->display);
    }
    if (work->library != nullptr) {
        dlclose(work->library);
    }
}

} // namespace velmora
