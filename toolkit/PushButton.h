#pragma once

#include "Control.h"
#include "Prerender.h"

#include <QAbstractButton>
#include <QFont>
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
    void prerender(Prerender &renders) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Everything the face's pixels depend on.
    struct Look {
        QSize size;
        qreal ratio = 0;
        bool sunken = false;
        bool focused = false;
        QString text;
        QFont font;
        QColor textColour;
        bool operator==(const Look &other) const
        {
            return size == other.size && ratio == other.ratio && sunken == other.sunken && focused == other.focused
                   && text == other.text && font == other.font && textColour == other.textColour;
        }
    };

    Look look(qreal ratio, bool focused) const;
    static QImage render(const QColor &face, const Look &look);

    QColor m_face;
    std::function<void()> m_click;
    // Without and with the focus, which the window gives one button as it opens.
    Prerender::Cache<Look, QImage> m_faces[2];
};

} // namespace toolkit
