#include "DragOutline.h"

#include <QPainter>

namespace toolkit {

namespace {

constexpr int kPen = 2;

QRect damageOf(const QRect &frame)
{
    return frame.isNull() ? QRect() : frame.adjusted(-kPen, -kPen, kPen, kPen);
}

} // namespace

DragOutline::DragOutline(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
}

void DragOutline::showAt(const QRect &frame)
{
    if (frame == m_frame)
        return;
    // Repaint only what the old and the new outline cover.
    update(damageOf(m_frame));
    m_frame = frame;
    update(damageOf(m_frame));
}

void DragOutline::clear()
{
    update(damageOf(m_frame));
    m_frame = QRect();
}

void DragOutline::paintEvent(QPaintEvent *)
{
    if (m_frame.isNull())
        return;
    // Black and white dashes show on the sky, the snow and the pictures alike.
    QPainter p(this);
    const QRectF edge = QRectF(m_frame).adjusted(kPen / 2.0, kPen / 2.0, -kPen / 2.0, -kPen / 2.0);
    p.setPen(QPen(Qt::white, kPen));
    p.drawRect(edge);
    p.setPen(QPen(Qt::black, kPen, Qt::DashLine));
    p.drawRect(edge);
}

} // namespace toolkit
