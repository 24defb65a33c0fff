// A console reporter that also keeps each repetition's time of each benchmark, for the ratio
// lines printed after the run: the median of the repetitions with their min-max, of the real
// time by default, or of the CPU time for benchmarks on a shared machine that count the
// kernel's work too.
#pragma once

#include "bench/spread.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Timing { real_time, cpu_time };

    explicit RatioReporter(Timing timing = Timing::real_time) : m_timing(timing) {}

    // Kept under the benchmark's registered name, without its arguments or options.
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints "label: measured / reference = ratio of medians (goal)" and both spreads; a
    // missing run prints why.
    void print_ratio(const std::string& label, const std::string& measured,
                     const std::string& reference, const std::string& goal) const;

private:
    Timing m_timing;
    std::map<std::string, std::vector<double>> m_seconds;  // one per repetition
};

// A benchmark program's run: initializes the library from the command line (five repetitions
// unless it names another count), runs the chosen benchmarks with a RatioReporter, hands it to
// `report` for the lines printed after the run (below an empty line), and shuts the library
// down.
void run_benchmarks(int& argc, char** argv,
                    const std::function<void(const RatioReporter&)>& report,
                    RatioReporter::Timing timing = RatioReporter::Timing::real_time);
