#pragma once

#include "Control.h"

#include <QPointF>
#include <QWidget>

namespace toolkit {

// A straight line between two points, a whole number of pixels wide. Its widget covers
// the line's bounding box and a margin for the width; lines take no mouse input.
class Line final : public QWidget, public Control
{
public:
    // The spec's box holds the end points: (left, top) to (width, height).
    Line(const ControlSpec &spec, QWidget *parent);

    QPointF start() const; // in twips of the window
    QPointF end() const;

    bool takesMouse() const override { return false; }
    QWidget *widget() override { return this; }

protected:
    void boxChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_width;
    bool m_startsLeft; // which corners of the box the two end points hold
    bool m_startsTop;
};

} // namespace toolkit
