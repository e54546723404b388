/*
 * Picks the Qt platform from environment variables and, if need be, a trial connection to the X
 * display. The first match wins: a platform already named, an X display that answers, then
 * Wayland, where the name stays empty and apply() leaves the environment alone. apply() must run
 * before the application object is made, since that is when Qt reads the variable.
 */
#include "Platform.h"

#include <xcb/xcb.h>

#include <cstdio>

namespace toolkit {

Platform Platform::choose(const Environment &environment, const XReachable &xReachable)
{
    Platform platform;
    if (!environment.qpaPlatform.isEmpty()) {
        platform.m_name = environment.qpaPlatform;
        return platform;
    }
    const bool hasX = !environment.display.isEmpty();
    if (hasX && xReachable(environment.display)) {
        platform.m_name = QByteArrayLiteral("xcb");
        return platform;
    }
    if (!environment.waylandDisplay.isEmpty())
        return platform;

    const QString needed = QStringLiteral("Для игры нужен графический сеанс рабочего стола, а ");
    platform.m_failure = hasX
        ? needed + QStringLiteral("дисплей X «%1» (DISPLAY) недоступен.").arg(QString::fromLocal8Bit(environment.display))
        : needed + QStringLiteral("дисплея нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY.");
    return platform;
}

Platform Platform::ofThisSession()
{
    return choose({qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")},
                  [](const QByteArray &display) {
                      // xcb_connect returns an object even when it fails, so the error is asked
                      // for separately and the object is released either way.
                      xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
                      const bool reachable = xcb_connection_has_error(c) == 0;
                      xcb_disconnect(c);
                      return reachable;
                  });
}

bool Platform::apply() const
{
    if (!m_failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", m_failure.toUtf8().constData());
        return false;
    }
    if (!m_name.isEmpty())
        qputenv("QT_QPA_PLATFORM", m_name);
    return true;
}

} // namespace toolkit
