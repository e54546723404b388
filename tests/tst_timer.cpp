/*
 * Drives a form's seconds count through clicks, keys and ticks, and checks the label's caption and
 * colours together with Timer1's state. Most of it runs on a clock the test sets by hand: a row of
 * text is parsed into steps, each step sets the seconds, raises its event and compares one line of
 * state with the line its caption implies. Further tests keep the count going while a message box
 * waits, run it on the real clock, and look at the label's drawn pixels. The time must be set
 * before the event, as the form reads the clock while handling it.
 */
#include "support/ShownMessageBox.h"
#include "support/StartedForm.h"

#include "board/Colours.h"
#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using board::kBlack;
using board::kDarkRed;
using board::kWhite;

enum class Event { Click, Space, Enter, Tick };

struct EventWord {
    const char *word;
    Event event;
};

// click: a mouse click on Cmd1; space, enter: that key while Cmd1 has the focus;
// tick: one tick of Timer1 as its event loop would raise it.
const EventWord kEvents[] = {
    {"click", Event::Click},
    {"space", Event::Space},
    {"enter", Event::Enter},
    {"tick", Event::Tick},
};

// The colours a state line gives by name; colourName writes others as hex digits.
const std::pair<toolkit::Colour, const char *> kColourNames[] = {
    {kWhite, "white"},
    {kBlack, "black"},
    {kDarkRed, "dark red"},
};

// One step of a row, "event@h:mm:ss=caption", or "event@h:mm:ss>h:mm:ss=caption" when
// the clock turns to the second time right after the event's first reading of it.
struct Step {
    Event event = Event::Tick;
    // Seconds since midnight, so 12:00:45 is 43245.
    int at = 0;
    // Empty when the clock stands still during the event.
    std::optional<int> turnsTo;
    QString shows;
};

// Gives seconds since midnight, from 0 to 86399, or nothing when the text is no valid time:
// "0:00:30" gives 30, "12:00:75" gives nothing.
std::optional<int> secondsOf(const QString &time)
{
    const QTime t = QTime::fromString(time, QStringLiteral("h:mm:ss"));
    if (!t.isValid())
        return std::nullopt;
    return QTime(0, 0).secsTo(t);
}

// Splits a word by one pattern and gives nothing if a part is wrong, so a mistyped row fails its
// test. "click@12:00:45>12:00:46=1" becomes Click, at 43245, turnsTo 43246, shows "1".
std::optional<Step> parseStep(const QString &word)
{
    static const QRegularExpression form(QStringLiteral("^(\\w+)@([\\d:]+)(?:>([\\d:]+))?=(\\d+)$"));
    const QRegularExpressionMatch m = form.match(word);
    if (!m.hasMatch())
        return std::nullopt;
    Step step;
    const auto event = std::find_if(std::begin(kEvents), std::end(kEvents),
                                    [&](const EventWord &e) { return m.captured(1) == QLatin1String(e.word); });
    const std::optional<int> at = secondsOf(m.captured(2));
    // Both must be checked before they are dereferenced below.
    if (event == std::end(kEvents) || !at)
        return std::nullopt;
    step.event = event->event;
    step.at = *at;
    // The second time may be left out, but one that is present and invalid rejects the step
    // instead of passing as a clock that stands still.
    if (m.hasCaptured(3)) {
        step.turnsTo = secondsOf(m.captured(3));
        if (!step.turnsTo)
            return std::nullopt;
    }
    step.shows = m.captured(4);
    return step;
}

QString colourName(toolkit::Colour colour)
{
    for (const auto &[value, name] : kColourNames)
        if (value == colour)
            return QLatin1String(name);
    // Padded to eight hex digits, so 255 reads 0x000000ff.
    return QStringLiteral("0x%1").arg(colour, 8, 16, QLatin1Char('0'));
}

QString captionOf(const Form1 &form)
{
    return QString::fromStdU16String(form.Lbl1.Caption());
}

// The label and the timer as one line, so a failing step shows all of it at once.
QString stateOf(const Form1 &form)
{
    // One arg call with four strings replaces the places in a single pass, so a caption holding a
    // percent sign and a digit would not be filled in again.
    return QStringLiteral("\"%1\" %2 on %3, Timer1 %4")
        .arg(captionOf(form), colourName(form.Lbl1.ForeColor()), colourName(form.Lbl1.BackColor()),
             form.Timer1.Enabled() ? QStringLiteral("on") : QStringLiteral("off"));
}

// What a caption stands for: "60" is the stopped count, anything else a running one.
QString expectedState(const QString &caption)
{
    // The empty caption before the first click fits neither case; tests that need it write that
    // state out.
    return caption == QLatin1String("60") ? QStringLiteral("\"60\" white on dark red, Timer1 off")
                                          : QStringLiteral("\"%1\" black on white, Timer1 on").arg(caption);
}

// The test's seconds as the clock, which can turn once right after its next reading,
// as the real one may between a click's reading and that of the tick it runs.
class TurningClock final : public toolkit::Clock
{
public:
    // Keeps the address and not the value, so the clock sees what a test later writes there. The
    // int is not owned and must outlive the clock's last reading.
    explicit TurningClock(int *secondsSinceMidnight)
        : m_seconds(secondsSinceMidnight)
    {
    }

    void turnAfterNextReading(int to) { m_turnTo = to; }

    toolkit::TimeValue now() const override
    {
        // Taken before the turn, so this reading still gives the old time. With 43245 set and a
        // turn to 43246, the first call gives 43245 and the next 43246.
        const toolkit::TimeValue reading{*m_seconds};
        if (m_turnTo) {
            *m_seconds = *m_turnTo;
            // Makes the turn happen once; left set, it would overwrite the time of later steps
            // after each reading.
            m_turnTo.reset();
        }
        return reading;
    }

private:
    int *m_seconds;
    // Mutable because now() is const, yet has to use up the turn.
    mutable std::optional<int> m_turnTo;
};

QWidget &cmd1Of(const Form1 &form)
{
    return *form.control("Cmd1").widget();
}

} // namespace

class TimerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other tests, so the style is set before a form is built.
    void initTestCase() { toolkit::Application::useBoardStyle(); }

    // The rows expect the seconds since the starting click, modulo 60: from second 45, a tick at
    // second 0 gives 0 - 45 + 60 = 15. The exception is an event that finds 59 showing, which
    // gives 60 and stops the count whatever the clock says.
    void eachStepShowsTheCountItsColoursAndTimer1_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("a count from second 45 stops on the tick at 45")
            << "click@12:00:45=0 tick@12:00:46=1 tick@12:00:52=7 tick@12:00:59=14 tick@12:01:00=15 "
               "tick@12:01:44=59 tick@12:01:45=60";
        // The tick at 12:01:30 is 60 seconds on but finds 20 showing, not 59, so it gives 0 and
        // the count runs on.
        QTest::newRow("equal seconds give 0, also a minute later")
            << "click@12:00:30=0 tick@12:00:30=0 tick@12:00:50=20 tick@12:01:30=0 tick@12:01:31=1";
        QTest::newRow("a tick in the same second repeats, two seconds on skips one")
            << "click@12:00:10=0 tick@12:00:11=1 tick@12:00:11=1 tick@12:00:13=3 tick@12:00:14=4";
        QTest::newRow("a skipped 59 goes on from 0 and stops at a later 59")
            << "click@12:00:00=0 tick@12:00:58=58 tick@12:01:00=0 tick@12:01:07=7 tick@12:01:59=59 "
               "tick@12:02:00=60";
        QTest::newRow("a click while 23 shows starts again from 0")
            << "click@12:00:00=0 tick@12:00:23=23 click@12:00:30=0 tick@12:00:31=1 tick@12:01:29=59 "
               "tick@12:01:30=60";
        QTest::newRow("space while 23 shows starts again from 0")
            << "space@12:00:00=0 tick@12:00:23=23 space@12:00:30=0 tick@12:00:31=1";
        // By the clock alone 65 seconds would give 5; the 59 on show decides, so 60 is expected.
        QTest::newRow("a click while 59 shows ends the count")
            << "click@12:00:00=0 tick@12:00:59=59 click@12:01:05=60";
        QTest::newRow("enter while 59 shows ends the count")
            << "enter@12:00:00=0 tick@12:00:59=59 enter@12:01:05=60";
        QTest::newRow("a click after 60 starts again from 0")
            << "click@12:00:00=0 tick@12:00:59=59 tick@12:01:00=60 click@12:05:17=0 tick@12:05:18=1";
        QTest::newRow("enter after 60 starts again from 0")
            << "click@12:00:00=0 tick@12:00:59=59 tick@12:01:00=60 enter@12:05:17=0 tick@12:05:19=2";
        QTest::newRow("the turn of a minute") << "click@10:14:58=0 tick@10:14:59=1 tick@10:15:00=2 tick@10:15:03=5";
        QTest::newRow("the turn of an hour") << "click@10:59:58=0 tick@10:59:59=1 tick@11:00:00=2 tick@11:00:03=5";
        QTest::newRow("midnight") << "click@23:59:58=0 tick@23:59:59=1 tick@0:00:00=2 tick@0:00:03=5";
        // At 0:00:29 the difference is 29 - 30 = -1, which wraps to 59, so the next tick ends the
        // count.
        QTest::newRow("a count across midnight stops a minute on")
            << "click@23:59:30=0 tick@23:59:59=29 tick@0:00:00=30 tick@0:00:29=59 tick@0:00:30=60";
        // The first reading, 45, becomes the start and the second, 46, is what the count is taken
        // from, hence 1 straight after the click.
        QTest::newRow("the second turns inside the click")
            << "click@12:00:45>12:00:46=1 tick@12:00:47=2";
        QTest::newRow("the second turns inside the click at midnight")
            << "space@23:59:59>0:00:00=1 tick@0:00:01=2";
        QTest::newRow("the second turns inside the click that ends the count")
            << "click@12:00:00=0 tick@12:00:59=59 click@12:01:05>12:01:06=60";
    }

    void eachStepShowsTheCountItsColoursAndTimer1()
    {
        QFETCH(QString, steps);
        StartedForm board;
        Form1 &form = *board.form;
        auto clock = std::make_unique<TurningClock>(&board.seconds);
        // Taken before the move: the form receives the pointer, but the clock stays at the same
        // address, so turns can still be set through this reference.
        TurningClock &turning = *clock;
        form.setClock(std::move(clock));
        QWidget &cmd1 = cmd1Of(form);

        // Before the first click nothing counts.
        QCOMPARE(stateOf(form), QStringLiteral("\"\" black on white, Timer1 off"));

        for (const QString &word : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<Step> step = parseStep(word);
            QVERIFY2(step, qPrintable(QStringLiteral("bad step: ") + word));
            board.seconds = step->at;
            // Set just before the event, so that the event's own first reading is the one that
            // uses it up.
            if (step->turnsTo)
                turning.turnAfterNextReading(*step->turnsTo);
            switch (step->event) {
            case Event::Click:
                QTest::mouseClick(&cmd1, Qt::LeftButton);
                break;
            case Event::Space:
            case Event::Enter:
                // The key below goes to the widget with the focus, so a focus that did not arrive
                // must fail here and not send the key elsewhere.
                cmd1.setFocus(Qt::TabFocusReason);
                QVERIFY(cmd1.hasFocus());
                QTest::keyClick(QApplication::focusWidget(),
                                step->event == Event::Space ? Qt::Key_Space : Qt::Key_Return);
                break;
            case Event::Tick:
                QVERIFY2(form.Timer1.Enabled(),
                         qPrintable(word + QStringLiteral(": no tick comes while Timer1 is off")));
                form.Timer1.tick();
                break;
            }
            // The step's word stands on both sides, so it never affects the result but names the
            // failing step in the message.
            QCOMPARE(word + QStringLiteral(" → ") + stateOf(form),
                     word + QStringLiteral(" → ") + expectedState(step->shows));
        }
    }

    void otherButtonsLeaveTheCountUnstarted()
    {
        StartedForm board;
        Form1 &form = *board.form;
        board.seconds = 12 * 3600 + 17;
        for (const char *name : {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                                 "Command19", "Command21"})
            QTest::mouseClick(form.control(name).widget(), Qt::LeftButton);
        // Nine buttons, nine boxes: this shows that the clicks did arrive, without which the
        // unchanged state below would prove nothing. QCOMPARE wants the same type on both sides,
        // hence the size_t.
        QCOMPARE(board.boxes.size(), std::size_t(9));
        QCOMPARE(stateOf(form), QStringLiteral("\"\" black on white, Timer1 off"));
    }

    void ticksGoOnInsideTheWaitOfAMessageBox()
    {
        StartedForm board;
        Form1 &form = *board.form;
        QString seenInBox;
        // The box's wait is a nested event loop, as QMessageBox::exec runs one. Its reader
        // closes it once the count has moved, or after a few seconds at most; meanwhile the
        // clock runs a second every 200 ms.
        form.setMessageBox(std::make_unique<RecordingMessageBox>(&board.boxes, [&] {
            QEventLoop wait;
            QTimer clockHand;
            connect(&clockHand, &QTimer::timeout, &wait, [&] { ++board.seconds; });
            QTimer reader;
            connect(&reader, &QTimer::timeout, &wait, [&] {
                if (captionOf(form) != QLatin1String("0"))
                    wait.quit();
            });
            // At 200 ms a second, 4000 ms move the clock by about 20 seconds, so the count can
            // neither reach 59 nor come round to 0 within the wait.
            QTimer::singleShot(4000, &wait, &QEventLoop::quit);
            clockHand.start(200);
            reader.start(20);
            wait.exec();
            seenInBox = captionOf(form);
        }));

        board.seconds = 12 * 3600;
        QTest::mouseClick(&cmd1Of(form), Qt::LeftButton);
        // The clock stands still during the click, so the count starts at exactly 0, the value the
        // reader waits to see change.
        QCOMPARE(captionOf(form), QStringLiteral("0"));
        QTest::mouseClick(form.control("Command4").widget(), Qt::LeftButton);

        QCOMPARE(board.boxes.size(), std::size_t(1));
        QVERIFY2(seenInBox != QLatin1String("0"), "Timer1 never ticked while the box was open");
        QCOMPARE(stateOf(form), expectedState(seenInBox));
    }

    void ticksGoOnBehindTheSystemMessageBox()
    {
        StartedForm board;
        Form1 &form = *board.form;
        form.setMessageBox(std::make_unique<toolkit::SystemMessageBox>());
        board.seconds = 12 * 3600;
        QTest::mouseClick(&cmd1Of(form), Qt::LeftButton);

        QString whenOpened;
        QString whenClosed;
        QTimer reader;
        // Works in two stages across its timeouts. The first sight of the box notes the caption
        // and moves the clock 5 seconds; later ones wait for a tick to change the caption, note it
        // and close the box.
        connect(&reader, &QTimer::timeout, this, [&] {
            QMessageBox *box = shownMessageBox();
            if (!box)
                return;
            if (whenOpened.isNull()) {
                whenOpened = captionOf(form);
                board.seconds += 5;
            } else if (captionOf(form) != whenOpened) {
                whenClosed = captionOf(form);
                box->done(QMessageBox::Ok);
            }
        });
        // Never leave the test waiting on a box that stays open.
        QTimer bound;
        bound.setSingleShot(true);
        // If this has to close the box, whenClosed is still null and the comparison with "5"
        // fails, so a stopped count is reported instead of hanging.
        connect(&bound, &QTimer::timeout, this, [] {
            if (QMessageBox *box = shownMessageBox())
                box->done(QMessageBox::Ok);
        });
        // Both timers must run before the click, which does not return while the box is open.
        reader.start(20);
        bound.start(4000);
        QTest::mouseClick(form.control("Command2").widget(), Qt::LeftButton);
        reader.stop();
        bound.stop();

        QCOMPARE(whenOpened, QStringLiteral("0"));
        QCOMPARE(whenClosed, QStringLiteral("5"));
        QVERIFY(form.Timer1.Enabled());
    }

    void aCountOnTheRealTimerAndClockAdvances()
    {
        // Built without StartedForm or a TurningClock, so the count follows real time.
        Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
        QTest::mouseClick(&cmd1Of(form), Qt::LeftButton);
        // The clock may turn between the click's reading and its tick's.
        const QString first = captionOf(form);
        QVERIFY2(first == QLatin1String("0") || first == QLatin1String("1"), qPrintable(first));
        QTRY_VERIFY_WITH_TIMEOUT(captionOf(form) != first, 4000);
        // Compared as numbers, since as text "10" would sort before "9".
        QVERIFY(toolkit::Val(form.Lbl1.Caption()) > toolkit::Val(first.toStdU16String()));
        QCOMPARE(stateOf(form), expectedState(captionOf(form)));
    }

    void labelShowsSixtyWhiteOnDarkRedCentredInItsBoldItalicFace()
    {
        StartedForm board;
        Form1 &form = *board.form;
        const QFont font = form.Lbl1.widget()->font();
        // QFont gives the family that was asked for, so this holds even where that face is not
        // installed and another is drawn.
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pixelSize(), 35);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        QVERIFY(!font.underline());

        board.seconds = 12 * 3600;
        QTest::mouseClick(&cmd1Of(form), Qt::LeftButton);
        board.seconds += 59;
        // Both ticks read the same second: the first shows 59, and the second ends the count
        // because 59 is showing, with no need for the clock to move.
        form.Timer1.tick();
        form.Timer1.tick();
        QCOMPARE(captionOf(form), QStringLiteral("60"));

        const QImage image = form.Lbl1.widget()->grab().toImage();
        // The points below follow from this size: the border lies at x 0 and 112 and y 0 and 54,
        // the back starts one pixel further in.
        QCOMPARE(image.size(), QSize(113, 55));
        const int w = image.width();
        const int h = image.height();
        const QColor black(Qt::black);
        const QColor darkRed(0xC0, 0, 0);
        // A single black border, one pixel wide, with the dark red back inside it.
        for (const QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            QCOMPARE(image.pixelColor(edge), black);
        for (const QPoint inside : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
            QCOMPARE(image.pixelColor(inside), darkRed);

        // The caption's white pixels stand in the middle across.
        int left = w;
        int right = -1;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right >= 0, "no white caption drawn");
        QVERIFY2(right - left > 20, "the caption is too narrow for two digits of 35 pixels");
        // A centred caption has left + right = w - 1 = 112. The sum moves two for each pixel of
        // shift, so 6 allows 3 pixels: a span of 41 to 77 gives 118 and passes, 42 to 78 gives 120
        // and fails.
        QVERIFY2(std::abs((left + right) - (w - 1)) <= 6, qPrintable(QStringLiteral("caption spans %1 to %2")
                                                                        .arg(left)
                                                                        .arg(right)));
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
