/*
 * Shows a caption in a box with optional back and border, and keeps assistive technology in step
 * with it. The setters store a changed value and schedule a repaint, and paintEvent() then draws
 * back, border and text in that order. captionRect() gives the text area both to the painting here
 * and to AccessibleLabel's layout, so the two must keep the same wrapping and alignment.
 */
#include "Label.h"

#include "AccessibleLabel.h"
#include "Font.h"

#include <QAccessible>
#include <QPainter>

#include <utility>

namespace toolkit {

namespace {

Qt::Alignment across(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

Label::Label(const char *name, const LabelRow &row, QWidget *parent)
    : QWidget(parent),
      Control(name, Kind::Label, row.box),
      m_caption(row.caption),
      m_back(row.backColour),
      m_fore(row.textColour),
      m_opaque(row.back == BackStyle::Opaque),
      m_border(row.border == BorderStyle::Single),
      m_alignment(across(row.alignment))
{
    AccessibleLabel::install();
    setObjectName(QString::fromLatin1(name));
    setFont(boardFont(row.font));
    setFocusPolicy(Qt::NoFocus);
    // An opaque label repaints its whole box itself; Qt need not paint what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent, m_opaque);
    // Placing the widget has to wait for this body: while Control's own constructor runs, widget()
    // is still pure virtual.
    boxChanged();
}

void Label::setCaption(const Text &caption)
{
    if (caption == m_caption)
        return;
    // The old caption is kept because the text update event below reports both the removed and the
    // inserted text.
    const Text old = std::exchange(m_caption, caption);
    update();
    // A screen reader follows the caption both as the label's name and as its text.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleTextUpdateEvent rewritten(this, 0, QString::fromStdU16String(old), QString::fromStdU16String(m_caption));
    QAccessible::updateAccessibility(&rewritten);
}

QRect Label::captionRect() const
{
    // Leaves out the one-pixel border: a 100 by 20 box keeps 98 by 18 for text.
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Label::setBackColor(Colour colour)
{
    if (colour == m_back)
        return;
    m_back = colour;
    update();
}

void Label::setForeColor(Colour colour)
{
    if (colour == m_fore)
        return;
    m_fore = colour;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_opaque)
        p.fillRect(rect(), toQColor(m_back));
    if (m_border) {
        p.setPen(QColor(Qt::black));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // so it is shrunk to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_caption.empty())
        return;
    p.setPen(toQColor(m_fore));
    p.setFont(font());
    p.drawText(captionRect(), int(m_alignment | Qt::AlignTop | Qt::TextWordWrap), QString::fromStdU16String(m_caption));
}

} // namespace toolkit
