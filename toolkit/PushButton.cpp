#include "PushButton.h"

#include "Font.h"

#include <QKeyEvent>
#include <QPainter>

namespace toolkit {

PushButton::PushButton(const char *name, const ButtonRow &row, QWidget *parent)
    : QAbstractButton(parent), Control(name, Kind::PushButton, row.box), m_face(toQColor(row.face))
{
    setObjectName(QString::fromLatin1(name));
    setText(QString::fromStdU16String(row.caption));
    setFont(boardFont(row.font));
    setFocusPolicy(Qt::StrongFocus);
    if (row.toolTip)
        setToolTip(QString::fromStdU16String(row.toolTip));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_click)
            m_click();
    });
    boxChanged();
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button, so Enter presses the focused one, like Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

PushButton::Look PushButton::look(qreal ratio, bool focused) const
{
    return {size(), ratio, isDown(), focused, text(), font(), palette().color(QPalette::ButtonText)};
}

void PushButton::prerender(Prerender &renders)
{
    for (bool focused : {false, true}) {
        if (focused && !renders.takesFocusFirst(name()))
            continue;
        Look wanted = look(renders.ratio(), focused);
        // Each use of a font updates Qt's data that its copies share, so the worker gets
        // one of its own; any setter makes it so.
        wanted.font.setStyleHint(wanted.font.styleHint(), wanted.font.styleStrategy());
        m_faces[focused].queue(renders, wanted, [face = m_face, wanted] { return render(face, wanted); },
                               Prerender::Uses::Text);
    }
}

void PushButton::paintEvent(QPaintEvent *)
{
    const Look wanted = look(devicePixelRatioF(), hasFocus());
    const QImage &face = m_faces[wanted.focused].get(wanted, [&] { return render(m_face, wanted); });
    QPainter p(this);
    p.drawImage(0, 0, face);
}

// The face is opaque, so the image needs no alpha and its copy is a plain one.
QImage PushButton::render(const QColor &face, const Look &look)
{
    QImage image((QSizeF(look.size) * look.ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(look.ratio);
    QPainter p(&image);
    const QRect r(QPoint(), look.size);
    const bool sunken = look.sunken;
    p.fillRect(r, face);

    // A raised edge: light above and left, shadow below and right, black outside;
    // pressed, it sinks.
    const QColor light = sunken ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
    const QColor shadow = sunken ? face : QColor(0x80, 0x80, 0x80);
    p.setPen(QColor(Qt::black));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    p.setPen(light);
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(shadow);
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());

    const QRect text = sunken ? r.translated(1, 1) : r;
    p.setPen(look.textColour);
    p.setFont(look.font);
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, look.text);

    if (look.focused) {
        QPen dots(QColor(Qt::black), 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
    return image;
}

} // namespace toolkit
