#ifndef WAITRUNOUT_H
#define WAITRUNOUT_H

#include "guiwait.h"
#include "helddiskstep.h"
#include "vekclock.h"

#include <QTimer>

// Runs a named wait out: once the held disk step is reached and the wait runs, the clock moves
// past the wait's bound, so it times out with the work still held.
class WaitRunOut
{
public:
    WaitRunOut(HeldDiskStep &disk, const QString &what)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &disk, what] {
            if (!m_ranOut && disk.reached() && GuiWait::waitingFor().contains(what)) {
                m_ranOut = true;
                VEKClock::advance(GuiWait::DefaultBound);
            }
        });
        m_timer.start();
    }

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

#endif // WAITRUNOUT_H
