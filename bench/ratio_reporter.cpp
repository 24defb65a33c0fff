#include "bench/ratio_reporter.h"

#include <cstdio>

void RatioReporter::print_ratio(const std::string& label, const std::string& measured,
                                const std::string& reference, const std::string& goal) const
{
    const auto m = m_seconds.find(measured);
    const auto r = m_seconds.find(reference);
    if (m == m_seconds.end() || r == m_seconds.end() || r->second <= 0) {
        std::printf("ratio %s: not measured in this run\n", label.c_str());
        return;
    }
    std::printf("ratio %s: %s / %s = %.2f%s%s\n", label.c_str(), measured.c_str(),
                reference.c_str(), m->second / r->second, goal.empty() ? "" : "  goal ",
                goal.c_str());
}

void run_benchmarks(int& argc, char** argv,
                    const std::function<void(const RatioReporter&)>& report)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    report(reporter);
    benchmark::Shutdown();
}
