#pragma once

#include "Text.h"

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
    int show(QWidget *owner, const Text &text, int style, const Text &title) override;
};

} // namespace toolkit
