/*
 * Runs the body of one frame: it moves the scene on through its hooks, lays it out, and then
 * decides whether the picture must be drawn again. Window events change the state kept for the
 * whole process, such as focus and background, while the engine object keeps what drawing needs
 * from frame to frame. `RequestQuit` only sets a flag for the caller to read; nothing here ends
 * the loop on it.
 */
#include "engine/Engine.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Cover.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <malloc.h>

namespace velmora {
namespace {

constexpr double BusySeconds = 0.5;

bool quitRequested = false;
bool hasFocus = true;
bool inBackground = false;
int targetFrameRate = 60;

void FitScreenToWindow()
{
    const PixelSize size = Device::Current().GetWindow().Size();
    Screen::Resize({size.width, size.height});
}

void LayOut()
{
    Lifecycle::Settle();
    Faults::Guard("layout", Layout::Flush);
}

} // namespace

Engine::Engine()
{
    FitScreenToWindow();
}

Engine::~Engine()
{
    Lifecycle::DestroyRoots(true);
    Routines::StopAll();
    Tweens::KillAll();
    Lifecycle::EndFrame();
    On().shutDown();
    Renderer::Release();
    // Comes last, so that what the shut-down handlers store is committed too.
    Prefs().CommitFrame();
}

bool Engine::RunFrame(Drawing drawing)
{
    Time::BeginFrame(Device::Current().GetClock().Seconds());
    Scenes::ApplyPendingLoad();
    Lifecycle::Settle();
    ReadInput();
    On().arrivals();

    // Can run several times in a frame or not at all, so fixed-step code must not count on one
    // call a frame.
    while (Time::TakeFixedStep()) {
        Lifecycle::FixedStep();
        Routines::Resume(Routines::Phase::FixedStep);
    }
    Lifecycle::Update();
    On().update();
    Routines::Resume(Routines::Phase::Update);
    Tweens::Advance();
    Lifecycle::LateUpdate();

    LayOut();
    Routines::Resume(Routines::Phase::EndOfFrame);
    Lifecycle::EndFrame();
    // What those two changed would otherwise show out of place for a frame.
    LayOut();

    const bool drew = Draw(drawing);
    // Runs whether or not the frame drew, so what a still or hidden frame stored is committed as
    // well.
    Prefs().CommitFrame();
    return drew;
}

bool Engine::PictureChanged()
{
    // Both are taken before any return, so that one frame's notes are not left over for the next.
    const bool invalidated = Screen::TakeInvalidated();
    const auto noted = Screen::TakeNotedChanges();
    if (inBackground || invalidated || !noted) {
        // True only for an invalidation in the foreground. In the background nothing counts as
        // changed, and without notes there is nothing to ask `Cover` about.
        return !inBackground && invalidated;
    }
    // Should the question fail, the frame is drawn.
    bool shows = true;
    Faults::Guard("drawing", [&] { shows = Cover::ChangeShows(*noted, Collected()); });
    return shows;
}

std::span<const DrawOrder::Entry> Engine::Collected()
{
    if (!collectedThisFrame) {
        collected = order.Collect();
        collectedThisFrame = true;
    }
    return collected;
}

bool Engine::Draw(Drawing drawing)
{
    // The scene may have changed since the last frame, so the old list is dropped before
    // `PictureChanged` can ask for it.
    collectedThisFrame = false;
    if (PictureChanged()) {
        lastActivity = Time::RealNow();
        // Outlasts this frame: a change met under `Drawing::Never` is still owed to the first
        // later frame that may draw.
        pictureIsStale = true;
        ++changedFrames;
    }
    // Only `WhenChanged` heeds the background and the stale flag; `Always` goes on to the renderer
    // regardless.
    if (drawing == Drawing::Never || (drawing == Drawing::WhenChanged && (inBackground || !pictureIsStale))) {
        ReturnTheHeapWhenStill();
        return false;
    }
    pictureIsStale = false;
    if (!Renderer::DrawScene(Collected(), drawing == Drawing::Always)) {
        return false;
    }
    lastDrawn = Time::RealNow();
    heapReturned = false;
    return true;
}

void Engine::ReturnTheHeapWhenStill()
{
    // The frames keep what the driver frees at their end, so that the next need not fault it in again; a screen that
    // has not changed for a while hands it back, with what loading left free, until it draws again.
    constexpr double StillSeconds = 0.5;
    // The flag allows this once between two drawn frames. After a draw at 10.0 s, an undrawn frame
    // at 10.4 keeps the heap and one at 10.6 hands it back.
    if (!heapReturned && Time::RealNow() - lastDrawn > StillSeconds) {
        heapReturned = true;
        malloc_trim(0);
        Renderer::WhileStill();
    }
}

void Engine::ReadInput()
{
    Input::BeginFrame();
    while (const auto event = Device::Current().GetWindow().PollEvent()) {
        lastActivity = Time::RealNow();
        // Each event has its own guard, so a fault in one leaves the rest of the queue to be read.
        Faults::Guard("input", [&] { Handle(*event); });
    }
}

void Engine::Handle(const InputEvent& event)
{
    switch (event.type) {
    case InputEvent::Type::Focus:
        // The new state is stored before the hooks run, so `HasFocus` already agrees with them,
        // and a repeated event calls no hook.
        if (std::exchange(hasFocus, event.on) != event.on) {
            Lifecycle::FocusChanged(event.on);
            On().focusChanged(event.on);
        }
        break;
    case InputEvent::Type::Minimised:
        if (std::exchange(inBackground, event.on) != event.on) {
            // Changes made in the background were taken and dropped by `PictureChanged`, so the
            // return must ask for a new picture itself.
            Screen::Invalidate();
            Lifecycle::BackgroundChanged(event.on);
            On().backgroundChanged(event.on);
        }
        break;
    case InputEvent::Type::Resized:
    case InputEvent::Type::Exposed:
        FitScreenToWindow();
        Renderer::DrawWholeNext();
        break;
    case InputEvent::Type::Quit:
        RequestQuit();
        break;
    default:
        break;
    }
    Input::Handle(event);
}

bool Engine::IsBusy() const
{
    return !inBackground && Time::RealNow() - lastActivity < BusySeconds;
}

void Engine::Quit()
{
    // The flag is set before the hooks run, so a hook that calls `Quit` again does not start them
    // over.
    if (!std::exchange(hasQuit, true)) {
        Lifecycle::Quit();
        On().quitting();
        Prefs().CommitFrame();
    }
}

void Engine::RequestQuit()
{
    quitRequested = true;
}

bool Engine::IsQuitRequested()
{
    return quitRequested;
}

bool Engine::HasFocus()
{
    return hasFocus;
}

bool Engine::IsInBackground()
{
    return inBackground;
}

int Engine::TargetFrameRate()
{
    return targetFrameRate;
}

void Engine::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}

Engine::Events& Engine::On()
{
    static Events events;
    return events;
}

} // namespace velmora
