#pragma once

#include "toolkit/Desktop.h"

// A screen and a window frame of the test's choosing, in logical pixels.
class FakeDesktop final : public toolkit::Desktop
{
public:
    FakeDesktop(QSize screen, QMargins frame)
        : m_screen(screen), m_frame(frame)
    {
    }
    QSize screenSize() const override { return m_screen; }
    QMargins frameMargins(QWidget &) const override { return m_frame; }
    void keepOutOfTaskbar(QWidget &) override { m_keptOutOfTaskbar = true; }
    bool keptOutOfTaskbar() const { return m_keptOutOfTaskbar; }

private:
    QSize m_screen;
    QMargins m_frame;
    bool m_keptOutOfTaskbar = false;
};
