#include "board/Form1.h"
#include "toolkit/Application.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <stdexcept>

// The program as its main runs it, with one handler made to fail: "load" fails the Load,
// "tick-in-box" fails a tick of Timer1 while a base box waits. What it reports goes to
// stdout line by line for the test that runs it; the failure's own report goes to stderr.
// The critical box that reports the failure is read and closed here, as a player would.
int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool inBox = argc > 1 && std::strcmp(argv[1], "tick-in-box") == 0;
    int status = 0;
    {
        toolkit::Application app(argc, argv);
        Form1 form;

        QTimer reader;
        bool ticked = false;
        QObject::connect(&reader, &QTimer::timeout, form.widget(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box->icon() == QMessageBox::Critical) {
                std::printf("critical box \"%s\": %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
                box->done(QMessageBox::Ok);
            } else if (inBox && !ticked) {
                // The tick comes from the box's wait, not from inside this reader.
                ticked = true;
                std::printf("a tick while box \"%s\" waits\n", qPrintable(box->windowTitle()));
                QTimer::singleShot(0, form.widget(), [&] { form.Timer1.tick(); });
            }
        });
        reader.start(20);

        if (inBox) {
            form.onTimer("Timer1", [] { throw std::runtime_error("a tick failed"); });
            QTimer::singleShot(0, form.widget(), [&] {
                QMetaObject::invokeMethod(form.control("Command2").widget(), "click");
                std::printf("the click returned\n");
            });
        } else {
            form.onLoad([] { throw std::runtime_error("Load failed"); });
        }
        status = app.run(form);
        std::printf("run returned %d\n", status);
    }
    std::printf("the application is gone\n");
    return status;
}
