#include "vekitemlockpair.h"

#include "recursiverwlock.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekitemtrylocker.h"

#include <QRandomGenerator>
#include <QThread>

namespace {

// One attempt at a locker: its own try-lock and probes, without a wait of its own.
const int attemptMs = 5;

bool busy(const VEKException &e)
{
    return e.code() == VEKException::ItemLocked && !RecursiveRWLock::lastRefusalWasSelf();
}

} // namespace

VEKItemLockPair::VEKItemLockPair(VEKItem *first, bool firstChildren, VEKItem *second, bool secondChildren,
                                 int timeout)
{
    const qint64 started = VEKClock::elapsed();
    for (;;) {
        try {
            auto a = std::make_unique<VEKItemTryLocker>(first, true, attemptMs, firstChildren);
            auto b = std::make_unique<VEKItemTryLocker>(second, true, attemptMs, secondChildren);
            m_first = std::move(a);
            m_second = std::move(b);
            return;
        } catch (const VEKException &e) {
            if (!busy(e))
                throw;
        }
        if (timeout != -1 && VEKClock::elapsed() - started >= timeout)
            throw VEKException(VEKException::ItemLocked);
        // A little apart, so two threads that keep meeting stop meeting.
        QThread::msleep(attemptMs + QRandomGenerator::global()->bounded(attemptMs));
    }
}

VEKItemLockPair::~VEKItemLockPair()
{
    m_second.reset();
    m_first.reset();
}
