// Makes the two prepared files of the board's art: the start picture start.bmp, a
// 125 × 191 opaque bitmap, and the program's icon skalorost.ico. They are kept in the
// repository; to make them again, build the make_art target and run
//     make_art <path to art/>
// then look at them and commit them with any change here.

#include "IconFile.h"
#include "StartBitmap.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <path to art/>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool bitmap = startPicture().save(folder.filePath(QStringLiteral("start.bmp")), "BMP");
    const bool icon = write(folder.filePath(QStringLiteral("skalorost.ico")), iconFile());
    if (!bitmap || !icon) {
        std::fprintf(stderr, "make_art: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
