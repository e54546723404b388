/*
 * Paints a bordered rectangle or ellipse from colours settled in the constructor.
 */
#include "Shape.h"

#include <QPainter>

namespace toolkit {

Shape::Shape(const ControlSpec &spec, QWidget *parent)
    : QWidget(parent),
      Control(spec.name, spec.kind, spec.box),
      m_border(toQColor(spec.borderColour)),
      m_borderWidth(spec.borderWidth),
      // A solid fill covers the back colour.
      m_interior(toQColor(spec.filled ? spec.fillColour : spec.backColour)),
      m_hasInterior(spec.filled || spec.opaque)
{
    setObjectName(QString::fromLatin1(spec.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    boxChanged();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A pen straddles its path, so moving the path in by half the width keeps the border inside
    // the widget: a width of 2 moves it 1 pixel.
    const qreal half = m_borderWidth / 2.0;
    const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
    // Qt draws a pen of width 0 as a one-pixel line, so no border needs NoPen.
    p.setPen(m_borderWidth > 0 ? QPen(m_border, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                               : QPen(Qt::NoPen));
    p.setBrush(m_hasInterior ? QBrush(m_interior) : QBrush(Qt::NoBrush));
    if (kind() == Kind::Ellipse) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(edge);
    } else {
        p.drawRect(edge);
    }
}

} // namespace toolkit
