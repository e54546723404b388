#include "FirstFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

FirstFrame::FirstFrame(QWidget &window, std::function<void()> then)
    : m_window(window), m_then(std::move(then))
{
    window.installEventFilter(this);
}

void FirstFrame::syncWithDisplay()
{
    // The offscreen platform answers for X11 too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        // The window's children paint and the frame is flushed within the same sync,
        // so the next turn of the loop finds the whole frame sent.
        QTimer::singleShot(0, this, [this] {
            syncWithDisplay();
            m_then();
        });
    }
    return false;
}
