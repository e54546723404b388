/*
 * Checks a freshly started board against the constant table board::kLayout: kinds, stacking, start
 * places, focus order, mouse targets and rendered colours. The tests that need a started board
 * build their own StartedForm, so no board state passes from one to the next; the placement test
 * builds a bare Form1, because it varies the screen and the frame. Form and table are compared by
 * index, which works because form.controls() keeps the order of kLayout. Places of controls are in
 * twips, 15 to a pixel, while widget sizes and picture probes are in pixels.
 */
#include "support/ColourProbes.h"
#include "support/LayoutRows.h"
#include "support/StartedForm.h"

#include "board/LayoutTable.h"
#include "toolkit/Application.h"
#include "toolkit/Colour.h"
#include "toolkit/Line.h"
#include "toolkit/Twips.h"

#include <QSet>
#include <QTest>

#include <map>

using toolkit::Kind;
using toolkit::toQColor;

// QtTest carries data columns through the meta-type system, which has to know QMargins for the
// "frame" column below.
Q_DECLARE_METATYPE(QMargins)

namespace {

// "Form1" stands for a point that no control takes, so a data row can expect the form just as it
// expects a control.
QString nameAt(const Form1 &form, float x, float y)
{
    const toolkit::Control *c = form.controlAtTwips(x, y);
    return c ? QString::fromStdString(c->name()) : QStringLiteral("Form1");
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test slot, so the style is in place before any board is made.
    void initTestCase() { toolkit::Application::useBoardStyle(); }

    void layoutTableHoldsFortyEightControlsOfTheirKinds()
    {
        QCOMPARE(board::kLayoutSize, std::size_t(48));
        std::map<Kind, int> kinds;
        QSet<QString> names;
        QSet<int> tabs;
        for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
            const toolkit::ControlRow &row = board::kLayout[i];
            ++kinds[row.kind()];
            QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
            names.insert(QLatin1String(row.name));
            // Rows with a negative index stay out of the set; among the others a repeated index
            // fails with the name of the second row that has it.
            if (const int tab = tabIndexOf(row); tab >= 0) {
                QVERIFY2(!tabs.contains(tab), row.name);
                tabs.insert(tab);
            }
        }
        // The counts add up to the table's size, 10 + 4 + 1 + 21 + 5 + 7 = 48, so no row of a
        // further kind can hide in the table.
        QCOMPARE(kinds[Kind::PushButton], 10);
        QCOMPARE(kinds[Kind::Label], 4);
        QCOMPARE(kinds[Kind::PeriodicTimer], 1);
        QCOMPARE(kinds[Kind::Picture], 21);
        QCOMPARE(kinds[Kind::Rectangle] + kinds[Kind::Ellipse], 5);
        QCOMPARE(kinds[Kind::Line], 7);
        // Fourteen distinct indexes that include 0 to 13 leave neither a gap nor an index above
        // 13.
        QCOMPARE(tabs.size(), 14);
        for (int t = 0; t < 14; ++t)
            QVERIFY(tabs.contains(t));
    }

    void windowHoldsTheTableInStackingOrderWithQtStackingAlike()
    {
        StartedForm board;
        const auto &controls = board.form->controls();
        QCOMPARE(controls.size(), board::kLayoutSize);
        const QObjectList children = board.form->widget()->children();
        // The table lists the front control first, so the child index must fall from row to row;
        // INT_MAX lets the first widget pass. Controls without a widget have only their name
        // compared and leave previousZ as it was.
        int previousZ = INT_MAX;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->name(), std::string(board::kLayout[i].name));
            if (QWidget *w = controls[i]->widget()) {
                // Qt paints later children in front: the table's front must come last.
                const int z = int(children.indexOf(w));
                QVERIFY2(z < previousZ, board::kLayout[i].name);
                previousZ = z;
            }
        }
    }

    void windowHasItsCaptionFrameAndClientArea()
    {
        StartedForm board;
        Form1 &form = *board.form;
        QCOMPARE(form.widget()->windowTitle(), QStringLiteral("Скалорост"));
        QCOMPARE(form.widget()->size(), QSize(1061, 775));
        // Equal minimum and maximum sizes are what keeps the window from being resized.
        QCOMPARE(form.widget()->minimumSize(), form.widget()->maximumSize());
        const Qt::WindowFlags flags = form.widget()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(board.desktop->keptOutOfTaskbar());
        QCOMPARE(form.widget()->palette().color(QPalette::Window), toQColor(0x00F8B583));
        const QList<QSize> icons = form.widget()->windowIcon().availableSizes();
        QVERIFY(icons.contains(QSize(16, 16)));
        QVERIFY(icons.contains(QSize(32, 32)));
    }

    void formLoadCentresTheWindowAcrossAndASixthDown_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // An outer size of 16005 × 12105 twips: 1067 × 807 pixels.
        const QMargins frame(3, 29, 3, 3);
        // Left is half the free width and top a sixth of the free height, in twips: 1280 × 1024
        // pixels are 19200 × 15360 twips, so left is (19200 - 16005) / 2 = 1597.5 and top is
        // (15360 - 12105) / 6 = 542.5.
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << frame << 1597.5f << 542.5f;
        // Too small a screen gives negative places, which are kept and not raised to zero: (15360
        // - 16005) / 2 = -322.5 and (11520 - 12105) / 6 = -97.5.
        QTest::newRow("smaller screen hangs over") << QSize(1024, 768) << frame << -322.5f << -97.5f;
        // One free pixel is 15 twips, and its half stays a fraction: 7.5 twips, not a whole pixel.
        QTest::newRow("odd free width") << QSize(1068, 1082) << frame << 7.5f << 687.5f;
        QTest::newRow("free height 6 does not divide") << QSize(1067, 1082) << frame << 0.0f << 687.5f;
        // Without a frame the outer size is the client area's, 15915 × 11625 twips: (28800 -
        // 15915) / 2 = 6442.5 and (16200 - 11625) / 6 = 762.5.
        QTest::newRow("no frame") << QSize(1920, 1080) << QMargins() << 6442.5f << 762.5f;
    }

    void formLoadCentresTheWindowAcrossAndASixthDown()
    {
        QFETCH(QSize, screen);
        QFETCH(QMargins, frame);
        QFETCH(float, left);
        QFETCH(float, top);
        Form1 form;
        // The desktop has to be set before Form_Load, which works out the place from its screen
        // and frame.
        form.setDesktop(std::make_unique<FakeDesktop>(screen, frame));
        form.Form_Load();
        QCOMPARE(form.Left(), left);
        QCOMPARE(form.Top(), top);
        // The frame lands there; the client area lies inside it.
        QCOMPARE(form.widget()->pos(), QPoint(toolkit::toPixels(left) + frame.left(), toolkit::toPixels(top) + frame.top()));
    }

    void flagsStartBesideTileOneAndNothingElseMoves()
    {
        StartedForm board;
        Form1 &form = *board.form;
        const struct {
            const char *name;
            float left, top;
        } starts[] = {{"Img2", 4020, 10200}, {"Img3", 4020, 9000}, {"Img1", 4140, 9720}};
        for (const auto &s : starts) {
            const toolkit::Control &flag = form.control(s.name);
            QCOMPARE(flag.Left(), s.left);
            QCOMPARE(flag.Top(), s.top);
            QCOMPARE(flag.Width(), 1005.0f);
            QCOMPARE(flag.Height(), 1500.0f);
        }
        for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
            const toolkit::ControlRow &row = board::kLayout[i];
            // The pictures that take the mouse are the flags. Their places were checked above
            // against fixed numbers, so the table's are not asked of them.
            if (row.kind() == Kind::Picture && takesMouse(row))
                continue;
            const toolkit::Control &c = *form.controls()[i];
            // A line is placed by its two ends and other visible controls by a box; a row with
            // neither has no place to compare.
            if (const auto *ends = std::get_if<toolkit::LineRow>(&row.properties)) {
                const auto &line = static_cast<const toolkit::Line &>(c);
                QCOMPARE(line.start(), QPointF(ends->from.x, ends->from.y));
                QCOMPARE(line.end(), QPointF(ends->to.x, ends->to.y));
            } else if (const toolkit::Box *box = boxOf(row)) {
                QCOMPARE(c.Left(), box->left);
                QCOMPARE(c.Top(), box->top);
                QCOMPARE(c.Width(), box->width);
                QCOMPARE(c.Height(), box->height);
            }
        }
        QCOMPARE(form.StartTime.isEmpty(), true);
        QCOMPARE(form.TickTime.isEmpty(), true);
    }

    void atStartFocusIsOnBaseOneAndTabGoesRoundTheButtons()
    {
        StartedForm board;
        Form1 &form = *board.form;
        QCOMPARE(QApplication::focusWidget(), form.control("Command2").widget());
        // The list runs through the ten buttons and one step further, so the wrap from Cmd1 back
        // to Command2 is covered as well as the way on from there.
        const char *order[] = {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                               "Command19", "Command21", "Cmd1", "Command2", "Command3"};
        for (const char *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
        }
        // With NoFocus a widget is reached neither by Tab nor by a click, so the focus stays among
        // the buttons.
        for (toolkit::Control *c : form.controls())
            if (c->kind() != Kind::PushButton && c->widget())
                QCOMPARE(c->widget()->focusPolicy(), Qt::NoFocus);
    }

    void atStartTheCountLabelIsEmptyWhiteAndTheTimerStill()
    {
        StartedForm board;
        Form1 &form = *board.form;
        QVERIFY(form.Lbl1.Caption().empty());
        QCOMPARE(form.Lbl1.BackColor(), 0x00FFFFFFu);
        QCOMPARE(form.Lbl1.ForeColor(), 0x00000000u);
        QVERIFY(!form.Timer1.Enabled());
        // The interval is set although the timer stands still, so enabling it is enough to get a
        // tick a second.
        QCOMPARE(form.Timer1.Interval(), 1000);
    }

    void onlyTheRulesButtonHasAToolTip()
    {
        StartedForm board;
        for (toolkit::Control *c : board.form->controls())
            if (c->widget())
                QCOMPARE(c->widget()->toolTip(), c->name() == "Command21" ? QStringLiteral("About") : QString());
    }

    void mouseGoesToTheFrontmostControlThatTakesIt_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("taker");
        QTest::newRow("a base button") << 14800.f << 8560.f << "Command5";
        QTest::newRow("the panel between its buttons") << 12500.f << 8000.f << "Label1";
        QTest::newRow("the version credit") << 9000.f << 10600.f << "Label39";
        QTest::newRow("the picture credit in front of it") << 9000.f << 11048.f << "Label2";
        QTest::newRow("the count label") << 2800.f << 11100.f << "Lbl1";
        QTest::newRow("the time button") << 1000.f << 11100.f << "Cmd1";
        // The point lies inside all three flags: Img1 covers 9720 to 11220 downwards, Img2 10200
        // to 11700 and Img3 9000 to 10500. Img2 is the one in front.
        QTest::newRow("three flags overlap") << 4500.f << 10300.f << "Img2";
        // From here on the points lie on things that are drawn but let the mouse through, so the
        // form itself is expected.
        QTest::newRow("a route tile") << 5500.f << 10400.f << "Form1";
        QTest::newRow("a route line") << 7800.f << 3900.f << "Form1";
        QTest::newRow("a scenery picture") << 12800.f << 2400.f << "Form1";
        QTest::newRow("the start picture") << 1500.f << 7000.f << "Form1";
        QTest::newRow("the mountain") << 4000.f << 7000.f << "Form1";
        QTest::newRow("the sky") << 450.f << 450.f << "Form1";
        QTest::newRow("the timer area's rectangle alone") << 3760.f << 11000.f << "Form1";
    }

    void mouseGoesToTheFrontmostControlThatTakesIt()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, taker);
        StartedForm board;
        QCOMPARE(nameAt(*board.form, x, y), taker);
    }

    void renderedBoardShowsTheColoursOfTheTable_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        for (const ColourProbe &probe : kColourProbes)
            QTest::newRow(probe.where) << probe.pixel << expectedColour(probe);
        // This is the point 7800,3900 of the mouse test in pixels, 7800 / 15 = 520 and 3900 / 15 =
        // 260: the line is painted there although it does not take the mouse.
        QTest::newRow("route line at its midpoint") << QPoint(520, 260) << toQColor(0x000000C0);
    }

    void renderedBoardShowsTheColoursOfTheTable()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        StartedForm board;
        const QImage image = board.form->widget()->grab().toImage();
        // The probes index the picture directly, which is right only while one picture pixel is
        // one logical pixel.
        QCOMPARE(image.size(), QSize(1061, 775));
        // Comparing names such as "#c00000" leaves out alpha and makes a failure readable.
        QCOMPARE(image.pixelColor(pixel).name(), colour.name());
    }

    void controlsResizedBeforeTheFirstFrameShowTheirNewSizes()
    {
        // A picture, an ellipse, a line and a button, each of a new size: once as the
        // board is made, while their old sizes are being rendered ahead, and once after
        // its first frame, when they have only ever been rendered at their old sizes.
        const auto resize = [](Form1 &form) {
            form.control("Image4").Move(11760, 720, 2400, 2000);
            form.control("Shape3").Move(7440, 5760, 3000, 1200);
            form.control("Line1").Move(9000, 7920, 3000, 2000);
            form.control("Command2").Move(13800, 10680, 1800, 700);
        };
        StartedForm early({}, resize);
        StartedForm late;
        resize(*late.form);
        // Each as the active window, so that both show the focus on the first button.
        const auto grab = [](StartedForm &board) {
            QApplication::setActiveWindow(board.form->widget());
            return board.form->widget()->grab().toImage();
        };
        // The grabs come one after the other, because activating one board's window takes the
        // focus from the other's.
        const QImage earlyImage = grab(early);
        const QImage lateImage = grab(late);
        QCOMPARE(earlyImage.size(), lateImage.size());
        QVERIFY(earlyImage == lateImage);
    }
};

// The generated main makes the QApplication that the widgets need. The class is declared in a
// source file, so its moc output has to be included here as well.
QTEST_MAIN(BoardTest)
#include "tst_board.moc"
