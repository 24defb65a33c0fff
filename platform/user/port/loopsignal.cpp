/*
 * A flag under a mutex lets a wake end the current wait, or the next one if none is running.
 */
#include "platform/user/port/loopsignal.h"

#include <chrono>

namespace port {

void LoopSignal::wait(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (timeout_ms < 0)
        m_signal.wait(lock, [this] { return m_woken; });
    else
        m_signal.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return m_woken; });
    // Several wakes before one wait count as one.
    m_woken = false;
}

void LoopSignal::wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_woken = true;
    m_signal.notify_all();
}

}  // namespace port
