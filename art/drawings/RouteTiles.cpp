/*
 * Serves eight numbered tiles that differ only in their digit, all built together on the first
 * request for one of them.
 */
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

#include <QFont>

#include <vector>

namespace art {

namespace {

// One design for all eight tiles: a white square in a light-blue border, and the digit.
VectorDrawing tile(int digit)
{
    QFont font(QStringLiteral("Times New Roman"));
    // Steers Qt to another serif face where the named font is not installed.
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    // A point size would make the outline depend on the screen's resolution.
    font.setPixelSize(271); // the em height, in canvas units
    const Path square = Path::rectangle({7, 30}, {314, 337});
    return VectorDrawing({326, 345}, {
        {square, 0x00FFFFFF, {}},
        {square, {}, {0x00EA9068, 13}},
        {Path::text(QString::number(digit), font, {89, 267}), 0x00CC3300, {}},
    });
}

// The digit must be 1 to 8, as it is not checked before it becomes an index.
const VectorDrawing &tileOf(int digit)
{
    // The first call needs a running QGuiApplication, because outlining the digits uses Qt's
    // fonts.
    static const std::vector<VectorDrawing> tiles = [] {
        std::vector<VectorDrawing> result;
        for (int digit = 1; digit <= 8; ++digit)
            result.push_back(tile(digit));
        return result;
    }();
    return tiles[std::size_t(digit - 1)];
}

} // namespace

const toolkit::Drawing &routeTile1() { return tileOf(1); }
const toolkit::Drawing &routeTile2() { return tileOf(2); }
const toolkit::Drawing &routeTile3() { return tileOf(3); }
const toolkit::Drawing &routeTile4() { return tileOf(4); }
const toolkit::Drawing &routeTile5() { return tileOf(5); }
const toolkit::Drawing &routeTile6() { return tileOf(6); }
const toolkit::Drawing &routeTile7() { return tileOf(7); }
const toolkit::Drawing &routeTile8() { return tileOf(8); }

} // namespace art
