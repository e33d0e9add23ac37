#include "recursiverwlock.h"

#include <QMutexLocker>
#include <QThread>

namespace {
thread_local bool t_selfRefusal = false;
}

RecursiveRWLock::RecursiveRWLock()
    : lock(QReadWriteLock::Recursive)
{
}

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
        if (owner && owner == self) {
            ++lockCount;
            ++ownerReads;
            return true;
        }
    }
    if (!lock.tryLockForRead(timeout))
        return false;
    QMutexLocker locker(&guard);
    ++lockCount;
    const int i = readerIndex(self);
    if (i < 0)
        readers.emplace_back(self, 1);
    else
        ++readers[size_t(i)].second;
    return true;
}

bool RecursiveRWLock::tryLockForWrite(int timeout)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&guard);
        if (owner != self && readerIndex(self) >= 0) {
            // Our own read lock would keep us waiting for ever.
            t_selfRefusal = true;
            return false;
        }
    }
    if (!lock.tryLockForWrite(timeout))
        return false;
    QMutexLocker locker(&guard);
    ++lockCount;
    owner = self;
    return true;
}

void RecursiveRWLock::unlock()
{
    bool counted = false;
    {
        QMutexLocker locker(&guard);
        if (ownerReads > 0) {
            --ownerReads;
            counted = true;
        } else {
            const int i = readerIndex(QThread::currentThreadId());
            if (i >= 0 && --readers[size_t(i)].second == 0)
                readers.erase(readers.begin() + i);
        }
        if (--lockCount == 0)
            owner = nullptr;
    }
    if (!counted)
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
