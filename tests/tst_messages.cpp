/*
 * Checks the message boxes that the base, summit and rules buttons open. Most of the button tests
 * press a button and read the calls that StartedForm recorded, comparing the board's state before
 * and after. The text test reads the board's message constants directly, without a form. The last
 * two tests swap in the system's message box and go through pressAndDismiss, which looks at the
 * open box from a timer, since the click does not return until the box is closed.
 */
#include "support/ShownMessageBox.h"
#include "support/StartedForm.h"

#include "board/Messages.h"
#include "toolkit/Application.h"
#include "toolkit/Colour.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// Reads up to the terminating zero, so the text must have one.
QString qs(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString qs(const toolkit::Text &text)
{
    return QString::fromStdU16String(text);
}

// The single character for an ellipsis. Three full stops in a row are refused by the text test.
const QChar kEllipsis(0x2026);

// The board's style as a Linux desktop gives it, with pictures on dialog buttons.
class DesktopStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Forces the pictures on, so that the check for a bare OK button means something on a desktop
    // whose own style would show none. Every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// What a base, summit or rules box must leave alone: every control's place and size
// (the flags' among them), the count label, the timer and the focus.
struct BoardState {
    // One rectangle for each control, in the order of the form's controls. differenceOf relies on
    // that order to name the control that moved.
    std::vector<QRectF> boxes;
    toolkit::Text caption;
    toolkit::Colour back = 0;
    toolkit::Colour fore = 0;
    bool timerOn = false;
    // Compared by address only, apart from the name put in a failure message.
    QWidget *focus = nullptr;

    // Takes the whole picture at the moment of construction, so where the object is created
    // decides which state it holds.
    explicit BoardState(Form1 &form)
        : caption(form.Lbl1.Caption()),
          back(form.Lbl1.BackColor()),
          fore(form.Lbl1.ForeColor()),
          timerOn(form.Timer1.Enabled()),
          focus(QApplication::focusWidget())
    {
        for (const toolkit::Control *c : form.controls())
            boxes.emplace_back(c->Left(), c->Top(), c->Width(), c->Height());
    }
};

// The first difference between two states, or nothing where they agree.
QString differenceOf(const Form1 &form, const BoardState &before, const BoardState &after)
{
    // Both states must come from the given form: the index has to mean the same control in both
    // lists and in the form.
    for (std::size_t i = 0; i < before.boxes.size(); ++i)
        if (before.boxes[i] != after.boxes[i])
            return QStringLiteral("%1 moved").arg(QString::fromStdString(form.controls()[i]->name()));
    if (before.caption != after.caption)
        return QStringLiteral("Lbl1 now reads \"%1\"").arg(qs(after.caption));
    if (before.back != after.back || before.fore != after.fore)
        return QStringLiteral("Lbl1 changed colour");
    if (before.timerOn != after.timerOn)
        return QStringLiteral("Timer1 was switched");
    if (before.focus != after.focus)
        return QStringLiteral("the focus moved to %1").arg(after.focus ? after.focus->objectName() : QStringLiteral("nothing"));
    return {};
}

enum class Press { Click, Space, Return, KeypadEnter };

// Sends the key to the button itself, whatever has the focus. Return and the keypad's Enter are
// different keys in Qt, and the latter carries the keypad modifier.
void press(QWidget *button, Press how)
{
    switch (how) {
    case Press::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::Space:
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Press::Return:
        QTest::keyClick(button, Qt::Key_Return);
        break;
    case Press::KeypadEnter:
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
}

struct ButtonRow {
    const char *button;
    const char *caption;
    const char16_t *title;
    // The style number handed to the message box: 48 comes out as the warning icon and 32 as the
    // question icon in the tests of the real box.
    int style;
    // Only the first words of the text; the test checks that the full text starts with them and
    // ends with the character in last.
    const char16_t *opening;
    char16_t last;
};

const ButtonRow kButtons[] = {
    {"Command2", "База 1", u"1", 48, u"Находится у склона горы.", u'.'},
    {"Command3", "База 2", u"2", 48, u"Первое серьезное препятствие - бурная река", u'…'},
    {"Command4", "База 3", u"3", 48, u"Подул резкий холодный ветер,", u'…'},
    {"Command5", "База 4", u"4", 48, u"Вы нашли человеческие следы огромных размеров;", u'.'},
    {"Command6", "База 5", u"5", 48, u"Вы прошли больше половины пути,", u'.'},
    {"Command7", "База 6", u"6", 48, u"Снежная лавина.", u'…'},
    {"Command8", "База 7", u"7", 48, u"Глубокая расщелина в леднике.", u'…'},
    {"Command19", "Вершина!", u"Finish!", 48, u"Вершина! Ваша радость будет еще больше,", u'.'},
    {"Command21", "?", u"Справка", 32, u"ПРАВИЛА ИГРЫ: Формируются 2-3 группы", u'.'},
};

// What the real box showed while it was open, and how it went.
struct SeenBox {
    // Stays false if no box appears. The other fields then keep their defaults, so a test must
    // check this one first.
    bool opened = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    bool okIsFocused = false;
    bool okIsBare = false;
    bool modal = false;
    QWidget *owner = nullptr;
    QColor window;
    // What the application gives a widget of the box's class, kept beside the colour the box
    // really has. A difference would mean that the board's look had leaked into the box.
    QColor appWindow;
    QFont font;
    QFont appFont;
    QSize size;
    // True only if the chosen key or the close box hid the box, not the fallback that ends it by
    // force.
    bool dismissed = false;
};

// Clicks the button and watches the real box it opens: what it shows, then its dismissal
// by a key to the box, a key to its focused button, or (key 0) its close box.
SeenBox pressAndDismiss(Form1 &form, const QString &button, int key, bool toButton)
{
    SeenBox seen;
    // The real box runs its own event loop inside the click, so code after the click can't see it
    // open. The timer fires within that loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form.widget(), [&] {
        // Nothing found means the box is not up yet, and the next tick looks again.
        QMessageBox *box = shownMessageBox();
        if (!box)
            return;
        // Stopped before the box is touched, so that no later tick can handle the same box again.
        poll.stop();
        seen.opened = true;
        // All of this is copied while the box is open, because it is to be compared after the box
        // has gone.
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.buttons = int(box->buttons().size());
        seen.okIsFocused = box->focusWidget() == box->button(QMessageBox::Ok);
        seen.okIsBare = box->button(QMessageBox::Ok)->icon().isNull();
        seen.modal = box->isModal();
        seen.owner = box->parentWidget();
        seen.window = box->palette().color(QPalette::Window);
        seen.appWindow = QApplication::palette(box).color(QPalette::Window);
        seen.font = box->font();
        seen.appFont = QApplication::font(box);
        seen.size = box->size();

        // With OK as its only button, a QMessageBox treats closing like pressing that button.
        // Space needs toButton, since a dialog itself answers Return and Escape but not Space.
        if (key == 0)
            box->close();
        else
            QTest::keyClick(toButton ? box->focusWidget() : static_cast<QWidget *>(box), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        seen.dismissed = !box->isVisible();
        // Never leave the test waiting on a box that stayed open.
        if (!seen.dismissed)
            box->done(QMessageBox::Ok);
    });
    // Started before the click, as nothing after the click runs while the box is open.
    poll.start(10);

    QTest::mouseClick(form.control(button.toStdString()).widget(), Qt::LeftButton);
    // The click came back: the handler returned once the box was gone.
    poll.stop();
    return seen;
}

} // namespace

class MessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        toolkit::Application::useBoardStyle();
        // Must follow useBoardStyle, because it wraps the style then in force, by name. The
        // application takes ownership of the new style.
        QApplication::setStyle(new DesktopStyle(QApplication::style()->name()));
    }

    void eachButtonOpensItsBoxOnceByClickSpaceOrEnterAndChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        // Carries a Press as an int; the test casts it back.
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QChar>("last");
        const auto addRow = [](const ButtonRow &b, Press how, const char *by) {
            QTest::addRow("%s by %s", b.caption, by) << QString::fromLatin1(b.button) << int(how) << qs(b.title)
                                                     << b.style << qs(b.opening) << QChar(b.last);
        };
        for (const ButtonRow &b : kButtons)
            addRow(b, Press::Click, "click");
        // Every button is the same kind of control: one shows the keys.
        const ButtonRow &base4 = kButtons[3];
        addRow(base4, Press::Space, "Space");
        addRow(base4, Press::Return, "Return");
        addRow(base4, Press::KeypadEnter, "keypad Enter");
    }

    void eachButtonOpensItsBoxOnceByClickSpaceOrEnterAndChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, how);
        QFETCH(QString, title);
        QFETCH(int, style);
        QFETCH(QString, opening);
        QFETCH(QChar, last);

        StartedForm board;
        Form1 &form = *board.form;
        // A flag away from its start, so that a handler that put it back would show.
        form.form_dragDrop(form.Img2, 8000, 5000);
        QWidget *pressed = form.control(button.toStdString()).widget();
        // The button gets the focus before the state is recorded. Otherwise a click that moves the
        // focus to it would count as a change made by the handler.
        pressed->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), pressed);
        const BoardState before(form);

        press(pressed, Press(how));

        QCOMPARE(board.boxes.size(), std::size_t(1));
        // Safe to take only after the count above: a failed QCOMPARE leaves the test, so the list
        // holds one call here.
        const RecordingMessageBox::Call &box = board.boxes.front();
        QCOMPARE(qs(box.title), title);
        QCOMPARE(box.style, style);
        const QString text = qs(box.text);
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        QCOMPARE(text.back(), last);
        // The second state is taken only now, after the handler has returned.
        const QString changed = differenceOf(form, before, BoardState(form));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    void sameButtonTwiceShowsTheSameBoxTwiceInAnyOrderOfBases()
    {
        StartedForm fresh;
        QTest::mouseClick(fresh.form->control("Command2").widget(), Qt::LeftButton);
        QCOMPARE(fresh.boxes.size(), std::size_t(1));

        StartedForm board;
        // The calls land in this order, so indices 0 and 2 are base 7, 1 and 3 are base 1, and 4
        // and 5 are base 4 twice running.
        for (const char *name : {"Command8", "Command2", "Command8", "Command2", "Command5", "Command5"})
            QTest::mouseClick(board.form->control(name).widget(), Qt::LeftButton);
        QCOMPARE(board.boxes.size(), std::size_t(6));
        const auto same = [](const RecordingMessageBox::Call &a, const RecordingMessageBox::Call &b) {
            return a.text == b.text && a.style == b.style && a.title == b.title;
        };
        QCOMPARE(qs(board.boxes[0].title), QStringLiteral("7"));
        QVERIFY(same(board.boxes[0], board.boxes[2]));
        // Base 1 after base 7 is base 1 as the first box of a fresh board.
        QVERIFY(same(board.boxes[1], fresh.boxes[0]));
        QVERIFY(same(board.boxes[1], board.boxes[3]));
        QVERIFY(same(board.boxes[4], board.boxes[5]));
        QCOMPARE(qs(board.boxes[4].title), QStringLiteral("4"));
    }

    void everyTextKeepsTheTextualRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        // Marks besides full stops and commas, and those of them that stand exactly once.
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("once");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<QChar>("last");
        // Where the credit's two blanks stand, or -1.
        QTest::addColumn<int>("creditAt");

        const QString none;
        const QString ellipsis(kEllipsis);
        const struct {
            int length;
            QString marks;
            QString once;
        } bases[7] = {
            {123, QStringLiteral("()"), QStringLiteral("()")},
            {112, QStringLiteral("-") + ellipsis, QStringLiteral("-") + ellipsis},
            {120, ellipsis, ellipsis},
            {104, QStringLiteral(";"), QStringLiteral(";")},
            {168, none, none},
            {60, ellipsis, ellipsis},
            {79, ellipsis, ellipsis},
        };
        // The ending follows from the marks: a base whose text has an ellipsis must end with it,
        // the others with a full stop. The -1 says that no double blank may occur.
        for (int i = 0; i < 7; ++i)
            QTest::addRow("base %d", i + 1) << qs(board::kBaseMessages[i].text) << bases[i].length << bases[i].marks
                                            << bases[i].once << false
                                            << (bases[i].once.contains(kEllipsis) ? kEllipsis : QChar(u'.')) << -1;
        QTest::newRow("summit") << qs(board::kSummitMessage.text) << 90 << QStringLiteral("!")
                                << QStringLiteral("!") << true << QChar(u'.') << -1;
        QTest::newRow("rules") << qs(board::kRulesMessage.text) << 467 << QStringLiteral(":-()\"")
                               << QStringLiteral(":()") << true << QChar(u'.') << 353;
    }

    void everyTextKeepsTheTextualRules()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, marks);
        QFETCH(QString, once);
        QFETCH(bool, digits);
        QFETCH(QChar, last);
        QFETCH(int, creditAt);
        // Lengths may be off by this much either way, so base 1 passes with 120 to 126 characters.
        constexpr int kTolerance = 3;

        QVERIFY2(qAbs(text.size() - length) <= kTolerance, qPrintable(QString::number(text.size())));
        QCOMPARE(text.back(), last);
        QVERIFY(!text.startsWith(u' '));
        QVERIFY(!text.endsWith(u' '));
        QVERIFY(!text.contains(QLatin1String("...")));

        // Each character must pass the first branch that fits it, so anything not named in some
        // branch fails. The message gives the character and its index.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const QString at = QStringLiteral("'%1' at %2").arg(c).arg(i);
            QVERIFY2(!c.isSurrogate(), qPrintable(at));
            if (c.isLetter()) {
                // Cyrillic, and е where ё could stand, as the opening words have it.
                QVERIFY2(c.script() == QChar::Script_Cyrillic, qPrintable(at));
                QVERIFY2(c != u'ё' && c != u'Ё', qPrintable(at));
            } else if (c.isDigit()) {
                QVERIFY2(digits, qPrintable(at));
            } else if (c == u'-') {
                // A dash is a hyphen-minus between blanks; between digits it is a range.
                const bool dash = i > 0 && i + 1 < text.size() && text[i - 1] == u' ' && text[i + 1] == u' ';
                const bool range = i > 0 && i + 1 < text.size() && text[i - 1].isDigit() && text[i + 1].isDigit();
                QVERIFY2(marks.contains(c) && (dash || range), qPrintable(at));
            } else if (c == kEllipsis) {
                // Also rules out a second ellipsis, since only one character can be the last.
                QCOMPARE(i, text.size() - 1);
                QVERIFY2(text[i - 1].isLetter(), qPrintable(at));
            } else {
                // No line break, tab or other blank than the plain one; no typographic marks.
                QVERIFY2(c == u' ' || c == u'.' || c == u',' || marks.contains(c), qPrintable(at));
            }
        }
        // Does nothing for a text with no such marks, like that of base 5.
        for (const QChar c : once)
            QVERIFY2(text.count(c) == 1, qPrintable(QString(c)));
        if (text.contains(u'('))
            QVERIFY(text.indexOf(u'(') < text.indexOf(u')'));

        if (last == kEllipsis) {
            // The same closing clause, set off by a comma, ends every text with an ellipsis.
            const QString base2 = qs(board::kBaseMessages[1].text);
            // Skips the comma and the blank after it, so the clause starts with its first letter.
            const QString clause = base2.mid(base2.lastIndexOf(u',') + 2);
            QVERIFY2(clause.startsWith(QStringLiteral("если ")), qPrintable(clause));
            QVERIFY2(text.endsWith(QStringLiteral(", ") + clause), qPrintable(text));
        }

        const qsizetype doubleBlank = text.indexOf(QLatin1String("  "));
        if (creditAt < 0) {
            // Without a credit the text is finished here. The checks further down are for the
            // rules alone.
            QCOMPARE(doubleBlank, qsizetype(-1));
            return;
        }
        // The heading and the six rules, two blanks, then the one-sentence credit.
        QVERIFY2(qAbs(doubleBlank - creditAt) <= kTolerance, qPrintable(QString::number(doubleBlank)));
        // Searching from the very next character also catches a run of three blanks, whose second
        // and third would match.
        QCOMPARE(text.indexOf(QLatin1String("  "), doubleBlank + 1), qsizetype(-1));
        QCOMPARE(text[doubleBlank + 2].isUpper(), true);
        const QString rules = text.left(doubleBlank);
        QVERIFY(rules.startsWith(QStringLiteral("ПРАВИЛА ИГРЫ: ")));
        QVERIFY(rules.endsWith(u'.'));
        // One full stop for each rule, so an abbreviation with a full stop in it would break the
        // count.
        QCOMPARE(rules.count(u'.'), 6);
        const QString credit = text.mid(doubleBlank + 2);
        QCOMPARE(credit.count(u'.'), 1);
        QCOMPARE(credit.count(u'"'), 2);
        // The credit must contain a number of exactly four digits standing on its own.
        QVERIFY(credit.contains(QRegularExpression(QStringLiteral("\\b\\d{4}\\b"))));
    }

    void realBoxShowsItsTitleIconAndTextAndReturnsOnEveryDismissal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        // A key to the box, a key to its focused button, or its close box.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toButton");

        const QString base4 = qs(board::kBaseMessages[3].text);
        const QString rules = qs(board::kRulesMessage.text);
        // Held as an int to match the type of the icon column exactly.
        const int warning = QMessageBox::Warning;
        QTest::newRow("База 4, Return") << QStringLiteral("Command5") << QStringLiteral("4") << warning << base4 << int(Qt::Key_Return) << false;
        QTest::newRow("База 4, keypad Enter") << QStringLiteral("Command5") << QStringLiteral("4") << warning << base4 << int(Qt::Key_Enter) << false;
        QTest::newRow("База 4, Escape") << QStringLiteral("Command5") << QStringLiteral("4") << warning << base4 << int(Qt::Key_Escape) << false;
        QTest::newRow("База 4, Space") << QStringLiteral("Command5") << QStringLiteral("4") << warning << base4 << int(Qt::Key_Space) << true;
        QTest::newRow("База 4, close box") << QStringLiteral("Command5") << QStringLiteral("4") << warning << base4 << 0 << false;
        QTest::newRow("?, Return") << QStringLiteral("Command21") << QStringLiteral("Справка") << int(QMessageBox::Question) << rules
                                   << int(Qt::Key_Return) << false;
    }

    void realBoxShowsItsTitleIconAndTextAndReturnsOnEveryDismissal()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, toButton);

        StartedForm board;
        Form1 &form = *board.form;
        // Replaces the recording box, so from here on a click opens a real window and nothing more
        // is added to board.boxes. The form takes ownership.
        form.setMessageBox(std::make_unique<toolkit::SystemMessageBox>());

        const SeenBox seen = pressAndDismiss(form, button, key, toButton);

        QVERIFY(seen.opened);
        QVERIFY(seen.dismissed);
        // No modal window may remain, or the board would stay blocked after the box.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(seen.title, title);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.text, text);
        // Plain text keeps Qt from reading any part of the message as markup.
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.okIsFocused);
        QVERIFY(seen.okIsBare);
        QVERIFY(seen.modal);
        QCOMPARE(seen.owner, form.widget());
        // The system's colours and fonts, not the sky blue or the Times New Roman of the board.
        QCOMPARE(seen.window, seen.appWindow);
        QVERIFY(seen.window != toolkit::toQColor(0x00F8B583));
        // Shows that the board does have this colour, without which the line above would prove
        // nothing.
        QCOMPARE(form.widget()->palette().color(QPalette::Window), toolkit::toQColor(0x00F8B583));
        QCOMPARE(seen.font, seen.appFont);
        QVERIFY(seen.font.family() != QStringLiteral("Times New Roman"));
    }

    void realBoxShownAgainShowsWhatAFreshBoxShowsForEachButton()
    {
        StartedForm board;
        Form1 &form = *board.form;
        form.setMessageBox(std::make_unique<toolkit::SystemMessageBox>());

        // Warning and question boxes, long and short texts in turn, each dismissed its own way.
        const struct {
            const char *button;
            int key;
            bool toButton;
        } boxes[] = {
            {"Command5", Qt::Key_Return, false}, {"Command21", Qt::Key_Escape, false},
            {"Command5", Qt::Key_Space, true},   {"Command2", 0, false},
            {"Command21", Qt::Key_Enter, false}, {"Command19", Qt::Key_Return, false},
        };
        // The board under test lives through all rounds, while each round builds a second board
        // whose first box gives the expected values. Anything carried over from an earlier box
        // shows up as a difference.
        for (const auto &b : boxes) {
            const QString button = QString::fromLatin1(b.button);
            StartedForm freshBoard;
            freshBoard.form->setMessageBox(std::make_unique<toolkit::SystemMessageBox>());
            const SeenBox fresh = pressAndDismiss(*freshBoard.form, button, Qt::Key_Return, false);

            const SeenBox seen = pressAndDismiss(form, button, b.key, b.toButton);

            QVERIFY2(seen.opened && seen.dismissed, b.button);
            QCOMPARE(seen.title, fresh.title);
            QCOMPARE(seen.icon, fresh.icon);
            QCOMPARE(seen.text, fresh.text);
            QCOMPARE(seen.format, Qt::PlainText);
            // The text length changes between rounds, so a size kept from the long rules text
            // would be caught when a short one follows.
            QCOMPARE(seen.size, fresh.size);
            QCOMPARE(seen.buttons, 1);
            QVERIFY2(seen.okIsFocused, b.button);
            QVERIFY2(seen.okIsBare, b.button);
            QVERIFY2(seen.modal, b.button);
            QCOMPARE(seen.owner, form.widget());
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// Supplies main with the application object; the moc file below is needed for the Q_OBJECT class
// in this source file.
QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
