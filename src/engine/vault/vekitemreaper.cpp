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
    QList<VEKItem *> doomed;
    {
        ReaperState &s = state();
        QMutexLocker lock(&s.mutex);
        // Mostly every item goes now: the list is then shared, not copied item by item.
        bool allNow = true;
        for (int i = 0; i < items.size(); ++i) {
            VEKItem *item = items.at(i);
            // Pins are counted under the mutex, so none is lost between the count and the wait.
            if (owner && holdDepth == 0 && item->pinCount() == 0) {
                if (!allNow)
                    doomed << item;
                continue;
            }
            if (allNow) {
                doomed = items.mid(0, i);
                allNow = false;
            }
            s.waiting << item;
        }
        if (allNow)
            doomed = items;
        if (!s.waiting.isEmpty() && !s.postRoutine && QCoreApplication::instance()) {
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
        // On the main thread inside a Hold, the last Hold asks for the reap; a pinned item's
        // last pin asks.
        if (!owner)
            queueReap();
    }
    qDeleteAll(doomed);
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
        QList<VEKItem *> kept;
        for (VEKItem *item : qAsConst(state().waiting)) {
            // A pinned item waits for its last pin, which asks again.
            if (item->pinCount() > 0)
                kept << item;
            else
                doomed << item;
        }
        state().waiting.swap(kept);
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

VEKItemPin::VEKItemPin(VEKItem *item)
    : m_item(item)
{
    if (m_item)
        m_item->pins.fetch_add(1, std::memory_order_acq_rel);
}

VEKItemPin::~VEKItemPin()
{
    if (!m_item)
        return;
    // Under the reaper's mutex: it cannot free the item between the count and the look.
    QMutexLocker lock(&state().mutex);
    if (m_item->pins.fetch_sub(1, std::memory_order_acq_rel) == 1 && state().waiting.contains(m_item))
        queueReap();
}
