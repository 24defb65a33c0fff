// A console reporter that also keeps each benchmark's time, for the ratio lines printed after
// the run: by default the mean real time; or the median CPU time of repetitions, for
// benchmarks that run repeated on a shared machine and count the kernel's work too.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Timing { mean_real_time, median_cpu_time };

    explicit RatioReporter(Timing timing = Timing::mean_real_time) : m_timing(timing) {}

    // Kept under the benchmark's registered name, without its arguments or options.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.iterations <= 0)
                continue;
            const double iterations = static_cast<double>(run.iterations);
            if (m_timing == Timing::mean_real_time && run.run_type == Run::RT_Iteration)
                m_seconds[run.run_name.function_name] = run.real_accumulated_time / iterations;
            else if (m_timing == Timing::median_cpu_time && run.run_type == Run::RT_Aggregate
                     && run.aggregate_name == "median")
                m_seconds[run.run_name.function_name] = run.cpu_accumulated_time / iterations;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: measured / reference = ratio (goal)"; a missing run prints why.
    void print_ratio(const std::string& label, const std::string& measured,
                     const std::string& reference, const std::string& goal) const;

private:
    Timing m_timing;
    std::map<std::string, double> m_seconds;
};

// A benchmark program's run: initializes the library from the command line, runs the chosen
// benchmarks with a RatioReporter, hands it to `report` for the lines printed after the run
// (below an empty line), and shuts the library down.
void run_benchmarks(int& argc, char** argv,
                    const std::function<void(const RatioReporter&)>& report);
