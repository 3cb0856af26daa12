#include "app/Application.h"

#include "app/StartUp.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/assets/Sprites.h"
#include "engine/jobs/SavedFiles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/AudioOutput.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Web.h"

#include <fmt/core.h>

#include <random>
#include <utility>

namespace velmora {
namespace {

/// Frames go on at these intervals while nothing moves, so that timers and downloads do.
constexpr double IdleFrameSeconds = 1.0 / 30;
constexpr double BackgroundFrameSeconds = 1.0 / 10;
constexpr int DefaultFrameRate = 60;

/// Sprites of the interface kit are on every screen.
constexpr std::string_view InterfaceAtlas = "kit";

std::unique_ptr<Device> CreateDevice(const DeviceOptions& options)
{
    // The interface's pictures decode on other cores while the window and its drawing context come up.
    const float pixelScale = options.size ? Screen::PixelScaleFor({options.size->width, options.size->height}) : 0.0f;
    Sprites::Prefetch(Device::AssetsFolderFor(options), InterfaceAtlas, pixelScale);
    return Device::Create(options);
}

} // namespace

Application::Application(const Options& options)
    : device(CreateDevice(options.device)), engine(std::make_unique<Engine>())
{
    Settings::SetCurrent(options.settings);
    Random::Shared().Seed(options.seed ? *options.seed : std::random_device{}());
    device->SetHostOnLoopback(options.settings.server.empty() || IsLoopbackAddress(options.settings.server));
    Engine::On().backgroundChanged.Add({owner, [this](bool away) { device->GetAudio().SetSuspended(away); }});
    RegisterScenes();
    RegisterResources();
    if (const auto& scene = options.settings.scene; !scene.empty() && !Scenes::Exists(scene)) {
        throw DeviceError(fmt::format("--scene: there is no scene \"{}\"", scene));
    }
}

Application::~Application()
{
    Quit();
}

void Application::Start()
{
    if (!std::exchange(started, true)) {
        RunStartUpHooks();
        LoadFirstScene();
    }
}

void Application::Frame()
{
    Start();
    if (engine->RunFrame(device->Options().headless ? Engine::Drawing::Never : Engine::Drawing::WhenChanged)) {
        device->GetWindow().Present(Renderer::Changed());
        if (!std::exchange(pictureShown, true)) {
            // The launch benchmark waits for this line.
            Log::Info("The first picture is on the screen");
        }
    }
}

void Application::PrepareStep()
{
    Start();
    BackgroundWork::Settle();
    device->Controls().AdvanceClock(StepSeconds);
}

void Application::Step(Engine::Drawing drawing)
{
    PrepareStep();
    engine->RunFrame(drawing);
}

void Application::Run()
{
    auto& clock = device->GetClock();
    for (double due = clock.Seconds(); !QuitRequested();) {
        Frame();
        // Counted from when the frame was due, so that oversleeping does not lower the rate. Input does not cut this
        // wait short, or a fast mouse would raise it.
        const double period = 1.0 / (Engine::TargetFrameRate() > 0 ? Engine::TargetFrameRate() : DefaultFrameRate);
        due = std::max(due + period, clock.Seconds() - period);
        if (Engine::IsInBackground() || !engine->IsBusy()) {
            // One sleep for the whole idle interval; only an event that comes within the first period leaves a
            // second, which keeps it from raising the rate.
            const double idle = Engine::IsInBackground() ? BackgroundFrameSeconds : IdleFrameSeconds;
            const double now = clock.Seconds();
            device->GetWindow().WaitForEvent(std::max(due, now) + idle - period - now);
            if (const double left = due - clock.Seconds(); left > 0) {
                clock.Wait(left, {});
            }
            due = clock.Seconds();
        } else {
            clock.Wait(due - clock.Seconds(), {});
        }
    }
}

bool Application::QuitRequested() const
{
    return Engine::IsQuitRequested();
}

bool Application::Quit()
{
    if (!storedAtQuit) {
        engine->Quit();
        // Stored before the scenes are taken down, so that nothing which happens there can cost progress.
        Prefs().Flush();
        engine.reset();
        const bool filesStored = SavedFiles::Flush();
        storedAtQuit = Prefs().Flush() && filesStored;
    }
    return *storedAtQuit;
}

} // namespace velmora
