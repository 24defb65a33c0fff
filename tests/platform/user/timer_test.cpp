#include "platform/user/tickschedule.h"
#include "platform/user/timer.h"
#include "platform/user/window.h"
#include "support/windowtesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace windowtesting;
using Clock = std::chrono::steady_clock;

TEST(TickSchedule, ticks_fall_on_multiples_of_the_interval_and_skip_missed_ones)
{
    struct Case {
        const char* name;
        std::uint32_t interval;
        std::vector<std::int64_t> taken_at;  // when each tick was taken (start is 0)
        std::int64_t next_due;
    };
    const Case cases[] = {
        {"on time", 20, {20, 40, 60}, 80},
        {"each tick late by a slow handler: no drift", 20, {20, 55, 75}, 80},
        {"taken late within the period", 20, {39}, 40},
        {"stall over three periods: no burst", 20, {20, 95}, 100},
        {"stall ending exactly on a tick", 20, {20, 100}, 120},
        {"long 32-bit interval", 100000, {100000}, 200000},
        {"interval 0 counts as 1 ms", 0, {1, 2}, 3},
    };
    for (const Case& c : cases) {
        TickSchedule schedule(0, c.interval);
        for (std::int64_t at : c.taken_at) {
            EXPECT_TRUE(schedule.is_due(at)) << c.name << " at " << at;
            schedule.take(at);
        }
        EXPECT_EQ(schedule.next_due(), c.next_due) << c.name;
        EXPECT_FALSE(schedule.is_due(c.next_due - 1)) << c.name;
    }
}

namespace {

// Runs the real loop on a timer of `interval` ms and notes when each tick arrived; the
// handler works for `work(n)` ms on tick n.
std::vector<double> run_ticks(unsigned interval, int count, const std::function<int(int)>& work,
                              UINT reset_after = 0, unsigned reset_interval = 0)
{
    RecordingClass cls;
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::vector<double> arrivals;
    Clock::time_point start;
    RecordingClass::handler() = [&](HWND window, UINT message, WPARAM wparam, LPARAM) -> LRESULT {
        if (message != WM_TIMER || wparam != 1)
            return -2;
        if (static_cast<int>(arrivals.size()) >= count) {
            KillTimer(window, 1);  // enough ticks: one pump may hold several
            return 0;
        }
        arrivals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const int n = static_cast<int>(arrivals.size());
        if (reset_after != 0 && n == static_cast<int>(reset_after)) {
            SetTimer(window, 1, reset_interval, nullptr);
            start = Clock::now();  // times count from the reset from now on
            arrivals.assign(1, 0.0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(work(n)));  // the handler's work
        return 0;
    };
    start = Clock::now();
    SetTimer(hwnd, 1, interval, nullptr);
    pump_until([&] { return static_cast<int>(arrivals.size()) >= count; }, std::chrono::seconds(20));
    KillTimer(hwnd, 1);
    DestroyWindow(hwnd);
    return arrivals;
}

}  // namespace

TEST(Timer, slow_handler_does_not_make_ticks_drift)
{
    const auto arrivals = run_ticks(20, 20, [](int) { return 12; });
    ASSERT_EQ(arrivals.size(), 20u);
    // Lateness against the schedule stays bounded; a timer restarted after each handler
    // would be 12 ms later at every tick, at least 192 ms late over the last five. The bound
    // leaves room for a busy machine (a late tick of an exact schedule is late only once).
    double least_late = 1e9;
    for (std::size_t k = 15; k < 20; ++k)
        least_late = std::min(least_late, arrivals[k] - 20.0 * static_cast<double>(k + 1));
    EXPECT_GE(least_late, -1);
    EXPECT_LT(least_late, 180);
}

TEST(Timer, stall_is_not_followed_by_a_burst)
{
    // tick 2 works for 110 ms: ticks 3..7 are missed, the next one comes late once
    const auto arrivals = run_ticks(20, 5, [](int n) { return n == 2 ? 110 : 0; });
    ASSERT_EQ(arrivals.size(), 5u);
    EXPECT_GE(arrivals[2], 145);      // taken when the stall ended
    EXPECT_GE(arrivals[3], 160 - 1);  // then the schedule again, not the missed ticks at once
    EXPECT_GE(arrivals[4], 180 - 1);
}

TEST(Timer, setting_a_running_id_again_replaces_its_interval_from_now)
{
    // after the first 20 ms tick the interval becomes 60 ms, counted from the reset
    const auto arrivals = run_ticks(20, 3, [](int) { return 0; }, 1, 60);
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_GE(arrivals[1], 60 - 1);  // not the old 20 ms
    EXPECT_GE(arrivals[2], 120 - 1);
}

TEST(Timer, refuses_without_a_window_and_stops_with_it)
{
    EXPECT_EQ(SetTimer(nullptr, 1, 10, nullptr), 0u);
    RecordingClass cls;
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SetTimer(hwnd, 1, 0, nullptr), 0u);
    EXPECT_EQ(SetTimer(hwnd, 1, 5, nullptr), 1u);
    EXPECT_FALSE(KillTimer(hwnd, 2));
    DestroyWindow(hwnd);
    EXPECT_FALSE(KillTimer(hwnd, 1));  // went with its window
}
