// A callback on Qt's event loop at a steady interval, for tests that must act while a modal
// loop of the window layer (a message box, say) runs and returns only when it ends.
// Provides: Ticker.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace probe {

class Ticker {
public:
    Ticker(std::chrono::milliseconds interval, std::function<void()> tick);  // starts at once
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    void stop();

private:
    struct Timer;
    std::unique_ptr<Timer> m_timer;
};

}  // namespace probe
