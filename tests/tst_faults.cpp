/*
 * Checks that the board looks and acts the same on a small screen, with a fallback font, at higher
 * pixel densities and under touch, and that a failing handler ends the program. Boards are
 * described as lists of text lines, which the tests scan or compare line by line. For a changed
 * environment probeInChild starts this executable again, main finds the probe's name and hands it
 * to runProbe, and the printed lines are split into a list again by the parent. The wording of the
 * lines is therefore shared by the functions that write them and the tests that search them.
 */
#include "support/ColourProbes.h"
#include "support/LayoutRows.h"
#include "support/Pointer.h"
#include "support/StartedForm.h"

#include "board/LayoutTable.h"
#include "board/Messages.h"
#include "toolkit/Application.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointingDevice>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// The faults that a classroom brings: a small projector screen, a machine without the
// board's face, a high-density screen and an interactive board that is touched, not
// clicked. Some of them need a process of their own: the test runs itself again with
// the environment changed and SKALOROST_FAULTS_PROBE naming what the child reports.

namespace {

// Set by probeInChild and read by main. As the child finds it set, it reports and ends without
// running the tests, and so starts no children of its own.
constexpr char kProbeVariable[] = "SKALOROST_FAULTS_PROBE";

// The text must end with a zero, since no length is passed.
QString qs(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Gives the name and the place in twips, for example "Img1 5497.5,5625"; the expected states below
// are written in this form.
QString placeText(const toolkit::Control &c)
{
    return QStringLiteral("%1 %2,%3").arg(QString::fromStdString(c.name())).arg(c.Left()).arg(c.Top());
}

// What a player sees of the board's state: the flags, the count, the boxes, the focus.
QString stateOf(StartedForm &board)
{
    Form1 &form = *board.form;
    QStringList boxes;
    for (const RecordingMessageBox::Call &call : board.boxes)
        boxes << QString::fromStdU16String(call.title);
    // The focus belongs to the whole process, not to this board. With two boards alive the line is
    // right only for the one whose window is active, so a state has to be read before another
    // board is started.
    const QWidget *focus = QApplication::focusWidget();
    return QStringList{placeText(form.Img1), placeText(form.Img2), placeText(form.Img3),
                       QStringLiteral("count \"%1\"").arg(QString::fromStdU16String(form.Lbl1.Caption())),
                       QStringLiteral("boxes [%1]").arg(boxes.join(QLatin1Char(' '))),
                       QStringLiteral("focus %1").arg(focus ? focus->objectName() : QStringLiteral("none")),
                       QStringLiteral("dragging %1").arg(form.drag().source() ? QString::fromStdString(form.drag().source()->name())
                                                                        : QStringLiteral("nothing"))}
        .join(QStringLiteral("; "));
}

// What a drag shows halfway: the flag held and its outline.
QString midwayOf(const Form1 &form)
{
    const QRect outline = form.drag().outline();
    return QStringLiteral("dragging %1, outline %2,%3 %4 x %5")
        .arg(form.drag().source() ? QString::fromStdString(form.drag().source()->name()) : QStringLiteral("nothing"))
        .arg(outline.x()).arg(outline.y()).arg(outline.width()).arg(outline.height());
}

// --- What a child process reports -------------------------------------------------------

// Every text the board and its boxes show, with the font that shows it.
struct Shown {
    QString where;
    QString text;
    QFont font;
};

std::vector<Shown> everythingShown(Form1 &form)
{
    std::vector<Shown> shown;
    // The caption may be null, for a row of a kind without one, or empty; neither has letters to
    // check. The font is taken from the live widget, so it is the one the started form really
    // uses.
    for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
        const toolkit::ControlRow &row = board::kLayout[i];
        if (const char16_t *caption = captionOf(row); caption && *caption)
            shown.push_back({QString::fromLatin1(row.name), qs(caption), form.control(row.name).widget()->font()});
    }
    // The count label is empty at start; the count shows in its own face.
    shown.push_back({QStringLiteral("Lbl1's count"), QStringLiteral("0123456789"), form.Lbl1.widget()->font()});
    // The boxes keep the system's face, whatever the board's is.
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
    const QFont boxFont = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font();
    // The table counts from 0 but the boxes are named from 1, so kBaseMessages[0] is reported as
    // "base 1's box".
    for (int base = 0; base < 7; ++base)
        shown.push_back({QStringLiteral("base %1's box").arg(base + 1), qs(board::kBaseMessages[base].text), boxFont});
    shown.push_back({QStringLiteral("the summit's box"), qs(board::kSummitMessage.text), boxFont});
    shown.push_back({QStringLiteral("the rules' box"), qs(board::kRulesMessage.text), boxFont});
    return shown;
}

// For each text: the face that Qt resolved for it, the characters that neither that face
// nor any face that Qt falls back on can show ("tofu"), and those that the resolved face
// itself lacks, so that they would come from another face.
QStringList lettersReport()
{
    StartedForm board;
    QStringList report;
    // The fallback test looks for this very line to be sure that its font configuration took
    // effect in the child.
    report << QStringLiteral("Liberation Serif installed: %1")
                  .arg(QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")) ? QStringLiteral("yes")
                                                                                     : QStringLiteral("no"));
    for (const Shown &s : everythingShown(*board.form)) {
        const QFontMetrics metrics(s.font);
        // The first face of the font, the one that QFontInfo names.
        const QRawFont face = QRawFont::fromFont(s.font, QFontDatabase::Latin);
        const QString family = QFontInfo(s.font).family();
        QStringList tofu, notInFace;
        // Going by code points keeps a character outside the basic plane whole, where UTF-16 units
        // would give two halves that no font has.
        for (const char32_t c : s.text.toUcs4()) {
            // Padded to four hexadecimal digits, so "Б" is written U+0411.
            const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
            if (!metrics.inFontUcs4(c))
                tofu << code;
            // Without a valid face every character counts as missing; otherwise a font that could
            // not be loaded would look complete.
            if (!face.isValid() || !face.supportsCharacter(c))
                notInFace << code;
        }
        // The tests search for the beginnings "face of", "tofu" and "not in the face", so a change
        // of wording here has to be made there too.
        report << QStringLiteral("face of %1: %2").arg(s.where, family);
        if (!tofu.isEmpty())
            report << QStringLiteral("tofu in %1: %2").arg(s.where, tofu.join(QLatin1Char(' ')));
        if (!notInFace.isEmpty())
            report << QStringLiteral("not in the face of %1 (%2): %3")
                          .arg(s.where, family, notInFace.join(QLatin1Char(' ')));
    }
    return report;
}

// The board in logical pixels and twips: every control's place, what takes the mouse
// on a grid over the client area, where a dragged flag lands, and the colour of some
// plain areas. On any screen density the board must report the same.
QStringList logicalReport()
{
    StartedForm board;
    Form1 &form = *board.form;
    QStringList report;
    report << QStringLiteral("window %1 x %2").arg(form.widget()->width()).arg(form.widget()->height());
    // Both the widget's pixels and the control's twips are reported, so a rounding that depends on
    // the density shows even when the twips agree. Controls without a widget are left out.
    for (toolkit::Control *c : form.controls())
        if (QWidget *w = c->widget()) {
            const QRect g = w->geometry();
            report << QStringLiteral("%1 at %2,%3 %4 x %5 px, %6,%7 %8 x %9 twips")
                          .arg(QString::fromStdString(c->name()))
                          .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                          .arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
        }
    // The client area is 15915 × 11625 twips, and a step of 150 is 10 pixels: 78 rows from 0 to
    // 11550, each with 107 points from 0 to 15900. A "-" marks a point that no control takes.
    for (int y = 0; y < 11625; y += 150) {
        QStringList takers;
        for (int x = 0; x < 15915; x += 150) {
            const toolkit::Control *taker = form.controlAtTwips(float(x), float(y));
            takers << (taker ? QString::fromStdString(taker->name()) : QStringLiteral("-"));
        }
        report << QStringLiteral("takers at y %1: %2").arg(y).arg(takers.join(QLatin1Char(' ')));
    }

    const QImage image = form.widget()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (const ColourProbe &probe : kColourProbes) {
        const QPoint p = probe.pixel;
        // The middle of the logical pixel is scaled, not its corner, to stay inside the area at
        // fractional ratios. Pixel 100 becomes int(100.5 * 1.5) = 150 at ratio 1.5 and 201 at
        // ratio 2.
        const QPoint device(int((p.x() + 0.5) * ratio), int((p.y() + 0.5) * ratio));
        report << QStringLiteral("colour of the %1 at %2,%3: %4")
                      .arg(QLatin1String(probe.where)).arg(p.x()).arg(p.y()).arg(image.pixelColor(device).name());
    }

    // The drags come last because they change the board; the places, the grid and the picture
    // above describe it as it starts.
    Pointer pointer(form);
    pointer.drag({4605, 9900}, {6000, 6000});
    pointer.drag({4500, 9300}, {14805, 8565}); // onto "База 4": stays
    // Img1 has moved and is given in twips and in pixels, Img3 was dropped where it may not stay
    // and must be back at its start.
    report << placeText(form.Img1) << placeText(form.Img3)
           << QStringLiteral("Img1 at %1,%2").arg(form.Img1.widget()->x()).arg(form.Img1.widget()->y());
    return report;
}

// What only the device pixels show: the ratio, and the size of the window's picture.
QStringList deviceReport()
{
    StartedForm board;
    const QPixmap picture = board.form->widget()->grab();
    return {QStringLiteral("ratio %1").arg(board.form->widget()->devicePixelRatioF()),
            QStringLiteral("picture %1 x %2").arg(picture.width()).arg(picture.height())};
}

int runProbe(const QByteArray &probe)
{
    QStringList report;
    if (probe == "letters")
        report = lettersReport();
    else if (probe == "logical")
        report = logicalReport();
    else if (probe == "device")
        report = deviceReport();
    else
        qFatal("no probe named %s", probe.constData());
    // One entry is one line of output. An entry with a line break in it would reach the parent as
    // two, and an empty one would be dropped there.
    for (const QString &line : report)
        std::printf("%s\n", qPrintable(line));
    return 0;
}

// Runs a probe in a child process of this test with extra environment; its report, or
// nothing when the child failed (the reason goes to the test's log).
std::optional<QStringList> probeInChild(const char *probe, const QProcessEnvironment &extra)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kProbeVariable), QString::fromLatin1(probe));
    for (const QString &name : extra.keys())
        environment.insert(name, extra.value(name));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The wait ends without success both when the child cannot be started and when it takes over a
    // minute. A child still running is killed when the QProcess goes out of scope.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("the %s probe failed: %s\n%s", probe, qPrintable(child.errorString()),
                 child.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Compares two reports line by line, so that a difference names its line.
void compareReports(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowHangsOverASmallerScreenAndTheBoardStaysAsUsual()
    {
        StartedForm usual;
        // Taken before the second form is activated below, since that moves the focus away and
        // with it the focus mark on the first button.
        const QImage usualPicture = usual.form->widget()->grab().toImage();
        // The message box keeps the address of this vector, so it is declared before the form and
        // destroyed after it.
        std::vector<RecordingMessageBox::Call> boxes;
        Form1 form;
        form.setMessageBox(std::make_unique<RecordingMessageBox>(&boxes));
        // 1024 × 768, and a frame that makes the outer size 16005 × 12105 twips.
        form.setDesktop(std::make_unique<FakeDesktop>(QSize(1024, 768), QMargins(3, 29, 3, 3)));
        form.start();
        QApplication::setActiveWindow(form.widget());
        QVERIFY(QTest::qWaitForWindowExposed(form.widget()));

        QCOMPARE(form.Left(), -322.5f);
        QCOMPARE(form.Top(), -97.5f);
        // The client area lies 3 and 29 pixels into the frame, whose top is above the screen.
        const QRect placed(-18, 23, 1061, 775);
        QCOMPARE(form.widget()->geometry(), placed);

        // The board is the usual one, pixel for pixel.
        QCOMPARE(form.widget()->grab().toImage(), usualPicture);
        for (std::size_t i = 0; i < board::kLayoutSize; ++i)
            if (QWidget *w = form.controls()[i]->widget())
                QCOMPARE(w->geometry(), usual.form->controls()[i]->widget()->geometry());

        // Nothing moves it back inside, whatever happens on the board.
        Pointer pointer(form);
        // A drag, then a click on a base button that opens a box. The short wait lets events still
        // in the queue run, so a late move of the window would be noticed.
        pointer.drag({4605, 9900}, {6000, 6000});
        pointer.press({14805, 8565});
        pointer.release({14805, 8565});
        QTest::qWait(50);
        QCOMPARE(form.Img1.Left(), 5497.5f);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(form.widget()->geometry(), placed);
        QCOMPARE(form.Left(), -322.5f);
        QCOMPARE(form.Top(), -97.5f);
    }

    void everyLetterOfTheCaptionsAndMessagesIsInTheFaceThatShowsIt()
    {
        const QStringList report = lettersReport();
        // A loop of its own, so that the chosen face is in the log even when the check below stops
        // the test.
        for (const QString &line : report)
            if (line.startsWith(QLatin1String("face of ")) && line.contains(QLatin1String("Cmd1")))
                qInfo("%s", qPrintable(line));
        for (const QString &line : report)
            QVERIFY2(!line.startsWith(QLatin1String("tofu")) && !line.startsWith(QLatin1String("not in the face")),
                     qPrintable(line));
    }

    void withoutLiberationTheFallbackFaceStillHasEveryLetter()
    {
        const QDir dejaVu(QStringLiteral("/usr/share/fonts/truetype/dejavu"));
        // Either file will do, since fontconfig picks the face; with neither there would be
        // nothing to show the text in.
        if (!dejaVu.exists(QStringLiteral("DejaVuSerif.ttf")) && !dejaVu.exists(QStringLiteral("DejaVuSans.ttf")))
            QSKIP("fonts-dejavu-core is not installed: no face but Liberation to fall back on");
        // A fontconfig that knows only DejaVu, with the system's rules for choosing.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The cache goes into the temporary directory too, so the child needs no write access
        // elsewhere and leaves nothing behind. The directory lasts until the end of the test, well
        // after the child has finished.
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                    "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                    "<fontconfig>\n"
                                    "  <dir>%1</dir>\n"
                                    "  <cachedir>%2</cachedir>\n"
                                    "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                                    "</fontconfig>\n")
                         .arg(dejaVu.absolutePath(), dir.filePath(QStringLiteral("cache")))
                         .toUtf8());
        // Closing writes out what is still buffered; the child must find the complete file.
        config.close();
        QProcessEnvironment extra;
        // Fontconfig reads this variable when it is first set up in a process, which is why the
        // check needs a child and cannot be made here.
        extra.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());

        const std::optional<QStringList> report = probeInChild("letters", extra);
        QVERIFY(report);
        // Without this check the test would also pass if the child still used Liberation, and
        // would then say nothing about the fallback.
        QVERIFY2(report->contains(QStringLiteral("Liberation Serif installed: no")),
                 "the child's fontconfig still finds Liberation");
        for (const QString &line : *report) {
            if (line.startsWith(QLatin1String("face of Cmd1")) || line.startsWith(QLatin1String("face of base 1")))
                qInfo("%s", qPrintable(line));
            QVERIFY2(!line.startsWith(QLatin1String("tofu")) && !line.startsWith(QLatin1String("not in the face")),
                     qPrintable(line));
        }
    }

    void highDensityScreenKeepsTheBoardAndItsHitTestsInLogicalPixels_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::newRow("2") << QStringLiteral("2");
        // A fractional factor as well, because pixel edges then fall between device pixels and
        // rounding errors show that a factor of 2 would hide.
        QTest::newRow("1.5") << QStringLiteral("1.5");
    }

    void highDensityScreenKeepsTheBoardAndItsHitTestsInLogicalPixels()
    {
        QFETCH(QString, factor);
        QProcessEnvironment extra;
        // Qt reads the factor when the application object is made, too late for this process. The
        // parent's own report, made without the factor, is what the child's has to equal.
        extra.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);

        const std::optional<QStringList> logical = probeInChild("logical", extra);
        QVERIFY(logical);
        compareReports(*logical, logicalReport());
        // compareReports cannot end this test by itself; after a difference the device report
        // would add nothing.
        if (QTest::currentTestFailed())
            return;

        const std::optional<QStringList> device = probeInChild("device", extra);
        QVERIFY(device);
        const qreal ratio = factor.toDouble();
        // toSize rounds to the nearest whole number: at 1.5 the picture is 1591.5 × 1162.5, so
        // 1592 × 1163, and at 2 it is 2122 × 1550.
        const QSize picture = (QSizeF(1061, 775) * ratio).toSize();
        compareReports(*device, {QStringLiteral("ratio %1").arg(ratio),
                                 QStringLiteral("picture %1 x %2").arg(picture.width()).arg(picture.height())});
    }

    void aFailingHandlerIsReportedAndEndsTheProgramThroughItsLoops_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<QString>("error");
        QTest::newRow("Load, before the loop runs")
            << QStringLiteral("load")
            << QStringList{QStringLiteral("critical box \"Скалорост\": Load failed"),
                           QStringLiteral("run returned 1"), QStringLiteral("the application is gone")}
            << QStringLiteral("skalorost: Load failed");
        // The box waits in an event loop inside the click's handler. The order of the lines shows
        // the failure unwinding from the inside out: it is reported, the click returns, then the
        // outer loop, and at last the application is destroyed.
        QTest::newRow("a tick inside a box's wait")
            << QStringLiteral("tick-in-box")
            << QStringList{QStringLiteral("a tick while box \"1\" waits"),
                           QStringLiteral("critical box \"Скалорост\": a tick failed"),
                           QStringLiteral("the click returned"), QStringLiteral("run returned 1"),
                           QStringLiteral("the application is gone")}
            << QStringLiteral("skalorost: a tick failed");
    }

    void aFailingHandlerIsReportedAndEndsTheProgramThroughItsLoops()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, report);
        QFETCH(QString, error);
        QProcess child;
        child.start(QStringLiteral(SKALOROST_FAILING_HANDLER), {where});
        const bool ended = child.waitForFinished(30000);
        // A program that hangs is killed, so the failure is reported here and no process stays
        // behind.
        if (!ended)
            child.kill();
        const QString stdErr = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(ended, "the program went on after the failure");
        compareReports(QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                       report);
        // A normal exit with a failure code means that the program ended by itself; an exception
        // that escaped would have aborted it and counted as a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), EXIT_FAILURE);
        QVERIFY2(stdErr.contains(error + QLatin1Char('\n')), qPrintable(stdErr));
    }

    void touchEndsLikeTheMouse_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("state");
        const QString atStart = QStringLiteral("Img1 4140,9720; Img2 4020,10200; Img3 4020,9000; count \"\"; ");
        // A dropped flag lies with the pointer at half its width and a quarter of its height. With
        // 1005 × 1500 twips that gives 6000 - 502.5 = 5497.5 and 6000 - 375 = 5625.
        QTest::newRow("a flag dragged onto the mountain")
            << QPointF(4605, 9900) << QPointF(6000, 6000)
            << QStringLiteral("Img1 5497.5,5625; Img2 4020,10200; Img3 4020,9000; count \"\"; boxes []; "
                              "focus Command2; dragging nothing");
        // The same rule at 0,0 gives -502.5,-375: a flag may hang over the window's edge as long
        // as the pointer is inside.
        QTest::newRow("a flag dragged to the sky's corner")
            << QPointF(4500, 11010) << QPointF(0, 0)
            << QStringLiteral("Img1 4140,9720; Img2 -502.5,-375; Img3 4020,9000; count \"\"; boxes []; "
                              "focus Command2; dragging nothing");
        QTest::newRow("a flag dragged onto a base button")
            << QPointF(4500, 9300) << QPointF(14805, 8565)
            << atStart + QStringLiteral("boxes []; focus Command2; dragging nothing");
        // The client area ends at 15915 twips, so 16500 is outside it and the flag keeps its old
        // place.
        QTest::newRow("a flag dragged past the window's edge")
            << QPointF(4605, 9900) << QPointF(16500, 4500)
            << atStart + QStringLiteral("boxes []; focus Command2; dragging nothing");
        // A tap is not a drop: dropped at this point the flag would go to 4102.5,9525, but it has
        // to stay at 4140,9720.
        QTest::newRow("a flag tapped") << QPointF(4605, 9900) << QPointF(4605, 9900)
                                       << atStart + QStringLiteral("boxes []; focus Command2; dragging nothing");
        // Command5 is the button of base 4, whose box has the title "4". Unlike a drag, the tap
        // moves the focus to the button.
        QTest::newRow("a base button tapped")
            << QPointF(14805, 8565) << QPointF(14805, 8565)
            << atStart + QStringLiteral("boxes [4]; focus Command5; dragging nothing");
        // The count shows "0" at once, before the first tick.
        QTest::newRow("the time button tapped")
            << QPointF(1005, 11100) << QPointF(1005, 11100)
            << QStringLiteral("Img1 4140,9720; Img2 4020,10200; Img3 4020,9000; count \"0\"; boxes []; "
                              "focus Cmd1; dragging nothing");
    }

    void touchEndsLikeTheMouse()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QString, state);
        const QPointF middle = (from + to) / 2;

        StartedForm byMouse;
        Pointer mouse(*byMouse.form);
        mouse.press(from);
        mouse.moveTo(middle);
        const QString mouseMidway = midwayOf(*byMouse.form);
        mouse.moveTo(to);
        mouse.release(to);
        // Read while this is the only board, because the focus in the state is that of the whole
        // process.
        QCOMPARE(stateOf(byMouse), state);

        // The finger takes the same path, and halfway the same flag and outline follow it.
        StartedForm byTouch;
        QWindow *window = byTouch.form->widget()->windowHandle();
        // createTouchDevice leaves the device to the caller, and it has to last until the final
        // event has been sent.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
        // Each touchEvent statement sends its event when the temporary is destroyed at the
        // semicolon, so press, move and release arrive one by one.
        QTest::touchEvent(window, screen.get()).press(0, pixelOf(from).toPoint());
        QTest::touchEvent(window, screen.get()).move(0, pixelOf(middle).toPoint());
        QCOMPARE(midwayOf(*byTouch.form), mouseMidway);
        QTest::touchEvent(window, screen.get()).move(0, pixelOf(to).toPoint());
        QTest::touchEvent(window, screen.get()).release(0, pixelOf(to).toPoint());
        QCOMPARE(stateOf(byTouch), state);
    }

    void secondFingerNeitherEndsTheDragNorMovesAnotherFlag()
    {
        StartedForm board;
        QWindow *window = board.form->widget()->windowHandle();
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
        // Automatic sending is off, so commit() decides what makes up one event and both fingers
        // can be part of the same one.
        QTest::QTouchEventSequence fingers = QTest::touchEvent(window, screen.get(), false);
        const QPoint onImg1 = pixelOf({4605, 9900}).toPoint(), onImg2 = pixelOf({4500, 11010}).toPoint();
        const QPoint mountain = pixelOf({6000, 6000}).toPoint(), sky = pixelOf({3000, 1500}).toPoint();

        // One player drags Img1 while another puts a finger on Img2 and slides it to the sky.
        fingers.press(0, onImg1).commit();
        fingers.move(0, mountain).press(1, onImg2).commit();
        // The finger that rests is named too, so the event says that it is still down while the
        // other moves.
        fingers.stationary(0).move(1, sky).commit();
        fingers.stationary(0).release(1, sky).commit();
        // Asked between the two releases: lifting the second finger must leave the first one's
        // drag running.
        QCOMPARE(board.form->drag().source(), &board.form->Img1);
        fingers.release(0, mountain).commit();

        // Img1 lands where one finger alone would have put it, and Img2 is at its start although a
        // finger slid from it to the sky.
        QCOMPARE(stateOf(board), QStringLiteral("Img1 5497.5,5625; Img2 4020,10200; Img3 4020,9000; count \"\"; "
                                                "boxes []; focus Command2; dragging nothing"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QTEST_MAIN sets this as well; a main of one's own has to do it, so that font sizes do not
    // depend on the screen's resolution.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Done here and not in initTestCase, because a child that only runs a probe never reaches the
    // test object but must show the same board.
    toolkit::Application::useBoardStyle();
    // Comes after the application and the style are set up, since the probes make widgets and grab
    // them.
    if (const QByteArray probe = qgetenv(kProbeVariable); !probe.isEmpty())
        return runProbe(probe);
    FaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
