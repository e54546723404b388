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

int SystemMessageBox::show(QWidget *owner, const Text &text, int style, const Text &title)
{
    // A box of its own window: it keeps the system's colours and fonts, not the board's.
    // With one button, that button is also the escape button, so Escape and the close
    // box dismiss it like Enter, Space and a click on OK.
    QMessageBox box(iconOf(style), QString::fromStdU16String(title), QString::fromStdU16String(text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // The system's own box has a bare OK button; the style would add a picture to it.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    return kAnswerOk;
}

} // namespace toolkit
