#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

#include <memory>

namespace velmora {

/// The whole game on its device. The window's loop, the driver and the game's tests each make one and run its frames.
class Application {
public:
    /// Makes the device and the engine, and registers the scenes and resources. No game code runs yet, so preferences
    /// can still be set. Throws `DeviceError`.
    explicit Application(const Options& options);
    /// Quits, if that has not happened.
    ~Application();

    /// Runs the start-up hooks and loads the first scene, once. The first frame does it if nobody has.
    void Start();
    /// Runs one frame, and shows it if there is a window and something changed. On a virtual clock, advance that first.
    void Frame();
    /// One frame of 1/60 s on the virtual clock, after giving new requests and worker tasks time to finish.
    void Step(Engine::Drawing drawing = Engine::Drawing::Never);
    /// The first half of `Step`, for a caller that runs and times the engine's frame itself.
    void PrepareStep();
    /// Runs frames in real time until a quit is requested, resting while nothing happens.
    void Run();
    /// Whether the window was closed, a signal came or the game asked to end.
    bool QuitRequested() const;
    /// Runs the quit hooks, takes the scenes down and waits for what is being written. False when something could not
    /// be stored.
    bool Quit();

    Device& GetDevice() { return *device; }
    Engine& GetEngine() { return *engine; }

    static constexpr double StepSeconds = 1.0 / 60;

private:
    std::unique_ptr<Device> device;
    std::unique_ptr<Engine> engine;
    /// Of what it listens to.
    Owner owner;
    bool started = false;
    bool pictureShown = false;
    std::optional<bool> storedAtQuit;
};

} // namespace velmora
