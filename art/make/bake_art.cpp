// Decodes the start bitmap and the icon's images and draws the drop texture at build
// time, and writes them as static pixel tables into one C++ source of the library, so
// that the program loads no image plugin and draws no texture when it starts.
//   bake_art OUTPUT.cpp START.bmp ICON.ico

#include "art/DropTexture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Baked {
    QByteArray table;
    QImage image;
};

QList<QImage> readAll(const QString &file)
{
    QImageReader reader(file);
    // A format of one image counts none.
    const int count = std::max(1, reader.imageCount());
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        QImage image;
        if ((i > 0 && !reader.jumpToImage(i)) || !reader.read(&image)) {
            std::fprintf(stderr, "bake_art: %s: %s\n", qPrintable(file), qPrintable(reader.errorString()));
            return {};
        }
        images.append(image);
    }
    return images;
}

// Only formats with no colour table: an indexed image would need its table set on a
// copy, and the point is that none is made.
bool bakeable(const QImage &image)
{
    return !image.isNull() && image.depth() == 32 && image.colorCount() == 0;
}

void writeTable(QTextStream &out, const Baked &baked)
{
    const QImage &image = baked.image;
    out << "const quint32 " << baked.table << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << (x % 8 ? " " : "\n    ") << "0x" << QString::number(line[x], 16).rightJustified(8, u'0') << ',';
    }
    out << "\n};\n\n";
}

QString wrap(const Baked &baked)
{
    const QImage &image = baked.image;
    return QStringLiteral("QImage(reinterpret_cast<const uchar *>(%1), %2, %3, %4, QImage::%5)")
        .arg(QString::fromLatin1(baked.table))
        .arg(image.width())
        .arg(image.height())
        .arg(image.width() * 4)
        .arg(QString::fromLatin1(QMetaEnum::fromType<QImage::Format>().valueToKey(image.format())));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bake_art OUTPUT.cpp START.bmp ICON.ico\n");
        return 2;
    }
    const QList<QImage> start = readAll(QString::fromLocal8Bit(argv[2]));
    const QList<QImage> icon = readAll(QString::fromLocal8Bit(argv[3]));
    if (start.size() != 1 || icon.isEmpty())
        return 1;

    QList<Baked> tables{{"kStartBitmap", start.first()}, {"kDropTexture", art::drawDropTexture()}};
    for (qsizetype i = 0; i < icon.size(); ++i)
        tables.append({"kIcon" + QByteArray::number(i), icon[i]});
    for (const Baked &baked : tables) {
        if (!bakeable(baked.image)) {
            std::fprintf(stderr, "bake_art: %s is not a 32-bit image without a colour table\n", baked.table.constData());
            return 1;
        }
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "bake_art: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by bake_art from start.bmp, skalorost.ico and the drop texture's code.\n\n"
           "#include \"art/BakedImages.h\"\n"
           "#include \"art/DropTexture.h\"\n\n"
           "namespace art {\n\n"
           "namespace {\n\n";
    for (const Baked &baked : tables)
        writeTable(out, baked);
    out << "} // namespace\n\n";

    out << "const QImage &startBitmap()\n{\n    static const QImage image = " << wrap(tables[0])
        << ";\n    return image;\n}\n\n";
    out << "const QImage &dropTexture()\n{\n    static const QImage image = " << wrap(tables[1])
        << ";\n    return image;\n}\n\n";
    out << "const QList<QImage> &iconImages()\n{\n    static const QList<QImage> images{\n";
    for (qsizetype i = 2; i < tables.size(); ++i)
        out << "        " << wrap(tables[i]) << ",\n";
    out << "    };\n    return images;\n}\n\n} // namespace art\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
