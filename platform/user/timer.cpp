/*
 * Keeps the running timers in one list, keyed by window and id, and makes WM_TIMER messages from
 * it on demand. SetTimer and KillTimer edit the list, next_timer_due gives the time of the
 * earliest tick, and take_due_timer turns the earliest tick already due into a message. The list
 * has no lock, so its callers must not run at the same time on different threads.
 */
#include "platform/user/timer.h"

#include "platform/user/tickschedule.h"
#include "platform/user/timerqueue.h"
#include "platform/user/window.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace winuser {
namespace {

struct Timer {
    HWND hwnd;
    UINT id;
    TickSchedule schedule;
};

std::vector<Timer>& timers()
{
    static std::vector<Timer> running;
    return running;
}

auto find_timer(HWND hwnd, UINT id)
{
    auto& all = timers();
    return std::find_if(all.begin(), all.end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

std::int64_t now_ms()
{
    using namespace std::chrono;
    // Set on the first call, so times start near 0; a steady clock does not jump when the system
    // time is changed.
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

bool take_due_timer(std::int64_t now, MSG* msg)
{
    auto& all = timers();
    auto first = all.end();
    for (auto it = all.begin(); it != all.end(); ++it) {
        // The strict comparison lets the timer that stands earlier in the list win when two fall
        // due at the same moment.
        if (it->schedule.is_due(now)
            && (first == all.end() || it->schedule.next_due() < first->schedule.next_due()))
            first = it;
    }
    if (first == all.end())
        return false;
    // Moving the schedule on here keeps the same tick from being delivered twice. The message's
    // time is cut to 32 bits and so wraps after about 49.7 days.
    first->schedule.take(now);
    *msg = MSG{first->hwnd, WM_TIMER, first->id, 0, static_cast<DWORD>(now), {}, 0};
    return true;
}

// Empty when no timer runs; the time may already lie in the past when a tick is overdue.
std::optional<std::int64_t> next_timer_due()
{
    std::optional<std::int64_t> soonest;
    for (const Timer& timer : timers()) {
        if (!soonest || timer.schedule.next_due() < *soonest)
            soonest = timer.schedule.next_due();
    }
    return soonest;
}

void kill_window_timers(HWND hwnd)
{
    auto& all = timers();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
              all.end());
}

}  // namespace winuser

UINT SetTimer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC callback)
{
    if (!IsWindow(hwnd) || elapse_ms == 0 || callback != nullptr)
        return 0;
    const TickSchedule schedule(winuser::now_ms(), elapse_ms);
    auto existing = winuser::find_timer(hwnd, id);
    if (existing != winuser::timers().end())
        existing->schedule = schedule;
    else
        winuser::timers().push_back(winuser::Timer{hwnd, id, schedule});
    // Id 0 is accepted and stays 0 in the list, in WM_TIMER and for KillTimer; 1 is returned for
    // it only because 0 means failure.
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT id)
{
    auto existing = winuser::find_timer(hwnd, id);
    if (existing == winuser::timers().end())
        return FALSE;
    winuser::timers().erase(existing);
    return TRUE;
}
