// The schedule of a periodic timer: when its ticks fall due.
// Provides: TickSchedule.
// Not provided: clocks or messages; the caller passes the time in milliseconds.
//
// Tick n falls at start + n x interval. After a tick is taken at `now`, the next one is the
// first that falls after `now`: lateness never accumulates, and ticks missed during a stall
// are skipped rather than delivered in a burst.
#pragma once

#include <cstdint>

class TickSchedule {
public:
    TickSchedule(std::int64_t start_ms, std::uint32_t interval_ms);

    std::int64_t next_due() const { return m_start + m_next * m_interval; }
    bool is_due(std::int64_t now_ms) const { return now_ms >= next_due(); }
    void take(std::int64_t now_ms);  // a tick was delivered at `now`

private:
    std::int64_t m_start;
    std::int64_t m_interval;  // at least 1
    std::int64_t m_next = 1;  // index of the next tick
};
