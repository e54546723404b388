/*
 * Renders the game's drawings into images and reads single pixels back, to check colour,
 * transparency, line widths and shape at several device pixel ratios. A sample point goes from a
 * drawing's own canvas units to twips on its frame and from there to a device pixel, so the table
 * of canvas and frame sizes underlies the colour tests. Other tests read the prepared bitmap and
 * icon files byte by byte and through Qt, and compare the baked images with them. Qt Test runs a
 * slot whose name ends in _data before its partner and then calls the partner once per row. The
 * tests share constant tables and helpers but no changing state, so they do not depend on one
 * another's order.
 */
#include "art/BakedImages.h"
#include "art/DropTexture.h"
#include "art/Pictures.h"
#include "toolkit/Colour.h"
#include "toolkit/Drawing.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using toolkit::toQColor;

// The prepared files, which the tests alone embed: the program has them baked.
constexpr const char *kStartBitmapFile = ":/art/start.bmp";
constexpr const char *kIconFile = ":/art/skalorost.ico";

// One drawing with the two sizes needed to find a point of it on screen. The axes scale
// separately: tile 1 takes 855 / 326 = 2.62 twips per unit across but 855 / 345 = 2.48 down, so a
// shape's proportions on the canvas are not those on the board.
struct Picture {
    const char *name;
    // A function's address instead of the drawing itself, so filling the table calls no drawing
    // code; the drawing is fetched when a test renders it.
    const toolkit::Drawing &(*drawing)();
    // In the units of the drawing's own coordinates, which are also the units of the sample points
    // in the tests.
    QSizeF canvas;
    QSizeF frame; // twips
};

// The names are the keys for picture(), so they must stay unique and match the test rows letter
// for letter. Every frame side is a multiple of 15 twips and so a whole number of pixels at 1x.
const Picture kPictures[] = {
    {"tile 1", art::routeTile1, {326, 345}, {855, 855}},
    {"river band", art::riverBand, {313, 898}, {7095, 1935}},
    {"fir under cloud", art::firUnderCloud, {985, 795}, {3375, 4335}},
    {"upright footprint", art::footprintUpright, {226, 645}, {855, 1935}},
    {"tilted footprint", art::footprintTilted, {338, 638}, {1335, 1575}},
    {"tent", art::tent, {873, 420}, {975, 1215}},
    {"fir tree", art::firTree, {463, 726}, {1215, 2295}},
    {"ball", art::ball, {607, 532}, {3375, 3375}},
    {"icy crack", art::icyCrack, {1807, 163}, {5175, 855}},
    {"summit star", art::summitStar, {404, 551}, {1215, 1455}},
    {"start picture", art::startPicture, {125, 191}, {3135, 4455}},
    {"blue flag", art::flagBlue, {779, 1007}, {1005, 1500}},
    {"turquoise flag", art::flagTurquoise, {779, 1007}, {1005, 1500}},
    {"red flag", art::flagRed, {779, 1007}, {1005, 1500}},
};

// The name must be in the table, because the search result is dereferenced without a test for the
// end. The comparison is by content, as callers pass text that was built at run time.
const Picture &picture(const char *name)
{
    return *std::find_if(std::begin(kPictures), std::end(kPictures),
                         [&](const Picture &p) { return qstrcmp(p.name, name) == 0; });
}

// The pixels the picture control shows for a drawing on a frame given in twips.
QImage render(const toolkit::Drawing &drawing, const QSizeF &frame, qreal ratio)
{
    // A pixel at 1x is 15 twips, so a frame of 855 twips asks for 57 pixels. The ratio is passed
    // on separately and the size stays in 1x pixels; at 2x the image then has 114 device pixels a
    // side.
    return drawing.render((frame / 15).toSize(), ratio);
}

QImage render(const Picture &p, qreal ratio)
{
    return render(p.drawing(), p.frame, ratio);
}

// Finds the device pixel that contains a point, which depends on the ratio stored in the image. A
// pixel spans 15 twips at 1x and 7.5 at 2x, so 100 twips falls in pixel 6 or 13. A point exactly
// on the right or lower edge of the frame gives an index one past the last pixel.
QPoint pixelAtTwips(const QImage &image, const QPointF &twips)
{
    const qreal perPixel = 15 / image.devicePixelRatio();
    return {int(std::floor(twips.x() / perPixel)), int(std::floor(twips.y() / perPixel))};
}

// Each axis is scaled by its own factor. For tile 1 the point (7, 183) becomes about (18.4, 453.5)
// twips, which is pixel (1, 30) at 1x and (2, 60) at 2x.
QColor colourAt(const QImage &image, const Picture &p, const QPointF &canvasPoint)
{
    const QPointF twips(canvasPoint.x() * p.frame.width() / p.canvas.width(),
                        canvasPoint.y() * p.frame.height() / p.canvas.height());
    return image.pixelColor(pixelAtTwips(image, twips));
}

// The largest difference in any one channel, so a tolerance of 8 lets red, green and blue each be
// off by 8. Alpha is left out and has to be checked separately.
int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A file that cannot be opened gives an empty array, so callers test the contents before they read
// at fixed offsets.
QByteArray resource(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads at any offset, aligned or not, but does not check the length: two bytes must exist from
// there on, and four for dword().
quint16 word(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

// Has no data members, so each test renders or loads what it needs. A new private slot becomes a
// test by itself, and one named after a test with _data added supplies that test's rows.
class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A point of a picture's canvas, rendered on its frame at 1x and 2x: either clear,
    // or opaque in a colour (any colour where none is given).
    void eachPictureShowsItsColoursWhereItsDrawingPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<qreal>("ratio");

        // The numbers hold red in the lowest byte and blue in the third: 0x00EA9068 is red 0x68,
        // green 0x90, blue 0xEA.
        const QColor lightBlue = toQColor(0x00EA9068);
        const QColor paleBlue = toQColor(0x00FFDCB9);
        const QColor green = toQColor(0x00008000);
        const QColor footprint = toQColor(0x00FFCC99);
        const QColor starMiddle = QColor(204, 229, 255); // half-way from white to 0x00FFCC99
        // The point is in canvas units of the named picture. An empty colour is an invalid QColor,
        // which limits the check to opacity, and a tolerance of 0 asks for the exact colour.
        struct Spot {
            const char *what;
            const char *picture;
            QPointF point;
            bool clear;
            QColor colour;
            int tolerance;
        };
        // Points on both sides of an edge pin its place. On tile 1, (160, 10) and (160, 30) lie
        // about 25 and 74 twips down, in rows 1 and 4 at 1x; the first must be clear and the
        // second must show the border. The star's tip at y = 55 lies 55 * 1455 / 551 = 145 twips
        // down, within the 170 its row speaks of.
        const Spot spots[] = {
            {"tile's square is white", "tile 1", {20, 50}, false, Qt::white, 0},
            {"tile's border is light blue on its left side", "tile 1", {7, 183}, false, lightBlue, 0},
            {"tile's border is light blue along its top", "tile 1", {160, 30}, false, lightBlue, 0},
            {"tile's strip above the border is clear", "tile 1", {160, 10}, true, {}, 0},
            {"river band is opaque water inside", "river band", {155, 448}, false, {}, 0},
            {"river band is clear above its upper long side", "river band", {50, 300}, true, {}, 0},
            {"river band is clear below its lower long side", "river band", {250, 600}, true, {}, 0},
            {"fir under cloud has a brown trunk", "fir under cloud", {192, 750}, false, toQColor(0x00003399), 0},
            {"fir under cloud: the bubble hides the top tier", "fir under cloud", {343, 150}, false, paleBlue, 16},
            {"fir under cloud: the tail lies across the treetop", "fir under cloud", {300, 250}, false, paleBlue, 0},
            {"fir under cloud: the top tier shows below the tail", "fir under cloud", {343, 300}, false, green, 0},
            {"fir under cloud: the bubble is deep blue at its centre", "fir under cloud", {605, 132}, false, lightBlue, 4},
            {"fir under cloud is clear beside the tiers", "fir under cloud", {80, 500}, true, {}, 0},
            {"fir under cloud is clear below the bubble's right side", "fir under cloud", {800, 400}, true, {}, 0},
            {"upright footprint's sole is light blue", "upright footprint", {100, 200}, false, footprint, 0},
            {"upright footprint's heel is light blue", "upright footprint", {120, 540}, false, footprint, 0},
            {"upright footprint is clear between sole and heel", "upright footprint", {111, 410}, true, {}, 0},
            {"upright footprint is clear at the gap's side", "upright footprint", {25, 420}, true, {}, 0},
            {"upright footprint is clear beside its toe", "upright footprint", {215, 10}, true, {}, 0},
            {"tilted footprint's sole is light blue", "tilted footprint", {140, 200}, false, footprint, 0},
            {"tilted footprint is clear between sole and heel", "tilted footprint", {200, 380}, true, {}, 0},
            {"tilted footprint is clear below its toe", "tilted footprint", {20, 400}, true, {}, 0},
            {"tent's side is olive", "tent", {300, 200}, false, toQColor(0x00336666), 0},
            {"tent's end shows orange right of the side", "tent", {700, 300}, false, toQColor(0x000099FF), 0},
            {"tent is clear right of its end", "tent", {800, 50}, true, {}, 0},
            {"fir tree's tiers are green", "fir tree", {230, 400}, false, green, 0},
            {"fir tree is clear beside its tiers", "fir tree", {40, 300}, true, {}, 0},
            {"ball is white at its upper left", "ball", {120, 100}, false, Qt::white, 12},
            {"ball is pale blue at its lower right", "ball", {500, 440}, false, paleBlue, 8},
            {"ball is clear outside its ellipse", "ball", {20, 20}, true, {}, 0},
            {"icy crack is very pale blue inside", "icy crack", {1500, 130}, false, toQColor(0x00FFF5EB), 0},
            {"icy crack is clear around it", "icy crack", {1500, 40}, true, {}, 0},
            {"summit star's upper arm is nearly white", "summit star", {198, 120}, false, Qt::white, 12},
            {"summit star's left arm is nearly white", "summit star", {60, 283}, false, Qt::white, 8},
            {"summit star's right arm is pale blue", "summit star", {330, 283}, false, starMiddle, 4},
            {"summit star's lower arm is pale blue", "summit star", {198, 480}, false, starMiddle, 4},
            {"summit star's top tip stands in the frame's top 170 twips", "summit star", {198, 55}, false, {}, 0},
            {"summit star is clear between its arms", "summit star", {60, 100}, true, {}, 0},
            {"start picture is white at its corner", "start picture", {0, 0}, false, Qt::white, 0},
            {"blue flag's cloth is blue", "blue flag", {398, 501}, false, toQColor(0x00FF6633), 0},
            {"turquoise flag's cloth is turquoise", "turquoise flag", {398, 501}, false, toQColor(0x00B4DD3F), 0},
            {"red flag's cloth is red", "red flag", {398, 501}, false, toQColor(0x000000FF), 0},
            {"flag's pole is ochre below the cloth", "red flag", {23, 900}, false, toQColor(0x00007DD2), 0},
            {"flag's pole covers the cloth's left side", "blue flag", {23, 500}, false, toQColor(0x00007DD2), 0},
            {"flag is clear above the cloth", "turquoise flag", {400, 100}, true, {}, 0},
            {"flag is clear below the cloth", "turquoise flag", {400, 900}, true, {}, 0},
        };
        // The ratio goes into the row's name, as in "tent's side is olive at 2x", so that the two
        // runs of a spot can be told apart in a report.
        for (qreal ratio : {1.0, 2.0}) {
            for (const Spot &spot : spots)
                QTest::addRow("%s at %gx", spot.what, ratio)
                    << QString::fromLatin1(spot.picture) << spot.point << spot.clear << spot.colour
                    << spot.tolerance << ratio;
        }
    }

    void eachPictureShowsItsColoursWhereItsDrawingPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, point);
        QFETCH(bool, clear);
        QFETCH(QColor, colour);
        QFETCH(int, tolerance);
        QFETCH(qreal, ratio);

        // The temporary Latin-1 text lives until the end of this statement, which is long enough:
        // the reference returned points into the table and not into the text.
        const Picture &p = picture(name.toLatin1().constData());
        const QImage image = render(p, ratio);
        // The image's size counts device pixels, so the ratio belongs in the expected value. A
        // wrong size would shift every sample, so it is checked before a pixel is read.
        QCOMPARE(image.size(), (p.frame / 15 * ratio).toSize());
        const QColor seen = colourAt(image, p, point);
        // Alpha decides first, since the colour channels of a fully clear pixel say nothing about
        // the picture.
        if (clear) {
            QCOMPARE(seen.alpha(), 0);
            return;
        }
        QCOMPARE(seen.alpha(), 255);
        if (colour.isValid())
            QVERIFY2(distance(seen, colour) <= tolerance, qPrintable(seen.name() + QStringLiteral(" for ") + colour.name()));
    }

    void everyTileShowsItsOwnDigitInDarkBlue()
    {
        const toolkit::Drawing &(*const tiles[])() = {art::routeTile1, art::routeTile2, art::routeTile3,
                                                      art::routeTile4, art::routeTile5, art::routeTile6,
                                                      art::routeTile7, art::routeTile8};
        // Red 0, green 0x33, blue 0xCC.
        const QColor darkBlue = toQColor(0x00CC3300);
        QSet<QByteArray> seen;
        for (auto tile : tiles) {
            const QImage image = render(tile(), {855, 855}, 1);
            // Counts the pixels that are nearly pure dark blue; antialiased edge pixels mixed with
            // the ground differ by more than 8 and drop out. More than 60 of the tile's 57 * 57
            // pixels must remain.
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += distance(image.pixelColor(x, y), darkBlue) <= 8 ? 1 : 0;
            QVERIFY2(ink > 60, qPrintable(QString::number(ink)));
            // The bytes are copied, so the key outlives the image of this pass. Two tiles drawn
            // alike would give the same key and leave fewer than 8 in the set.
            seen.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
        }
        QCOMPARE(seen.size(), 8);
    }

    // Tile 8's frame begins 50 twips above the window; its border's top edge lies 58
    // twips below the frame's top, so 8 twips inside the window. At 2x the edge is one
    // antialiased row of half a pixel, not a blurred copy of the 1x one.
    void tileBorderTopLiesSharplyInsideTheWindowForTileEight_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("1.5x") << 1.5;
    }

    void tileBorderTopLiesSharplyInsideTheWindowForTileEight()
    {
        QFETCH(qreal, ratio);
        const QImage image = render(art::routeTile8(), {855, 855}, ratio);
        // A column 100 twips in, past the left border, so that the walk down meets the top border
        // alone: pixel 6 at 1x, 10 at 1.5x and 13 at 2x.
        const int column = pixelAtTwips(image, {100, 0}).x();
        int partial = 0;
        // Stays -1 if no row is opaque; the edge worked out below is then negative and fails its
        // range check.
        int firstOpaque = -1;
        for (int y = 0; y < image.height() && firstOpaque < 0; ++y) {
            const int alpha = image.pixelColor(column, y).alpha();
            if (alpha == 255)
                firstOpaque = y;
            else if (alpha > 0)
                ++partial;
        }
        QVERIFY(partial <= 1);
        // A partly covered row above the first opaque one holds the edge.
        const qreal above = firstOpaque > 0 ? image.pixelColor(column, firstOpaque - 1).alpha() / 255.0 : 0;
        // The coverage of the partial row gives the edge to a fraction of a pixel. An edge at 58
        // twips is row 3.87 at 1x: row 3 is covered by 0.13 and row 4 is the first opaque one, so
        // (4 - 0.13) * 15 - 50 = 8. At 2x it is row 7.73, and (8 - 0.27) * 7.5 - 50 gives 8 again.
        const qreal edge = (firstOpaque - above) * 15 / ratio - 50;
        QVERIFY2(edge > 5 && edge < 11, qPrintable(QString::number(edge)));
    }

    // On the board the band's outline is 3 units of the horizontal factor, about 68
    // twips, along its nearly level long sides as along the upright stretches of its ends.
    void riverBandOutlineIsAsWideOnItsLongSidesAsOnItsEnds_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void riverBandOutlineIsAsWideOnItsLongSidesAsOnItsEnds()
    {
        QFETCH(qreal, ratio);
        const Picture &band = picture("river band");
        const QImage image = render(band, ratio);
        const QColor outline = toQColor(0x00FFFFCC);
        // The factors are about 22.67 across and 2.15 down. An outline stretched with the canvas
        // would be 3 * 22.67 = 68 twips wide on the upright parts but only about 6.5, less than a
        // pixel, on a level side; this is the difference the test looks for.
        const qreal fx = band.frame.width() / band.canvas.width();
        const qreal fy = band.frame.height() / band.canvas.height();
        // From outside inwards: the outline runs from where the band turns opaque to
        // where the water begins.
        const auto widthAlong = [&](QPoint from, QPoint step) {
            // The walk has no bounds check, so the start and step must lead across the band. The
            // first start is in the top row; the second is 1 twip inside the right edge, because
            // the full 7095 twips would give column 473 of an image whose last is 472.
            QPoint p = from;
            while (image.pixelColor(p).alpha() < 128)
                p += step;
            // If the first opaque pixel is not in the outline's colour, the second loop ends at
            // once and the width is 0, which fails the range checks.
            const QPoint outer = p;
            while (distance(image.pixelColor(p), outline) <= 10)
                p += step;
            // The steps run along one axis, so one of the two terms is 0. The count of device
            // pixels is turned back into twips to make both ratios comparable: 9 pixels at 2x are
            // 67.5 twips.
            return (std::abs((p - outer).x()) + std::abs((p - outer).y())) * 15 / ratio;
        };
        // Down through the middle of the upper long side, from (158, 226) to (9, 614).
        const qreal longSide = widthAlong(pixelAtTwips(image, {83.5 * fx, 0}), {0, 1});
        // Leftwards through the upright stretch x = 230 of the upper end.
        const qreal end = widthAlong(pixelAtTwips(image, {band.frame.width() - 1, 251 * fy}), {-1, 0});
        QVERIFY2(longSide >= 50 && longSide <= 90, qPrintable(QString::number(longSide)));
        QVERIFY2(end >= 50 && end <= 90, qPrintable(QString::number(end)));
        // At 1x one pixel is 15 twips, so the two widths may differ by one pixel there and by two
        // at 2x.
        QVERIFY2(std::abs(longSide - end) <= 20, qPrintable(QStringLiteral("%1 %2").arg(longSide).arg(end)));
    }

    void ballIsRoundOnTheBoard()
    {
        const QImage image = render(art::ball(), {3375, 3375}, 1);
        // Starts as a null rectangle, which a union ignores, and grows to the bounds of all pixels
        // at least half opaque.
        QRect opaque;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() >= 128)
                    opaque |= QRect(x, y, 1, 1);
        QVERIFY2(std::abs(opaque.width() - opaque.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(opaque.width()).arg(opaque.height())));
        // Allows 221 to 224 pixels across, from 3315 to 3360 twips. It also catches an empty
        // picture, whose width and height of 0 would pass the comparison above.
        QVERIFY(std::abs(opaque.width() * 15 - 3340) <= 30);
    }

    // The one bitmap covers its frame; its pixels are stretched into cells without
    // smoothing, so the frame shows no colour that the bitmap does not hold.
    void startPictureCoversItsWholeFrameInSharpCells_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void startPictureCoversItsWholeFrameInSharpCells()
    {
        QFETCH(qreal, ratio);
        const QImage bitmap(QString::fromLatin1(kStartBitmapFile));
        // The bitmap's whole palette. The 125 by 191 pixels are stretched to 209 by 297 at 1x,
        // which is no whole factor, so any smoothing would mix neighbours into colours missing
        // from this set.
        QSet<QRgb> colours;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                colours.insert(bitmap.pixel(x, y));
        const QImage image = render(art::startPicture(), {3135, 4455}, ratio);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QCOMPARE(qAlpha(pixel), 255);
                QVERIFY2(colours.contains(pixel), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }

    void startBitmapIsAnOpaque24BitPictureInItsListedColours()
    {
        const QByteArray file = resource(kStartBitmapFile);
        QVERIFY(file.startsWith("BM"));
        // Width, height and bits per pixel are read straight from the BMP header. The height is
        // compared as a signed number, because a negative one would mean rows stored from the top
        // down.
        QCOMPARE(qint32(dword(file, 18)), 125);
        QCOMPARE(qint32(dword(file, 22)), 191); // bottom-up rows
        QCOMPARE(word(file, 28), quint16(24));

        const QImage bitmap = QImage::fromData(file);
        QVERIFY(!bitmap.hasAlphaChannel());
        // The keys are forced to full alpha so that they equal what QColor::rgb() returns for the
        // listed colours. Looking up a colour that is absent adds it with a count of 0, which then
        // fails the test for more than 20.
        std::map<QRgb, int> count;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                ++count[bitmap.pixel(x, y) | 0xFF000000u];
        const auto commonest = std::max_element(count.begin(), count.end(),
                                                [](const auto &a, const auto &b) { return a.second < b.second; });
        QCOMPARE(QColor(commonest->first), QColor(Qt::white));
        // The hats, jackets, neckerchief and backpacks, shirt, face and hands, outlines.
        for (quint32 listed : {0x00FFDDBFu, 0x0068BFAAu, 0x0077C6B5u, 0x0026A384u, 0x00FF9E3Fu, 0x005951FFu,
                               0x00EAFFFFu, 0x002B5BB2u, 0x00000000u})
            QVERIFY2(count[toQColor(listed).rgb()] > 20, qPrintable(toQColor(listed).name()));
        for (int x = 0; x < bitmap.width(); ++x)
            QCOMPARE(QColor(bitmap.pixel(x, 0)), QColor(Qt::white));
        // Counts the pixels of the last row that are not white; at a width of 125 at least 63 are
        // needed.
        int figure = 0;
        for (int x = 0; x < bitmap.width(); ++x)
            figure += bitmap.pixel(x, bitmap.height() - 1) != qRgb(255, 255, 255) ? 1 : 0;
        QVERIFY2(figure > bitmap.width() / 2, "the lower edge cuts the figures off");
    }

    void dropTextureHasTheRiversSizeAndColours()
    {
        const QImage &texture = art::dropTexture();
        QCOMPARE(texture.size(), QSize(148, 446));
        double red = 0, green = 0, blue = 0;
        std::map<QRgb, int> count;
        // The starting values are the opposite extremes, so any darker or lighter texel replaces
        // them. Among equals the first one in reading order stays.
        QColor darkest = Qt::white, lightest = Qt::black;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                const QColor c = texture.pixelColor(x, y);
                red += c.red();
                green += c.green();
                blue += c.blue();
                ++count[c.rgb()];
                if (c.lightness() < darkest.lightness())
                    darkest = c;
                if (c.lightness() > lightest.lightness())
                    lightest = c;
            }
        }
        // The sums run over 148 * 446 = 66008 texels, and each mean is rounded to the nearest
        // whole channel value.
        const double texels = texture.width() * texture.height();
        const QColor mean(int(std::lround(red / texels)), int(std::lround(green / texels)), int(std::lround(blue / texels)));
        QVERIFY2(distance(mean, toQColor(0x00F0E7B3)) <= 2, qPrintable(mean.name()));
        const auto commonest = std::max_element(count.begin(), count.end(),
                                                [](const auto &a, const auto &b) { return a.second < b.second; });
        QCOMPARE(QColor(commonest->first), toQColor(0x00F7EFBD));
        QVERIFY2(distance(darkest, toQColor(0x00A59C63)) <= 8, qPrintable(darkest.name()));
        QVERIFY2(distance(lightest, toQColor(0x00FFFFE7)) <= 8, qPrintable(lightest.name()));
        QVERIFY2(count.size() > 100, "drops of many sizes and shades");
    }

    // What the program shows is baked at build time; it must be what the files decode to
    // and what the texture code draws, in the same format, to the last bit.
    void bakedImagesAreTheirSourcesBitForBit_data()
    {
        QTest::addColumn<QImage>("baked");
        QTest::addColumn<QImage>("source");
        QTest::newRow("start bitmap") << art::startBitmap() << QImage(QString::fromLatin1(kStartBitmapFile));
        QTest::newRow("drop texture") << art::dropTexture() << art::drawDropTexture();
        QImageReader reader(QString::fromLatin1(kIconFile));
        // The counts must agree before the loop, which uses the reader's index on the baked list
        // as well.
        QCOMPARE(art::iconImages().size(), reader.imageCount());
        for (int i = 0; i < reader.imageCount(); ++i) {
            // The jump has to come before read(), so that the source in a row is the image with
            // the same index as the baked one.
            QVERIFY(reader.jumpToImage(i));
            QTest::addRow("icon image %d", i) << art::iconImages()[i] << reader.read();
        }
    }

    void bakedImagesAreTheirSourcesBitForBit()
    {
        QFETCH(QImage, baked);
        QFETCH(QImage, source);
        // Two null images would agree in format and size and have no rows to compare, so without
        // this check a source that failed to load could pass.
        QVERIFY(!source.isNull());
        // Equal bytes stand for different pixels in another format, so the format is settled
        // before the bytes are compared.
        QCOMPARE(baked.format(), source.format());
        QCOMPARE(baked.size(), source.size());
        // Goes row by row so that padding at the end of a scan line plays no part. The length
        // assumes four bytes per pixel, and the alpha byte is compared too, even in a format that
        // ignores it.
        for (int y = 0; y < source.height(); ++y)
            QVERIFY2(std::equal(baked.constScanLine(y), baked.constScanLine(y) + source.width() * 4, source.constScanLine(y)),
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }

    // The window shows the same icon as one that Qt reads from the file itself.
    void programIconHasTheIconFilesSizesAndPixels()
    {
        const QIcon icon = art::programIcon();
        const QIcon fromFile(QString::fromLatin1(kIconFile));
        QCOMPARE(icon.availableSizes(), fromFile.availableSizes());
        // The list of sizes comes from the file's icon and has just been found equal to the
        // program's, so both icons are asked for sizes they list.
        for (const QSize &size : fromFile.availableSizes())
            QCOMPARE(icon.pixmap(size).toImage(), fromFile.pixmap(size).toImage());
    }

    void iconHoldsItsThreeImagesWithTheirSizesDepthsAndMasks()
    {
        const QByteArray file = resource(kIconFile);
        // Makes sure the header can be read, since word() does not look at the length; an icon
        // that failed to load stops here.
        QVERIFY(file.size() > 6);
        QCOMPARE(word(file, 0), quint16(0));
        QCOMPARE(word(file, 2), quint16(1));
        QCOMPARE(word(file, 4), quint16(3));
        struct Entry {
            int size, colours, bits;
        };
        // In the order of the file's directory, which the reader's image index follows below. The
        // colour counts are 2 to the power of the bits: 2 for 1 bit and 16 for 4.
        const Entry expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
        for (int i = 0; i < 3; ++i) {
            // The directory follows a 6-byte header with 16 bytes for each image, so the entries
            // begin at 6, 22 and 38.
            const int at = 6 + 16 * i;
            QCOMPARE(int(quint8(file[at])), expected[i].size);
            QCOMPARE(int(quint8(file[at + 1])), expected[i].size);
            QCOMPARE(int(quint8(file[at + 2])), expected[i].colours);
            QCOMPARE(int(word(file, at + 6)), expected[i].bits);
            // The entry holds the image's position from the start of the file. The depth is then
            // read again from the image's own header, so that the two places cannot disagree, and
            // the height there is 64 for a 32-pixel image.
            const int bitmap = int(dword(file, at + 12));
            QCOMPARE(int(word(file, bitmap + 14)), expected[i].bits);
            QCOMPARE(int(dword(file, bitmap + 8)), expected[i].size * 2); // colours and mask
        }

        QImageReader reader(QString::fromLatin1(kIconFile));
        QCOMPARE(reader.imageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(expected[i].size, expected[i].size));
            // Clear around the window, a white window in it.
            QCOMPARE(image.pixelColor(image.width() - 1, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);
            // A third across and half-way down: pixel (10, 16) in the large images and (5, 8) in
            // the small one.
            QCOMPARE(image.pixelColor(image.width() / 3, image.height() / 2), QColor(Qt::white));
            // Gathers opaque pixels alone, since masked-out ones would add colours that are never
            // seen.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() == 255)
                        colours.insert(image.pixel(x, y));
            // The 1-bit image must hold exactly black and white, while the 4-bit ones may hold
            // others besides the three asked for.
            if (expected[i].bits == 1) {
                QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
            } else {
                for (QRgb colour : {qRgb(0, 255, 255), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80)})
                    QVERIFY2(colours.contains(colour), qPrintable(QColor(colour).name()));
            }
        }
    }
};

// Supplies main(), which creates the application object that pixmaps need and runs the slots. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
