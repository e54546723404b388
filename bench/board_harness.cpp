// The game's board built and shown as the program does, for bench/run; the program
// itself has no such modes.
//   board_harness start      quits after its first frame, having printed "frame"
//   board_harness paint      prints the time of a full repaint
//   board_harness drag       prints the work of one pointer move while a flag is dragged
//   board_harness idle       prints "ready" after its first frame and waits
//   board_harness counting   the same after a click on «Время»
#include "FirstFrame.h"
#include "PaintCounter.h"
#include "Samples.h"

#include "board/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/PushButton.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// As the window system delivers the mouse: into the window, where Qt finds the widget
// under the pointer and keeps the press's implicit grab.
void sendMouse(Form1 &form, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWindow *window = form.widget()->windowHandle();
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// From the blue flag up and right across the snow, the river and the route.
QPointF pathPoint(QPointF from, int step)
{
    return from + QPointF(2 * step, -1.5 * step);
}

void timeDrag(Form1 &form)
{
    // Near the blue flag's top, where the others do not cover it.
    const QRect flag = form.Img1.widget()->geometry();
    const QPointF from(flag.center().x(), flag.top() + 12);
    sendMouse(form, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    if (form.drag().source() != &form.Img1) {
        say(QStringLiteral("drag: the press did not begin a drag"));
        QApplication::exit(1);
        return;
    }
    const auto move = [&](int step) {
        sendMouse(form, QEvent::MouseMove, pathPoint(from, step), Qt::NoButton, Qt::LeftButton);
        // The repaint that the move asked for, as the loop's next turn would run it.
        QCoreApplication::sendPostedEvents();
    };

    constexpr int kCounted = 20;
    int step = 0;
    qint64 pixels = 0;
    int widgets = 0;
    {
        PaintCounter counter(*form.widget());
        while (step < kCounted)
            move(++step);
        pixels = counter.windowPixels() / kCounted;
        widgets = counter.widgets() / kCounted;
    }
    Samples samples;
    QElapsedTimer clock;
    for (int i = 0; i < 300; ++i) {
        clock.start();
        move(++step);
        samples.add(clock.nsecsElapsed());
    }
    sendMouse(form, QEvent::MouseButtonRelease, pathPoint(from, step), Qt::LeftButton, Qt::NoButton);
    say(QStringLiteral("drag move %1x: %2; each repaints %3 widgets over %4 px")
            .arg(form.widget()->devicePixelRatioF())
            .arg(samples.summary())
            .arg(widgets)
            .arg(pixels));
    QApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    toolkit::Application app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Form1 form;
    FirstFrame firstFrame(*form.widget(), [&] {
        if (mode == u"start") {
            say(QStringLiteral("frame"));
            QApplication::quit();
        } else if (mode == u"paint") {
            say(QStringLiteral("repaint %1x: %2").arg(form.widget()->devicePixelRatioF()).arg(timeRepaints(*form.widget(), 300).summary()));
            QApplication::quit();
        } else if (mode == u"drag") {
            timeDrag(form);
        } else if (mode == u"idle") {
            say(QStringLiteral("ready"));
        } else if (mode == u"counting") {
            QMetaObject::invokeMethod(form.control("Cmd1").widget(), "click");
            say(QStringLiteral("ready"));
        } else {
            std::fprintf(stderr, "usage: board_harness start|paint|drag|idle|counting\n");
            QApplication::exit(2);
        }
    });
    return app.run(form);
}
