// ThreadSanitizer cannot see the synchronisation inside the Qt libraries, which are not built
// with it: every hand-over through a QMutex, QReadWriteLock, QWaitCondition, QSemaphore or
// QFuture looks like a data race. Loaded in front of Qt (LD_PRELOAD, see run.sh), this
// library wraps those calls as our code and QtConcurrent make them and tells ThreadSanitizer
// what each one synchronises. It changes nothing else: every call goes on to Qt.
//
// The wrappers are defined under Qt's own (mangled) names so no Qt header is needed; "this"
// is the first argument.
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

extern "C" {
void __tsan_acquire(void *address);
void __tsan_release(void *address);
}

namespace {

template <typename Function>
Function real(const char *name)
{
    void *symbol = dlvsym(RTLD_NEXT, name, "Qt_5");
    if (!symbol)
        symbol = dlsym(RTLD_NEXT, name);
    if (!symbol)
        std::abort();
    return reinterpret_cast<Function>(symbol);
}

#define REAL(type, name) static const auto next = real<type>(name)

// Readers release into a second address that only writers acquire, so that two readers do
// not appear ordered with each other.
void *readerSide(void *lock)
{
    return static_cast<char *>(lock) + 1;
}

// The mode of every QReadWriteLock the thread holds, innermost last (true: write).
std::vector<bool> &heldModes(void *lock)
{
    thread_local std::unordered_map<void *, std::vector<bool>> modes;
    return modes[lock];
}

void lockedForRead(void *lock)
{
    __tsan_acquire(lock);
    heldModes(lock).push_back(false);
}

void lockedForWrite(void *lock)
{
    __tsan_acquire(lock);
    __tsan_acquire(readerSide(lock));
    heldModes(lock).push_back(true);
}

// QFutureInterfaceBase keeps its shared state behind the pointer after the vtable.
void *futureState(const void *future)
{
    return *reinterpret_cast<void *const *>(static_cast<const char *>(future) + sizeof(void *));
}

// Threads whose start routine has returned, by the argument they were started with (a
// QThread starts with itself). A fixed table of plain atomics: ThreadSanitizer sees neither
// allocations nor ordering here, so the table adds no ordering of its own.
constexpr int endedSlots = 4096;
std::atomic<void *> endedThreads[endedSlots];

std::atomic<void *> &slotOf(void *argument)
{
    return endedThreads[(reinterpret_cast<std::uintptr_t>(argument) >> 4) % endedSlots];
}

void markEnded(void *argument, bool ended)
{
    // A collision only makes a waiter wait its bounded while for nothing.
    if (ended)
        slotOf(argument).store(argument);
    else
        slotOf(argument).compare_exchange_strong(argument, nullptr);
}

bool hasEnded(void *argument)
{
    return slotOf(argument).load() == argument;
}

struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

void *startThread(void *data)
{
    const ThreadStart start = *static_cast<ThreadStart *>(data);
    delete static_cast<ThreadStart *>(data);
    void *result = start.routine(start.argument);
    __tsan_release(start.argument);
    markEnded(start.argument, true);
    return result;
}

} // namespace

extern "C" {

// QThread::wait() returns without any synchronisation ThreadSanitizer sees when the thread
// has finished already: the end of every thread's start routine is released here, and
// wait() acquires it.
int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *), void *argument)
{
    static const auto next = reinterpret_cast<int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)>(
        dlsym(RTLD_NEXT, "pthread_create"));
    markEnded(argument, false);
    auto *start = new ThreadStart{ routine, argument };
    const int result = next(thread, attributes, startThread, start);
    if (result != 0)
        delete start;
    return result;
}

// A QFile handed a descriptor closes it inside Qt, where ThreadSanitizer ignores the call: it
// would not see the descriptor go, and would take the next use of its number by another
// thread for a race. Passed on from here, the close is seen.
int close(int fd)
{
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
    return next(fd);
}

// QMutex and QRecursiveMutex
void _ZN6QMutex4lockEv(void *self)
{
    REAL(void (*)(void *), "_ZN6QMutex4lockEv");
    next(self);
    __tsan_acquire(self);
}

bool _ZN6QMutex7tryLockEi(void *self, int timeout)
{
    REAL(bool (*)(void *, int), "_ZN6QMutex7tryLockEi");
    const bool locked = next(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

void _ZN6QMutex6unlockEv(void *self)
{
    REAL(void (*)(void *), "_ZN6QMutex6unlockEv");
    __tsan_release(self);
    next(self);
}

// The contended paths of QBasicMutex; its fast paths are inline atomics that TSan sees.
void _ZN11QBasicMutex12lockInternalEv(void *self)
{
    REAL(void (*)(void *), "_ZN11QBasicMutex12lockInternalEv");
    next(self);
    __tsan_acquire(self);
}

bool _ZN11QBasicMutex12lockInternalEi(void *self, int timeout)
{
    REAL(bool (*)(void *, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = next(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

void _ZN11QBasicMutex14unlockInternalEv(void *self)
{
    REAL(void (*)(void *), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(self);
    next(self);
}

// QReadWriteLock
void _ZN14QReadWriteLock11lockForReadEv(void *self)
{
    REAL(void (*)(void *), "_ZN14QReadWriteLock11lockForReadEv");
    next(self);
    lockedForRead(self);
}

bool _ZN14QReadWriteLock14tryLockForReadEv(void *self)
{
    REAL(bool (*)(void *), "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = next(self);
    if (locked)
        lockedForRead(self);
    return locked;
}

bool _ZN14QReadWriteLock14tryLockForReadEi(void *self, int timeout)
{
    REAL(bool (*)(void *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = next(self, timeout);
    if (locked)
        lockedForRead(self);
    return locked;
}

void _ZN14QReadWriteLock12lockForWriteEv(void *self)
{
    REAL(void (*)(void *), "_ZN14QReadWriteLock12lockForWriteEv");
    next(self);
    lockedForWrite(self);
}

bool _ZN14QReadWriteLock15tryLockForWriteEv(void *self)
{
    REAL(bool (*)(void *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = next(self);
    if (locked)
        lockedForWrite(self);
    return locked;
}

bool _ZN14QReadWriteLock15tryLockForWriteEi(void *self, int timeout)
{
    REAL(bool (*)(void *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = next(self, timeout);
    if (locked)
        lockedForWrite(self);
    return locked;
}

void _ZN14QReadWriteLock6unlockEv(void *self)
{
    REAL(void (*)(void *), "_ZN14QReadWriteLock6unlockEv");
    std::vector<bool> &modes = heldModes(self);
    const bool write = modes.empty() || modes.back();
    if (!modes.empty())
        modes.pop_back();
    __tsan_release(write ? self : readerSide(self));
    next(self);
}

// QWaitCondition: waiting unlocks and locks the mutex inside Qt.
void _ZN14QWaitCondition7wakeOneEv(void *self)
{
    REAL(void (*)(void *), "_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(self);
    next(self);
}

void _ZN14QWaitCondition7wakeAllEv(void *self)
{
    REAL(void (*)(void *), "_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(self);
    next(self);
}

bool _ZN14QWaitCondition4waitEP6QMutexm(void *self, void *mutex, unsigned long time)
{
    REAL(bool (*)(void *, void *, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = next(self, mutex, time);
    __tsan_acquire(mutex);
    __tsan_acquire(self);
    return woken;
}

// QDeadlineTimer's layout: trivially copyable, passed by value like this struct.
struct DeadlineTimer
{
    std::int64_t t1;
    unsigned t2;
    int type;
};

bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void *self, void *mutex, DeadlineTimer deadline)
{
    REAL(bool (*)(void *, void *, DeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = next(self, mutex, deadline);
    __tsan_acquire(mutex);
    __tsan_acquire(self);
    return woken;
}

// QSemaphore (QtConcurrent's thread barrier uses it)
void _ZN10QSemaphore7releaseEi(void *self, int n)
{
    REAL(void (*)(void *, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(self);
    next(self, n);
}

void _ZN10QSemaphore7acquireEi(void *self, int n)
{
    REAL(void (*)(void *, int), "_ZN10QSemaphore7acquireEi");
    next(self, n);
    __tsan_acquire(self);
}

bool _ZN10QSemaphore10tryAcquireEi(void *self, int n)
{
    REAL(bool (*)(void *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = next(self, n);
    if (acquired)
        __tsan_acquire(self);
    return acquired;
}

bool _ZN10QSemaphore10tryAcquireEii(void *self, int n, int timeout)
{
    REAL(bool (*)(void *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = next(self, n, timeout);
    if (acquired)
        __tsan_acquire(self);
    return acquired;
}

// QFuture: the task's result and everything before its end reach whoever waits for it. A
// QtConcurrent::run task asks isCanceled() first thing on the pool thread, which carries
// what its starter did before reportStarted().
void _ZN20QFutureInterfaceBase13reportStartedEv(void *self)
{
    REAL(void (*)(void *), "_ZN20QFutureInterfaceBase13reportStartedEv");
    next(self);
    __tsan_release(futureState(self));
}

void _ZN20QFutureInterfaceBase14reportFinishedEv(void *self)
{
    REAL(void (*)(void *), "_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(futureState(self));
    next(self);
}

void _ZN20QFutureInterfaceBase15waitForFinishedEv(void *self)
{
    REAL(void (*)(void *), "_ZN20QFutureInterfaceBase15waitForFinishedEv");
    next(self);
    __tsan_acquire(futureState(self));
}

void _ZN20QFutureInterfaceBase13waitForResultEi(void *self, int index)
{
    REAL(void (*)(void *, int), "_ZN20QFutureInterfaceBase13waitForResultEi");
    next(self, index);
    __tsan_acquire(futureState(self));
}

bool _ZNK20QFutureInterfaceBase10isFinishedEv(const void *self)
{
    REAL(bool (*)(const void *), "_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = next(self);
    if (finished)
        __tsan_acquire(futureState(self));
    return finished;
}

bool _ZNK20QFutureInterfaceBase10isCanceledEv(const void *self)
{
    REAL(bool (*)(const void *), "_ZNK20QFutureInterfaceBase10isCanceledEv");
    __tsan_acquire(futureState(self));
    return next(self);
}

// The holder that drops the last typed reference to a future's state frees its results,
// which the task stored on its own thread.
bool _ZNK20QFutureInterfaceBase6derefTEv(const void *self)
{
    REAL(bool (*)(const void *), "_ZNK20QFutureInterfaceBase6derefTEv");
    __tsan_release(futureState(self));
    const bool referenced = next(self);
    if (!referenced)
        __tsan_acquire(futureState(self));
    return referenced;
}

// A map engine's workers ask whether the future is paused after every block of items: what
// each did reaches whoever waits for the future.
bool _ZNK20QFutureInterfaceBase8isPausedEv(const void *self)
{
    REAL(bool (*)(const void *), "_ZNK20QFutureInterfaceBase8isPausedEv");
    __tsan_release(futureState(self));
    return next(self);
}

// QtConcurrent's map engines: the pool starts the engine as a runnable, each worker asks
// isCanceled() before every block (and once after its last), and a blocking caller returns
// from startBlocking() only when all of them are done.
void _ZN11QThreadPool5startEP9QRunnablei(void *self, void *runnable, int priority)
{
    REAL(void (*)(void *, void *, int), "_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(runnable);
    next(self, runnable, priority);
}

bool _ZN12QtConcurrent16ThreadEngineBase10isCanceledEv(void *self)
{
    REAL(bool (*)(void *), "_ZN12QtConcurrent16ThreadEngineBase10isCanceledEv");
    __tsan_acquire(self);
    __tsan_release(self);
    return next(self);
}

void _ZN12QtConcurrent16ThreadEngineBase13startBlockingEv(void *self)
{
    REAL(void (*)(void *), "_ZN12QtConcurrent16ThreadEngineBase13startBlockingEv");
    __tsan_release(self);
    next(self);
    __tsan_acquire(self);
}

bool _ZN7QThread4waitEm(void *self, unsigned long time)
{
    REAL(bool (*)(void *, unsigned long), "_ZN7QThread4waitEm");
    const bool finished = next(self, time);
    if (finished) {
        // The start routine returns a moment after the thread is marked finished.
        for (int i = 0; i < 100000 && !hasEnded(self); ++i)
            sched_yield();
        __tsan_acquire(self);
    }
    return finished;
}

bool _ZN7QThread4waitE14QDeadlineTimer(void *self, DeadlineTimer deadline)
{
    REAL(bool (*)(void *, DeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = next(self, deadline);
    if (finished) {
        for (int i = 0; i < 100000 && !hasEnded(self); ++i)
            sched_yield();
        __tsan_acquire(self);
    }
    return finished;
}

} // extern "C"
