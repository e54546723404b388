#pragma once

#include <QAccessibleWidget>

class QTextLayout;

namespace toolkit {

class Label;

// What assistive technology reads of a label: static text whose name and text are the
// caption, laid out as the label sets it, read-only and never selected.
class AccessibleLabel final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleLabel(Label *label);

    // Makes every label, made before or after, answer with this interface.
    static void install();

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    static QAccessibleInterface *create(const QString &key, QObject *object);
    const Label &label() const;
    QString caption() const;
    // The caption's lines in the label's own pixels.
    void layOut(QTextLayout &layout) const;
};

} // namespace toolkit
