/*
 * Timings stay in whole nanoseconds as they are gathered and become milliseconds only when a
 * figure is asked for; with no samples each figure is 0.
 */
#include "Samples.h"

#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>

namespace {

double toMs(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

double Samples::medianMs() const
{
    // Sorts a copy, since the method is const and the samples keep their order of arrival.
    std::vector<qint64> sorted = m_nanoseconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n == 0)
        return 0;
    // An even count averages the middle two: of 4 samples, those at indexes 1 and 2.
    return n % 2 ? toMs(sorted[n / 2]) : (toMs(sorted[n / 2 - 1]) + toMs(sorted[n / 2])) / 2;
}

double Samples::minMs() const
{
    // min_element of an empty vector returns end(), which must not be dereferenced.
    return m_nanoseconds.empty() ? 0 : toMs(*std::min_element(m_nanoseconds.begin(), m_nanoseconds.end()));
}

double Samples::maxMs() const
{
    return m_nanoseconds.empty() ? 0 : toMs(*std::max_element(m_nanoseconds.begin(), m_nanoseconds.end()));
}

QString Samples::summary() const
{
    return QStringLiteral("median %1 ms (%2–%3) over %4")
        .arg(medianMs(), 0, 'f', 3)
        .arg(minMs(), 0, 'f', 3)
        .arg(maxMs(), 0, 'f', 3)
        .arg(m_nanoseconds.size());
}

Samples timeRepaints(QWidget &window, int count)
{
    // The first few fill the caches and the allocator, as any frame after the first finds them.
    for (int i = 0; i < 10; ++i)
        window.repaint();
    Samples samples;
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        clock.start();
        // repaint() paints before it returns, whereas update() would only schedule the work
        // outside the timed span.
        window.repaint();
        samples.add(clock.nsecsElapsed());
    }
    return samples;
}
