#pragma once

#include "Text.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace toolkit {

// Message box styles: the icon's value plus the buttons' value (0, a single OK button).
inline constexpr int kExclamation = 48;
inline constexpr int kQuestion = 32;
// The answer of a box whose OK button closed it.
inline constexpr int kAnswerOk = 1;

// A modal message box over its owner window; returns when the user has dismissed it.
// A test replaces it with one that records and answers at once.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual int show(QWidget *owner, const Text &text, int style, const Text &title) = 0;
};

class SystemMessageBox final : public MessageBox
{
public:
    SystemMessageBox() = default;
    SystemMessageBox(const SystemMessageBox &) = delete;
    SystemMessageBox &operator=(const SystemMessageBox &) = delete;
    ~SystemMessageBox() override;

    int show(QWidget *owner, const Text &text, int style, const Text &title) override;

private:
    // One box per owner, made at the first call and shown again for every later one.
    // The board's palette has every role set, so each new widget gets a palette copy of
    // its own, and the style caches a picture of each new OK button under that copy's key:
    // a new box every time would fill the pixmap cache a button at a time.
    QPointer<QMessageBox> m_box;
};

} // namespace toolkit
