#ifndef QUITDURINGWORK_H
#define QUITDURINGWORK_H

#include "guiwait.h"
#include "vekclock.h"
#include "vekstoredfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// The application asked to quit from outside (a session manager's at logout) while a command
// of the window waits for its work. The quit is posted from the first flush of a file that a
// worker thread makes, and the worker stays there until a wait of the window has seen it, so
// the window meets the quit with the work still going.
//
// run() starts the command in the application's own loop, as the program runs its commands,
// and returns once that loop has ended: at once after the command has returned. A command that
// does not return fails the whole run after the bound, rather than hanging it for ever.
class QuitDuringWork
{
public:
    QuitDuringWork()
    {
        s_active = this;
        VEKStoredFile::setStepHook(&QuitDuringWork::step);
    }
    // The command has returned by now, and with it the worker it waited for.
    ~QuitDuringWork()
    {
        VEKStoredFile::setStepHook(nullptr);
        s_active = nullptr;
    }
    QuitDuringWork(const QuitDuringWork &) = delete;
    QuitDuringWork &operator=(const QuitDuringWork &) = delete;

    // Once the quit is seen, the worker moves the program's clock on by that much and stays
    // until released (30 s at most): its work outlives the window's wait.
    void outliveTheWait(qint64 advanceMs) { m_advance = advanceMs; }
    void release() { m_release.release(); }

    // The quit was posted, and a wait of the window saw it before the worker went on.
    bool posted() const { return m_posted; }
    bool seenInTime() const { return m_seen; }
    // The command returned (within the bound).
    bool returned() const { return m_returned; }

    void run(const std::function<void()> &command, int boundMs = 60000)
    {
        QSemaphore ended;
        std::unique_ptr<QThread> watchdog(QThread::create([&ended, boundMs] {
            if (!ended.tryAcquire(1, boundMs))
                qFatal("the command did not return within %d ms of the program's quit", boundMs);
        }));
        watchdog->start();
        QTimer::singleShot(0, qApp, [this, command] {
            command();
            m_returned = true;
            // Without a quit the loop would wait for ever.
            if (!m_posted)
                QCoreApplication::exit(1);
        });
        QCoreApplication::exec();
        ended.release();
        watchdog->wait();
    }

private:
    static int step(VEKStoredFile::Step kind)
    {
        QuitDuringWork *self = s_active;
        if (!self || kind != VEKStoredFile::SyncStep || QThread::currentThread() == qApp->thread()
            || self->m_posted.exchange(true))
            return 0;
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        // Only the window's wait can end this: a few milliseconds of the GUI thread's time.
        const QDeadlineTimer deadline(30000);
        while (!GuiWait::quitting() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        self->m_seen = GuiWait::quitting();
        if (self->m_advance > 0) {
            VEKClock::advance(self->m_advance);
            self->m_release.tryAcquire(1, 30000);
        }
        return 0;
    }

    static inline std::atomic<QuitDuringWork *> s_active{nullptr};
    std::atomic<bool> m_posted{false};
    std::atomic<bool> m_seen{false};
    qint64 m_advance = 0;
    QSemaphore m_release;
    bool m_returned = false;
};

#endif // QUITDURINGWORK_H
