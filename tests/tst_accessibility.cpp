/*
 * Checks what assistive technology gets from the board through Qt's accessibility interfaces, on a
 * fresh StartedForm for each test run. One test compares the reading of every control that has a
 * widget with what its layout row calls for. Another drives the count by clicks and ticks while
 * hear records the events that labels raise. The last compares the character boxes a label reports
 * with the pixels it paints. Readings and events are turned into short strings first, so that a
 * failed comparison shows both sides in words.
 */
#include "support/LayoutRows.h"
#include "support/StartedForm.h"

#include "board/LayoutTable.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"

#include <QAccessible>
#include <QTest>

#include <vector>

using toolkit::Kind;

namespace {

// What a reader is told of one event of a label, read as it is raised.
struct Announcement {
    QAccessible::Event type;
    QString from;
    QString said;
};

// Qt's update handler is a plain function with no context argument, so hear finds the running
// test's list through this pointer. While it is null, events are dropped.
std::vector<Announcement> *heard = nullptr;

void hear(QAccessibleEvent *event)
{
    const QObject *object = event->object();
    // The exact class is compared, so events of other widgets, and of any subclass of Label, are
    // left out.
    if (!heard || !object || object->metaObject() != &toolkit::Label::staticMetaObject)
        return;
    Announcement a{event->type(), object->objectName(), {}};
    // A text update carries the old and the new text itself. For other events the name is asked
    // for now, while the event is being raised, because a later caption would hide what a reader
    // got at this moment.
    if (event->type() == QAccessible::TextUpdated) {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        a.said = QStringLiteral("\"%1\" to \"%2\"").arg(update->textRemoved(), update->textInserted());
    } else if (QAccessibleInterface *iface = event->accessibleInterface()) {
        a.said = QStringLiteral("\"%1\"").arg(iface->text(QAccessible::Name));
    }
    heard->push_back(a);
}

QString said(const std::vector<Announcement> &announcements)
{
    QStringList lines;
    for (const Announcement &a : announcements) {
        // Other event types are kept with their number, so an unexpected event makes the
        // comparison fail instead of passing unseen.
        const QString what = a.type == QAccessible::NameChanged ? QStringLiteral("name")
                             : a.type == QAccessible::TextUpdated ? QStringLiteral("text")
                                                                  : QStringLiteral("event %1").arg(int(a.type));
        // All three values go in with one arg call, so a percent sign inside a caption is not
        // taken for a placeholder.
        lines << QStringLiteral("%1 %2 %3").arg(a.from, what, a.said);
    }
    return lines.join(QStringLiteral("; "));
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText:
        return QStringLiteral("static text");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::Client:
        return QStringLiteral("filler");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// All a reader gets of one control, in one line.
QString readingOf(QWidget *widget)
{
    // The parts are added in a fixed order: role and name, description, text, focusable.
    // expectedReading builds its strings in the same order, and the two must change together.
    // Optional parts appear only when present, so an unwanted description or focus also shows up
    // as a difference.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return QStringLiteral("nothing");
    QString reading = QStringLiteral("%1 \"%2\"").arg(roleName(iface->role()), iface->text(QAccessible::Name));
    if (const QString description = iface->text(QAccessible::Description); !description.isEmpty())
        reading += QStringLiteral(" described \"%1\"").arg(description);
    if (QAccessibleTextInterface *text = iface->textInterface())
        reading += QStringLiteral(" text \"%1\"").arg(text->text(0, text->characterCount()));
    if (iface->state().focusable)
        reading += QStringLiteral(" focusable");
    return reading;
}

// What the layout table says a reader must get: labels and buttons by their captions,
// the "?" button also by its description; pictures, shapes and lines nothing to read.
QString expectedReading(const toolkit::ControlRow &row, const QString &caption)
{
    switch (row.kind()) {
    case Kind::Label:
        // The single argument fills both places: a label's caption must be its name and also its
        // readable text.
        return QStringLiteral("static text \"%1\" text \"%1\"").arg(caption);
    case Kind::PushButton:
        return QStringLiteral("button \"%1\"").arg(caption)
               + (row.as<toolkit::ButtonRow>().toolTip
                      ? QStringLiteral(" described \"%1\"").arg(QString::fromUtf16(row.as<toolkit::ButtonRow>().toolTip))
                      : QString())
               + QStringLiteral(" focusable");
    case Kind::Picture:
    case Kind::Rectangle:
    case Kind::Ellipse:
    case Kind::Line:
    case Kind::PeriodicTimer:
        break;
    }
    return QStringLiteral("filler \"\"");
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt raises accessibility events only while a bridge to assistive technology is
    // active: the board opens as it does under a running screen reader.
    void initTestCase()
    {
        toolkit::Application::useBoardStyle();
        QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus: run the test through a11y_bus.sh");
    }

    void everyControlGivesAReaderItsCaptionOrNothing()
    {
        StartedForm board;
        Form1 &form = *board.form;

        // Walks the layout table and compares each control's reading with its row. countShows
        // replaces the table's caption for Lbl1 alone, since that caption changes as the count
        // runs.
        auto expectEveryControl = [&](const char *countShows) {
            for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
                const toolkit::ControlRow &row = board::kLayout[i];
                QWidget *widget = form.control(row.name).widget();
                if (!widget)
                    continue;
                const QString caption = row.name == std::string_view("Lbl1") ? QString::fromLatin1(countShows)
                                                                              : QString::fromUtf16(captionOf(row));
                // The control's name stands on both sides so that a mismatch tells which row it
                // came from.
                QCOMPARE(QLatin1String(row.name) + QLatin1String(": ") + readingOf(widget),
                         QLatin1String(row.name) + QLatin1String(": ") + expectedReading(row, caption));
            }
        };
        expectEveryControl("");

        // The fake clock reads this field through a pointer, so assigning it is enough to move
        // time. The click starts the count at noon, 43200, and the tick at 43207 must then show 7.
        board.seconds = 12 * 3600;
        QTest::mouseClick(form.control("Cmd1").widget(), Qt::LeftButton);
        board.seconds += 7;
        form.Timer1.tick();
        expectEveryControl("7");
    }

    void eachNewCaptionOfTheCountIsAnnounced()
    {
        struct Step {
            const char *what;
            bool click; // or a tick of Timer1
            // Seconds after noon, not since the step before.
            int second;
            // Exactly what said() gives, with the name event before the text event; empty when the
            // step must raise nothing.
            const char *announced;
        };
        // The steps run in turn on one board.
        static const Step steps[] = {
            {"the click that starts the count", true, 0, "Lbl1 name \"0\"; Lbl1 text \"\" to \"0\""},
            {"a tick a second later", false, 1, "Lbl1 name \"1\"; Lbl1 text \"0\" to \"1\""},
            {"a tick in the same second", false, 1, ""},
            {"a tick many seconds on", false, 59, "Lbl1 name \"59\"; Lbl1 text \"1\" to \"59\""},
            {"the tick that stops the count", false, 60, "Lbl1 name \"60\"; Lbl1 text \"59\" to \"60\""},
            {"a click that starts it again", true, 75, "Lbl1 name \"0\"; Lbl1 text \"60\" to \"0\""},
        };
        StartedForm board;
        Form1 &form = *board.form;
        std::vector<Announcement> announcements;
        // Set up after the board has started, so that nothing raised during its start is recorded.
        heard = &announcements;
        QAccessible::installUpdateHandler(&hear);
        for (const Step &step : steps) {
            // Each step answers only for its own events, though its old text comes from the step
            // before.
            announcements.clear();
            board.seconds = 12 * 3600 + step.second;
            if (step.click)
                QTest::mouseClick(form.control("Cmd1").widget(), Qt::LeftButton);
            else
                form.Timer1.tick();
            const QString prefix = QLatin1String(step.what) + QLatin1String(": ");
            QCOMPARE(prefix + said(announcements), prefix + QLatin1String(step.announced));
        }
        QAccessible::installUpdateHandler(nullptr);
        heard = nullptr;
    }

    // A reader's review cursor and a magnifier follow the characters where the label
    // paints them: every pixel of the caption lies in a character's box, and every
    // visible character's box holds some of the caption's pixels.
    void everyCharacterLiesWhereTheLabelPaintsIt_data()
    {
        // A null caption keeps the label's own; any other is set before the label is painted.
        // wraps tells whether the text must take more than one line.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("the long credit, wrapped and centred") << "Label39" << QString() << true;
        QTest::newRow("the underlined credit") << "Label2" << QString() << false;
        QTest::newRow("the stopped count inside its border") << "Lbl1" << "60" << false;
    }

    void everyCharacterLiesWhereTheLabelPaintsIt()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(bool, wraps);
        StartedForm board;
        auto &shown = board.form->control<toolkit::Label>(label.toStdString());
        if (!caption.isNull())
            shown.setCaption(caption.toStdU16String());
        // The label is painted with its caption and then without it. Border and background are the
        // same in both images, so the pixels that differ belong to the caption. The caption is put
        // back before the character boxes are read, as an empty label would have none.
        const toolkit::Text own = shown.Caption();
        const QImage painted = shown.widget()->grab().toImage();
        shown.setCaption(toolkit::Text());
        const QImage bare = shown.widget()->grab().toImage();
        shown.setCaption(own);

        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(shown.widget())->textInterface();
        QVERIFY(text);
        // Character boxes come in screen coordinates; taking the label's origin away makes them
        // comparable with the image.
        const QPoint origin = shown.widget()->mapToGlobal(QPoint(0, 0));
        std::vector<QRect> boxes;
        int lines = 0;
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect box = text->characterRect(i).translated(-origin);
            QVERIFY2(shown.widget()->rect().contains(box), qPrintable(QStringLiteral("character %1 outside the label").arg(i)));
            // The way back must agree: the centre of a character's box, still in screen
            // coordinates, leads to the same index.
            QCOMPARE(text->offsetAtPoint(text->characterRect(i).center()), i);
            // A box that starts lower than the one before it begins a new line; the first box
            // counts as line one.
            if (boxes.empty() || box.top() > boxes.back().top())
                ++lines;
            boxes.push_back(box);
        }

        // Italic and antialiased strokes reach a little past their characters' advance.
        const int overhang = 3;
        std::vector<int> inkOf(boxes.size());
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixel(x, y) == bare.pixel(x, y))
                    continue;
                bool covered = false;
                // The widened box only decides whether a pixel is covered; ink counts for the box
                // proper. A box from x 10 to 17 accepts pixels from 7 to 20 but counts those from
                // 10 to 17. The loop goes on after a hit because widened boxes of neighbours
                // overlap.
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    if (boxes[i].adjusted(-overhang, 0, overhang, 0).contains(x, y)) {
                        covered = true;
                        if (boxes[i].contains(x, y))
                            ++inkOf[i];
                    }
                QVERIFY2(covered, qPrintable(QStringLiteral("caption pixel %1,%2 in no character's box").arg(x).arg(y)));
            }
        const QString words = QString::fromStdU16String(own);
        // Boxes and caption share one index, so box i belongs to character i of the caption.
        // Spaces are passed over, as they need not paint anything.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (!words.at(int(i)).isSpace())
                QVERIFY2(inkOf[i] > 0, qPrintable(QStringLiteral("no pixel of \"%1\" at %2").arg(words.at(int(i))).arg(i)));
        // Makes sure that the wrapped case really tests several lines and the others a single one.
        QCOMPARE(lines > 1, wraps);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
