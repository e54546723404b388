#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace toolkit {

// The Qt platform the program asks for, chosen from the session before the application
// object exists, or why there is no desktop to open the window on.
//
// Where an X display answers, the window goes there, through XWayland in a Wayland
// session: only an X window manager honours the window's place and its absence from
// the taskbar. A platform the user names is taken as it is.
class Platform
{
public:
    // The variables the choice reads; an empty value counts as unset, as it does for Qt.
    struct Environment {
        QByteArray qpaPlatform; // QT_QPA_PLATFORM
        QByteArray display; // DISPLAY
        QByteArray waylandDisplay; // WAYLAND_DISPLAY
    };
    // Whether an X server takes clients on the display named.
    using XReachable = std::function<bool(const QByteArray &display)>;

    static Platform choose(const Environment &environment, const XReachable &xReachable);
    // This process's environment and a real connection to its X display.
    static Platform ofThisSession();

    // Empty where Qt makes its own choice.
    const QByteArray &name() const { return m_name; }
    // One line naming the display that is missing or does not answer; empty where the
    // window can open.
    const QString &failure() const { return m_failure; }

    // Asks the application object to come for the platform; where there is none, says
    // why on standard error and returns false.
    bool apply() const;

private:
    QByteArray m_name;
    QString m_failure;
};

} // namespace toolkit
