// The cheapest window the game's stack can show, 1061 × 775 like the board, for bench/run
// to set the game's figures against.
//   empty_window start   quits after its first frame, having printed "frame"
//   empty_window paint   prints the time of a full repaint
//   empty_window idle    prints "ready" after its first frame and waits
#include "FirstFrame.h"
#include "Samples.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget window;
    window.setFixedSize(1061, 775);
    const auto say = [](const QString &line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    };
    FirstFrame firstFrame(window, [&] {
        if (mode == u"start") {
            say(QStringLiteral("frame"));
            QApplication::quit();
        } else if (mode == u"paint") {
            say(QStringLiteral("repaint %1x: %2").arg(window.devicePixelRatioF()).arg(timeRepaints(window, 300).summary()));
            QApplication::quit();
        } else if (mode == u"idle") {
            say(QStringLiteral("ready"));
        } else {
            std::fprintf(stderr, "usage: empty_window start|paint|idle\n");
            QApplication::exit(2);
        }
    });
    window.show();
    return QApplication::exec();
}
