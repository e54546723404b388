#pragma once

#include "Control.h"

#include <QWidget>

namespace toolkit {

// A rectangle or an ellipse with a border inside its box and an opaque or solid-filled
// interior. Shapes take no mouse input.
class Shape final : public QWidget, public Control
{
public:
    Shape(const ControlSpec &spec, QWidget *parent);

    bool takesMouse() const override { return false; }
    QWidget *widget() override { return this; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
    int m_borderWidth;
    QColor m_interior;
    bool m_hasInterior;
};

} // namespace toolkit
