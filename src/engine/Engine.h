#pragma once

#include "engine/events/Event.h"
#include "engine/ui/DrawOrder.h"

namespace velmora {

struct InputEvent;

/// The frame loop's body, on the current device. There is one at a time.
///
/// A frame runs in one order: a scene change, input, arrivals from other threads, fixed steps, update, routines,
/// tweens, late update, layout, destruction, draw, commit.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object, and commits what that stores.
    ~Engine();

    enum class Drawing { Never, WhenChanged, Always };

    /// Returns whether it drew. Presenting the picture is left to the caller.
    bool RunFrame(Drawing drawing = Drawing::WhenChanged);
    /// Whether anything has happened lately. While nothing does, the caller may run frames less often.
    bool IsBusy() const;
    /// Frames so far whose picture changed: those drawn, or that a window would have drawn.
    long ChangedFrames() const { return changedFrames; }
    /// Runs the quit hooks, once.
    void Quit();

    static void RequestQuit();
    static bool IsQuitRequested();
    static bool HasFocus();
    static bool IsInBackground();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// For what is not a component. Each is raised after the components' hooks of the same kind.
    struct Events {
        /// Early in each frame: the time to hand over what other threads have finished.
        Event<> arrivals;
        Event<> update;
        Event<bool> focusChanged;
        Event<bool> backgroundChanged;
        Event<> quitting;
        /// After the last object is destroyed, while the device is still there.
        Event<> shutDown;
    };
    static Events& On();

private:
    bool Draw(Drawing drawing);
    /// Whether this frame has anything new to show, taking what the frame noted.
    bool PictureChanged();
    /// The scene's draw order, collected once a frame by whichever asks first: between the question whether a change
    /// shows and the drawing, nothing changes the scene.
    std::span<const DrawOrder::Entry> Collected();
    void ReturnTheHeapWhenStill();
    void ReadInput();
    void Handle(const InputEvent& event);

    double lastActivity = 0;
    bool pictureIsStale = true;
    long changedFrames = 0;
    double lastDrawn = 0;
    bool heapReturned = true;
    bool hasQuit = false;
    DrawOrder order;
    std::span<const DrawOrder::Entry> collected;
    bool collectedThisFrame = false;
};

} // namespace velmora
