/*
 * Runs the registered benchmarks and sets the figures they pass to ReportFigure against their
 * targets. Figures and failures collect in two lists shared by the whole process while the library
 * calls FigureTable back after the benches. At the end Finalize either prints the table or appends
 * both lists to the file named in VELMORA_FIGURES. Started with --table and such a file, the
 * program runs no bench: it reads the rounds back and prints one table with the spread over them.
 */
#include "Figure.h"
#include "engine/Faults.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Indexed by the numeric value of Area, so the order must follow that enumeration. A figure whose
// area lies past the end gets no row.
constexpr std::array AreaNames{"Engine", "Start-up", "Pictures", "Jigsaw", "Story", "Leaderboard", "Whole game"};

// The target is an upper limit: a measure equal to it still meets it, and only a greater one
// misses.
struct Figure {
    Area area;
    std::string name;
    double measured;
    double target;
    std::string unit;
};

/// In the order they were first reported; a later report under the same name replaces the measure.
std::vector<Figure> figures;
std::vector<std::string> failures;

/// Where bench/run gathers the figures of all its processes; without it this process prints its own table.
const char* GatheredFile()
{
    return std::getenv("VELMORA_FIGURES");
}

void PrintTable(const std::vector<std::vector<Figure>>& rounds, const std::vector<std::string>& failed);

/// Passes the library's own timings by, and keeps what went wrong.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    // Returning false here would make the library run no benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                failures.push_back(fmt::format("{} failed: {}", run.benchmark_name(), run.error_message));
            }
        }
        // A frame whose hooks throw goes on and still gives plausible times, for instance when the assets are not
        // found; such figures measure a broken game.
        if (const int faults = Faults::Count(); faults > faultsSeen && !runs.empty()) {
            // The count is a running total, so only the rise since the last report is charged to
            // this bench: with 3 faults after the first and 5 after the second, the second is
            // blamed for 2. When there are no runs to name, faultsSeen stays put and the rise
            // falls to the next report.
            failures.push_back(
                fmt::format("{} raised {} faults, so its figures measure a broken game (see BENCH_LOG=1)",
                            runs.front().benchmark_name(), faults - faultsSeen));
            faultsSeen = faults;
        }
    }

    void Finalize() override
    {
        const char* file = GatheredFile();
        if (!file) {
            PrintTable({figures}, failures);
            return;
        }
        // Appending keeps what earlier processes have written to the same file.
        std::ofstream out(file, std::ios::app);
        for (const auto& figure : figures) {
            // The area goes out as its number, and the doubles in the shortest form that reads
            // back to the same value.
            out << fmt::format("figure\t{}\t{}\t{}\t{}\t{}\n", int(figure.area), figure.name, figure.measured,
                               figure.target, figure.unit);
        }
        for (const auto& failure : failures) {
            out << "failed\t" << failure << '\n';
        }
    }

private:
    int faultsSeen = 0;
};

std::string Number(double value)
{
    const double size = std::abs(value);
    // Keeps about three significant digits: 123.4 gives 123, 12.34 gives 12.3 and 1.234 gives
    // 1.23.
    return fmt::format("{:.{}f}", value, size >= 100 ? 0 : size >= 10 ? 1 : 2);
}

std::string Target(double value)
{
    // Drops trailing zeros, so 500 stays 500 and 2 stays 2; from 1000 on this format turns to
    // exponents, as in 1e+03.
    return fmt::format("{:.3g}", value);
}

std::string Measured(const std::vector<double>& values, const std::string& unit)
{
    // The values must not be empty; PrintTable adds one as soon as it makes a row.
    const auto [least, most] = std::ranges::minmax(values);
    // Compares the printed forms, not the doubles, so 1.231 and 1.234 show as 1.23 instead of
    // 1.23-1.23.
    const std::string range = Number(least) == Number(most) ? Number(least) : Number(least) + "-" + Number(most);
    return unit.empty() ? range : range + " " + unit;
}

/// One row a figure, grouped by area, with the range over the rounds.
void PrintTable(const std::vector<std::vector<Figure>>& rounds, const std::vector<std::string>& failed)
{
    struct Row {
        Figure figure;
        std::vector<double> values;
    };
    std::vector<Row> rows;
    for (const auto& round : rounds) {
        for (const auto& figure : round) {
            // Rows are matched by name alone, so area, target and unit come from the first round
            // that has the figure. A round without it simply adds no value.
            auto row = std::ranges::find(rows, figure.name, [](const Row& r) { return r.figure.name; });
            if (row == rows.end()) {
                row = rows.insert(rows.end(), {figure, {}});
            }
            row->values.push_back(figure.measured);
        }
    }

    const std::string line(118, '-');
    fmt::print("{:<12} {:<66} {:>18} {:>10}  {}\n{}\n", "area", "figure", "measured", "target", "", line);
    // Going through the areas in turn groups the rows without sorting them; within an area they
    // keep the order in which they were first seen.
    for (std::size_t area = 0; area < AreaNames.size(); ++area) {
        bool first = true;
        for (const auto& [figure, values] : rows) {
            if (std::size_t(figure.area) != area) {
                continue;
            }
            // With a target of 2, the values 1.8, 2.3 and 1.9 give one miss of three, which reads
            // "missed in some".
            const auto missed = std::ranges::count_if(values, [&](double value) { return value > figure.target; });
            const char* verdict = missed == 0 ? "met" : missed == std::ssize(values) ? "MISSED" : "missed in some";
            fmt::print("{:<12} {:<66} {:>18} {:>10}  {}\n", std::exchange(first, false) ? AreaNames.at(area) : "",
                       figure.name, Measured(values, figure.unit),
                       figure.unit.empty() ? Target(figure.target) : Target(figure.target) + " " + figure.unit,
                       verdict);
        }
    }
    fmt::print("{}\n", line);
    for (const auto& failure : failed) {
        fmt::print("{}\n", failure);
    }
}

/// Reads what bench/run gathered: rounds are separated by lines that start with "round".
int PrintGathered(const char* file)
{
    std::ifstream in(file);
    std::vector<std::vector<Figure>> rounds;
    std::vector<std::string> failed;
    std::vector<double> loads;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.empty()) {
            continue;
        }
        if (fields[0] == "round") {
            // The figures that follow belong to this round. A figure line ahead of the first round
            // line is skipped, as there is no round to hold it.
            rounds.emplace_back();
        } else if (fields[0] == "load" && fields.size() == 2) {
            loads.push_back(std::stod(fields[1]));
        } else if (fields[0] == "failed" && fields.size() == 2) {
            failed.push_back(fields[1]);
        } else if (fields[0] == "figure" && fields.size() == 6 && !rounds.empty()) {
            rounds.back().push_back(
                {Area(std::stoi(fields[1])), fields[2], std::stod(fields[3]), std::stod(fields[4]), fields[5]});
        }
    }
    if (!loads.empty()) {
        const auto [least, most] = std::ranges::minmax(loads);
        fmt::print("{} round{}, with the machine's load (1 minute) at {:.1f}-{:.1f} on {} cores\n", rounds.size(),
                   rounds.size() == 1 ? "" : "s", least, most, std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    }
    PrintTable(rounds, failed);
    // Only failures decide the exit status; a missed target shows in the table but still counts as
    // success.
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

void ReportFigure(Area area, const std::string& name, double measured, double target, const std::string& unit)
{
    // The library may call a bench several times while it looks for an iteration count, so the
    // last call's measure stands; area, target and unit stay as first given. The list has no lock:
    // a bench that reports from another thread has to join it before it returns.
    const auto found = std::ranges::find(figures, name, &Figure::name);
    if (found != figures.end()) {
        found->measured = measured;
    } else {
        figures.push_back({area, name, measured, target, unit});
    }
}

} // namespace velmora

int main(int argc, char** argv)
{
    // Handled before the library sees the arguments, as it would reject --table as unrecognized.
    if (argc == 3 && std::string_view(argv[1]) == "--table") {
        return velmora::PrintGathered(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Only the presence of the variable counts, so BENCH_LOG=0 turns the log on too.
    velmora::Log::SetEnabled(getenv("BENCH_LOG") != nullptr);
    // The games that a bench runs log in with a login secret of their own, which stays out of the developer's home.
    const auto state = std::filesystem::temp_directory_path() / ("velmora-bench-state-" + std::to_string(getpid()));
    // Has to be set before any bench starts a game; processes launched by a bench inherit it. The
    // process id in the path keeps benches running at the same time apart.
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    velmora::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    std::error_code ignored;
    // Passing an error code keeps a failed removal from throwing after the figures are out.
    std::filesystem::remove_all(state, ignored);
}
