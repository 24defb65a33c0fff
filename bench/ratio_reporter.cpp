/*
 * Collects the time per iteration of every benchmark while the library runs, then turns it into
 * ratio lines. run_benchmarks passes one reporter to the library, which calls ReportRuns with the
 * finished runs to fill m_seconds. The report callback reads that map through print_ratio, so it
 * has to come after the run.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>
#include <cstring>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // With repetitions the library also reports mean, median and deviation rows, which would
        // distort the spread if stored. The iteration test keeps the division below from dividing
        // by zero.
        if (run.iterations <= 0 || run.run_type != Run::RT_Iteration)
            continue;
        const double total = m_timing == Timing::real_time ? run.real_accumulated_time
                                                           : run.cpu_accumulated_time;
        // The accumulated time covers all iterations: 2.4 s over 12 iterations stores 0.2.
        m_seconds[run.run_name.function_name].push_back(total / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::print_ratio(const std::string& label, const std::string& measured,
                                const std::string& reference, const std::string& goal) const
{
    const auto m = m_seconds.find(measured);
    const auto r = m_seconds.find(reference);
    if (m == m_seconds.end() || r == m_seconds.end()) {
        std::printf("ratio %s: not measured in this run\n", label.c_str());
        return;
    }
    // Takes a copy, so the stored seconds stay unscaled for another ratio using the same
    // benchmark.
    const auto in_ms = [](std::vector<double> seconds) {
        for (double& s : seconds)
            s *= 1000;
        return spread_of(seconds);
    };
    const Spread a = in_ms(m->second), b = in_ms(r->second);
    std::printf("ratio %s: %s / %s = %s%s%s\n    %s: %s\n    %s: %s\n", label.c_str(),
                measured.c_str(), reference.c_str(), describe_ratio(a, b, 0).c_str(),
                goal.empty() ? "" : "  goal ", goal.c_str(), measured.c_str(),
                describe(a, "ms").c_str(), reference.c_str(), describe(b, "ms").c_str());
}

void run_benchmarks(int& argc, char** argv,
                    const std::function<void(const RatioReporter&)>& report,
                    RatioReporter::Timing timing)
{
    std::vector<char*> args(argv, argv + argc);
    bool counted = false;
    for (char* arg : args)
        counted = counted || std::strncmp(arg, "--benchmark_repetitions", 23) == 0;
    static char repetitions[] = "--benchmark_repetitions=5";
    if (!counted)
        args.push_back(repetitions);
    int count = static_cast<int>(args.size());
    // Added after count is taken, so the terminator is not counted as an argument.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(timing);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    report(reporter);
    benchmark::Shutdown();
}
