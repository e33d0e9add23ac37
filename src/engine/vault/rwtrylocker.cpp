#include "rwtrylocker.h"

#include "recursiverwlock.h"
#include "vekexception.h"
#include "veklogger.h"

#include <QThread>

RWTryLocker::RWTryLocker(RecursiveRWLock *lock, bool write, int timeout)
    : lock(lock), locked(write ? lock->tryLockForWrite(timeout) : lock->tryLockForRead(timeout))
{
    if (!locked) {
        VEKLOG(VEKLogger::Debug) << QThread::currentThreadId() << "failed to get " << (write ? "WRITE" : "READ")
                                 << " lock on " << static_cast<const void *>(lock);
        throw VEKException(VEKException::ItemLocked);
    }
}

RWTryLocker::~RWTryLocker()
{
    if (locked)
        lock->unlock();
}
