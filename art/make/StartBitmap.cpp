#include "StartBitmap.h"

#include <QPainter>
#include <QPolygonF>

#include <vector>

namespace {

// The start picture: a woman leader behind two children seen from behind, in black
// outlines on white. The parts are painted in order, back to front.

constexpr QRgb kHat = qRgb(0xBF, 0xDD, 0xFF);
constexpr QRgb kJacket = qRgb(0xAA, 0xBF, 0x68);
constexpr QRgb kJacketLight = qRgb(0xB5, 0xC6, 0x77);
constexpr QRgb kDarkOlive = qRgb(0x84, 0xA3, 0x26);
constexpr QRgb kBlue = qRgb(0x3F, 0x9E, 0xFF);
constexpr QRgb kRed = qRgb(0xFF, 0x51, 0x59);
constexpr QRgb kCream = qRgb(0xFF, 0xFF, 0xEA);
constexpr QRgb kSkin = qRgb(0xB2, 0x5B, 0x2B);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

enum class Kind {
    Polygon, // filled, with a black outline
    Ellipse, // in the box of its two points, filled, with a black outline
    Stroke,  // a black line through its points
};

struct Part {
    Kind kind;
    QRgb fill;
    std::vector<QPointF> points;
};

const Part kStartPicture[] = {
    // The leader: hair, jacket, shirt and neckerchief, face, hat, arms, compass.
    {Kind::Polygon, kBlack, {{49, 28}, {79, 28}, {83, 54}, {77, 60}, {51, 60}, {45, 54}}},
    {Kind::Polygon, kJacket, {{38, 66}, {50, 58}, {78, 58}, {90, 66}, {94, 191}, {34, 191}}},
    {Kind::Polygon, kCream, {{54, 58}, {74, 58}, {69, 102}, {59, 102}}},
    {Kind::Polygon, kDarkOlive, {{50, 58}, {56, 59}, {62, 102}, {53, 82}}},
    {Kind::Polygon, kDarkOlive, {{78, 58}, {72, 59}, {66, 102}, {75, 82}}},
    {Kind::Stroke, kBlack, {{64, 104}, {64, 191}}},
    {Kind::Polygon, kSkin, {{59, 46}, {69, 46}, {69, 59}, {59, 59}}},
    {Kind::Polygon, kBlue, {{54, 56}, {74, 56}, {64, 76}}},
    {Kind::Ellipse, kBlue, {{61, 55}, {67, 61}}},
    {Kind::Ellipse, kSkin, {{52, 22}, {76, 51}}},
    {Kind::Ellipse, kBlack, {{57, 34}, {60, 37}}},
    {Kind::Ellipse, kBlack, {{67, 34}, {70, 37}}},
    {Kind::Stroke, kBlack, {{60, 43}, {64, 45}, {68, 43}}},
    {Kind::Polygon, kHat, {{53, 28}, {54, 12}, {59, 6}, {69, 6}, {74, 12}, {75, 28}}},
    {Kind::Ellipse, kHat, {{39, 23}, {89, 33}}},
    {Kind::Polygon, kJacket, {{84, 62}, {92, 64}, {112, 61}, {113, 73}, {95, 79}, {88, 77}}},
    {Kind::Polygon, kSkin, {{111, 61}, {117, 62}, {124, 64}, {124, 67}, {118, 68}, {117, 73}, {111, 73}}},
    {Kind::Polygon, kJacket, {{38, 64}, {47, 70}, {47, 95}, {58, 101}, {55, 110}, {38, 102}, {33, 74}}},
    {Kind::Ellipse, kSkin, {{52, 100}, {62, 111}}},
    {Kind::Ellipse, kWhite, {{58, 98}, {71, 111}}},
    {Kind::Polygon, kRed, {{64, 100}, {66, 104}, {64, 105}, {63, 104}}},
    {Kind::Stroke, kBlack, {{64, 104}, {64, 109}}},

    // The left child: jacket, blue backpack, neck and ears, hair, hat.
    {Kind::Polygon, kJacketLight, {{8, 162}, {17, 150}, {47, 150}, {56, 162}, {59, 191}, {5, 191}}},
    {Kind::Polygon, kBlue, {{15, 157}, {49, 157}, {52, 191}, {12, 191}}},
    {Kind::Stroke, kBlack, {{14, 170}, {50, 170}}},
    {Kind::Polygon, kBlue, {{21, 176}, {43, 176}, {44, 191}, {20, 191}}},
    {Kind::Polygon, kDarkOlive, {{17, 150}, {22, 150}, {19, 157}, {15, 157}}},
    {Kind::Polygon, kDarkOlive, {{42, 150}, {47, 150}, {49, 157}, {45, 157}}},
    {Kind::Polygon, kSkin, {{27, 140}, {37, 140}, {37, 151}, {27, 151}}},
    {Kind::Ellipse, kSkin, {{17, 130}, {23, 140}}},
    {Kind::Ellipse, kSkin, {{41, 130}, {47, 140}}},
    {Kind::Ellipse, kBlack, {{20, 120}, {44, 147}}},
    {Kind::Polygon, kHat, {{21, 126}, {22, 111}, {27, 105}, {37, 105}, {42, 111}, {43, 126}}},
    {Kind::Ellipse, kHat, {{9, 120}, {55, 132}}},

    // The right child: the same, a little taller, with a red backpack.
    {Kind::Polygon, kJacket, {{68, 158}, {77, 146}, {107, 146}, {116, 158}, {120, 191}, {65, 191}}},
    {Kind::Polygon, kRed, {{75, 153}, {109, 153}, {112, 191}, {72, 191}}},
    {Kind::Stroke, kBlack, {{74, 166}, {110, 166}}},
    {Kind::Polygon, kRed, {{81, 172}, {103, 172}, {104, 191}, {80, 191}}},
    {Kind::Polygon, kDarkOlive, {{77, 146}, {82, 146}, {79, 153}, {75, 153}}},
    {Kind::Polygon, kDarkOlive, {{102, 146}, {107, 146}, {109, 153}, {105, 153}}},
    {Kind::Polygon, kSkin, {{87, 136}, {97, 136}, {97, 147}, {87, 147}}},
    {Kind::Ellipse, kSkin, {{77, 126}, {83, 136}}},
    {Kind::Ellipse, kSkin, {{101, 126}, {107, 136}}},
    {Kind::Ellipse, kBlack, {{80, 116}, {104, 143}}},
    {Kind::Polygon, kHat, {{81, 122}, {82, 107}, {87, 101}, {97, 101}, {102, 107}, {103, 122}}},
    {Kind::Ellipse, kHat, {{69, 116}, {115, 128}}},
};

} // namespace

QImage startPicture()
{
    QImage image(125, 191, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pixel centres sit on whole coordinates, so one-pixel lines stay one pixel wide.
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(QColor(kBlack), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Part &part : kStartPicture) {
        const QPolygonF points(QList<QPointF>(part.points.begin(), part.points.end()));
        painter.setBrush(QColor(part.fill));
        switch (part.kind) {
        case Kind::Polygon:
            painter.drawPolygon(points);
            break;
        case Kind::Ellipse:
            painter.drawEllipse(QRectF(points[0], points[1]));
            break;
        case Kind::Stroke:
            painter.drawPolyline(points);
            break;
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

