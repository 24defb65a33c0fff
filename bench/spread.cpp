/*
 * Reduces repeated figures to a Spread and words it, or the ratio of two of them, as text for a
 * report. Both public ratio functions go through ratio_text and divide by the reference's median;
 * they differ only in which measured figure goes on top.
 */
#include "bench/spread.h"

#include <algorithm>
#include <cstdio>

Spread spread_of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // For n = 11 this is 108 / 10 = 10, so values[9], the second largest; for n = 1 it is 1. The
    // rank stays within 1..n.
    const std::size_t rank = (9 * n + 9) / 10;  // ceil(0.9 n), counted from 1
    return {median, values[rank - 1], values.front(), values.back(), n};
}

std::string describe(const Spread& s, const char* unit)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.2f %s (90th %.2f, min %.2f, max %.2f, n %zu)", s.median, unit,
                  s.p90, s.min, s.max, s.count);
    return text;
}

namespace {

std::string ratio_text(double measured, const Spread& reference, std::size_t count, double goal)
{
    // A Spread of no figures has median 0, so this also stops a division by an empty reference.
    if (reference.median <= 0 || count == 0)
        return "not measured";
    const double ratio = measured / reference.median;
    char text[160];
    if (goal > 0)
        std::snprintf(text, sizeof text, "%.2f (goal <= %.2f: %s)", ratio, goal,
                      ratio <= goal ? "met" : "NOT met");
    else
        std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

} // namespace

std::string describe_ratio(const Spread& measured, const Spread& reference, double goal)
{
    return ratio_text(measured.median, reference, measured.count, goal);
}

std::string describe_p90_ratio(const Spread& measured, const Spread& reference, double goal)
{
    return ratio_text(measured.p90, reference, measured.count, goal);
}
