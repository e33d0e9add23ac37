#include "recursiverwlock.h"

#include <QMutexLocker>
#include <QThread>

namespace {
thread_local bool t_selfRefusal = false;
}

RecursiveRWLock::RecursiveRWLock() = default;

RecursiveRWLock::~RecursiveRWLock() = default;

int RecursiveRWLock::readerIndex(Qt::HANDLE thread) const
{
    for (size_t i = 0; i < readers.size(); ++i) {
        if (readers[i].first == thread)
            return int(i);
    }
    return -1;
}

bool RecursiveRWLock::tryLockForRead(int timeout)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&guard);
        if (owner == self) {
            ++ownerHolds;
            return true;
        }
        // A thread that reads already reads on, even with a writer waiting.
        const int i = readerIndex(self);
        if (i >= 0) {
            ++readers[size_t(i)].second;
            return true;
        }
    }
    if (!lock.tryLockForRead(timeout))
        return false;
    QMutexLocker locker(&guard);
    readers.emplace_back(self, 1);
    return true;
}

bool RecursiveRWLock::tryLockForWrite(int timeout)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&guard);
        if (owner == self) {
            ++ownerHolds;
            return true;
        }
        if (readerIndex(self) >= 0) {
            // Our own read lock would keep us waiting for ever.
            t_selfRefusal = true;
            return false;
        }
    }
    if (!lock.tryLockForWrite(timeout))
        return false;
    QMutexLocker locker(&guard);
    owner = self;
    ownerHolds = 1;
    return true;
}

void RecursiveRWLock::unlock()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&guard);
        if (owner == self) {
            if (--ownerHolds > 0)
                return;
            owner = nullptr;
        } else {
            const int i = readerIndex(self);
            if (i < 0 || --readers[size_t(i)].second > 0)
                return;
            readers.erase(readers.begin() + i);
        }
    }
    lock.unlock();
}

bool RecursiveRWLock::isReadHeldByCurrentThread() const
{
    QMutexLocker locker(&guard);
    return readerIndex(QThread::currentThreadId()) >= 0;
}

bool RecursiveRWLock::lastRefusalWasSelf()
{
    return t_selfRefusal;
}

void RecursiveRWLock::clearSelfRefusal()
{
    t_selfRefusal = false;
}
