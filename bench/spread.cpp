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
    return {median, values.front(), values.back(), n};
}

std::string describe(const Spread& s, const char* unit)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.2f %s (min %.2f, max %.2f, n %zu)", s.median, unit, s.min,
                  s.max, s.count);
    return text;
}

std::string describe_ratio(const Spread& measured, const Spread& reference, double goal)
{
    if (reference.median <= 0 || measured.count == 0)
        return "not measured";
    const double ratio = measured.median / reference.median;
    char text[160];
    if (goal > 0)
        std::snprintf(text, sizeof text, "%.2f (goal <= %.2f: %s)", ratio, goal,
                      ratio <= goal ? "met" : "NOT met");
    else
        std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}
