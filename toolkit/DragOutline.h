#pragma once

#include <QRect>
#include <QWidget>

namespace toolkit {

// The outline that follows the pointer during a manual drag: a transparent layer above
// every control of the window that takes no mouse input and paints nothing but the
// outline, and nothing at all between drags.
class DragOutline final : public QWidget
{
public:
    explicit DragOutline(QWidget *window);

    void showAt(const QRect &frame);
    void clear();
    QRect frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_frame;
};

} // namespace toolkit
