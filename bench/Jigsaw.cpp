/*
 * Measures the jigsaw inside this process: making shapes and meshes, setting up boards, the memory
 * they hold and the dragging of a piece, with results handed to ReportFigure beside a target. Each
 * benchmark builds a Stage of its own and steps its clock and engine by hand, one frame at a time.
 * SetUp is the shared path from puzzle data to an active board and returns the wall time it took.
 * The figures come from clocks read here, not from the benchmark library's timing, so building a
 * Stage is not part of them.
 */
#include "Figure.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/generation/PuzzleFactory.h"
#include "jigsaw/generation/PuzzleMeshDataJob.h"
#include "jigsaw/services/PuzzleSizes.h"
#include "platform/Device.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Processor time of the calling thread alone: time it spends asleep or waiting for other threads
// does not count, unlike in the wall time from Clock.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// The edge options of the last entry in the sizes file. The file is read and parsed again on each
// call, so where the call stands decides whether that is timed.
std::vector<Edge> Presets()
{
    return ReadPuzzleSizes(Assets::ReadFile("jigsaws/sizes.json")).back().edgeOptions;
}

/// A device that draws in software, as a phone without a GPU would, at 540x960.
struct Stage {
    Stage()
    {
        auto options = DeviceOptions::ForTests();
        options.size = {540, 960};
        device = Device::Create(options);
        engine = std::make_unique<Engine>();
    }

    void Frame()
    {
        // The clock moves a fixed 60th of a second however long the frame takes to draw, so
        // animations advance by the same steps on a slow machine.
        device->Controls().AdvanceClock(1.0 / 60);
        engine->RunFrame(Engine::Drawing::Always);
    }

    /// The board fills the screen's width, as on the play screen.
    Ref<Puzzle> Board(int side)
    {
        auto& canvas = ui::ScreenCanvas(SceneObject::Stage());
        auto& object = canvas.AddChild("Board");
        const auto board = object.Add<Puzzle>();
        board->debugInitTime = false;
        // A cell is 150 units wide, the same number SetUp passes to Initialize, so a side of 10 is
        // 1500 units and scales by about 0.67, a side of 20 by about 0.33; both end up 1000 wide.
        object.SetScale(1000.0f / (150.0f * float(side)));
        Frame();
        return board;
    }

    // Declared before the engine, so it is destroyed after it.
    std::unique_ptr<Device> device;
    std::unique_ptr<Engine> engine;
};

/// Generation and the mesh job of 400 pieces, on all cores and on one.
void ShapesAndMeshes(benchmark::State& state)
{
    Stage stage;
    const auto presets = Presets();
    // The presets are read beforehand, so the time covers generation, filling the job and running
    // it to completion.
    const auto once = [&] {
        const auto start = Clock::now();
        const auto data = PuzzleFactory::FromEdgePresets(20, 20, presets, 9, "P", "S");
        auto job = std::make_shared<PuzzleMeshDataJob>();
        job->Init(*data, JigsawSettings::PuzzleSettings::PuzzlePiecePaddingSize);
        PuzzleMeshDataJob::Schedule(job).Complete();
        benchmark::DoNotOptimize(job->GetMesh());
        return Milliseconds(Clock::now() - start);
    };
    const auto best = [&](int cores) {
        // The limit holds as long as this object lives, so it covers the five runs and lifts on
        // return. It is an upper bound: a machine with fewer than 8 cores still uses what it has.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, cores);
        double fastest = 1e9;
        // The fastest of five runs, since interruptions by other work can only make a run slower.
        for (int i = 0; i < 5; ++i) {
            fastest = std::min(fastest, once());
        }
        return fastest;
    };
    double all = 0;
    double one = 0;
    for ([[maybe_unused]] auto iteration : state) {
        one = best(1);
        all = best(8);
    }
    ReportFigure(Area::Jigsaw, "Shapes and meshes of 400 pieces, on 8 cores", all, 20, "ms");
    // The target is a ceiling, so the figure is the share that 8 cores take of one core's time.
    ReportFigure(Area::Jigsaw, "8 cores' time for shapes and meshes, as a share of one core's", all / one, 1.0 / 3, "");
}
BENCHMARK(ShapesAndMeshes)->Iterations(1)->Unit(benchmark::kMillisecond);

// The board object and the picture are ready before the clock starts. The time covers reading the
// presets, generation, Initialize, the frames until the board is active, one frame more and the
// final Finish.
double SetUp(Stage& stage, int side)
{
    const auto board = stage.Board(side);
    const auto picture = Assets::LoadTexture("jigsaws/treehouse-village.webp");
    stage.Frame();
    const auto start = Clock::now();
    const auto data = PuzzleFactory::FromEdgePresets(side, side, Presets(), 10, "P", "S");
    board->Initialize({picture, data}, std::nullopt, 150);
    while (!board->IsActive()) {
        stage.Frame();
    }
    stage.Frame();
    Renderer::Finish();
    return Milliseconds(Clock::now() - start);
}

void SetUp100(benchmark::State& state)
{
    // Large blocks straight from the system, so that what is freed is seen to leave.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Stage stage;
    double spent = 0;
    for ([[maybe_unused]] auto iteration : state) {
        spent = SetUp(stage, 10);
    }
    ReportFigure(Area::Jigsaw, "From the start to a playable board of 100 pieces", spent, 200, "ms");
    ReportFigure(Area::Jigsaw, "The process with a board of 100 pieces", ResidentMiB(), 220, "MiB");
    // The first board also leaves the shaders compiled and the driver warm; a second one shows what a board keeps.
    const auto clear = [&stage] {
        // Clears the board, then runs a frame and finishes the renderer before trimming, so that
        // what they release can be handed back too.
        FindInScene<Puzzle>()->Clear();
        stage.Frame();
        Renderer::Finish();
        // Freed memory stays with the allocator until it is asked to hand it back.
        malloc_trim(0);
        return ResidentMiB();
    };
    // The baseline is taken after a first board has come and gone, so what that board leaves
    // behind for good is not charged to the second.
    const double once = clear();
    // The comma runs SetUp first, drops its time and then reads the memory with the board still
    // up.
    const double with = (SetUp(stage, 10), ResidentMiB());
    const double after = clear();
    ReportFigure(Area::Jigsaw, "Memory that a board of 100 pieces holds", with - once, 100, "MiB");
    // With 150 MiB before, 210 with the board and 152 after, the board holds 60 and keeps 2. A
    // process that ends up smaller than the baseline counts as 0.
    ReportFigure(Area::Jigsaw, "Memory that a cleared board of 100 pieces keeps", std::max(0.0, after - once), 4,
                 "MiB");
}
BENCHMARK(SetUp100)->Iterations(1)->Unit(benchmark::kMillisecond);

void SetUp400(benchmark::State& state)
{
    Stage stage;
    double spent = 0;
    for ([[maybe_unused]] auto iteration : state) {
        spent = SetUp(stage, 20);
    }
    ReportFigure(Area::Jigsaw, "From the start to a playable board of 400 pieces", spent, 450, "ms");
}
BENCHMARK(SetUp400)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Boards of 100 and 400 pieces in turn, once a first board has compiled the shaders and warmed the driver.
void SetUpGrowth(benchmark::State& state)
{
    Stage stage;
    // The time is taken before the board is destroyed, so taking it down is not counted, and the
    // frame after it runs before the next board is set up.
    const auto measure = [&stage](int side) {
        const double spent = SetUp(stage, side);
        FindInScene<Puzzle>()->Object().Destroy();
        stage.Frame();
        return spent;
    };
    double few = 0;
    double many = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The result of this first board is dropped; it is there for the warming up.
        measure(10);
        few = measure(10);
        many = measure(20);
    }
    // Time that grows in step with the pieces gives 4, as 400 / 100: 50 ms and 180 ms give 3.6,
    // within the target.
    ReportFigure(Area::Jigsaw, "Start of a board of 400 pieces against one of 100 (4 times the pieces)", many / few, 4,
                 "times");
}
BENCHMARK(SetUpGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One piece follows the finger over a board of 400 loose pieces.
void Dragging400(benchmark::State& state)
{
    Stage stage;
    SetUp(stage, 20);
    const auto board = FindInScene<Puzzle>();
    // Each piece leaves its cell's centre by a hundredth of a unit both ways, so none lies exactly
    // in place.
    for (const auto& piece : board->PuzzlePieces()) {
        piece->SetState(PuzzlePieceState::Overlay);
        piece->Object().SetWorldPosition(piece->CellCentre() + Vec2(0.01f, 0.01f));
    }
    PuzzlePiece& dragged = *board->PuzzlePieces().front();
    std::vector<double> mainThread;
    std::vector<double> whole;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The piece runs on a circle of radius 2 at one radian a second; 300 frames are 5 seconds,
        // about four fifths of the way round.
        const float t = float(frame++) / 60;
        dragged.MoveTo(Vec2(std::sin(t) * 2, std::cos(t) * 2), false);
        // Done here and not through Stage::Frame, so that moving the piece and the clock stays
        // outside both timings.
        stage.device->Controls().AdvanceClock(1.0 / 60);
        const auto start = Clock::now();
        const double cpu = ThreadMilliseconds();
        stage.engine->RunFrame(Engine::Drawing::Always);
        // Read before Finish, so the main thread's figure leaves that call out while the whole
        // frame's wall time includes it.
        mainThread.push_back(ThreadMilliseconds() - cpu);
        Renderer::Finish();
        whole.push_back(Milliseconds(Clock::now() - start));
    }
    std::ranges::sort(mainThread);
    std::ranges::sort(whole);
    // Of 300 sorted values this takes index 297, so two frames may be slower than the figure.
    ReportFigure(Area::Jigsaw, "Dragging over 400 pieces, main thread (p99)", mainThread[mainThread.size() * 99 / 100],
                 2, "ms");
    ReportFigure(Area::Jigsaw, "Dragging over 400 pieces, whole frame at 540x960 (p99)", whole[whole.size() * 99 / 100],
                 12, "ms");
    ReportFigure(Area::Jigsaw, "Dragging over 400 pieces, draw calls", Renderer::DrawCalls(), 12, "");
}
BENCHMARK(Dragging400)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
