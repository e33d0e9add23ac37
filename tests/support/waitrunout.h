#ifndef WAITRUNOUT_H
#define WAITRUNOUT_H

#include "guiwait.h"
#include "helddiskstep.h"
#include "vekclock.h"

#include <QTimer>

// Runs a named wait out: once the held step (a disk step, a folder exchange: anything with
// reached()) is reached and the wait runs, the clock moves past the wait's bound, so it times out
// with the work still held.
class WaitRunOut
{
public:
    template<class Held>
    WaitRunOut(Held &held, const QString &what)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &held, what] {
            if (!m_ranOut && held.reached() && GuiWait::waitingFor().contains(what)) {
                m_ranOut = true;
                VEKClock::advance(GuiWait::DefaultBound);
            }
        });
        m_timer.start();
    }

    // Whether the wait was run out so far; the watch goes on.
    bool hasRunOut() const { return m_ranOut; }

    // Whether the wait was run out; the watch ends.
    bool ranOut()
    {
        m_timer.stop();
        return m_ranOut;
    }

private:
    QTimer m_timer;
    bool m_ranOut = false;
};

// Releases the held disk step once a wait runs on the GUI thread, noting what the running waits
// were waiting for at that moment.
class ReleaseWhenWaiting
{
public:
    explicit ReleaseWhenWaiting(HeldDiskStep &disk)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &disk] {
            if (m_waitsAtRelease.isEmpty() && GuiWait::active()) {
                m_waitsAtRelease = GuiWait::waitingFor();
                disk.release();
            }
        });
        m_timer.start();
    }

    // What the waits were waiting for when the step was released (empty: never released); the
    // watch ends.
    QStringList waitsAtRelease()
    {
        m_timer.stop();
        return m_waitsAtRelease;
    }

private:
    QTimer m_timer;
    QStringList m_waitsAtRelease;
};

#endif // WAITRUNOUT_H
