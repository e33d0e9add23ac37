#ifndef HELDFOLDEREXCHANGE_H
#define HELDFOLDEREXCHANGE_H

#include "backup.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>

// A slow swap of two folders without a sleep: the exchange numbered `number` (counted from 1)
// made on a pool thread stops there until the test releases it, then fails with failWith when
// that is not 0. Exchanges on the GUI thread pass uncounted.
class HeldFolderExchange
{
public:
    explicit HeldFolderExchange(int number = 1, int failWith = 0) : m_number(number), m_failWith(failWith)
    {
        s_held = this;
        Backup::setFolderHook(&HeldFolderExchange::step);
    }
    ~HeldFolderExchange()
    {
        release();
        Backup::setFolderHook(nullptr);
        s_held = nullptr;
    }
    HeldFolderExchange(const HeldFolderExchange &) = delete;
    HeldFolderExchange &operator=(const HeldFolderExchange &) = delete;

    // A pool thread stands at the held exchange.
    bool reached() const { return m_reached; }
    bool waitUntilReached(int timeoutMs)
    {
        if (!m_reachedSignal.tryAcquire(1, timeoutMs))
            return m_reached;
        return true;
    }
    void release()
    {
        if (!m_released.exchange(true))
            m_go.release();
    }

private:
    static int step(Backup::FolderStep step, const QString &, const QString &)
    {
        HeldFolderExchange *held = s_held;
        if (held && step == Backup::ExchangeStep && QThread::currentThread() != QCoreApplication::instance()->thread()
            && ++held->m_count == held->m_number) {
            held->m_reached = true;
            held->m_reachedSignal.release();
            held->m_go.acquire();
            return held->m_failWith;
        }
        return 0;
    }

    static inline HeldFolderExchange *s_held = nullptr;
    const int m_number;
    const int m_failWith;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_reached{false};
    std::atomic<bool> m_released{false};
    QSemaphore m_reachedSignal;
    QSemaphore m_go;
};

#endif // HELDFOLDEREXCHANGE_H
