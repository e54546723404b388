#include "IconFile.h"

#include <QRgb>

#include <iterator>
#include <vector>

namespace {

// The icon: a blank window seen at a slant, its top and bottom edges stepping down to
// the right, with a cyan title bar, light-grey shading in the steps and a dark-grey
// shadow falling to the right from its lower right corner. One character a pixel:
// '.' transparent, K black, W white, C cyan, L light grey, D dark grey.

const char *const kIcon32[] = {
    "................................",
    "................................",
    ".KKKKKL.........................",
    ".KCCCCKKKKKL....................",
    ".KCCCCCCCCCKKKKKL...............",
    ".KCCCCCCCCCCCCCCKKKKKL..........",
    ".KKKKKCCCCCCCCCCCCCCCKKKKK......",
    ".KWWWWKKKKKCCCCCCCCCCCCCCK......",
    ".KWWWWWWWWWKKKKKCCCCCCCCCK......",
    ".KWWWWWWWWWWWWWWKKKKKCCCCK......",
    ".KWWWWWWWWWWWWWWWWWWWKKKKK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWK......",
    ".KWWWWWWWWWWWWWWWWWWWWWWWKD.....",
    ".KWWWWWWWWWWWWWWWWWWWWWWWKD.....",
    ".KWWWWWWWWWWWWWWWWWWWWWWWKDD....",
    ".KWWWWWWWWWWWWWWWWWWWWWWWKDD....",
    ".KWWWWWWWWWWWWWWWWWWWWWWWKDDD...",
    ".KKKKKWWWWWWWWWWWWWWWWWWWKDDD...",
    "...DDLKKKKKWWWWWWWWWWWWWWKDDDD..",
    "......DDDDLKKKKKWWWWWWWWWKDDDD..",
    "...........DDDDLKKKKKWWWWKDDDDD.",
    "................DDDDLKKKKKDDDDD.",
    ".....................DDDDDDDDDDD",
    "................................",
    "................................",
    "................................",
    "................................",
};

const char *const kIcon16[] = {
    "................",
    "KKKL............",
    "KCCKKKL.........",
    "KKKCCCKKKL......",
    "KWWKKKCCCKKKL...",
    "KWWWWWKKKCCCK...",
    "KWWWWWWWWKKKK...",
    "KWWWWWWWWWWWK...",
    "KWWWWWWWWWWWK...",
    "KWWWWWWWWWWWK...",
    "KKKWWWWWWWWWKD..",
    "..LKKKWWWWWWKD..",
    "...DDLKKKWWWKDD.",
    "......DDLKKKKDD.",
    ".........DDLKDDD",
    "................",
};

// The standard 16 colours, as the palette of the 16-colour images.
const QRgb kStandardColours[16] = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};
const QRgb kTwoColours[2] = {qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)};

// A pixel's palette index, or -1 where the icon is transparent.
int standardIndex(char pixel)
{
    switch (pixel) {
    case 'K': return 0;
    case 'D': return 8;
    case 'L': return 7;
    case 'C': return 14;
    case 'W': return 15;
    default: return -1;
    }
}

// In two colours the title bar is white between its black lines and the shadow black;
// the shading in the steps is left out.
int twoColourIndex(char pixel)
{
    switch (pixel) {
    case 'K':
    case 'D': return 0;
    case 'C':
    case 'W': return 1;
    default: return -1;
    }
}

struct IconImage {
    const char *const *rows;
    int size;
    int bits;
    const QRgb *palette;
    int (*indexOf)(char pixel);
};

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, int(value & 0xFFFF));
    put16(out, int(value >> 16));
}

// A bottom-up row of packed pixels, padded to four bytes.
QByteArray packedRow(const std::vector<int> &values, int bits)
{
    QByteArray row(((int(values.size()) * bits + 31) / 32) * 4, '\0');
    for (std::size_t x = 0; x < values.size(); ++x) {
        const std::size_t bit = x * std::size_t(bits);
        row[int(bit / 8)] = char(row[int(bit / 8)] | (values[x] << (8 - bits - int(bit % 8))));
    }
    return row;
}

// The image as it is stored in an icon: a bitmap header of twice its height, the
// palette, the colour bits and the transparency mask (1 where transparent).
QByteArray iconBitmap(const IconImage &image)
{
    const int colours = 1 << image.bits;
    QByteArray pixels, mask;
    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<int> colour(std::size_t(image.size)), transparent(std::size_t(image.size));
        for (int x = 0; x < image.size; ++x) {
            const int index = image.indexOf(image.rows[y][x]);
            colour[std::size_t(x)] = index < 0 ? 0 : index;
            transparent[std::size_t(x)] = index < 0 ? 1 : 0;
        }
        pixels += packedRow(colour, image.bits);
        mask += packedRow(transparent, 1);
    }
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(image.size));
    put32(out, quint32(image.size * 2));
    put16(out, 1);
    put16(out, image.bits);
    put32(out, 0);
    put32(out, quint32(pixels.size() + mask.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        out.append(char(qBlue(image.palette[i])));
        out.append(char(qGreen(image.palette[i])));
        out.append(char(qRed(image.palette[i])));
        out.append('\0');
    }
    return out + pixels + mask;
}

} // namespace

QByteArray iconFile()
{
    const IconImage images[] = {
        {kIcon32, 32, 1, kTwoColours, twoColourIndex},
        {kIcon32, 32, 4, kStandardColours, standardIndex},
        {kIcon16, 16, 4, kStandardColours, standardIndex},
    };
    const int count = int(std::size(images));
    QByteArray directory, bitmaps;
    put16(directory, 0);
    put16(directory, 1);
    put16(directory, count);
    int offset = 6 + 16 * count;
    for (const IconImage &image : images) {
        const QByteArray bitmap = iconBitmap(image);
        directory.append(char(image.size));
        directory.append(char(image.size));
        directory.append(char(1 << image.bits));
        directory.append('\0');
        put16(directory, 1);
        put16(directory, image.bits);
        put32(directory, quint32(bitmap.size()));
        put32(directory, quint32(offset));
        offset += bitmap.size();
        bitmaps += bitmap;
    }
    return directory + bitmaps;
}

