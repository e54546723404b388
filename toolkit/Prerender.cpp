#include "Prerender.h"

#include <QThread>

#include <algorithm>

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
        m_jobs.clear();
        m_finished = true;
    }
    m_queued.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void Prerender::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_queued.notify_all();
}

void Prerender::queue(std::shared_ptr<Job> job)
{
    if (m_workerCount == 0)
        return;
    std::size_t waiting = 0;
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        waiting = m_jobs.size();
    }
    m_queued.notify_one();
    // Started as the work piles up, a worker costs nothing while the others keep pace.
    if (m_workers.size() < std::min(std::size_t(m_workerCount), waiting))
        m_workers.emplace_back(&Prerender::work, this);
}

void Prerender::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_finished || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (!job->claimed.exchange(true))
            job->run();
    }
}

} // namespace toolkit
