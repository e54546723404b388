#pragma once

#include "Control.h"

#include <QTimer>

#include <functional>

namespace toolkit {

// A timer that raises its tick about once per interval while it is enabled, only
// through the event loop (so also inside a modal message box's wait), and never
// while it is disabled. It has no widget and no box.
class PeriodicTimer final : public Control
{
public:
    PeriodicTimer(const char *name, const TimerRow &row);

    void onTimer(std::function<void()> handler) { m_tick = std::move(handler); }

    bool Enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    int Interval() const { return m_timer.interval(); }

    // Raises one tick now, as the event loop would; tests use it instead of waiting.
    void tick();

    bool takesMouse() const override { return false; }
    QWidget *widget() override { return nullptr; }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

} // namespace toolkit
