/*
 * Keeps a timer's ticks on a fixed grid by counting tick indexes from the start time.
 */
#include "platform/user/tickschedule.h"

#include <algorithm>

TickSchedule::TickSchedule(std::int64_t start_ms, std::uint32_t interval_ms)
    : m_start(start_ms), m_interval(std::max<std::int64_t>(interval_ms, 1))
{
}

void TickSchedule::take(std::int64_t now_ms)
{
    const std::int64_t elapsed = now_ms - m_start;
    const std::int64_t passed = elapsed < 0 ? 0 : elapsed / m_interval;
    // With an interval of 100, taking tick 1 at 350 ms after the start gives max(2, 4): tick 4, at
    // 400, is next. The first term makes the index advance even when a tick is taken early.
    m_next = std::max(m_next + 1, passed + 1);
}
