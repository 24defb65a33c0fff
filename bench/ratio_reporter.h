// A console reporter that also keeps each benchmark's mean real time, for the ratio lines
// printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_seconds[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: measured / reference = ratio (goal)"; a missing run prints why.
    void print_ratio(const std::string& label, const std::string& measured,
                     const std::string& reference, const std::string& goal) const;

private:
    std::map<std::string, double> m_seconds;
};

// A benchmark program's run: initializes the library from the command line, runs the chosen
// benchmarks with a RatioReporter, hands it to `report` for the lines printed after the run
// (below an empty line), and shuts the library down.
void run_benchmarks(int& argc, char** argv,
                    const std::function<void(const RatioReporter&)>& report);
