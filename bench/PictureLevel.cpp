#include "Figure.h"
#include "app/Application.h"
#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/root/GameController.h"
#include "engine/Screen.h"
#include "engine/assets/Package.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RecyclingList.h"
#include "picture/GamePlayController.h"
#include "picture/Level.h"
#include "picture/LevelTemplate.h"
#include "picture/Piece.h"
#include "picture/ScrollController.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>

namespace velmora {
namespace {

/// The level of 40 pieces.
constexpr int BigLevel = 15;
constexpr int DragFrames = 600;
constexpr int ScrollFrames = 600;

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double P99(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

/// The game in this process at 540x960: at home, or playing the level of 40 pieces once it has fetched it.
struct PlayingGame {
    explicit PlayingGame(bool playing = true) : app(Options(playing))
    {
        // The consent form answered, so that nothing stands between the start and the scene.
        Prefs().SetInt("is_choose_cmp", 1);
        // The story, where a new player is taken first, has been seen.
        Prefs().SetInt("First_story", 1);
        Prefs().SetInt("CURRENT_LEVEL", BigLevel);
        Prefs().SetInt("CURRENT_LEVEL_PLAY_1", BigLevel);
        if (playing) {
            RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; });
        } else {
            RunUntil([] { return HomeController::Instance && Scenes::ActiveName() == "HomeScene"; });
        }
        RunFrames(60);
    }

    static velmora::Options Options(bool playing)
    {
        auto options = Options::ForTests();
        options.device.size = {540, 960};
        options.settings.scene = playing ? "GamePlay" : "";
        // No advert comes over what is measured.
        options.settings.advertNetwork = "none";
        return options;
    }

    /// Main-thread milliseconds, drawn.
    double Frame()
    {
        app.PrepareStep();
        const double start = ThreadMilliseconds();
        app.GetEngine().RunFrame(Engine::Drawing::Always);
        const double spent = ThreadMilliseconds() - start;
        Renderer::Finish();
        mostDrawCalls = std::max(mostDrawCalls, Renderer::DrawCalls());
        return spent;
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.Step();
        }
    }

    void RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 60 * 60 && !done(); ++frame) {
            app.Step();
        }
    }

    /// Window pixels, from the top left.
    void Pointer(InputEvent::Type type, Vec2 at)
    {
        app.GetDevice().Controls().PushEvent({.type = type, .x = at.x, .y = at.y});
    }

    Application app;
    int mostDrawCalls = 0;
};

void OpenCachedLevel(benchmark::State& state)
{
    PlayingGame game;
    const auto level = LevelConfigUtilities::GetLevelBundleByShowId(BigLevel);
    const auto bytes = Files::Read(StaticController::GetLocalPath(level->fileId));
    double work = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // What a worker does: open and check the package, decoding its pictures.
        const double start = ThreadMilliseconds();
        auto loaded = LevelTemplate::FromPackage(Package::Open(*bytes));
        loaded->bundle = *level;
        work = ThreadMilliseconds() - start;
        // What the main thread does behind the fade: build the scene and the level, until the strip has frozen.
        GameController::Instance->currentLevel = loaded;
        Scenes::Load("GamePlay");
        for (int frame = 0; frame < 30; ++frame) {
            game.app.PrepareStep();
            const double before = ThreadMilliseconds();
            game.app.GetEngine().RunFrame(Engine::Drawing::Never);
            work += ThreadMilliseconds() - before;
        }
    }
    ReportFigure(Area::Pictures, "Opening a cached level of 40 pieces, work", work, 100, "ms");
}
BENCHMARK(OpenCachedLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

void DragAPiece(benchmark::State& state)
{
    PlayingGame game;
    const auto& piece = GamePlayController::Instance->level->pieces.front()->Object();
    const float scale = Screen::PixelScale();
    const auto toWindow = [scale](Vec2 screen) {
        return Vec2{screen.x * scale, (Screen::Size().y - screen.y) * scale};
    };
    const Vec2 from = toWindow(piece.ScreenPosition());
    game.Pointer(InputEvent::Type::PointerDown, from);
    for (int step = 1; step <= 8; ++step) {
        game.Pointer(InputEvent::Type::PointerMove, from - Vec2{0, 8.0f * static_cast<float>(step)});
        game.Frame();
    }
    std::vector<double> times;
    int frame = 0;
    game.mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const float turn = static_cast<float>(frame++) / 30;
        game.Pointer(InputEvent::Type::PointerMove,
                     toWindow({540 + 300 * std::cos(turn), 1000 + 300 * std::sin(turn)}));
        times.push_back(game.Frame());
    }
    ReportFigure(Area::Pictures, "Dragging a piece in a level of 40, main thread (p99)", P99(times), 2, "ms");
    ReportFigure(Area::Pictures, "Dragging a piece in a level of 40, draw calls", game.mostDrawCalls, 30, "");
}
BENCHMARK(DragAPiece)->Iterations(DragFrames);

/// The home screen's pictures list with `count` levels, turned by the wheel down and up; the mean main-thread cost of a
/// frame.
double ScrollList(PlayingGame& game, int count)
{
    const auto real = LevelConfigUtilities::NormalLevelList();
    auto levels = std::make_shared<std::vector<LevelData>>();
    for (int i = 0; i < count; ++i) {
        LevelData level = (*real)[static_cast<std::size_t>(i) % real->size()];
        level.levelId = i + 1;
        levels->push_back(level);
    }
    HomeController::Instance->homeScene->scrollController->AddData(levels);
    game.RunFrames(120);
    const Vec2 over = Vec2{270, 500};
    double spent = 0;
    for (int frame = 0; frame < ScrollFrames; ++frame) {
        if (frame % 4 == 0) {
            game.app.GetDevice().Controls().PushEvent({.type = InputEvent::Type::Wheel,
                                                       .x = over.x,
                                                       .y = over.y,
                                                       .wheelY = frame % 240 < 120 ? -1.0f : 1.0f});
        }
        spent += game.Frame();
    }
    return spent / ScrollFrames;
}

void ScrollTheList(benchmark::State& state)
{
    PlayingGame game(false);
    double few = 0;
    double many = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Once first, so that every preview has been decoded before either is timed.
        ScrollList(game, 50);
        few = ScrollList(game, 50);
        many = ScrollList(game, 5000);
    }
    ReportFigure(Area::Pictures, "Scrolling 5,000 levels against 50, cost of a frame", 100 * many / few, 120, "%");
}
BENCHMARK(ScrollTheList)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
