#include "Expected.h"

#include "board/LayoutTable.h"
#include "toolkit/Twips.h"

#include <QString>

namespace storm {

Expected::Expected(int clock) : m_boxes(board::kLayoutSize), m_clock(clock)
{
    for (std::size_t i = 0; i < board::kLayoutSize; ++i)
        if (const toolkit::Box *box = boxOf(board::kLayout[i]))
            m_boxes[i] = pixelsOf(*box);
    for (std::size_t f = 0; f < m_flags.size(); ++f)
        m_flags[f] = {layoutIndexOf(kFlagStarts[f].name), kFlagStarts[f].start};
    for (int b = 0; b < kButtons; ++b)
        m_buttonIndex[b] = layoutIndexOf(kTabOrder[b].name);
}

QRect Expected::box(std::size_t index) const
{
    using toolkit::toPixels;
    for (const Flag &flag : m_flags)
        if (flag.index == index)
            return QRect(QPoint(toPixels(float(flag.place.x())), toPixels(float(flag.place.y()))), kFlagPixels);
    return m_boxes[index];
}

std::optional<std::size_t> Expected::takerAt(QPoint pixel) const
{
    if (!kClientArea.contains(pixel))
        return std::nullopt;
    for (std::size_t i = 0; i < board::kLayoutSize; ++i)
        if (takesMouse(board::kLayout[i]) && box(i).contains(pixel))
            return i;
    return std::nullopt;
}

void Expected::move(QPoint pixel)
{
    // Qt drops a move that goes nowhere; a move with no button held reaches nothing that
    // the board handles, and one with a button held goes to the widget that has the grab.
    if (m_pointer == pixel)
        return;
    m_pointer = pixel;
    // The drag follows the window's own moves, whoever gets them.
    if (m_dragged >= 0)
        m_outline = QRect(pixel - m_grabbedAt, kFlagPixels);
    if (!m_held || m_grab == kNobody)
        return;
    if (const int b = buttonOf(m_grab); b >= 0 && b == m_pressedButton && (m_held & Qt::LeftButton))
        m_down = box(m_buttonIndex[b]).contains(pixel);
}

void Expected::press(QPoint pixel, Qt::MouseButton button, std::string *note)
{
    move(pixel);
    // The first button down picks the widget under the pointer for all that follows;
    // a later one goes to that widget, or, once a box made Qt forget it, to the one under
    // the pointer without taking the grab.
    const int receiver = m_grab != kNobody ? m_grab : widgetAt(pixel);
    if (!m_held)
        m_grab = receiver;
    m_held |= button;
    if (note)
        *note += "press to " + nameOf(receiver);
    // A button takes the focus and, for the left button, shows pressed only when the press
    // falls inside it, which one that goes to the grab need not.
    if (const int b = buttonOf(receiver); b >= 0 && box(m_buttonIndex[b]).contains(pixel)) {
        focusOn(b);
        if (button == Qt::LeftButton) {
            m_pressedButton = b;
            m_down = true;
        }
    }
    if (const int f = flagOf(receiver); f >= 0) {
        m_dragged = f;
        m_grabbedAt = pixel - box(std::size_t(receiver)).topLeft();
        m_outline = box(std::size_t(receiver));
    }
}

int Expected::release(QPoint pixel, Qt::MouseButton button, std::string *note)
{
    move(pixel);
    m_held &= ~button;
    const int receiver = m_grab;
    if (!m_held)
        m_grab = kNobody;
    if (note)
        *note += "release to " + (receiver == kNobody ? std::string("nobody") : nameOf(receiver));
    // Any release ends a drag, also one that Qt gives no widget.
    if (m_dragged >= 0) {
        Flag &flag = m_flags[std::size_t(m_dragged)];
        if (note)
            *note += ", drop over " + (kClientArea.contains(pixel) ? nameOf(widgetAt(pixel)) : std::string("the outside"));
        if (kClientArea.contains(pixel) && !takerAt(pixel)) {
            flag.place = QPointF(float(pixel.x() * 15) - 1005.0f / 2, float(pixel.y() * 15) - 1500.0f / 4);
            ++m_figures.dropsThatMoved;
            if (note)
                *note += ": " + std::string(board::kLayout[flag.index].name) + " moves to "
                         + QString::number(flag.place.x()).toStdString() + ", "
                         + QString::number(flag.place.y()).toStdString();
        } else {
            ++m_figures.dropsRefused;
        }
        m_dragged = -1;
        m_outline = QRect();
    }
    const int b = buttonOf(receiver);
    if (button != Qt::LeftButton || b < 0 || b != m_pressedButton)
        return -1;
    const bool clicked = m_down && box(m_buttonIndex[b]).contains(pixel);
    m_pressedButton = -1;
    m_down = false;
    return clicked ? b : -1;
}

void Expected::key(Qt::Key key, Qt::KeyboardModifiers shift, const std::vector<int> &whileBoxOpen)
{
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier))) {
        focusOn((m_focus + kButtons - 1) % kButtons);
    } else if (key == Qt::Key_Tab) {
        focusOn((m_focus + 1) % kButtons);
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A button clicked by the keyboard no longer shows pressed, whatever the mouse holds.
        if (m_focus == m_pressedButton)
            m_down = false;
        click(m_focus, whileBoxOpen);
    } else if (key == Qt::Key_Escape && m_focus == m_pressedButton) {
        m_down = false;
    }
}

void Expected::click(int button, const std::vector<int> &whileBoxOpen)
{
    ++m_figures.clicks;
    if (const board::Message *message = kTabOrder[button].message) {
        m_messages.push_back(message);
        ++m_figures.boxes;
        boxOpens();
        for (int seconds : whileBoxOpen) {
            advance(seconds);
            tick();
        }
        return;
    }
    // "Время": a new start, and its first tick at once.
    m_counting = true;
    m_start = m_clock;
    ++m_figures.starts;
    tick();
}

void Expected::advance(int seconds)
{
    m_clock = (m_clock + seconds) % kSecondsPerDay;
}

void Expected::tick()
{
    if (!m_counting)
        return;
    if (m_caption == u"59") {
        m_caption = u"60";
        m_counting = false;
        ++m_figures.stops;
        return;
    }
    const int t = m_clock % 60, s = m_start % 60;
    const std::string digits = std::to_string(t < s ? t - s + 60 : t - s);
    m_caption.assign(digits.begin(), digits.end());
}

int Expected::widgetAt(QPoint pixel) const
{
    const auto taker = takerAt(pixel);
    return taker ? int(*taker) : kTheWindow;
}

std::string Expected::nameOf(int receiver) const
{
    return receiver >= 0 ? board::kLayout[receiver].name : "Form1";
}

int Expected::buttonOf(int receiver) const
{
    for (int b = 0; b < kButtons; ++b)
        if (receiver >= 0 && m_buttonIndex[b] == std::size_t(receiver))
            return b;
    return -1;
}

int Expected::flagOf(int receiver) const
{
    for (std::size_t f = 0; f < m_flags.size(); ++f)
        if (receiver >= 0 && m_flags[f].index == std::size_t(receiver))
            return int(f);
    return -1;
}

// A button that loses the focus no longer shows pressed.
void Expected::focusOn(int button)
{
    if (button != m_focus && m_focus == m_pressedButton)
        m_down = false;
    m_focus = button;
}

// A modal box blocks the window: a drag that runs ends with no drop, and Qt forgets the
// widget that the buttons went down on, so no release reaches it; the buttons stay held.
void Expected::boxOpens()
{
    if (m_dragged >= 0)
        ++m_figures.boxesMidDrag;
    m_dragged = -1;
    m_outline = QRect();
    m_grab = kNobody;
    m_pressedButton = -1;
    m_down = false;
}

} // namespace storm
