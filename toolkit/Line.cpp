/*
 * Keeps a line as the box around its end points plus two flags for the corners they hold, and
 * paints it from cached image pieces. The widget's geometry comes from the box, and stroke() needs
 * both to place the end points inside the widget. The paint and the render queued ahead build
 * their keys alike, so the paint can take the queued pixels.
 */
#include "Line.h"

#include "Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace toolkit {

namespace {

constexpr int kBandRows = 16;

// The order of the points is lost here, so the constructor keeps it in flags: (300, 100) to (100,
// 400) gives a box at (100, 100), 200 by 300, with m_startsLeft false and m_startsTop true.
Box boundingBox(Point from, Point to)
{
    return Box{std::fmin(from.x, to.x), std::fmin(from.y, to.y), std::fabs(to.x - from.x), std::fabs(to.y - from.y)};
}

} // namespace

Line::Line(const char *name, const LineRow &row, QWidget *parent)
    : QWidget(parent),
      Control(name, Kind::Line, boundingBox(row.from, row.to)),
      m_colour(toQColor(row.colour)),
      m_width(row.width),
      m_startsLeft(row.from.x <= row.to.x),
      m_startsTop(row.from.y <= row.to.y)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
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

// Both corners lie inside the rectangle, so a level line of width 1 gets 1 + 2 = 3 rows.
void Line::boxChanged()
{
    // Room for the pen's width and its round ends on every side.
    const int margin = m_width;
    setGeometry(QRect(QPoint(toPixels(Left()), toPixels(Top())), QPoint(toPixels(Left() + Width()), toPixels(Top() + Height())))
                    .adjusted(-margin, -margin, margin, margin));
}

Line::Stroke Line::stroke() const
{
    // The widget begins a margin before the box: with the box at pixel 20 and a width of 3, its
    // left side is at 20 - 17 + 0.5 = 3.5, the middle of a pixel.
    const QPointF origin = pos();
    auto local = [&](QPointF twips) {
        return QPointF(toPixels(float(twips.x())), toPixels(float(twips.y()))) - origin + QPointF(0.5, 0.5);
    };
    return {m_colour, m_width, local(start()), local(end())};
}

void Line::prerender(Prerender &renders)
{
    const qreal ratio = renders.ratio();
    const Key key{(QSizeF(size()) * ratio).toSize(), ratio};
    // The stroke is taken now, by value, since a worker may not read the widget.
    m_rendered.queue(renders, key, [stroke = stroke(), key] { return render(stroke, key); });
}

void Line::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const Key key{(QSizeF(size()) * ratio).toSize(), ratio};
    const Pieces &pieces = m_rendered.get(key, [&] { return render(stroke(), key); });
    QPainter p(this);
    // The pieces are placed in device pixels, so this undoes the painter's own scaling.
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const Piece &piece : pieces)
        p.drawImage(piece.at, piece.pixels);
}

// The end points in the widget follow from its size alone, so the size is key enough.
// Stroked once on a transparent image, the line blends onto the board exactly as if it
// were stroked there.
Line::Pieces Line::render(const Stroke &stroke, const Key &key)
{
    const auto &[pixels, ratio] = key;
    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    // A new image's pixels are undefined, and the search below needs untouched ones to be zero.
    whole.fill(Qt::transparent);
    QPainter p(&whole);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stroke.from, stroke.to);
    p.end();

    Pieces pieces;
    for (int top = 0; top < whole.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, whole.height() - top);
        int left = whole.width();
        int right = -1;
        for (int y = top; y < top + rows; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
            const auto *end = line + whole.width();
            const auto *first = std::find_if(line, end, [](QRgb pixel) { return pixel != 0; });
            if (first == end)
                continue;
            // Stops at first at the latest. base() is one past the pixel found: with pixels 5 to 9
            // painted it is 10, so right is 9 and the piece is 5 wide.
            const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                            [](QRgb pixel) { return pixel != 0; });
            left = std::min(left, int(first - line));
            right = std::max(right, int(last.base() - line) - 1);
        }
        if (right < left)
            continue;
        QImage piece = whole.copy(left, top, right + 1 - left, rows);
        // The copy keeps the ratio of the whole image, which would shrink it when drawn.
        piece.setDevicePixelRatio(1);
        pieces.push_back({QPoint(left, top), std::move(piece)});
    }
    return pieces;
}

} // namespace toolkit
