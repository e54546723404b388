#include "Drag.h"

#include "Control.h"
#include "DragOutline.h"
#include "Twips.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace toolkit {

Drag::Drag(QWidget &window, ControlAt controlAt)
    : m_window(window), m_controlAt(std::move(controlAt)), m_outline(new DragOutline(&window))
{
    window.installEventFilter(this);
}

void Drag::begin(Control &source, QPointF grabbedAt)
{
    m_source = &source;
    m_grabbedAt = grabbedAt;
    m_outline->showAt(source.widget()->geometry());
}

void Drag::moveTo(QPointF point)
{
    if (!m_source)
        return;
    const QPointF topLeft = inWindow(point) - m_grabbedAt;
    m_outline->showAt(QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())), m_source->widget()->size()));
}

void Drag::release(QPointF point)
{
    Control *source = m_source;
    if (!source)
        return;
    const QPointF at = inWindow(point);
    end();
    // A release outside the client area reaches nothing; inside it, only a drop on the
    // window itself is handled.
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    if (!m_window.rect().contains(pixel) || m_controlAt(at))
        return;
    if (m_windowDrop)
        m_windowDrop(*source, toTwips(at.x()), toTwips(at.y()));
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
    // The release never comes back once a modal box holds the mouse.
    if (watched == &m_window && event->type() == QEvent::WindowBlocked)
        end();
    return false;
}

QPointF Drag::inWindow(QPointF point) const
{
    return m_source->widget()->mapTo(&m_window, point);
}

void Drag::end()
{
    m_source = nullptr;
    m_outline->clear();
}

} // namespace toolkit
