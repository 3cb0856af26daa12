#include "Figure.h"
#include "app/Application.h"
#include "drive/Driver.h"
#include "drive/Survey.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

/// Each round leaves home and comes back three times.
constexpr int ChangesARound = 6;
constexpr int Changes = 200;
constexpr double GrowthTarget = 5;

struct Memory {
    double resident = 0;
    /// What the allocator has handed out and not had back.
    double inUse = 0;
};

Memory MemoryNow()
{
    // Freed memory that the allocator could give back would only blur the figure.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = double(resident) * double(sysconf(_SC_PAGESIZE)), .inUse = double(heap.uordblks + heap.hblkhd)};
}

/// The game in this process, played through the driver's commands.
class Rounds {
public:
    Rounds() : app(Options()), driver(app)
    {
        Prefs().SetInt("is_choose_cmp", 1);
        Prefs().SetInt("First_story", 1);
        Do("until scene HomeScene");
        Do("wait 1");
    }

    static velmora::Options Options()
    {
        auto options = Options::ForTests();
        options.settings.advertNetwork = "none";
        return options;
    }

    /// A picture level, a jigsaw and the story, each left by its own way home, and a rest at home.
    void Play()
    {
        for (const char* line : {"tap \"Tab 1\"",
                                 "wait 0.5",
                                 "tap \"Level 1\"",
                                 "until scene GamePlay",
                                 "wait 1",
                                 "tap homeBtn",
                                 "until scene HomeScene",
                                 "wait 1",
                                 "tap \"Tab 3\"",
                                 "wait 0.5",
                                 "tap \"Jigsaw 1\"",
                                 "until scene JigsawGamePlay",
                                 "until shown Board",
                                 "wait 1",
                                 "tap backButton",
                                 "until scene HomeScene",
                                 "wait 1",
                                 "tap helpStory",
                                 "until scene StoryGamePlay",
                                 "wait 1"}) {
            Do(line);
        }
        for (int tap = 0; tap < 20 && Survey().Shows("skipTextBtn"); ++tap) {
            Do("tap skipTextBtn");
            Do("wait 0.3");
        }
        for (const char* line : {"wait 0.5", "tap backToHomeBtn", "until scene HomeScene", "wait 8"}) {
            Do(line);
        }
    }

private:
    void Do(const std::string& line)
    {
        if (const Json answer = driver.Execute(line); !answer["ok"].AsBool()) {
            throw std::runtime_error(line + ": " + answer["error"].AsString());
        }
    }

    Application app;
    Driver driver;
};

/// How much more memory the game holds after 200 scene changes than after its first round through the modes, which
/// fills the caches that it keeps for the run.
void MemoryAfterSceneChanges(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Rounds rounds;
        rounds.Play();
        const Memory first = MemoryNow();
        for (int change = 0; change < Changes; change += ChangesARound) {
            rounds.Play();
        }
        const Memory last = MemoryNow();
        // Resident memory also counts what the allocator keeps back for each of the game's threads once freed.
        ReportFigure(Area::WholeGame, "Resident memory grown over 200 scene changes",
                     100 * (last.resident / first.resident - 1), GrowthTarget, "%");
        ReportFigure(Area::WholeGame, "Memory in use grown over 200 scene changes",
                     100 * (last.inUse / first.inUse - 1), GrowthTarget, "%");
    }
}
BENCHMARK(MemoryAfterSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora
