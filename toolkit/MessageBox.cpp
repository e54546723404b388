#include "MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case kQuestion:
        return QMessageBox::Question;
    case kExclamation:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

SystemMessageBox::~SystemMessageBox()
{
    delete m_box;
}

int SystemMessageBox::show(QWidget *owner, const Text &text, int style, const Text &title)
{
    if (!m_box || m_box->parentWidget() != owner) {
        delete m_box;
        // A box of its own window: it keeps the system's colours and fonts, not the board's.
        // With one button, that button is also the escape button, so Escape and the close
        // box dismiss it like Enter, Space and a click on OK.
        m_box = new QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, owner);
        m_box->setTextFormat(Qt::PlainText);
        // The system's own box has a bare OK button; the style would add a picture to it.
        m_box->button(QMessageBox::Ok)->setIcon(QIcon());
    }
    m_box->setIcon(iconOf(style));
    m_box->setWindowTitle(QString::fromStdU16String(title));
    m_box->setText(QString::fromStdU16String(text));
    m_box->exec();
    return kAnswerOk;
}

} // namespace toolkit
