/*
 * Checks how the three flag pictures of the board are picked up, carried and dropped with the
 * mouse. Each test starts its own StartedForm, plays presses, moves and releases on it through a
 * Pointer, and then reads the flags' places, the drag source and the outline back from the form. A
 * drop puts the flag half its width left of the release point and a quarter of its height above
 * it, so 6000, 6000 gives 5497.5, 5625. The shared helpers check that the flags still stand at
 * their start and that no drag is left running.
 */
#include "support/Pointer.h"
#include "support/StartedForm.h"

#include "board/LayoutTable.h"
#include "toolkit/Application.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// A top-left corner in twips, 15 to the pixel: Img1's start at 4140, 9720 is pixel 276, 648.
struct Place {
    float left, top;
};

Place placeOf(const toolkit::Control &c)
{
    return {c.Left(), c.Top()};
}

// Compares without a tolerance. The places in these tests are whole or half twips, which a float
// holds exactly.
bool operator==(Place a, Place b)
{
    return a.left == b.left && a.top == b.top;
}

// The flags at their start points, and a point of each where no other flag stands in front.
// Every point of these tests is a whole pixel of the client area, given in twips.
const struct {
    const char *name;
    // The order of the rows counts: the outline test takes Img1's start from kFlags[2].
    Place start;
} kFlags[] = {{"Img2", {4020, 10200}}, {"Img3", {4020, 9000}}, {"Img1", {4140, 9720}}};

// Pixel 300, 734. Img1's frame reaches down to pixel 747 and covers this point too, but Img2
// stands in front of it.
const QPointF kOnImg2(4500, 11010);
// Pixel 307, 660. Img3's frame, which ends at pixel 699, lies behind Img1 here.
const QPointF kOnImg1(4605, 9900);
// Pixel 300, 620, above Img1's frame, which starts at pixel 648, so Img3 is alone here.
const QPointF kOnImg3(4500, 9300);
// Inside all three frames, at the top of Img2's, where only Img1's cloth is painted.
const QPointF kWhereAllThreeOverlap(4500, 10305);

// The usual drop target: far from the flags' start places, and with no control that takes the
// mouse, so a release here moves the flag.
const QPointF kOpenMountain(6000, 6000);

// A failed check returns from this helper only. QTest still records the failure, but the calling
// test goes on with its next line.
void verifyFlagsAtTheirStart(const Form1 &form)
{
    for (const auto &flag : kFlags) {
        const toolkit::Control &c = form.control(flag.name);
        QVERIFY2(placeOf(c) == flag.start, flag.name);
    }
}

// What a real box does to the board while it is open: it blocks the window.
struct ModalWindow {
    ModalWindow()
    {
        // The modality has to be set before the window is shown; Qt ignores a change to it while
        // the window is visible. The block lasts until the object goes out of scope and its widget
        // is destroyed.
        widget.setWindowModality(Qt::ApplicationModal);
        widget.show();
    }
    QWidget widget;
};

// A finished drag leaves neither a source nor an outline, whether or not it moved a flag.
void verifyDragOver(const Form1 &form)
{
    QCOMPARE(form.drag().source(), nullptr);
    QVERIFY(form.drag().outline().isNull());
}

// Finds the child that a press at this point would reach: childAt skips hidden children and those
// that are transparent to the mouse, and gives null where only the form itself lies.
QWidget *widgetAt(Form1 &form, QPointF twips)
{
    return form.widget()->childAt(pixelOf(twips).toPoint());
}

// The pixels in which two pictures of the window differ.
QRect differenceOf(const QImage &a, const QImage &b)
{
    // Starts as a null rectangle and grows to the smallest one around the differing pixels:
    // differences at 2, 3 and 5, 4 give a rectangle 4 wide and 2 high at 2, 3. Equal pictures
    // leave it empty. The second picture must be at least as large as the first.
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

// QTest runs a test once for each row of the _data function that carries its name. A fresh form in
// each run keeps one row's drops out of the next.
class FlagsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the style is in place before any form is built.
    void initTestCase() { toolkit::Application::useBoardStyle(); }

    void releaseOverTheOpenBoardMovesTheFlagByTheRule_data()
    {
        // The values streamed into a row must match these columns in order and in exact type. That
        // is why the rows below use float literals and turn a single modifier into
        // Qt::KeyboardModifiers.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("shift");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        const QString img1 = QStringLiteral("Img1"), img2 = QStringLiteral("Img2"), img3 = QStringLiteral("Img3");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("the mountain")
            << img1 << kOnImg1 << Qt::LeftButton << none << kOpenMountain << 5497.5f << 5625.f;
        // Nothing clamps the flag to the window: released at 0, 0 it ends at -502.5, -375, partly
        // outside the client area.
        QTest::newRow("the sky at the client area's top-left corner")
            << img2 << kOnImg2 << Qt::RightButton << none << QPointF(0, 0) << -502.5f << -375.f;
        QTest::newRow("the sky at the right edge, the flag hanging over it")
            << img3 << kOnImg3 << Qt::MiddleButton << none << QPointF(15900, 300) << 15397.5f << -75.f;
        QTest::newRow("a route line")
            << img3 << kOnImg3 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPointF(7800, 3900)
            << 7297.5f << 3525.f;
        QTest::newRow("a route tile")
            << img2 << kOnImg2 << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier)
            << QPointF(5520, 10410) << 5017.5f << 10035.f;
        QTest::newRow("the start picture")
            << img1 << kOnImg1 << Qt::RightButton << (Qt::ControlModifier | Qt::AltModifier) << QPointF(1500, 6990)
            << 997.5f << 6615.f;
        QTest::newRow("the river band behind a white ellipse")
            << img2 << kOnImg2 << Qt::LeftButton << none << QPointF(9000, 8400) << 8497.5f << 8025.f;
        QTest::newRow("low on the board, the foot below the bottom edge")
            << img1 << kOnImg1 << Qt::LeftButton << none << QPointF(6000, 11400) << 5497.5f << 11025.f;
        QTest::newRow("the timer area's rectangle where nothing stands in front")
            << img3 << kOnImg3 << Qt::RightButton << none << QPointF(3765, 11010) << 3262.5f << 10635.f;
    }

    void releaseOverTheOpenBoardMovesTheFlagByTheRule()
    {
        QFETCH(QString, flag);
        QFETCH(QPointF, from);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, shift);
        QFETCH(QPointF, to);
        QFETCH(float, left);
        QFETCH(float, top);
        StartedForm board;
        Form1 &form = *board.form;
        const QByteArray name = flag.toLatin1();
        // The reference stays good through the drop, since dropping moves the control and does not
        // replace it.
        toolkit::Control &moved = form.control(name.constData());

        Pointer(form, button, shift).drag(from, to);

        QCOMPARE(moved.Left(), left);
        QCOMPARE(moved.Top(), top);
        QCOMPARE(moved.Width(), 1005.f);
        QCOMPARE(moved.Height(), 1500.f);
        // The control keeps the fraction of its place while the widget sits on whole pixels: a
        // left of 5497.5 is 366.5 pixels and becomes 367. The size stays 67 by 100 pixels, which
        // is 1005 by 1500 twips.
        QCOMPARE(moved.widget()->geometry(),
                 QRect(toolkit::toPixels(left), toolkit::toPixels(top), 67, 100));
        // Comparing with the QByteArray compares the letters of the names, not their addresses.
        // The two flags that were not dragged must not have moved.
        for (const auto &other : kFlags)
            if (other.name != name)
                QVERIFY2(placeOf(form.control(other.name)) == other.start, other.name);
        verifyDragOver(form);
        QVERIFY(board.boxes.empty());
    }

    void releaseWhereAControlTakesTheMouseLeavesTheFlagWhereItWas_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPointF>("to");
        const QString img1 = QStringLiteral("Img1"), img2 = QStringLiteral("Img2"), img3 = QStringLiteral("Img3");
        QTest::newRow("a base button") << img1 << kOnImg1 << Qt::LeftButton << QPointF(14805, 8565);
        QTest::newRow("the rules button") << img2 << kOnImg2 << Qt::RightButton << QPointF(12600, 11010);
        QTest::newRow("the time button") << img3 << kOnImg3 << Qt::MiddleButton << QPointF(1005, 11100);
        QTest::newRow("the blue panel between its buttons")
            << img1 << kOnImg1 << Qt::RightButton << QPointF(12495, 7995);
        QTest::newRow("the count label") << img2 << kOnImg2 << Qt::LeftButton << QPointF(2805, 11100);
        QTest::newRow("the version credit") << img3 << kOnImg3 << Qt::LeftButton << QPointF(9000, 10605);
        QTest::newRow("the picture credit") << img1 << kOnImg1 << Qt::MiddleButton << QPointF(9000, 11250);
        QTest::newRow("another flag in front of it") << img3 << kOnImg3 << Qt::LeftButton << kOnImg1;
        QTest::newRow("a flag in front where only one behind it is painted")
            << img3 << kOnImg3 << Qt::RightButton << kWhereAllThreeOverlap;
        QTest::newRow("another flag behind it") << img2 << kOnImg2 << Qt::LeftButton << kOnImg3;
        QTest::newRow("its own frame, released where it was pressed") << img2 << kOnImg2 << Qt::LeftButton << kOnImg2;
        // Pixel 342, 649, the last column of Img1's frame and its second row, so the release still
        // falls on the flag itself.
        QTest::newRow("its own frame at another point") << img1 << kOnImg1 << Qt::MiddleButton << QPointF(5130, 9735);
    }

    void releaseWhereAControlTakesTheMouseLeavesTheFlagWhereItWas()
    {
        QFETCH(QString, flag);
        QFETCH(QPointF, from);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPointF, to);
        StartedForm board;
        Form1 &form = *board.form;
        Pointer pointer(form, button);

        // Out over the open board and back, so the pointer travels before it lets go.
        pointer.press(from);
        pointer.moveTo(kOpenMountain);
        pointer.moveTo(to);
        // Checked before the release, so that a drag which never began can't pass as a drop that
        // was refused.
        QCOMPARE(form.drag().source(), &form.control<toolkit::Picture>(flag.toLatin1().constData()));
        pointer.release(to);

        verifyFlagsAtTheirStart(form);
        verifyDragOver(form);
        // The release reached no button: nothing opened, the timer did not start.
        QVERIFY(board.boxes.empty());
        QVERIFY(!form.Timer1.Enabled());
        // A button that had taken part of the gesture could be left looking pressed even though no
        // click came of it, so each button on the form is looked at.
        for (toolkit::Control *c : form.controls())
            if (auto *button = qobject_cast<QAbstractButton *>(c->widget()))
                QVERIFY2(!button->isDown(), c->name().c_str());
    }

    void releaseJustInsideTheDraggedFlagsEdgeKeepsItAndJustPastItMovesIt_data()
    {
        QTest::addColumn<float>("releaseX");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // Img2 dropped at 6000, 6000 covers the pixels 367 to 433 across.
        QTest::newRow("last pixel of its frame") << 6495.f << 5497.5f << 5625.f;
        // Pixel 434 is outside the frame, so the release is a normal drop: 6510 less 502.5 is
        // 6007.5, and 6375 less 375 is 6000.
        QTest::newRow("first pixel past it, half a width on") << 6510.f << 6007.5f << 6000.f;
    }

    void releaseJustInsideTheDraggedFlagsEdgeKeepsItAndJustPastItMovesIt()
    {
        QFETCH(float, releaseX);
        QFETCH(float, left);
        QFETCH(float, top);
        StartedForm board;
        Form1 &form = *board.form;
        Pointer pointer(form);
        pointer.drag(kOnImg2, kOpenMountain);

        // The middle of the dropped flag's height, 750 below its top at 5625. The release keeps
        // this height, so only the distance across decides the result.
        const QPointF centre(6000, 6375);
        pointer.drag(centre, QPointF(releaseX, centre.y()));

        QCOMPARE(form.Img2.Left(), left);
        QCOMPARE(form.Img2.Top(), top);
    }

    void pressWhereFlagsOverlapDragsTheFrontmost_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("paintedThere");
        QTest::addColumn<QString>("dragged");
        // The whole frame takes the press, also where the drawing leaves it clear.
        QTest::newRow("all three frames, only Img1's cloth painted")
            << kWhereAllThreeOverlap << QStringLiteral("#3366ff") << QStringLiteral("Img2");
        QTest::newRow("Img2 over Img1, Img2's cloth painted")
            << QPointF(4605, 11010) << QStringLiteral("#3fddb4") << QStringLiteral("Img2");
        QTest::newRow("Img1 over Img3, only Img3's cloth painted")
            << kOnImg1 << QStringLiteral("#ff0000") << QStringLiteral("Img1");
        QTest::newRow("Img3 alone, the snow showing through")
            << kOnImg3 << QStringLiteral("#ffffff") << QStringLiteral("Img3");
    }

    void pressWhereFlagsOverlapDragsTheFrontmost()
    {
        QFETCH(QPointF, at);
        QFETCH(QString, paintedThere);
        QFETCH(QString, dragged);
        StartedForm board;
        Form1 &form = *board.form;
        // Confirms what is painted at the point before the press, so the row really shows that
        // frames and not visible cloth choose the flag. The colour name comes in lower case, as
        // the rows have it.
        QCOMPARE(form.widget()->grab().toImage().pixelColor(pixelOf(at).toPoint()).name(), paintedThere);
        Pointer pointer(form);

        pointer.press(at);
        QCOMPARE(QString::fromStdString(form.drag().source()->name()), dragged);
        pointer.moveTo(kOpenMountain);
        pointer.release(kOpenMountain);

        for (const auto &flag : kFlags) {
            // Only the flag that took the press may end at the drop place; the ones under it keep
            // their start.
            const Place expected = QLatin1String(flag.name) == dragged ? Place{5497.5f, 5625.f} : flag.start;
            QVERIFY2(placeOf(form.control(flag.name)) == expected, flag.name);
        }
    }

    void mouseDownPassesTheButtonTheShiftKeysAndThePointInTwips_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("shift");
        // A different column from "button", since the names are case-sensitive: that one holds the
        // Qt button to press, this one the number the handler must receive.
        QTest::addColumn<int>("Button");
        QTest::addColumn<int>("shiftCode");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
        QTest::newRow("right with Shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
        QTest::newRow("middle with Ctrl")
            << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 4 << 2;
        QTest::newRow("left with Alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 4;
        // The shift codes add up: 1 for Shift, 2 for Ctrl and 4 for Alt make 7.
        QTest::newRow("right with all three")
            << Qt::RightButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 2 << 7;
    }

    void mouseDownPassesTheButtonTheShiftKeysAndThePointInTwips()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, shift);
        QFETCH(int, Button);
        QFETCH(int, shiftCode);
        StartedForm board;
        Form1 &form = *board.form;
        // Stays empty until the handler runs, which tells a missing call from a call with zeros.
        // The 16-bit arguments are stored as int so that they compare with the int columns.
        std::optional<std::tuple<int, int, float, float>> seen;
        form.onMouseDown("Img3",
                         [&](std::int16_t b, std::int16_t s, float x, float y) { seen.emplace(b, s, x, y); });

        Pointer pointer(form, button, shift);
        pointer.press(kOnImg3);
        pointer.release(kOnImg3);

        // Must come before the values are read, because an empty optional may not be dereferenced.
        QVERIFY(seen);
        QCOMPARE(std::get<0>(*seen), Button);
        QCOMPARE(std::get<1>(*seen), shiftCode);
        // From the frame's top-left corner at 4020, 9000.
        QCOMPARE(std::get<2>(*seen), 480.f);
        QCOMPARE(std::get<3>(*seen), 300.f);
    }

    void outlineFollowsThePointerAtTheGrabOffsetWhileTheFlagWaits()
    {
        StartedForm board;
        Form1 &form = *board.form;
        // Taken before the press, so that it serves twice: to find what the outline paints and to
        // show that nothing of it stays behind.
        const QImage before = form.widget()->grab().toImage();
        const QRect flagFrame = form.Img1.widget()->geometry();
        // Img1's frame starts at pixel 276, 648; it is pressed 31 and 12 pixels into it.
        const QPoint offset(31, 12);
        Pointer pointer(form, Qt::RightButton);

        pointer.press(kOnImg1);
        // The press alone already brings up the outline, exactly on the flag's frame.
        QCOMPARE(form.drag().outline(), flagFrame);
        // The points at -450, -450 and 16500, 4500 are outside the client area. The outline
        // follows there too: pixel -30, -30 less the grab offset puts its corner at -61, -42.
        const QPointF path[] = {{6000, 6000}, {10500, 1500}, {150, 150}, {-450, -450}, {16500, 4500},
                                {14805, 8565}};
        for (const QPointF &at : path) {
            pointer.moveTo(at);
            QCOMPARE(form.drag().outline(), QRect(pixelOf(at).toPoint() - offset, QSize(67, 100)));
            // Neither the widget nor the control's own place may change before the release; the
            // outline is all that moves.
            QCOMPARE(form.Img1.widget()->geometry(), flagFrame);
            QVERIFY(placeOf(form.Img1) == kFlags[2].start);
        }

        // Over a base button: the outline is all that is painted, and only in its frame.
        const QImage during = form.widget()->grab().toImage();
        const QRect changed = differenceOf(before, during);
        QVERIFY(!changed.isEmpty());
        QVERIFY(form.drag().outline().contains(changed));

        pointer.release(QPointF(14805, 8565));
        verifyDragOver(form);
        // The base button refuses the drop, so the window has to look as it did before the press,
        // pixel for pixel.
        QCOMPARE(form.widget()->grab().toImage(), before);
    }

    void releaseOutsideTheClientAreaMovesNothing_data()
    {
        QTest::addColumn<QPointF>("to");
        // Pixel 1100 across. The drop test above still lands a flag at 15900, which is pixel 1060.
        QTest::newRow("past the right edge") << QPointF(16500, 4500);
        QTest::newRow("above and left of the window") << QPointF(-300, -450);
        QTest::newRow("in the caption bar") << QPointF(4500, -150);
        QTest::newRow("below the bottom edge") << QPointF(6000, 12000);
    }

    void releaseOutsideTheClientAreaMovesNothing()
    {
        QFETCH(QPointF, to);
        StartedForm board;
        Form1 &form = *board.form;

        Pointer(form).drag(kOnImg2, to);

        verifyFlagsAtTheirStart(form);
        verifyDragOver(form);
    }

    void droppedFlagCanBePressedAndDraggedAgainAtItsDropPoint_data()
    {
        QTest::addColumn<QPointF>("drop");
        QTest::addColumn<QString>("inFrontThere");
        QTest::newRow("on the open board") << kOpenMountain << QStringLiteral("Img1");
        // Shape4 hides the flag there, yet shapes take no mouse.
        QTest::newRow("under the timer area's rectangles") << QPointF(3765, 11010) << QStringLiteral("Shape4");
    }

    void droppedFlagCanBePressedAndDraggedAgainAtItsDropPoint()
    {
        QFETCH(QPointF, drop);
        QFETCH(QString, inFrontThere);
        StartedForm board;
        Form1 &form = *board.form;
        Pointer pointer(form);
        pointer.drag(kOnImg1, drop);
        QCOMPARE(form.Img1.Left(), float(drop.x() - 502.5));

        // The frontmost control painted there, whether it takes the mouse or not.
        const QPoint pixel = pixelOf(drop).toPoint();
        QString inFront;
        for (toolkit::Control *c : form.controls())
            if (c->widget() && c->widget()->geometry().contains(pixel)) {
                inFront = QString::fromStdString(c->name());
                break;
            }
        QCOMPARE(inFront, inFrontThere);
        // Whatever is painted in front, the mouse must find Img1 here, or the second drag would
        // not pick it up.
        QCOMPARE(widgetAt(form, drop), form.Img1.widget());

        pointer.drag(drop, QPointF(9000, 3000));
        QCOMPARE(form.Img1.Left(), 8497.5f);
        QCOMPARE(form.Img1.Top(), 2625.f);
    }

    void dropsNeverChangeTheStackingOfTheFlags()
    {
        StartedForm board;
        Form1 &form = *board.form;
        Pointer pointer(form);
        // Overlapping one another, front to back, the back one last.
        pointer.drag(kOnImg2, QPointF(6000, 6000));
        pointer.drag(kOnImg1, QPointF(6900, 6000));
        pointer.drag(kOnImg3, QPointF(6450, 7200));
        QVERIFY(placeOf(form.Img2) == (Place{5497.5f, 5625.f}));
        QVERIFY(placeOf(form.Img1) == (Place{6397.5f, 5625.f}));
        QVERIFY(placeOf(form.Img3) == (Place{5947.5f, 6825.f}));
        const QPointF allThree(6450, 6900);
        QCOMPARE(widgetAt(form, allThree), form.Img2.widget());
        // Pixel 440 is past Img2's last column, which leaves Img1 in front of Img3.
        QCOMPARE(widgetAt(form, QPointF(6600, 6900)), form.Img1.widget());
        pointer.press(allThree);
        QCOMPARE(form.drag().source(), &form.Img2);
        // Released inside Img2's own frame, so the check of the drag source leaves the layout as
        // it is.
        pointer.release(allThree);
        // Beside the button column, where a button stands in front of its corner.
        pointer.drag(QPointF(6450, 7500), QPointF(11550, 4500));
        QCOMPARE(form.Img3.Left(), 11047.5f);
        QCOMPARE(widgetAt(form, QPointF(12030, 5100)), form.control("Command19").widget());

        for (std::size_t i = 0; i < board::kLayoutSize; ++i)
            QCOMPARE(form.controls()[i]->name(), std::string(board::kLayout[i].name));
        // Qt paints later children over earlier ones, so the child list runs from back to front,
        // opposite to the form's controls.
        const QObjectList children = form.widget()->children();
        QVERIFY(children.indexOf(form.Img2.widget()) > children.indexOf(form.Img1.widget()));
        QVERIFY(children.indexOf(form.Img1.widget()) > children.indexOf(form.Img3.widget()));
    }

    void messageBoxOpenedDuringADragEndsItWithNoDrop()
    {
        // Filled in later, because the action needs the Pointer, which needs the form, which needs
        // this callback to be built. It must be set before the first box opens: calling an empty
        // std::function throws.
        std::function<void()> whileBoxOpen;
        StartedForm board([&] { whileBoxOpen(); });
        Form1 &form = *board.form;
        Pointer pointer(form);
        // The box blocks the window as the real one does, and the button goes up meanwhile.
        whileBoxOpen = [&] {
            const ModalWindow box;
            pointer.release(kOpenMountain);
        };

        pointer.press(kOnImg1);
        pointer.moveTo(kOpenMountain);
        // The mouse is busy with the drag, so the box is opened by the keyboard, through the
        // button that has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        QCOMPARE(board.boxes.size(), std::size_t(1));
        verifyFlagsAtTheirStart(form);
        verifyDragOver(form);
        // The broken-off drag must leave nothing that blocks the next one: the same flag drops
        // normally at the same point.
        pointer.drag(kOnImg1, kOpenMountain);
        QVERIFY(placeOf(form.Img1) == (Place{5497.5f, 5625.f}));
    }

    void flagPressedAfterABoxClosedUnderAHeldButtonStillDropsOnRelease()
    {
        std::function<void()> whileBoxOpen;
        StartedForm board([&] { whileBoxOpen(); });
        Form1 &form = *board.form;
        Pointer left(form);
        // The box opens and is gone again at once, while the left button stays down.
        whileBoxOpen = [] { const ModalWindow box; };
        left.press(kOnImg1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        verifyDragOver(form);

        // The box made Qt forget the widget that the left button went down on, so this
        // press, its moves and its release reach the flag without the grab.
        left.pressAlso(Qt::RightButton, kOnImg1);
        QCOMPARE(form.drag().source(), &form.Img1);
        left.moveTo(kOpenMountain);
        // The outline keeps the grab offset on this path too: pixel 400, 400 less 31, 12 is 369,
        // 388.
        QCOMPARE(form.drag().outline().topLeft(), pixelOf(kOpenMountain).toPoint() - QPoint(31, 12));
        left.releaseAlso(Qt::RightButton, kOpenMountain);
        QVERIFY(placeOf(form.Img1) == (Place{5497.5f, 5625.f}));
        verifyDragOver(form);
        // The right button's release has already ended the drag. The left one coming up afterwards
        // must leave the flag where it is.
        left.release(kOpenMountain);
        QVERIFY(placeOf(form.Img1) == (Place{5497.5f, 5625.f}));
    }
};

// Makes the main function with the application object that widgets need. The moc file has to be
// included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(FlagsTest)
#include "tst_flags.moc"
