#include "vekclock.h"
#include "vekclocktimer.h"

#include <QSignalSpy>
#include <QtTest>

class TestVEKClock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VEKClock::unfreeze(); }

    void frozenClockMovesOnlyByAdvance()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(23, 59, 30));
        VEKClock::freeze(start);
        const qint64 e0 = VEKClock::elapsed();
        QCOMPARE(VEKClock::now(), start);
        VEKClock::advance(45000);
        QCOMPARE(VEKClock::now(), start.addSecs(45));
        QCOMPARE(VEKClock::today(), QDate(2026, 3, 2));
        QCOMPARE(VEKClock::elapsed() - e0, qint64(45000));
    }

    void timersFireInDeadlineOrder()
    {
        VEKClock::freeze();
        VEKClockTimer once, repeat, stopped;
        once.setSingleShot(true);
        QStringList order;
        connect(&once, &VEKClockTimer::timeout, [&] { order << "once"; });
        connect(&repeat, &VEKClockTimer::timeout, [&] { order << "repeat"; });
        connect(&stopped, &VEKClockTimer::timeout, [&] { order << "stopped"; });
        once.start(250);
        repeat.start(100);
        stopped.start(50);
        stopped.stop();

        VEKClock::advance(99);
        QVERIFY(order.isEmpty());
        QCOMPARE(repeat.remainingTime(), 1);
        VEKClock::advance(251);
        QCOMPARE(order, QStringList({"repeat", "repeat", "once", "repeat"}));
        QVERIFY(!once.isActive());
        QVERIFY(repeat.isActive());
        QCOMPARE(once.remainingTime(), -1);
    }

    void timerStartedInTimeoutSeesItsTime()
    {
        VEKClock::freeze();
        VEKClockTimer first, second;
        first.setSingleShot(true);
        second.setSingleShot(true);
        qint64 secondFiredAt = -1;
        const qint64 e0 = VEKClock::elapsed();
        connect(&first, &VEKClockTimer::timeout, [&] { second.start(100); });
        connect(&second, &VEKClockTimer::timeout, [&] { secondFiredAt = VEKClock::elapsed() - e0; });
        first.start(100);
        VEKClock::advance(1000);
        QCOMPARE(secondFiredAt, qint64(200));
    }

    void runningTimerCrossesFreezeAndUnfreeze()
    {
        VEKClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy spy(&timer, &VEKClockTimer::timeout);
        timer.start(60000);
        VEKClock::freeze();
        QVERIFY(timer.remainingTime() > 50000);
        VEKClock::advance(59990);
        QCOMPARE(spy.count(), 0);
        VEKClock::unfreeze();
        // About 10 ms of real time remain.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVEKClock)
#include "tst_vekclock.moc"
