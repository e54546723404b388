#pragma once

#include <QApplication>
#include <QMessageBox>

// The system message box shown over the board, or none.
inline QMessageBox *shownMessageBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}
