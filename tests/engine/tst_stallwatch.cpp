// The hang bound of the long engine tests: it ends a wait for work that stands still or spins,
// and lets work go on past its bound while it progresses.
#include "stallwatch.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

class TestStallWatch : public QObject
{
    Q_OBJECT

private slots:
    void threadWork_data();
    void threadWork();
    void blockedChildHangs();
};

void TestStallWatch::threadWork_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<QString>("why");
    QTest::newRow("blocked on a lock") << QStringLiteral("blocked") << true << QStringLiteral("stood still");
    QTest::newRow("spinning without end") << QStringLiteral("spinning") << true << QStringLiteral("CPU time");
    QTest::newRow("working past the stall bound") << QStringLiteral("working") << false << QString();
}

void TestStallWatch::threadWork()
{
    QFETCH(QString, work);
    QFETCH(bool, hangs);
    QFETCH(QString, why);
    QSemaphore release;
    std::atomic<bool> stop{ false };
    std::unique_ptr<QThread> thread(QThread::create([&] {
        if (work == QLatin1String("blocked")) {
            release.acquire();
            return;
        }
        // Three times the stall bound of CPU work, or until told to stop.
        QElapsedTimer clock;
        clock.start();
        while (!stop && (work == QLatin1String("spinning") || !clock.hasExpired(3000)))
            ;
    }));
    // Short bounds: stood still for 1 s; 10 s of CPU time, or 500 ms for the spinning work.
    StallWatch watch(StallWatch::otherThreads(), 1000, work == QLatin1String("spinning") ? 500 : 10000);
    thread->start();
    QCOMPARE(!watch.wait(*thread), hangs);
    QVERIFY2(watch.why().contains(why), qPrintable(watch.why()));
    stop = true;
    release.release();
    QVERIFY(thread->wait());
}

void TestStallWatch::blockedChildHangs()
{
    // A child that waits for input that never comes; then one that reads it and ends.
    QProcess child;
    child.start(QStringLiteral("cat"), QStringList());
    QVERIFY(child.waitForStarted());
    StallWatch watch(StallWatch::child(child), 1000);
    QVERIFY(!watch.waitForLine(child));
    QVERIFY(watch.why().contains(QLatin1String("stood still")));
    child.write("a line\n");
    StallWatch again(StallWatch::child(child), 1000);
    QVERIFY2(again.waitForLine(child), qPrintable(again.why()));
    QCOMPARE(child.readLine(), QByteArray("a line\n"));
    child.closeWriteChannel();
    QVERIFY2(again.waitForFinished(child), qPrintable(again.why()));
    QCOMPARE(child.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestStallWatch)
#include "tst_stallwatch.moc"
