#pragma once

#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The pixel of the client area that holds a point given in twips.
inline QPointF pixelOf(QPointF twips)
{
    return QPointF(qRound(twips.x() / toolkit::kTwipsPerPixel), qRound(twips.y() / toolkit::kTwipsPerPixel));
}

// The mouse as the window system reports it: every event enters through the window, so
// Qt's own routing and implicit grab pick the widget that gets it. QTest's window
// events would turn a point at (0, 0) into the window's centre, hence the direct call.
class Pointer
{
public:
    explicit Pointer(toolkit::Window &window, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers shift = Qt::NoModifier)
        : m_window(window.widget()->windowHandle()), m_button(button), m_shift(shift)
    {
    }

    void press(QPointF twips) { send(QEvent::MouseButtonPress, twips, m_button, m_button); }
    void moveTo(QPointF twips) { send(QEvent::MouseMove, twips, m_button, Qt::NoButton); }
    void release(QPointF twips)
    {
        send(QEvent::MouseButtonRelease, twips, Qt::NoButton, m_button);
        // Far apart in time, so that the next press is never a double click.
        QTest::lastMouseTimestamp += 2 * QTest::mouseDoubleClickInterval;
    }

    // Another button pressed or let go while this one stays held.
    void pressAlso(Qt::MouseButton other, QPointF twips) { send(QEvent::MouseButtonPress, twips, m_button | other, other); }
    void releaseAlso(Qt::MouseButton other, QPointF twips) { send(QEvent::MouseButtonRelease, twips, m_button, other); }

    // Press, two moves on the way, release.
    void drag(QPointF from, QPointF to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }

private:
    void send(QEvent::Type type, QPointF twips, Qt::MouseButtons held, Qt::MouseButton button)
    {
        const QPointF local = pixelOf(twips);
        qt_handleMouseEvent(m_window, local, m_window->mapToGlobal(local), held, button, type, m_shift,
                            ++QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }

    QWindow *m_window;
    Qt::MouseButton m_button;
    Qt::KeyboardModifiers m_shift;
};
