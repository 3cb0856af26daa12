/*
 * Joins two sources of events, those pushed by the program and those from SDL, into one stream for
 * the game. PollEvent takes the next event and lets Follow update the focus, minimised state and
 * size before handing it on. The mutex guards the pushed queue and the woken flag, through which
 * other threads end a wait. A headless window waits on the condition variable, a visible one
 * inside its screen.
 */
#include "platform/linux/SdlWindow.h"

#include "platform/Device.h"

#include <cmath>
#include <utility>

namespace velmora {
namespace {

constexpr PixelSize HeadlessSize{1080, 1920};

} // namespace

SdlWindow::SdlWindow(const DeviceOptions& options, const std::filesystem::path& icon)
    : headless(options.headless), size(options.size.value_or(HeadlessSize))
{
    if (!headless) {
        screen.emplace(false, options.size).SetIcon(icon);
        // The size in pixels can differ from the one asked for, so it is read back.
        size = screen->Size();
    }
}

void SdlWindow::UseGraphics()
{
    if (!screen) {
        screen.emplace(true, size);
    }
}

void SdlWindow::Present(std::span<const PixelBox> changed)
{
    if (!headless) {
        screen->Present(changed);
    }
}

std::optional<InputEvent> SdlWindow::PollEvent()
{
    auto event = NextEvent();
    while (event && !Follow(*event)) {
        event = NextEvent();
    }
    return event;
}

std::optional<InputEvent> SdlWindow::NextEvent()
{
    // Pushed events go first, and the lock is released before SDL is polled.
    if (std::scoped_lock lock(mutex); !pushed.empty()) {
        auto event = std::move(pushed.front());
        pushed.pop_front();
        return event;
    }
    for (SDL_Event raw; !headless && SDL_PollEvent(&raw);) {
        if (auto event = input.Translate(raw, screen->Handle())) {
            return event;
        }
    }
    return std::nullopt;
}

bool SdlWindow::Follow(const InputEvent& event)
{
    switch (event.type) {
    case InputEvent::Type::Focus:
        // The state starts as focused, so a first event that reports focus is dropped.
        return std::exchange(focused, event.on) != event.on;
    case InputEvent::Type::Minimised:
        return std::exchange(minimised, event.on) != event.on;
    case InputEvent::Type::Resized:
        size = screen ? screen->Size() : size;
        return true;
    default:
        return true;
    }
}

void SdlWindow::WaitForEvent(double seconds)
{
    std::unique_lock lock(mutex);
    const auto ready = [this] { return woken || !pushed.empty(); };
    if (headless) {
        wakeUp.wait_for(lock, std::chrono::duration<double>(seconds), ready);
    } else if (!ready() && seconds > 0) {
        // Wake and Push need the mutex while this thread sleeps.
        lock.unlock();
        screen->WaitForEvent(seconds);
        lock.lock();
    }
    woken = false;
}

void SdlWindow::Wake()
{
    // Wakes before the next wait has ended count as one, so SDL's queue gets a single nudge.
    if (std::scoped_lock lock(mutex); std::exchange(woken, true)) {
        return;
    }
    if (headless) {
        wakeUp.notify_one();
    } else {
        // The screen may sleep in SDL's own wait, which the event ends, or on its descriptor,
        // which its Wake ends.
        SDL_Event nudge{.type = SDL_USEREVENT};
        SDL_PushEvent(&nudge);
        screen->Wake();
    }
}

void SdlWindow::SetTextInput(bool on)
{
    if (!headless) {
        on ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void SdlWindow::Push(InputEvent event)
{
    {
        std::scoped_lock lock(mutex);
        pushed.push_back(std::move(event));
    }
    // Wake locks the same mutex, so the lock above must be gone by now.
    Wake();
}

void SdlWindow::Resize(PixelSize newSize)
{
    size = newSize;
    if (screen) {
        screen->Resize(newSize);
    }
    Push({.type = InputEvent::Type::Resized});
}

} // namespace velmora
