#include "Prerender.h"

#include <QThread>

#include <algorithm>
#include <system_error>

namespace toolkit {

namespace {

// The main thread goes on with the window meanwhile. A third worker starts later than
// the renders it would take are worth, and a thread that shares the one processor with
// the main thread only slows it.
int workerCount()
{
    return std::clamp(QThread::idealThreadCount() - 1, 0, 2);
}

} // namespace

Prerender::Prerender(qreal ratio, std::string_view firstFocus)
    : m_ratio(ratio), m_firstFocus(firstFocus), m_workerCount(workerCount())
{
}

Prerender::~Prerender()
{
    {
        std::lock_guard lock(m_mutex);
        // Whatever no paint took is not needed any more.
        for (auto &jobs : m_jobs)
            jobs.clear();
        m_finished = true;
    }
    m_queued.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void Prerender::ahead(std::function<void()> work)
{
    if (m_workerCount > 0)
        queue(std::make_shared<Work>(std::move(work)), Uses::Text);
}

void Prerender::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_queued.notify_all();
}

void Prerender::queue(std::shared_ptr<Job> job, Uses uses)
{
    std::size_t waiting = 0;
    {
        std::lock_guard lock(m_mutex);
        m_jobs[int(uses)].push_back(std::move(job));
        waiting = m_jobs[0].size() + m_jobs[1].size();
    }
    m_queued.notify_all();
    // Started as the work piles up, a worker costs nothing while the others keep pace.
    // The first one sets the text.
    if (m_workers.size() < std::min(std::size_t(m_workerCount), waiting)) {
        try {
            m_workers.emplace_back(&Prerender::work, this, m_workers.empty());
        } catch (const std::system_error &) {
            // With no thread to be had, the paints render what no worker takes.
        }
    }
}

void Prerender::work(bool setsText)
{
    auto &shapes = m_jobs[int(Uses::Shapes)];
    auto &text = m_jobs[int(Uses::Text)];
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [&] { return m_finished || !shapes.empty() || (setsText && !text.empty()); });
            auto &jobs = setsText && !text.empty() ? text : shapes;
            if (jobs.empty())
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        if (!job->claimed.exchange(true))
            job->run();
    }
}

} // namespace toolkit
