#pragma once

#include <QObject>

class QWidget;

// Counts, across the application, the widgets painted and the window's pixels that the
// paints cover, to show what a piece of work repaints.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget &window);
    ~PaintCounter() override;

    int widgets() const { return m_widgets; }
    qint64 windowPixels() const { return m_windowPixels; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    int m_widgets = 0;
    qint64 m_windowPixels = 0;
};
