#include "Session.h"

#include "board/LayoutTable.h"
#include "toolkit/Line.h"

#include <QApplication>
#include <QWindow>

namespace storm {

namespace {

using toolkit::ControlRow;
using toolkit::Kind;

// Paint the window every so many events, in the middle of a drag if one runs; painting
// after every event would cost far more than the events themselves.
constexpr int kEventsBetweenPaints = 500;

const std::vector<int> kNoWait;

// Qt's event times, in milliseconds; it finds double clicks by them. Every board of the
// process shares Qt's record of the last press, so the time never goes back between boards.
long s_time = 100000;

std::string rectText(const QRect &r)
{
    if (r.isNull())
        return "none";
    return pointText(r.topLeft()) + " " + std::to_string(r.width()) + " × " + std::to_string(r.height());
}

} // namespace

Session::Session(int clock)
    : m_board([this] { boxWait(); }), m_form(*m_board.form), m_windowWidget(*m_form.widget()),
      m_window(m_windowWidget.windowHandle()), m_expected(clock)
{
    m_board.seconds = clock;
    m_modal.setWindowModality(Qt::ApplicationModal);
    m_modal.resize(200, 100);
    for (toolkit::Control *c : m_form.controls())
        m_geometry.push_back(c->widget() ? c->widget()->geometry() : QRect());
    m_children = m_windowWidget.children();
    m_windowGeometry = m_windowWidget.geometry();
    m_windowPlace = QPointF(m_form.Left(), m_form.Top());
}

std::optional<Broken> Session::play(const Step &step, std::string *note)
{
    m_broken.reset();
    m_whileBoxOpen = &step.whileBoxOpen;
    // Events far apart in time, so that no press makes a double click with an earlier one.
    s_time += 1000;
    switch (step.action) {
    case Action::Click:
        pressAt(step.at, step.button, step.shift, note);
        releaseAt(step.at, step.button, step.shift, note);
        break;
    case Action::DoubleClick:
        pressAt(step.at, step.button, step.shift, note);
        releaseAt(step.at, step.button, step.shift, note);
        // Close in time and place: Qt makes the second press a double click.
        pressAt(step.at, step.button, step.shift, note);
        releaseAt(step.at, step.button, step.shift, note);
        break;
    case Action::Press:
        pressAt(step.at, step.button, step.shift, note);
        break;
    case Action::Move:
        moveTo(step.at, step.shift);
        break;
    case Action::Release:
        releaseAt(step.at, step.button, step.shift, note);
        break;
    case Action::Key:
        key(step, note);
        break;
    case Action::Clock:
        m_board.seconds = (m_board.seconds + step.seconds) % kSecondsPerDay;
        m_expected.advance(step.seconds);
        verify("a jump of the clock");
        break;
    case Action::Tick:
        // As the event loop: only an enabled timer ticks.
        if (m_form.Timer1.Enabled())
            m_form.Timer1.tick();
        m_expected.tick();
        verify("a tick");
        break;
    }
    m_whileBoxOpen = nullptr;
    if (paintsNow())
        m_windowWidget.repaint();
    ++m_played;
    return m_broken;
}

// The mouse as the window system reports it: through the window, so that Qt's own
// routing and implicit grab pick the widget. No event loop runs meanwhile, so the real
// Timer1 never ticks behind the model's back. The model holds which buttons are down.
void Session::send(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    qt_handleMouseEvent(m_window, pixel, m_window->mapToGlobal(QPointF(pixel)), m_expected.held(), button, type,
                        shift, int(++s_time));
    ++m_inputEvents;
}

bool Session::paintsNow() const
{
    return m_played % kEventsBetweenPaints == kEventsBetweenPaints - 1;
}

QPoint Session::pixelOf(const Aim &aim) const
{
    return aim.flag ? m_expected.box(*aim.flag).topLeft() + aim.pixel : aim.pixel;
}

// The window system reports no press of a button that is down, and no release of one
// that is up; a replay that left out the other half of a click plays the half it kept.
void Session::pressAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift, std::string *note)
{
    if (m_broken || (m_expected.held() & button))
        return;
    const QPoint pixel = pixelOf(aim);
    if (note)
        *note += std::string(note->empty() ? "" : "; ") + (aim.flag ? "at " + pointText(pixel) + ", " : "");
    m_expected.press(pixel, button, note);
    send(QEvent::MouseButtonPress, pixel, button, shift);
    verify("a press");
}

void Session::releaseAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift, std::string *note)
{
    if (m_broken || !(m_expected.held() & button))
        return;
    const QPoint pixel = pixelOf(aim);
    if (note)
        *note += std::string(note->empty() ? "" : "; ") + (aim.flag ? "at " + pointText(pixel) + ", " : "");
    const int clicked = m_expected.release(pixel, button, note);
    // The wait of the box that this release opens, if it is the event's first.
    const std::vector<int> &whileBoxOpen = *m_whileBoxOpen;
    send(QEvent::MouseButtonRelease, pixel, button, shift);
    if (clicked >= 0) {
        m_expected.click(clicked, whileBoxOpen);
        if (note)
            *note += std::string(", clicks ") + kTabOrder[clicked].name;
    }
    verify("a release");
}

void Session::moveTo(const Aim &aim, Qt::KeyboardModifiers shift)
{
    const QPoint pixel = pixelOf(aim);
    m_expected.move(pixel);
    send(QEvent::MouseMove, pixel, Qt::NoButton, shift);
    verify("a move of the pointer");
}

void Session::key(const Step &step, std::string *note)
{
    static const struct {
        Qt::Key key;
        const char *text;
    } kTexts[] = {{Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, ""}, {Qt::Key_Space, " "},
                  {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}};
    QString text;
    for (const auto &k : kTexts)
        if (k.key == step.key)
            text = QString::fromLatin1(k.text);
    if (note)
        *note += std::string("to ") + kTabOrder[m_expected.focus()].name;
    // Straight to the window as the keyboard does; QTest's helpers would run the
    // event loop after each key.
    qt_handleKeyEvent(m_window, QEvent::KeyPress, step.key, step.shift, text);
    qt_handleKeyEvent(m_window, QEvent::KeyRelease, step.key, step.shift, text);
    m_inputEvents += 2;
    m_expected.key(step.key, step.shift, step.whileBoxOpen);
    verify("a key");
}

// Inside the wait of a box: the board is blocked, the clock goes on and the timer ticks,
// and no other box can open over this one. Closed, the box gives the board back its
// activation and with it the focus.
void Session::boxWait()
{
    if (m_boxOpen) {
        fail("one box at a time", "a box opened while another was open");
        return;
    }
    m_boxOpen = true;
    m_modal.show();
    if (m_whileBoxOpen) {
        for (int seconds : *m_whileBoxOpen) {
            m_board.seconds = (m_board.seconds + seconds) % kSecondsPerDay;
            if (m_form.Timer1.Enabled())
                m_form.Timer1.tick();
        }
        // Only the first box that an event opens waits.
        m_whileBoxOpen = &kNoWait;
    }
    m_modal.hide();
    QApplication::setActiveWindow(&m_windowWidget);
    m_boxOpen = false;
}

void Session::fail(const char *invariant, const std::string &detail)
{
    if (!m_broken)
        m_broken = Broken{invariant, detail};
}

void Session::verify(const char *after)
{
    if (m_broken)
        return;
    const std::string when = std::string(" after ") + after;
    if (std::optional<Broken> broken = firstBroken()) {
        broken->detail += when;
        m_broken = broken;
    }
}

std::optional<Broken> Session::firstBroken()
{
    const std::vector<toolkit::Control *> &controls = m_form.controls();
    if (controls.size() != board::kLayoutSize)
        return Broken{"48 controls", std::to_string(controls.size()) + " controls"};
    for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
        const ControlRow &row = board::kLayout[i];
        toolkit::Control &c = *controls[i];
        if (c.name() != row.name || c.kind() != row.kind())
            return Broken{"stacking", "position " + std::to_string(i + 1) + " holds " + c.name()};
        if (c.widget() && c.widget()->geometry() != m_geometry[i] && !isFlag(i))
            return Broken{"nothing but the flags moves", c.name() + " stands elsewhere"};
        const toolkit::Box *box = boxOf(row);
        if (const auto *ends = std::get_if<toolkit::LineRow>(&row.properties)) {
            const auto &line = static_cast<const toolkit::Line &>(c);
            if (line.start() != QPointF(ends->from.x, ends->from.y) || line.end() != QPointF(ends->to.x, ends->to.y))
                return Broken{"nothing but the flags moves", c.name() + " has other end points"};
        } else if (box && !isFlag(i) && (c.Left() != box->left || c.Top() != box->top
                                         || c.Width() != box->width || c.Height() != box->height)) {
            return Broken{"nothing but the flags moves", c.name() + " has another box"};
        }
    }
    if (m_windowWidget.children() != m_children)
        return Broken{"stacking", "the window's children changed or changed order"};
    if (m_windowWidget.geometry() != m_windowGeometry || m_form.Left() != float(m_windowPlace.x())
        || m_form.Top() != float(m_windowPlace.y()))
        return Broken{"nothing but the flags moves", "the window moved"};

    for (const Expected::Flag &flag : m_expected.flags()) {
        toolkit::Control &c = *controls[flag.index];
        if (c.Width() != 1005 || c.Height() != 1500)
            return Broken{"flag size", c.name() + " is " + QString::number(c.Width()).toStdString() + " × "
                                           + QString::number(c.Height()).toStdString()};
        if (c.Left() != float(flag.place.x()) || c.Top() != float(flag.place.y())
            || c.widget()->geometry() != m_expected.box(flag.index))
            return Broken{"flag place", c.name() + " stands at " + QString::number(c.Left()).toStdString() + ", "
                                            + QString::number(c.Top()).toStdString() + " instead of "
                                            + QString::number(flag.place.x()).toStdString() + ", "
                                            + QString::number(flag.place.y()).toStdString()};
    }

    const int dragged = m_expected.dragged();
    const toolkit::Control *shouldDrag =
        dragged >= 0 ? controls[m_expected.flags()[std::size_t(dragged)].index] : nullptr;
    if (m_form.drag().source() != shouldDrag || m_form.drag().outline() != m_expected.outline())
        return Broken{"drag", std::string("dragging ") + (m_form.drag().source() ? m_form.drag().source()->name() : "nothing")
                                  + " with its outline at " + rectText(m_form.drag().outline()) + " instead of "
                                  + (shouldDrag ? shouldDrag->name() : "nothing") + " at "
                                  + rectText(m_expected.outline())};

    const toolkit::Text caption = m_form.Lbl1.Caption();
    const bool stopped = caption == u"60";
    const bool white = m_form.Lbl1.BackColor() == 0x00FFFFFF && m_form.Lbl1.ForeColor() == 0x00000000;
    const bool darkRed = m_form.Lbl1.BackColor() == 0x000000C0 && m_form.Lbl1.ForeColor() == 0x00FFFFFF;
    if (caption != m_expected.caption() || (stopped ? !darkRed : !white)
        || m_form.Timer1.Enabled() != (!stopped && !caption.empty()))
        return Broken{"count", "Lbl1 shows \"" + QString::fromStdU16String(caption).toStdString() + "\" ("
                                   + (white ? "black on white" : darkRed ? "white on dark red" : "other colours")
                                   + ", Timer1 " + (m_form.Timer1.Enabled() ? "on" : "off") + ") instead of \""
                                   + QString::fromStdU16String(m_expected.caption()).toStdString() + "\""};

    QWidget *focus = QApplication::focusWidget();
    QWidget *shouldFocus = controls[m_expected.buttonIndex(m_expected.focus())]->widget();
    if (focus != shouldFocus)
        return Broken{"focus", "the focus is on " + (focus ? focus->objectName().toStdString() : std::string("nothing"))
                                   + " instead of " + shouldFocus->objectName().toStdString()};

    const std::vector<const board::Message *> &messages = m_expected.messages();
    if (m_board.boxes.size() != messages.size())
        return Broken{"boxes", std::to_string(m_board.boxes.size()) + " boxes opened instead of "
                                   + std::to_string(messages.size())};
    for (; m_boxesChecked < messages.size(); ++m_boxesChecked) {
        const RecordingMessageBox::Call &call = m_board.boxes[m_boxesChecked];
        const board::Message &message = *messages[m_boxesChecked];
        if (call.text != message.text || call.style != message.style || call.title != message.title)
            return Broken{"boxes", "box " + std::to_string(m_boxesChecked + 1) + " titled \""
                                       + QString::fromStdU16String(call.title).toStdString() + "\" instead of \""
                                       + QString::fromUtf16(message.title).toStdString()
                                       + "\", or with another text or style"};
    }
    return std::nullopt;
}

bool Session::isFlag(std::size_t index) const
{
    for (const Expected::Flag &flag : m_expected.flags())
        if (flag.index == index)
            return true;
    return false;
}

} // namespace storm
