// The spread of a benchmark's repeated figures: median, 90th percentile, smallest and largest,
// and the ratio of two of them against a goal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Spread {
    double median = 0;
    double p90 = 0;  // nearest rank: the value that 90 % of the figures do not exceed
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

// Median, smallest and largest of `values` (all zero when there are none).
Spread spread_of(std::vector<double> values);

// "12.30 ms (min 11.00, max 15.20, n 11)", with `unit` after the median.
std::string describe(const Spread& spread, const char* unit);

// "0.42 (goal <= 0.35: NOT met)" from the medians; the goal part only when `goal` > 0.
std::string describe_ratio(const Spread& measured, const Spread& reference, double goal);

// The same for the measured figures' 90th percentile against the reference's median: the
// slow runs a user meets against what the reference usually takes.
std::string describe_p90_ratio(const Spread& measured, const Spread& reference, double goal);
