/*
 * Shows a drawing as an image rendered for the widget's size and pixel ratio, and hands mouse
 * presses on as codes and a place in twips. The place is stored before the handler runs, so a drag
 * that the handler begins starts from this press. Without a drawing function nothing is queued or
 * painted.
 */
#include "Picture.h"

#include "Drawing.h"
#include "Twips.h"
#include "Drag.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

namespace {

std::int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // A press of another button still reaches the handler, with code 0.
    default:
        return 0;
    }
}

std::int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    // The codes add up: Shift with Alt gives 1 + 4 = 5.
    return std::int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                        | (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

Picture::Picture(const char *name, const PictureRow &row, QWidget *parent, toolkit::Drag &drag)
    : QWidget(parent),
      Control(name, Kind::Picture, row.box),
      m_drag(drag),
      m_drawingOf(row.drawing),
      m_enabled(row.takesMouse)
{
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_enabled);
    boxChanged();
}

void Picture::Drag(int action)
{
    if (action == kBeginDrag)
        m_drag.begin(*this, m_pressedAt);
}

void Picture::prerender(Prerender &renders)
{
    if (!m_drawingOf)
        return;
    // A drawing is immutable once made, and made once whichever thread asks first, so a
    // worker may make and paint it.
    const Key key{size(), renders.ratio()};
    // The worker gets only the function pointer and the key, not the widget.
    m_rendered.queue(renders, key, [drawingOf = m_drawingOf, key] { return drawingOf().render(key.first, key.second); });
}

void Picture::paintEvent(QPaintEvent *)
{
    if (!m_drawingOf)
        return;
    // If the window opens at another ratio than expected, the keys differ and the image is
    // rendered here.
    const Key key{size(), devicePixelRatioF()};
    const QImage &image = m_rendered.get(key, [&] { return m_drawingOf().render(key.first, key.second); });
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_pressedAt = event->position();
    if (m_mouseDown)
        m_mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), toTwips(m_pressedAt.x()),
                    toTwips(m_pressedAt.y()));
}

} // namespace toolkit
