#pragma once

#include "Control.h"

#include <QAbstractButton>
#include <QImage>

#include <functional>

namespace toolkit {

// A push button with a face of its own colour. Its Click comes from a mouse click, or
// from Enter or Space while it has the focus. The button is rendered once for each
// size, device pixel ratio and look (up or down, with or without the focus); a repaint
// only copies the pixels.
class PushButton final : private QAbstractButton, public Control
{
public:
    PushButton(const char *name, const ButtonRow &row, QWidget *parent);

    void onClick(std::function<void()> handler) { m_click = std::move(handler); }

    bool takesMouse() const override { return true; }
    QWidget *widget() override { return this; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Look {
        QSize pixels;
        qreal ratio = 0;
        bool sunken = false;
        bool focused = false;
        QString text;
        bool operator==(const Look &other) const
        {
            return pixels == other.pixels && ratio == other.ratio && sunken == other.sunken
                   && focused == other.focused && text == other.text;
        }
        bool operator!=(const Look &other) const { return !(*this == other); }
    };

    void render(const Look &look);

    QColor m_face;
    std::function<void()> m_click;
    Look m_renderedLook;
    QImage m_rendered;
};

} // namespace toolkit
