// Waiting and waking for a screen with no events of its own: the loop's timers and posts.
// Provides: LoopSignal.
// Not provided: any event source; a screen that has one waits on it instead.
#pragma once

#include <condition_variable>
#include <mutex>

namespace port {

class LoopSignal {
public:
    // Until wake() or the time passes (-1: no limit); a wake before the wait ends it at once.
    void wait(int timeout_ms);
    void wake();

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_woken = false;
};

}  // namespace port
