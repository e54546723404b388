#include "PeriodicTimer.h"

namespace toolkit {

PeriodicTimer::PeriodicTimer(const char *name, const TimerRow &row)
    : Control(name, Kind::PeriodicTimer, Box{})
{
    m_timer.setInterval(row.interval);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    setEnabled(row.running);
}

void PeriodicTimer::setEnabled(bool enabled)
{
    // Enabling a running timer keeps its period: a restart of the count changes only
    // the start time, not when the next tick comes.
    if (enabled && !m_timer.isActive())
        m_timer.start();
    else if (!enabled)
        m_timer.stop();
}

void PeriodicTimer::tick()
{
    if (m_tick)
        m_tick();
}

} // namespace toolkit
