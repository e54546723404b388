#pragma once

#include "toolkit/MessageBox.h"

#include <functional>
#include <vector>

// A message box that records each call and answers OK at once, so no test waits on a
// modal box. whileOpen runs as if inside the box's wait.
class RecordingMessageBox final : public toolkit::MessageBox
{
public:
    struct Call {
        toolkit::Text text;
        int style;
        toolkit::Text title;
    };

    explicit RecordingMessageBox(std::vector<Call> *calls, std::function<void()> whileOpen = {})
        : m_calls(calls), m_whileOpen(std::move(whileOpen))
    {
    }

    int show(QWidget *, const toolkit::Text &text, int style, const toolkit::Text &title) override
    {
        m_calls->push_back({text, style, title});
        if (m_whileOpen)
            m_whileOpen();
        return toolkit::kAnswerOk;
    }

private:
    std::vector<Call> *m_calls;
    std::function<void()> m_whileOpen;
};
