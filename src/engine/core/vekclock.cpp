#include "vekclock.h"

#include "vekclocktimer.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace {

struct ClockState
{
    QMutex mutex;
    bool frozen = false;
    QDateTime frozenNow;
    qint64 frozenElapsed = 0;
    QSet<VEKClockTimer *> timers;
};

ClockState &state()
{
    static ClockState s;
    return s;
}

qint64 realElapsed()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

void VEKClock::registerTimer(VEKClockTimer *timer, bool add)
{
    QMutexLocker lock(&state().mutex);
    if (add)
        state().timers.insert(timer);
    else
        state().timers.remove(timer);
}

QDateTime VEKClock::now()
{
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    return s.frozen ? s.frozenNow : QDateTime::currentDateTime();
}

qint64 VEKClock::elapsed()
{
    ClockState &s = state();
    QMutexLocker lock(&s.mutex);
    return s.frozen ? s.frozenElapsed : realElapsed();
}

bool VEKClock::isFrozen()
{
    QMutexLocker lock(&state().mutex);
    return state().frozen;
}

void VEKClock::freeze(const QDateTime &start)
{
    QList<VEKClockTimer *> running;
    {
        ClockState &s = state();
        QMutexLocker lock(&s.mutex);
        if (!s.frozen) {
            s.frozenElapsed = realElapsed();
            s.frozenNow = QDateTime::currentDateTime();
        }
        if (start.isValid())
            s.frozenNow = start;
        const bool wasFrozen = s.frozen;
        s.frozen = true;
        if (wasFrozen)
            return;
        for (VEKClockTimer *t : qAsConst(s.timers))
            if (t->isActive())
                running.append(t);
    }
    for (VEKClockTimer *t : qAsConst(running))
        t->toFrozen();
}

void VEKClock::unfreeze()
{
    QList<QPair<VEKClockTimer *, qint64>> running;
    {
        ClockState &s = state();
        QMutexLocker lock(&s.mutex);
        if (!s.frozen)
            return;
        s.frozen = false;
        for (VEKClockTimer *t : qAsConst(s.timers))
            if (t->isActive())
                running.append({t, t->m_deadline - s.frozenElapsed});
    }
    for (const auto &r : qAsConst(running))
        r.first->toReal(r.second);
}

void VEKClock::advance(qint64 milliseconds)
{
    Q_ASSERT(milliseconds >= 0);
    ClockState &s = state();
    qint64 target;
    {
        QMutexLocker lock(&s.mutex);
        if (!s.frozen)
            return;
        target = s.frozenElapsed + milliseconds;
    }
    // Fire due timers in deadline order, moving the clock to each deadline first, so a
    // timer started by another's timeout sees the time it was started at.
    // A repeating timer of interval 0 would come due for ever within one advance.
    for (int fired = 0; fired < 100000; ++fired) {
        VEKClockTimer *next = nullptr;
        {
            QMutexLocker lock(&s.mutex);
            for (VEKClockTimer *t : qAsConst(s.timers)) {
                // Only this thread's timers: another thread's fields are not ours to read.
                if (t->thread() != QThread::currentThread() || !t->m_active || t->m_deadline > target)
                    continue;
                if (!next || t->m_deadline < next->m_deadline)
                    next = t;
            }
            const qint64 to = next ? std::max(next->m_deadline, s.frozenElapsed) : target;
            s.frozenNow = s.frozenNow.addMSecs(to - s.frozenElapsed);
            s.frozenElapsed = to;
        }
        if (!next)
            return;
        next->fire();
    }
    QMutexLocker lock(&s.mutex);
    s.frozenNow = s.frozenNow.addMSecs(target - s.frozenElapsed);
    s.frozenElapsed = target;
}
