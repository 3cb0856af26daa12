#include "Figure.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <map>

namespace velmora {
namespace {

std::map<std::string, std::string> rows;

/// Prints the figures in place of the library's own timings.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                fmt::print("{:<60} failed: {}\n", run.benchmark_name(), run.error_message);
            }
        }
    }

    void Finalize() override
    {
        for (const auto& [name, row] : rows) {
            fmt::print("{:<60} {}\n", name, row);
        }
    }
};

} // namespace

void ReportFigure(const std::string& name, double measured, double target, const std::string& unit)
{
    rows[name] = fmt::format("{:>14} {:>14}{}", fmt::format("{:.2f} {}", measured, unit),
                             fmt::format("{:g} {}", target, unit), measured > target ? "  MISSED" : "");
}

} // namespace velmora

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    velmora::Log::SetEnabled(getenv("BENCH_LOG") != nullptr);
    velmora::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
