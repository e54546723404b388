#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls back once a window's first frame is on the display: on the event loop's turn
// after the window's first paint, when the painting has been flushed, and after a round
// trip that makes the X server draw what it was sent.
class FirstFrame final : public QObject
{
public:
    FirstFrame(QWidget &window, std::function<void()> then);

    // Waits until the display has drawn everything sent so far; nothing to wait for
    // off X11.
    static void syncWithDisplay();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    std::function<void()> m_then;
};
