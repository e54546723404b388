#pragma once

#include "Control.h"

#include <QAbstractButton>

#include <functional>

namespace toolkit {

// A push button with a face of its own colour. Its Click comes from a mouse click, or
// from Enter or Space while it has the focus.
class PushButton final : public QAbstractButton, public Control
{
public:
    PushButton(const ControlSpec &spec, QWidget *parent);

    void onClick(std::function<void()> handler) { m_click = std::move(handler); }

    bool takesMouse() const override { return true; }
    QWidget *widget() override { return this; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_face;
    std::function<void()> m_click;
};

} // namespace toolkit
