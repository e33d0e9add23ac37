#include "vekitemtrylocker.h"

#include "recursiverwlock.h"
#include "rwtrylocker.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekitem.h"
#include "vekitemcontainer.h"
#include "veklogger.h"

#include <QMutexLocker>
#include <QThread>

#include <optional>
#include <utility>

QMutex itemLockMutex;

namespace {
const int probeTimeout = 5;
const int pollInterval = 5;
} // namespace

bool tryLockAncestors(VEKItem *item, bool write, int timeout)
{
    RWTryLocker probe(item->getLock(), write, timeout);
    if (VEKItem *parent = item->getParent())
        return tryLockAncestors(parent, write, timeout);
    return false;
}

VEKItemTryLocker::VEKItemTryLocker(VEKItem *item, bool write, int timeout, bool checkChildren, const QString &tag)
    : item(item), lock(item ? item->getLock() : nullptr)
{
    Q_UNUSED(tag)
    if (!item)
        throw VEKException(VEKException::InvalidPointer);

    const qint64 started = VEKClock::elapsed();
    // A try (time-out 0) waits nowhere, not even for a probe, and its refusal is no time-out:
    // whoever tries again says once that it waits. A wait says so once, not at every poll.
    const bool once = timeout == 0;
    const int probe = once ? 0 : probeTimeout;
    bool told = once;
    RecursiveRWLock::clearSelfRefusal();
    for (;;) {
        std::optional<VEKException> failure;
        bool selfBlocked = false;
        {
            QMutexLocker mutex(&itemLockMutex);
            noConflict = false;
            ownLocked = write ? lock->tryLockForWrite(probe) : lock->tryLockForRead(probe);
            if (!ownLocked) {
                selfBlocked = RecursiveRWLock::lastRefusalWasSelf();
            } else {
                try {
                    tryLockAncestors(item, false, probe);
                    if (checkChildren)
                        item->tryLockChildren(write, probe);
                    noConflict = true;
                } catch (const VEKException &e) {
                    // Never sleep on the own lock without having succeeded.
                    lock->unlock();
                    ownLocked = false;
                    if (!std::exchange(told, true))
                        VEKLOG(VEKLogger::Debug) << "Waiting for VEKItem to unlock.";
                    if (e.code() != VEKException::ItemLocked)
                        failure = e;
                    else
                        selfBlocked = RecursiveRWLock::lastRefusalWasSelf();
                }
            }
        }
        if (failure)
            throw *failure;
        if (ownLocked && noConflict)
            return;
        if (selfBlocked) {
            // This thread holds a read lock the request would wait for: it would wait for ever.
            VEKLOG(VEKLogger::Debug) << QThread::currentThreadId() << "Lock would wait on itself on"
                                     << static_cast<const void *>(item);
            throw VEKException(VEKException::ItemLocked);
        }
        if (timeout != -1 && VEKClock::elapsed() - started >= timeout) {
            if (!once)
                VEKLOG(VEKLogger::Debug) << QThread::currentThreadId() << "Lock timeout  on"
                                         << static_cast<const void *>(item);
            throw VEKException(VEKException::ItemLocked);
        }
        QThread::msleep(pollInterval);
    }
}

VEKItemTryLocker::~VEKItemTryLocker()
{
    release();
}

void VEKItemTryLocker::release()
{
    QMutexLocker mutex(&itemLockMutex);
    if (ownLocked) {
        lock->unlock();
        ownLocked = false;
    }
}

void releaseItemLocker(VEKItemTryLocker *locker)
{
    delete locker;
}
