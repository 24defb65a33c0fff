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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.print_ratio("settings read of 10000 keys", "ProfileSetupRead",
                         "ProfileOneParse", "<= 3");
    reporter.print_ratio("settings read of 10000 keys, outside a call series",
                         "ProfileSetupReadOutsideSeries", "ProfileOneParse", "");
    reporter.print_ratio("sorted fill, names in byte order", "SortedFillInByteOrder",
                         "StdSortOfNames", "<= 3");
    reporter.print_ratio("sorted fill, names in random order", "SortedFillInRandomOrder",
                         "StdSortOfNames", "");
    benchmark::Shutdown();
    return 0;
}
