#include "Drag.h"

#include "Control.h"
#include "DragOutline.h"
#include "Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace toolkit {

Drag::Drag(QWidget &window, ControlAt controlAt)
    : m_window(window), m_controlAt(std::move(controlAt)), m_outline(new DragOutline(&window))
{
    window.installEventFilter(this);
}

void Drag::begin(Control &source, QPointF grabbedAt)
{
    // The window's own mouse events, before Qt picks the widget for them: without the
    // grab (lost while a box was open) they would go to whatever lies under the pointer.
    if (!m_source)
        m_window.windowHandle()->installEventFilter(this);
    m_source = &source;
    m_grabbedAt = grabbedAt;
    m_outline->showAt(source.widget()->geometry());
}

void Drag::moveTo(QPointF clientPixels)
{
    const QPointF topLeft = clientPixels - m_grabbedAt;
    m_outline->showAt(QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())), m_source->widget()->size()));
}

void Drag::release(QPointF clientPixels)
{
    Control *source = m_source;
    end();
    // A release outside the client area reaches nothing; inside it, only a drop on the
    // window itself is handled.
    const QPoint pixel(int(std::floor(clientPixels.x())), int(std::floor(clientPixels.y())));
    if (!m_window.rect().contains(pixel) || m_controlAt(clientPixels))
        return;
    if (m_windowDrop)
        m_windowDrop(*source, toTwips(clientPixels.x()), toTwips(clientPixels.y()));
}

void Drag::raiseOutline()
{
    m_outline->raise();
}

QRect Drag::outline() const
{
    return m_outline->frame();
}

bool Drag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        // The release never comes back once a modal box holds the mouse.
        if (event->type() == QEvent::WindowBlocked)
            end();
    } else if (m_source && watched == m_window.windowHandle()) {
        if (event->type() == QEvent::MouseMove)
            moveTo(static_cast<QMouseEvent *>(event)->position());
        else if (event->type() == QEvent::MouseButtonRelease)
            release(static_cast<QMouseEvent *>(event)->position());
    }
    return false;
}

void Drag::end()
{
    if (m_source)
        m_window.windowHandle()->removeEventFilter(this);
    m_source = nullptr;
    m_outline->clear();
}

} // namespace toolkit
