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

void PushButton::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const Look look{(QSizeF(size()) * ratio).toSize(), ratio, isDown(), hasFocus(), text()};
    if (look != m_renderedLook)
        render(look);
    QPainter p(this);
    p.drawImage(0, 0, m_rendered);
}

// The face is opaque, so the image needs no alpha and its copy is a plain one.
void PushButton::render(const Look &look)
{
    m_renderedLook = look;
    m_rendered = QImage(look.pixels, QImage::Format_RGB32);
    m_rendered.setDevicePixelRatio(look.ratio);
    QPainter p(&m_rendered);
    const QRect r = rect();
    const bool sunken = look.sunken;
    p.fillRect(r, m_face);

    // A raised edge: light above and left, shadow below and right, black outside;
    // pressed, it sinks.
    const QColor light = sunken ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
    const QColor shadow = sunken ? m_face : QColor(0x80, 0x80, 0x80);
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
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, look.text);

    if (look.focused) {
        QPen dots(QColor(Qt::black), 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

} // namespace toolkit
