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
      m_style{toQColor(row.borderColour), row.borderWidth,
              // A solid fill covers the back colour.
              toQColor(row.fill == FillStyle::Solid ? row.fillColour : row.backColour),
              row.fill == FillStyle::Solid || row.back == BackStyle::Opaque, kind() == Kind::Ellipse}
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    boxChanged();
}

Shape::Key Shape::key(qreal ratio) const
{
    // Only the part inside the window is ever seen; the big ellipse reaches far outside.
    return {size(), rect() & parentWidget()->rect().translated(-pos()), ratio};
}

void Shape::prerender(Prerender &renders)
{
    const Key wanted = key(renders.ratio());
    m_rendered.queue(renders, wanted, [style = m_style, wanted] { return render(style, wanted); });
}

void Shape::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const Key wanted = key(ratio);
    const Rendered &rendered = m_rendered.get(wanted, [&] { return render(m_style, wanted); });
    QPainter p(this);
    // The layers are kept in device pixels.
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const Layer &layer : rendered.layers)
        layer.paint(p);
    if (rendered.strokesBorder) {
        p.resetTransform();
        draw(p, m_style, size(), true);
    }
}

Shape::Rendered Shape::render(const Style &style, const Key &key)
{
    const auto &[frame, visible, ratio] = key;
    Rendered rendered;
    rendered.strokesBorder = style.borderWidth > 0 && style.borderWidth * ratio <= 1;
    const QRect device = QRectF(QPointF(visible.topLeft()) * ratio, QSizeF(visible.size()) * ratio).toAlignedRect();
    // One slice image serves every slice of both layers.
    QImage slice(device.width(), std::min(kSliceRows, device.height()), QImage::Format_ARGB32_Premultiplied);
    slice.setDevicePixelRatio(ratio);
    for (bool border : {false, true}) {
        Layer &layer = rendered.layers[border ? 1 : 0];
        if (border ? style.borderWidth <= 0 || rendered.strokesBorder : !style.hasInterior)
            continue;
        for (int top = device.top(); top <= device.bottom(); top += kSliceRows) {
            const int rows = std::min(kSliceRows, device.bottom() + 1 - top);
            slice.fill(Qt::transparent);
            QPainter p(&slice);
            p.translate(-QPointF(device.left(), top) / ratio);
            draw(p, style, frame, border);
            p.end();
            for (int band = 0; band < rows; band += kBandRows)
                layer.add(slice, band, std::min(kBandRows, rows - band), QPoint(device.left(), top));
        }
    }
    return rendered;
}

// Interior and border drawn apart, each blended once, as a painter draws them in turn.
void Shape::draw(QPainter &p, const Style &style, const QSize &frame, bool border)
{
    const qreal half = style.borderWidth / 2.0;
    const QRectF edge = QRectF(QPointF(), QSizeF(frame)).adjusted(half, half, -half, -half);
    if (border) {
        p.setPen(QPen(style.border, style.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(style.interior);
    }
    if (style.ellipse) {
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
