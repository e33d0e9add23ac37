#ifndef PAUSEDPOOL_H
#define PAUSEDPOOL_H

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>

// Holds the pool's only thread, so work queued behind it (a store, an index build) waits
// until the test lets it go: a slow disk without a sleep.
class PausedPool
{
public:
    PausedPool()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] {
            m_started.release();
            m_go.acquire();
        });
        m_started.acquire();
    }
    ~PausedPool()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
    }
    void release()
    {
        if (!m_released.exchange(true))
            m_go.release();
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_go;
    std::atomic<bool> m_released{false};
};

#endif // PAUSEDPOOL_H
