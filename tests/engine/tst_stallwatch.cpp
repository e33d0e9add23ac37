// The hang bound of the long engine tests: it ends a wait for work that stands still, spins or
// hangs in the kernel, with the threads' stacks, and lets work go on past its bound while it
// progresses, however slowly.
#include "stallwatch.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The work of a fixture that would hang without end ends after this, so a watch that misses
// the hang shows as a wait that came back (or a child that ended) without a verdict.
constexpr int FixtureEndMs = 15000;

qint64 threadCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Uses the CPU for the milliseconds of this thread's own CPU time.
void burn(qint64 ms)
{
    const qint64 end = threadCpuMs() + ms;
    while (threadCpuMs() < end)
        ;
}

// Keeps the calling thread in uninterruptible sleep until the pipe's write end closes: a vfork
// parent waits so for its child, which only waits on the pipe and ends.
void sleepInKernel(int readEnd, int writeEnd)
{
    if (::vfork() == 0) {
        // The child shares our memory until it ends: plain system calls only.
        ::syscall(SYS_close, writeEnd);
        pollfd wait{ readEnd, POLLIN, 0 };
        const timespec bound{ FixtureEndMs / 1000, 0 };
        ::syscall(SYS_ppoll, &wait, 1, &bound, nullptr, 0);
        ::syscall(SYS_exit, 0);
    }
}

} // namespace

class TestStallWatch : public QObject
{
    Q_OBJECT

private slots:
    void threadWork_data();
    void threadWork();
    void childWork_data();
    void childWork();
};

void TestStallWatch::threadWork_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("where"); // in the stacks printed on the hang
    // "stood still", or "hardly moved" when a loaded machine first saw the thread still starting.
    QTest::newRow("blocked on a lock") << QStringLiteral("blocked") << true << QStringLiteral("for 1 s")
                                       << QStringLiteral("QSemaphore::acquire");
    QTest::newRow("deadlocked beside a thread using a little CPU")
        << QStringLiteral("deadlocked") << true << QStringLiteral("for 1 s") << QStringLiteral("QSemaphore::tryAcquire");
    QTest::newRow("stuck in uninterruptible sleep")
        << QStringLiteral("kernel") << true << QStringLiteral("uninterruptible sleep") << QStringLiteral("state D");
    QTest::newRow("spinning without end") << QStringLiteral("spinning") << true << QStringLiteral("CPU time") << QString();
    QTest::newRow("working past the stall bound") << QStringLiteral("working") << false << QString() << QString();
    QTest::newRow("working slowly on a loaded core") << QStringLiteral("loaded") << false << QString() << QString();
}

void TestStallWatch::threadWork()
{
    QFETCH(QString, work);
    QFETCH(bool, hangs);
    QFETCH(QString, why);
    QFETCH(QString, where);
    QSemaphore release;
    std::atomic<bool> stop{ false };
    int pipeEnds[2] = { -1, -1 };
    QVERIFY(::pipe(pipeEnds) == 0);

    // The loaded core: three other processes spin on the core the work runs on, so the work
    // gets a quarter of it.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    int core = 0;
    while (!CPU_ISSET(core, &allowed))
        ++core;
    std::vector<std::unique_ptr<QProcess>> load;
    if (work == QLatin1String("loaded")) {
        for (int i = 0; i < 3; ++i) {
            load.push_back(std::make_unique<QProcess>());
            load.back()->start(QStringLiteral("taskset"), { QStringLiteral("-c"), QString::number(core), QStringLiteral("sh"),
                                                           QStringLiteral("-c"), QStringLiteral("while :; do :; done") });
            QVERIFY(load.back()->waitForStarted());
        }
    }

    // A thread that wakes every 50 ms for about a millisecond of CPU time.
    std::unique_ptr<QThread> ticker(QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        QSemaphore never;
        while (!stop && !clock.hasExpired(FixtureEndMs)) {
            burn(1);
            never.tryAcquire(1, 50);
        }
    }));
    std::unique_ptr<QThread> thread(QThread::create([&] {
        if (work == QLatin1String("blocked")) {
            release.acquire();
        } else if (work == QLatin1String("deadlocked")) {
            release.tryAcquire(1, FixtureEndMs);
        } else if (work == QLatin1String("kernel")) {
            sleepInKernel(pipeEnds[0], pipeEnds[1]);
        } else if (work == QLatin1String("loaded")) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
            // A second of CPU time: four stall bounds of time on the loaded core.
            burn(1000);
        } else {
            // Three times the stall bound of CPU work, or until told to stop.
            QElapsedTimer clock;
            clock.start();
            while (!stop && (work == QLatin1String("spinning") || !clock.hasExpired(3000)))
                ;
        }
    }));
    // Short bounds: stood still for 1 s; 10 s of CPU time, or 500 ms for the spinning work.
    StallWatch watch(StallWatch::otherThreads(), 1000, work == QLatin1String("spinning") ? 500 : 10000);
    if (work == QLatin1String("deadlocked"))
        ticker->start();
    thread->start();
    const bool finished = watch.wait(*thread);
    stop = true;
    release.release();
    ::close(pipeEnds[1]);
    QVERIFY(thread->wait());
    QVERIFY(ticker->wait());
    ::close(pipeEnds[0]);
    for (const auto &process : load) {
        process->kill();
        process->waitForFinished();
    }

    QCOMPARE(!finished, hangs);
    QVERIFY2(watch.why().contains(why), qPrintable(watch.why()));
    QVERIFY2(watch.stacks().contains(where), qPrintable(watch.stacks()));
}

void TestStallWatch::childWork_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("waiting for input that never comes") << QStringLiteral("blocked");
    QTest::newRow("printing without getting anywhere") << QStringLiteral("printing");
}

void TestStallWatch::childWork()
{
    QFETCH(QString, work);
    QProcess child;
    if (work == QLatin1String("blocked")) {
        child.start(QStringLiteral("cat"), QStringList());
    } else {
        child.start(QStringLiteral("sh"), { QStringLiteral("-c"),
                                            QStringLiteral("i=0; while [ $i -lt 150 ]; do echo waiting; sleep 0.1; "
                                                           "i=$((i+1)); done") });
    }
    QVERIFY(child.waitForStarted());
    StallWatch watch(StallWatch::child(child), 1000);
    // The lines are no progress of themselves.
    while (watch.waitForLine(child))
        child.readLine();
    QVERIFY2(watch.why().contains(QLatin1String("for 1 s")), qPrintable(watch.why()));
    QVERIFY2(watch.stacks().contains(work == QLatin1String("blocked") ? QLatin1String("(cat)") : QLatin1String("(sh)")),
             qPrintable(watch.stacks()));
    if (work != QLatin1String("blocked")) {
        child.kill();
        QVERIFY(child.waitForFinished());
        return;
    }

    // Given its line, it reads it and ends.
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
