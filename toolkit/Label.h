#pragma once

#include "Control.h"
#include "Text.h"

#include <QWidget>

namespace toolkit {

// A caption in a fixed box, set from the top down and wrapped at word breaks, on an
// opaque or a transparent back, with or without a single border. It takes the mouse
// over its whole box but never the focus.
class Label final : private QWidget, public Control
{
public:
    Label(const char *name, const LabelRow &row, QWidget *parent);

    Text Caption() const { return m_caption; }
    void setCaption(const Text &caption);
    Colour BackColor() const { return m_back; }
    void setBackColor(Colour colour);
    Colour ForeColor() const { return m_fore; }
    void setForeColor(Colour colour);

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
