#include "Shape.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

namespace {

// Rendered a slice of rows at a time, the big ellipse never needs an image of its size.
constexpr int kSliceRows = 128;
// Each slice is kept in bands of rows; within a band, a column is untouched, one opaque
// colour all the way down, or mixed.
constexpr int kBandRows = 16;
// Opaque runs narrower than this cost more as fills than as copies.
constexpr int kNarrowestFill = 8;

} // namespace

Shape::Shape(const char *name, const ShapeRow &row, QWidget *parent)
    : QWidget(parent),
      Control(name, kindOf(row), row.box),
      m_border(toQColor(row.borderColour)),
      m_borderWidth(row.borderWidth),
      // A solid fill covers the back colour.
      m_interior(toQColor(row.fill == FillStyle::Solid ? row.fillColour : row.backColour)),
      m_hasInterior(row.fill == FillStyle::Solid || row.back == BackStyle::Opaque)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    boxChanged();
}

void Shape::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // Only the part inside the window is ever seen; the big ellipse reaches far outside.
    const QRect visible = rect() & parentWidget()->rect().translated(-pos());
    if (visible != m_renderedPart || ratio != m_renderedRatio)
        render(visible, ratio);
    QPainter p(this);
    // The layers are kept in device pixels.
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const Layer &layer : m_layers)
        layer.paint(p);
    if (m_strokesBorder) {
        p.resetTransform();
        draw(p, true);
    }
}

void Shape::render(const QRect &visible, qreal ratio)
{
    m_renderedPart = visible;
    m_renderedRatio = ratio;
    // Qt strokes a border of one device pixel with its cosmetic stroker, which blends
    // some pixels twice where its segments meet: kept apart, such a border would come out
    // a shade off. It is cheap to stroke each time.
    m_strokesBorder = m_borderWidth > 0 && m_borderWidth * ratio <= 1;
    const QRect device = QRectF(QPointF(visible.topLeft()) * ratio, QSizeF(visible.size()) * ratio).toAlignedRect();
    // One slice image serves every slice of both layers.
    QImage slice(device.width(), std::min(kSliceRows, device.height()), QImage::Format_ARGB32_Premultiplied);
    slice.setDevicePixelRatio(ratio);
    for (bool border : {false, true}) {
        Layer &layer = m_layers[border ? 1 : 0];
        layer = Layer();
        if (border ? m_borderWidth <= 0 || m_strokesBorder : !m_hasInterior)
            continue;
        for (int top = device.top(); top <= device.bottom(); top += kSliceRows) {
            const int rows = std::min(kSliceRows, device.bottom() + 1 - top);
            slice.fill(Qt::transparent);
            QPainter p(&slice);
            p.translate(-QPointF(device.left(), top) / ratio);
            draw(p, border);
            p.end();
            for (int band = 0; band < rows; band += kBandRows)
                layer.add(slice, band, std::min(kBandRows, rows - band), QPoint(device.left(), top));
        }
    }
}

// Interior and border drawn apart, each blended once, as a painter draws them in turn.
void Shape::draw(QPainter &p, bool border) const
{
    const qreal half = m_borderWidth / 2.0;
    const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
    if (border) {
        p.setPen(QPen(m_border, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(m_interior);
    }
    if (kind() == Kind::Ellipse) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(edge);
    } else {
        p.drawRect(edge);
    }
}

void Shape::Layer::add(const QImage &slice, int top, int rows, QPoint origin)
{
    const int width = slice.width();
    const auto *first = reinterpret_cast<const QRgb *>(slice.constScanLine(top));
    std::vector<unsigned char> same(std::size_t(width), 1);
    for (int y = top + 1; y < top + rows; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(slice.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (line[x] != first[x])
                same[std::size_t(x)] = 0;
    }
    enum Column { Untouched, Opaque, Mixed };
    std::vector<Column> column(std::size_t(width), Mixed);
    for (int x = 0; x < width; ++x)
        if (same[std::size_t(x)])
            column[std::size_t(x)] = first[x] == 0 ? Untouched : qAlpha(first[x]) == 255 ? Opaque : Mixed;
    // How far each opaque column's colour runs on to the right.
    std::vector<int> run(std::size_t(width) + 1, 0);
    for (int x = width - 1; x >= 0; --x) {
        const auto i = std::size_t(x);
        if (column[i] == Opaque)
            run[i] = x + 1 < width && column[i + 1] == Opaque && first[i + 1] == first[i] ? run[i + 1] + 1 : 1;
    }
    const auto fillsFrom = [&](int x) { return run[std::size_t(x)] >= kNarrowestFill; };

    for (int x = 0; x < width;) {
        const auto i = std::size_t(x);
        if (column[i] == Untouched) {
            ++x;
        } else if (fillsFrom(x)) {
            fills.push_back({QRect(origin.x() + x, origin.y() + top, run[i], rows), QColor::fromRgba(first[i])});
            x += run[i];
        } else {
            int end = x + 1;
            while (end < width && column[std::size_t(end)] != Untouched && !fillsFrom(end))
                ++end;
            QImage pixels = slice.copy(x, top, end - x, rows);
            pixels.setDevicePixelRatio(1);
            pieces.push_back({QPoint(origin.x() + x, origin.y() + top), std::move(pixels)});
            x = end;
        }
    }
}

void Shape::Layer::paint(QPainter &p) const
{
    for (const Fill &fill : fills)
        p.fillRect(fill.rect, fill.colour);
    for (const Piece &piece : pieces)
        p.drawImage(piece.at, piece.pixels);
}

} // namespace toolkit
