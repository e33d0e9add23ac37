#include "vekitemreaper.h"

#include "vekitem.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {

struct ReaperState
{
    QMutex mutex;
    QList<VEKItem *> waiting;
    bool queued = false;     // a reap event is on its way
    bool postRoutine = false; // what is left goes when the application does
};

ReaperState &state()
{
    static ReaperState s;
    return s;
}

// Only the main thread touches it.
int holdDepth = 0;

bool onOwnerThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void queueReap()
{
    // Called with the mutex held.
    ReaperState &s = state();
    if (s.queued)
        return;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        s.queued = true;
        QMetaObject::invokeMethod(app, [] { VEKItemReaper::reap(); }, Qt::QueuedConnection);
    }
}

} // namespace

void VEKItemReaper::retire(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return;
    const bool owner = onOwnerThread();
    if (owner && holdDepth == 0) {
        qDeleteAll(items);
        return;
    }
    ReaperState &s = state();
    QMutexLocker lock(&s.mutex);
    s.waiting += items;
    if (!s.postRoutine && QCoreApplication::instance()) {
        s.postRoutine = true;
        // Items retired after the last event loop still go.
        qAddPostRoutine([] {
            QList<VEKItem *> rest;
            {
                QMutexLocker last(&state().mutex);
                rest.swap(state().waiting);
                state().postRoutine = false;
                state().queued = false;
            }
            qDeleteAll(rest);
        });
    }
    // On the main thread inside a Hold, the last Hold asks for the reap.
    if (!owner)
        queueReap();
}

void VEKItemReaper::reap()
{
    Q_ASSERT(onOwnerThread());
    QList<VEKItem *> doomed;
    {
        QMutexLocker lock(&state().mutex);
        state().queued = false;
        if (holdDepth > 0)
            return; // the last Hold asks again
        doomed.swap(state().waiting);
    }
    qDeleteAll(doomed);
}

int VEKItemReaper::pending()
{
    QMutexLocker lock(&state().mutex);
    return state().waiting.size();
}

QThread *VEKItemReaper::ownerThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? app->thread() : QThread::currentThread();
}

VEKItemReaper::Hold::Hold()
{
    if (onOwnerThread())
        ++holdDepth;
}

VEKItemReaper::Hold::~Hold()
{
    if (!onOwnerThread() || --holdDepth > 0)
        return;
    QMutexLocker lock(&state().mutex);
    if (!state().waiting.isEmpty())
        queueReap();
}
