/*
 * Answers Qt's accessibility queries about a label by reading its current caption, font and
 * geometry each time, so no copy can go stale. The factory wraps a label in this interface, and
 * interface_cast() then exposes its text side. For positions, characterRect() and offsetAtPoint()
 * both rebuild the text layout through layOut() and convert between screen and label pixels.
 */
#include "AccessibleLabel.h"

#include "Label.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace toolkit {

QAccessibleInterface *AccessibleLabel::create(const QString &, QObject *object)
{
    // The exact meta-object match guards the static_cast below; a null result lets Qt try its
    // other factories.
    if (!object || object->metaObject() != &Label::staticMetaObject)
        return nullptr;
    return new AccessibleLabel(static_cast<Label *>(object));
}

AccessibleLabel::AccessibleLabel(Label *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

void AccessibleLabel::install()
{
    // Each label's constructor comes through here, but the static initialiser runs once, so the
    // factory is registered a single time.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&AccessibleLabel::create);
        return true;
    }();
}

const Label &AccessibleLabel::label() const
{
    return static_cast<const Label &>(*widget());
}

QString AccessibleLabel::caption() const
{
    return QString::fromStdU16String(label().Caption());
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? caption() : QAccessibleWidget::text(t);
}

void *AccessibleLabel::interface_cast(QAccessible::InterfaceType t)
{
    // The cast matters: the text interface is a second base, and a void pointer to the whole
    // object would not point at it.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleLabel::text(int startOffset, int endOffset) const
{
    return caption().mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const
{
    // Counts UTF-16 units, the same units that QString offsets use, so a surrogate pair counts as
    // two.
    return int(label().Caption().size());
}

// Lines as the label's paint sets them: wrapped at word breaks across the caption box,
// aligned in it, from its top down.
void AccessibleLabel::layOut(QTextLayout &layout) const
{
    const QRect box = label().captionRect();
    QTextOption option(label().captionAlignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int leading = QFontMetrics(label().font()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        // Leading goes above each line, the first included: with leading 1, line height 15 and a
        // box top of 1, the lines start at 2 and 18.
        height += leading;
        line.setPosition(QPointF(box.left(), box.top() + height));
        height += line.height();
    }
    layout.endLayout();
}

QRect AccessibleLabel::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    QTextLayout layout(caption(), label().font(), &label());
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid())
        return QRect();
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    // In right-to-left text the next cursor position lies to the left, so the edges are sorted to
    // keep the width from going negative.
    const QRectF cell(QPointF(std::min(from, to), line.y()), QPointF(std::max(from, to), line.y() + line.height()));
    return cell.toAlignedRect().translated(label().mapToGlobal(QPoint(0, 0)));
}

int AccessibleLabel::offsetAtPoint(const QPoint &point) const
{
    const QPoint at = label().mapFromGlobal(point);
    if (!label().rect().contains(at))
        return -1;
    QTextLayout layout(caption(), label().font(), &label());
    layOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The bottom edge is excluded, so a height shared by two lines belongs to the lower one; a
        // point in the leading or below the text finds no line.
        if (at.y() >= line.y() && at.y() < line.y() + line.height())
            return line.xToCursor(at.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

// The caption is one run in the label's one font; no attributes of its own.
QString AccessibleLabel::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleLabel::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

} // namespace toolkit
