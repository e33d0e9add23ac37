#ifndef VEKCLOCK_H
#define VEKCLOCK_H

#include <QDateTime>

class VEKClockTimer;

// The program's one clock: the date-time of the wall and a monotonic count. Everything that
// waits for a while (idle lock, the login block, progress estimates, reminders, heartbeats)
// asks it, so tests can freeze it and move it by hand instead of sleeping.
class VEKClock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Milliseconds of a monotonic count; only differences mean anything.
    static qint64 elapsed();

    // Test seam. freeze() stops both counts where they are (or at start, when given); from
    // then on only advance() moves them and fires the VEKClockTimers that come due.
    static void freeze(const QDateTime &start = QDateTime());
    static void advance(qint64 milliseconds);
    static void unfreeze();
    static bool isFrozen();

private:
    friend class VEKClockTimer;
    static void registerTimer(VEKClockTimer *timer, bool add);
    VEKClock() = delete;
};

#endif // VEKCLOCK_H
