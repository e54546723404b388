#pragma once

#include "Expected.h"
#include "Step.h"

#include "support/StartedForm.h"

#include <QObjectList>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QWindow;

namespace storm {

struct Broken {
    std::string invariant; // which one, so that a shrunk replay must break the same
    std::string detail;
};

// One board and its model; plays events on both and compares them after each.
class Session
{
public:
    explicit Session(int clock);

    // Plays one event; the first invariant that it breaks, if any. note, if given,
    // gathers what the model saw under the pointer.
    std::optional<Broken> play(const Step &step, std::string *note = nullptr);

    const Expected &expected() const { return m_expected; }
    long inputEvents() const { return m_inputEvents; }

private:
    void send(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    bool paintsNow() const;
    QPoint pixelOf(const Aim &aim) const;
    void pressAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift, std::string *note);
    void releaseAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift, std::string *note);
    void moveTo(const Aim &aim, Qt::KeyboardModifiers shift);
    void key(const Step &step, std::string *note);
    void boxWait();
    void fail(const char *invariant, const std::string &detail);
    void verify(const char *after);
    std::optional<Broken> firstBroken();
    bool isFlag(std::size_t index) const;

    StartedForm m_board;
    Form1 &m_form;
    QWidget &m_windowWidget;
    QWindow *m_window;
    // Stands in for the message box's own window: shown, it blocks the board as a real
    // modal box does.
    QWidget m_modal;
    Expected m_expected;
    std::vector<QRect> m_geometry;
    QObjectList m_children;
    QRect m_windowGeometry;
    QPointF m_windowPlace;
    std::size_t m_boxesChecked = 0;
    const std::vector<int> *m_whileBoxOpen = nullptr;
    bool m_boxOpen = false;
    std::optional<Broken> m_broken;
    long m_played = 0;
    long m_inputEvents = 0;
};

} // namespace storm
