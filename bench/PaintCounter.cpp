#include "PaintCounter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget &window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    qApp->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    ++m_widgets;
    // The window is painted first, over the whole damage of the frame.
    if (watched == &m_window)
        for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
            m_windowPixels += qint64(r.width()) * r.height();
    return false;
}
