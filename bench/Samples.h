#pragma once

#include <QString>

#include <vector>

class QWidget;

// Timings of one repeated piece of work, summed up as median and range in milliseconds.
class Samples
{
public:
    void add(qint64 nanoseconds) { m_nanoseconds.push_back(nanoseconds); }
    double medianMs() const;
    double minMs() const;
    double maxMs() const;
    // "median 0.412 ms (0.380–0.910) over 300"
    QString summary() const;

private:
    std::vector<qint64> m_nanoseconds;
};

// Times one full repaint of a shown window, painted and flushed, count times over.
Samples timeRepaints(QWidget &window, int count);
