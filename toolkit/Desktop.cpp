#include "Desktop.h"

#include "X11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace toolkit {

QSize SystemDesktop::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void SystemDesktop::prepare(QWidget &window)
{
    if (x11::available() && x11::requestFrameExtents(window))
        m_asked = &window;
}

QMargins SystemDesktop::frameMargins(QWidget &window) const
{
    // A hidden window has no frame yet; on X11 the window manager can tell in advance
    // what it will add.
    if (x11::available()) {
        if (m_asked != &window && !x11::requestFrameExtents(window))
            return QMargins();
        return x11::awaitFrameExtents(window);
    }
    window.winId();
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void SystemDesktop::keepOutOfTaskbar(QWidget &window)
{
    if (x11::available())
        x11::skipTaskbar(window);
}

} // namespace toolkit
