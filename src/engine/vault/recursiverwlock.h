#ifndef RECURSIVERWLOCK_H
#define RECURSIVERWLOCK_H

#include <QMutex>
#include <QReadWriteLock>
#include <QtGlobal>
#include <qnamespace.h>

#include <utility>
#include <vector>

// The lock every vault item carries: a recursive read-write lock on which the thread that
// holds the write lock may also read. Thread ids are kept at full width. The recursion is
// counted here, so the lock underneath is Qt's plain one, which allocates nothing until two
// threads meet on it: a vault holds one per item.
//
// A thread that holds a read lock can never be granted the write lock; instead of letting it
// wait for itself, tryLockForWrite refuses such a request at once and notes the refusal for
// the calling thread (lastRefusalWasSelf).
class RecursiveRWLock
{
public:
    RecursiveRWLock();
    ~RecursiveRWLock();

    bool tryLockForRead(int timeout);
    bool tryLockForWrite(int timeout);
    // Undoes one successful lock call.
    void unlock();

    // The calling thread holds a read lock here that is not one of the write owner's reads.
    bool isReadHeldByCurrentThread() const;

    // Whether the calling thread's last refused write request was refused because the thread
    // itself holds a read lock on that lock. Cleared by clearSelfRefusal.
    static bool lastRefusalWasSelf();
    static void clearSelfRefusal();

private:
    Q_DISABLE_COPY(RecursiveRWLock)

    int readerIndex(Qt::HANDLE thread) const;

    QReadWriteLock lock;
    Qt::HANDLE owner = nullptr; // thread holding the write lock
    int ownerHolds = 0;         // the owner's lock calls (writes and reads) not yet undone
    // Threads holding the lock for reading with their counts; a handful at most.
    std::vector<std::pair<Qt::HANDLE, int>> readers;
    mutable QMutex guard;
};

#endif // RECURSIVERWLOCK_H
