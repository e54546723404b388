#pragma once

#include "Control.h"
#include "Text.h"

#include <QWidget>

namespace toolkit {

// A caption in a fixed box, set from the top down and wrapped at word breaks, on an
// opaque or a transparent back, with or without a single border. It takes the mouse
// over its whole box but never the focus. A screen reader reads it as static text and
// hears each new caption.
class Label final : private QWidget, public Control
{
    // Qt hands the accessible interface the widget; it must find the label again.
    Q_OBJECT
    friend class AccessibleLabel;

public:
    Label(const char *name, const LabelRow &row, QWidget *parent);

    Text Caption() const { return m_caption; }
    void setCaption(const Text &caption);
    Colour BackColor() const { return m_back; }
    void setBackColor(Colour colour);
    Colour ForeColor() const { return m_fore; }
    void setForeColor(Colour colour);

    // Where the caption is set: inside the border, if any, from the top down.
    QRect captionRect() const;
    Qt::Alignment captionAlignment() const { return m_alignment; }

    bool takesMouse() const override { return true; }
    QWidget *widget() override { return this; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Text m_caption;
    Colour m_back;
    Colour m_fore;
    bool m_opaque;
    bool m_border;
    Qt::Alignment m_alignment;
};

} // namespace toolkit
