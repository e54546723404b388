#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

// Renders the controls' pixels on worker threads while the window is still being built
// and started, so that its first paint only copies them. A render must work on values
// of its own: it runs on a thread that may touch no widget. The workers end once
// finish() is called and the queue runs dry. With one processor there are none and
// nothing is queued: each control renders in its paint.
class Prerender
{
    struct Job {
        virtual ~Job() = default;
        virtual void run() = 0;
        // Set by whoever runs the job, a worker or the paint, so that it runs once.
        std::atomic<bool> claimed{false};
    };

    struct Work final : Job {
        explicit Work(std::function<void()> work) : work(std::move(work)) {}
        void run() override { work(); }
        std::function<void()> work;
    };

    template<typename Result>
    struct Task final : Job {
        explicit Task(std::function<Result()> render) : task(std::move(render)) {}
        void run() override { task(); }
        std::packaged_task<Result()> task;
    };

public:
    // ratio: the device pixel ratio of the screen that the window is expected to open on;
    // firstFocus: the control that the window gives the focus as it opens.
    Prerender(qreal ratio, std::string_view firstFocus);
    ~Prerender();
    Prerender(const Prerender &) = delete;
    Prerender &operator=(const Prerender &) = delete;

    qreal ratio() const { return m_ratio; }
    bool takesFocusFirst(std::string_view control) const { return control == m_firstFocus; }

    // The renders that set text all go to the first worker: each thread loads its own
    // copy of every font, and Qt loads fonts for one thread at a time.
    enum class Uses { Shapes, Text };

    // A control's pixels for a key (what they depend on): the render queued for that key
    // if its paint wants it, else rendered in the paint and kept while the key holds.
    template<typename Key, typename Result>
    class Cache
    {
    public:
        Cache() = default;
        Cache(const Cache &) = delete;
        Cache &operator=(const Cache &) = delete;
        // A render that no paint took need not run.
        ~Cache()
        {
            if (m_task)
                m_task->claimed.store(true);
        }

        void queue(Prerender &renders, const Key &key, std::function<Result()> render, Uses uses = Uses::Shapes)
        {
            if (renders.m_workerCount == 0)
                return;
            auto task = std::make_shared<Task<Result>>(std::move(render));
            m_queuedKey = key;
            m_future = task->task.get_future();
            m_task = task;
            renders.queue(std::move(task), uses);
        }

        template<typename Render>
        const Result &get(const Key &key, Render &&render)
        {
            if (std::optional<Result> prerendered = take(key))
                m_kept.emplace(key, std::move(*prerendered));
            else if (!m_kept || !(m_kept->first == key))
                m_kept.emplace(key, std::forward<Render>(render)());
            return m_kept->second;
        }

    private:
        // The queued render, if it was for the key wanted: rendered here if no worker has
        // begun it, else once the worker is done. Either way it is gone from the queue after.
        std::optional<Result> take(const Key &wanted)
        {
            if (!m_task)
                return std::nullopt;
            const std::shared_ptr<Task<Result>> task = std::move(m_task);
            const bool unclaimed = !task->claimed.exchange(true);
            if (!(wanted == m_queuedKey))
                return std::nullopt;
            if (unclaimed)
                task->run();
            return m_future.get();
        }

        Key m_queuedKey;
        std::shared_ptr<Task<Result>> m_task;
        std::future<Result> m_future;
        std::optional<std::pair<Key, Result>> m_kept;
    };

    // Work that later renders need, run first on the worker that sets text, so that the
    // window goes on being built meanwhile. With no workers it is not run: the renders
    // do it as they need it.
    void ahead(std::function<void()> work);

    // No more renders come.
    void finish();

private:
    void queue(std::shared_ptr<Job> job, Uses uses);
    void work(bool setsText);

    const qreal m_ratio;
    const std::string_view m_firstFocus;
    const int m_workerCount;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::shared_ptr<Job>> m_jobs[2]; // by what they use
    bool m_finished = false;
    std::vector<std::thread> m_workers;
};

} // namespace toolkit
