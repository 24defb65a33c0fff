/*
 * Wraps a repeating QTimer, which needs a running Qt event loop to tick and falls silent when the
 * Ticker is destroyed.
 */
#include "platform/qt/probe/ticker.h"

#include <QObject>
#include <QTimer>

namespace probe {

struct Ticker::Timer {
    QTimer timer;
};

Ticker::Ticker(std::chrono::milliseconds interval, std::function<void()> tick)
    : m_timer(std::make_unique<Timer>())
{
    QObject::connect(&m_timer->timer, &QTimer::timeout, std::move(tick));
    m_timer->timer.start(interval);
}

Ticker::~Ticker() = default;

void Ticker::stop() { m_timer->timer.stop(); }

}  // namespace probe
