/*
 * Runs the benchmarks linked into this program and prints their ratios, looked up by function
 * name, so a renamed benchmark shows as not measured.
 */
#include "bench/ratio_reporter.h"

int main(int argc, char** argv)
{
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("settings read of 10000 keys", "ProfileSetupRead",
                             "ProfileOneParse", "<= 3");
        reporter.print_ratio("sorted fill, names in byte order", "SortedFillInByteOrder",
                             "StdSortOfNamesInByteOrder", "<= 3");
        // The empty goal leaves the goal text off this line.
        reporter.print_ratio("sorted fill, names in random order", "SortedFillInRandomOrder",
                             "StdSortOfNamesInRandomOrder", "");
    });
    return 0;
}
