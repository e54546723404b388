/*
 * Draws a line whose spec gives two end points, while Control keeps a left, top, width and height.
 * The constructor turns the points into that box and notes which corners they held, so that start
 * and end can find them again.
 */
#include "Line.h"

#include "Twips.h"

#include <QPainter>

#include <cmath>

namespace toolkit {

namespace {

// Ends (9720, 7920) and (5760, 10440) give left 5760, top 7920, width 3960 and height 2520.
Box boundingBox(const Box &ends)
{
    return Box{std::fmin(ends.left, ends.width), std::fmin(ends.top, ends.height),
               std::fabs(ends.width - ends.left), std::fabs(ends.height - ends.top)};
}

} // namespace

Line::Line(const ControlSpec &spec, QWidget *parent)
    : QWidget(parent),
      Control(spec.name, spec.kind, boundingBox(spec.box)),
      m_colour(toQColor(spec.foreColour)),
      m_width(spec.borderWidth),
      m_startsLeft(spec.box.left <= spec.box.width),
      m_startsTop(spec.box.top <= spec.box.height)
{
    setObjectName(QString::fromLatin1(spec.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Control's constructor cannot reach this override, so the first geometry is set here.
    boxChanged();
}

QPointF Line::start() const
{
    return QPointF(m_startsLeft ? Left() : Left() + Width(), m_startsTop ? Top() : Top() + Height());
}

QPointF Line::end() const
{
    return QPointF(m_startsLeft ? Left() + Width() : Left(), m_startsTop ? Top() + Height() : Top());
}

void Line::boxChanged()
{
    // Room for the pen's width and its round ends on every side.
    const int margin = m_width;
    setGeometry(QRect(QPoint(toPixels(Left()), toPixels(Top())), QPoint(toPixels(Left() + Width()), toPixels(Top() + Height())))
                    .adjusted(-margin, -margin, margin, margin));
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap));
    // The ends are in window coordinates but the painter starts at the widget's corner, hence the
    // subtraction.
    const QPointF origin = pos();
    auto local = [&](QPointF twips) {
        return QPointF(toPixels(float(twips.x())), toPixels(float(twips.y()))) - origin + QPointF(0.5, 0.5);
    };
    p.drawLine(local(start()), local(end()));
}

} // namespace toolkit
