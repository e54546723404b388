#include "Window.h"

#include "Drag.h"
#include "Label.h"
#include "Line.h"
#include "PeriodicTimer.h"
#include "PushButton.h"
#include "Shape.h"
#include "Twips.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

std::unique_ptr<Control> make(const ControlRow &row, QWidget *window, Drag &drag)
{
    switch (row.kind()) {
    case Kind::PushButton:
        return std::make_unique<PushButton>(row.name, row.as<ButtonRow>(), window);
    case Kind::Label:
        return std::make_unique<Label>(row.name, row.as<LabelRow>(), window);
    case Kind::PeriodicTimer:
        return std::make_unique<PeriodicTimer>(row.name, row.as<TimerRow>());
    case Kind::Picture:
        return std::make_unique<Picture>(row.name, row.as<PictureRow>(), window, drag);
    case Kind::Rectangle:
    case Kind::Ellipse:
        return std::make_unique<Shape>(row.name, row.as<ShapeRow>(), window);
    case Kind::Line:
        return std::make_unique<Line>(row.name, row.as<LineRow>(), window);
    }
    throw std::logic_error("unknown kind of control");
}

// The buttons' places in the table, in the order of their tab indexes.
std::vector<std::size_t> tabOrder(const ControlRow *rows, std::size_t count)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].kind() == Kind::PushButton)
            order.push_back(i);
    std::sort(order.begin(), order.end(), [rows](std::size_t a, std::size_t b) {
        return rows[a].as<ButtonRow>().tabIndex < rows[b].as<ButtonRow>().tabIndex;
    });
    return order;
}

QPoint pixelOf(QPointF point)
{
    return QPoint(int(std::floor(point.x())), int(std::floor(point.y())));
}

} // namespace

Window::Window(const WindowProperties &window, const ControlRow *rows, std::size_t count)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdU16String(window.caption));
    if (window.icon)
        setWindowIcon(window.icon());
    setFixedSize(toPixels(window.clientWidth), toPixels(window.clientHeight));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, toQColor(window.backColour));
    setPalette(sky);
    setAutoFillBackground(true);
    // The window manager's answer comes while the controls are built.
    m_desktop->prepare(*this);

    m_drag = std::make_unique<Drag>(*widget(), [this](QPointF clientPixels) { return controlAt(clientPixels); });

    // Qt stacks later siblings in front, so the widgets are made from the back forward.
    // Each control's pixels are rendered meanwhile for the screen that the window will
    // most likely open on, ready when the first frame is painted, from the back too.
    const std::vector<std::size_t> tabStops = tabOrder(rows, count);
    m_prerender = std::make_unique<Prerender>(devicePixelRatioF(),
                                              tabStops.empty() ? std::string_view() : rows[tabStops.front()].name);
    // Making the drawings fills the font database, for the digits of the route tiles.
    m_prerender->ahead([rows, count] {
        for (const ControlRow *row = rows; row != rows + count; ++row)
            if (const auto *picture = std::get_if<PictureRow>(&row->properties); picture && picture->drawing)
                picture->drawing();
    });
    m_owned.resize(count);
    for (std::size_t i = count; i-- > 0;) {
        m_owned[i] = make(rows[i], this, *m_drag);
        m_owned[i]->prerender(*m_prerender);
    }
    m_prerender->finish();
    for (const auto &control : m_owned) {
        m_stack.push_back(control.get());
        if (!m_byName.emplace(control->name(), control.get()).second)
            throw std::logic_error("two controls named " + control->name());
        if (const QWidget *w = control->widget())
            m_byWidget.emplace(w, control.get());
    }

    // The focus goes round the buttons in the order of their tab indexes.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(m_owned[tabStops[i - 1]]->widget(), m_owned[tabStops[i]]->widget());
    if (!tabStops.empty())
        m_firstTabStop = m_owned[tabStops.front()]->widget();

    m_drag->raiseOutline();
}

Window::~Window() = default;

Control &Window::control(std::string_view name) const
{
    const auto found = m_byName.find(name);
    if (found == m_byName.end())
        throw std::logic_error("no control named " + std::string(name));
    return *found->second;
}

Control *Window::controlAt(QPointF clientPixels) const
{
    // Qt's own hit test skips the widgets that take no mouse input.
    const auto found = m_byWidget.find(childAt(pixelOf(clientPixels)));
    return found == m_byWidget.end() ? nullptr : found->second;
}

Control *Window::controlAtTwips(float x, float y) const
{
    return controlAt(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel));
}

void Window::Move(float left, std::optional<float> top)
{
    m_left = left;
    m_top = top.value_or(m_top);
    // The place is the frame's; Qt places a window that has no frame yet by its client
    // area, so the frame that the window manager will add is stepped over here.
    const QMargins frame = frameMargins();
    move(toPixels(m_left) + frame.left(), toPixels(m_top) + frame.top());
}

QMargins Window::frameMargins() const
{
    if (!m_frameMargins)
        m_frameMargins = m_desktop->frameMargins(*const_cast<Window *>(this));
    return *m_frameMargins;
}

float Window::Width() const
{
    const QMargins frame = frameMargins();
    return toTwips(width() + frame.left() + frame.right());
}

float Window::Height() const
{
    const QMargins frame = frameMargins();
    return toTwips(height() + frame.top() + frame.bottom());
}

float Window::ScreenWidth() const
{
    return toTwips(m_desktop->screenSize().width());
}

float Window::ScreenHeight() const
{
    return toTwips(m_desktop->screenSize().height());
}

int Window::MsgBox(const Text &prompt, int buttons, const Text &title)
{
    const int answer = m_messageBox->show(this, prompt, buttons, title);
    // The window manager may hand the focus to none of the program's windows when the
    // box goes; the window takes it back, and Qt gives it to the button that had it.
    activateWindow();
    return answer;
}

std::function<void()> Window::guarded(std::function<void()> handler)
{
    // The handlers catch nothing: an error is reported here and ends the program through
    // the event loop, so every modal wait returns and the window and application are
    // destroyed in order. Once the program is ending, no handler runs any more.
    return [this, handler = std::move(handler)] {
        if (m_failed)
            return;
        try {
            handler();
        } catch (const std::exception &error) {
            m_failed = true;
            std::fprintf(stderr, "skalorost: %s\n", error.what());
            QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(error.what()));
            QCoreApplication::exit(EXIT_FAILURE);
        }
    };
}

void Window::onLoad(std::function<void()> handler)
{
    m_load = guarded(std::move(handler));
}

void Window::onDragDrop(std::function<void(Control &, float, float)> handler)
{
    m_drag->onWindowDrop([this, handler = std::move(handler)](Control &source, float x, float y) {
        guarded([&] { handler(source, x, y); })();
    });
}

void Window::onClick(std::string_view button, std::function<void()> handler)
{
    control<PushButton>(button).onClick(guarded(std::move(handler)));
}

void Window::onTimer(std::string_view timer, std::function<void()> handler)
{
    control<PeriodicTimer>(timer).onTimer(guarded(std::move(handler)));
}

void Window::onMouseDown(std::string_view picture, Picture::MouseDownHandler handler)
{
    control<Picture>(picture).onMouseDown(
        [this, handler = std::move(handler)](std::int16_t button, std::int16_t shift, float x, float y) {
            guarded([&] { handler(button, shift, x, y); })();
        });
}

void Window::start()
{
    if (m_load)
        m_load();
    if (m_failed)
        return;
    m_desktop->keepOutOfTaskbar(*this);
    show();
    // A window manager may leave a new window unfocused (openbox does so with one that
    // keeps out of the taskbar); Qt sends the request once the window is mapped.
    activateWindow();
    if (m_firstTabStop)
        m_firstTabStop->setFocus(Qt::TabFocusReason);
}

bool Window::event(QEvent *event)
{
    // Some window managers minimise whatever the hints say; with no taskbar entry to
    // bring it back from, the window would be lost, so it comes straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
    return QWidget::event(event);
}

} // namespace toolkit
