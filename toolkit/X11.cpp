/*
 * Talks to the X server over Qt's own xcb connection to learn a window's frame size before it is
 * shown and to keep it off the taskbar. The frame takes two calls: requestFrameExtents sends the
 * window manager a message, and awaitFrameExtents then polls the property that holds the answer,
 * so other work can go on between them. These calls and skipTaskbar use the connection unchecked,
 * so available() must be true first. They share one set of atoms, looked up on first use.
 */
#include "X11.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace toolkit::x11 {

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
// Owns a reply from xcb, which allocates it with malloc and leaves the caller to free it.
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atoms the window needs, asked for together so that they cost one round trip.
struct Atoms {
    xcb_atom_t supported, requestFrameExtents, frameExtents, state, skipTaskbar;
};

// Only the first call asks the server; later calls return the same atoms whatever connection they
// pass. The names must stay in the order of the fields of Atoms, which are filled by position.
const Atoms &atoms(xcb_connection_t *c)
{
    static const Atoms known = [c] {
        static const char *const names[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                            "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t found[std::size(names)];
        // Replies are collected only after every request is out; waiting inside the first loop
        // would cost a round trip for each name.
        for (std::size_t i = 0; i < std::size(names); ++i) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms{found[0], found[1], found[2], found[3], found[4]};
    }();
    return known;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Gives an empty list when the property is absent, of another type or not in 32-bit units. At most
// 1024 values are read.
std::vector<std::uint32_t> cardinals(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool windowManagerSupports(xcb_connection_t *c, xcb_atom_t feature)
{
    for (std::uint32_t supported : cardinals(c, rootOf(c), atoms(c).supported, XCB_ATOM_ATOM))
        if (supported == feature)
            return true;
    return false;
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

bool requestFrameExtents(QWidget &window)
{
    xcb_connection_t *c = connection();
    // winId() creates the native window if there is none yet, so this works before the first show.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t request = atoms(c).requestFrameExtents;
    if (!windowManagerSupports(c, request))
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // Without the flush the message could wait in xcb's buffer, delaying the answer.
    xcb_flush(c);
    return true;
}

QMargins awaitFrameExtents(QWidget &window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window.winId());
    // The answer is a property on our window; Qt's event reader owns the event queue,
    // so poll the property for a moment instead of waiting for its notify event.
    const xcb_atom_t extents = atoms(c).frameExtents;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500) {
        const std::vector<std::uint32_t> v = cardinals(c, id, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            // The property lists left, right, top, bottom in device pixels, while QMargins takes
            // left, top, right, bottom. At ratio 2, {4, 4, 60, 4} becomes QMargins(2, 30, 2, 2).
            return QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio),
                            qRound(v[3] / ratio));
        }
        QThread::usleep(200);
    }
    return {};
}

void skipTaskbar(QWidget &window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window.winId());
    // Qt merges the states it sets when it maps the window with those already there.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, atoms(c).state, XCB_ATOM_ATOM, 32, 1,
                        &atoms(c).skipTaskbar);
    xcb_flush(c);
}

} // namespace toolkit::x11
