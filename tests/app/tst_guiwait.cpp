#include "guiwait.h"
#include "logcapture.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekclock.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <memory>
#include <optional>

// Reports the progress of some work.
class Reporter : public QObject
{
    Q_OBJECT

signals:
    void moved();
};

// The GUI thread's one wait: what it waits on, its bound and notice, the input it lets through,
// and the running-command registry the stop path works with.
class TestGuiWait : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void poolTaskFinishes();
    void poolTaskTimesOut();
    void signalAndCondition();
    void boundCountsTimeWithoutProgress();
    void quitEndsTheWait_data();
    void quitEndsTheWait();
    void quitWaitsForWorkThatTellsItsEnd_data();
    void quitWaitsForWorkThatTellsItsEnd();
    void noticeAfterTwoSeconds_data();
    void noticeAfterTwoSeconds();
    void inputOnlyToTheWaitsOwnWindows();
    void observersSeeTheOutermostWait();
    void registryCancelsAndWaits();
    void adoptedWorkIsWaitedFor();
    void deferredCommands();
};

void TestGuiWait::cleanup()
{
    VEKClock::unfreeze();
    QVERIFY(!GuiWait::active());
}

void TestGuiWait::poolTaskFinishes()
{
    QSemaphore go;
    QTimer::singleShot(0, [&go] { go.release(); });
    const std::optional<int> result = GuiWait::onPool("adding", [&go] {
        go.acquire();
        return 42;
    });
    QVERIFY(result.has_value());
    QCOMPARE(*result, 42);
    QVERIFY(!GuiWait::active());

    // A task that is done already: no wait at all.
    QFuture<void> done = QtConcurrent::run([] {});
    done.waitForFinished();
    QCOMPARE(GuiWait("nothing").forFuture(done), GuiWait::Result::Finished);
}

// A task that never ends (a dead device) ends the wait at its bound, on the program's clock.
void TestGuiWait::poolTaskTimesOut()
{
    VEKClock::freeze();
    QSemaphore release;
    std::atomic<bool> ran{false};
    QTimer::singleShot(0, [] { VEKClock::advance(5000); });
    const std::optional<bool> result = GuiWait::onPool(
        "a dead device",
        [&release, &ran] {
            release.acquire();
            ran = true;
        },
        5000);
    QVERIFY(!result.has_value());
    QVERIFY(!ran);
    release.release();
    QTRY_VERIFY(ran);

    // Just short of the bound is not timed out.
    QSemaphore slow;
    QTimer::singleShot(0, [&slow] {
        VEKClock::advance(4999);
        slow.release();
    });
    const QFuture<void> future = QtConcurrent::run([&slow] { slow.acquire(); });
    QCOMPARE(GuiWait("a slow device", 5000).forFuture(future), GuiWait::Result::Finished);
}

void TestGuiWait::signalAndCondition()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    QCOMPARE(GuiWait("a timer").forSignal(&timer, &QTimer::timeout), GuiWait::Result::Finished);

    // A signal whose condition does not hold yet keeps the wait going.
    int ticks = 0;
    QTimer repeating;
    repeating.setInterval(1);
    connect(&repeating, &QTimer::timeout, [&ticks] { ++ticks; });
    repeating.start();
    QCOMPARE(GuiWait("three ticks").forSignal(&repeating, &QTimer::timeout, [&ticks] { return ticks >= 3; }),
             GuiWait::Result::Finished);
    QVERIFY(ticks >= 3);

    // A sender that goes away ends the wait.
    auto *doomed = new QTimer;
    QTimer::singleShot(0, doomed, &QObject::deleteLater);
    QCOMPARE(GuiWait("a doomed sender").forSignal(doomed, &QTimer::timeout), GuiWait::Result::Finished);

    std::atomic<bool> flag{false};
    QTimer::singleShot(0, [&flag] { flag = true; });
    QCOMPARE(GuiWait("a flag").until([&flag] { return bool(flag); }), GuiWait::Result::Finished);

    VEKClock::freeze();
    QTimer::singleShot(0, [] { VEKClock::advance(1000); });
    QCOMPARE(GuiWait("never", 1000).until([] { return false; }), GuiWait::Result::TimedOut);
}

// Work that reports its progress is given up on only when it makes none for the bound.
void TestGuiWait::boundCountsTimeWithoutProgress()
{
    VEKClock::freeze();
    Reporter reporter;
    bool done = false;
    int steps = 0;
    QTimer stepper;
    stepper.setInterval(0);
    connect(&stepper, &QTimer::timeout, [&] {
        if (steps++ == 3) {
            done = true;
            return;
        }
        VEKClock::advance(4000);
        emit reporter.moved();
    });
    stepper.start();
    GuiWait moving("moving work", 5000);
    moving.setProgress(GuiWait::progressOf(&reporter, &Reporter::moved));
    QCOMPARE(moving.until([&done] { return done; }), GuiWait::Result::Finished);
    stepper.stop();

    // A report long ago does not count.
    QTimer::singleShot(0, [&reporter] {
        emit reporter.moved();
        VEKClock::advance(5000);
    });
    GuiWait stalled("stalled work", 5000);
    stalled.setProgress(GuiWait::progressOf(&reporter, &Reporter::moved));
    QCOMPARE(stalled.until([] { return false; }), GuiWait::Result::TimedOut);
}

void TestGuiWait::quitEndsTheWait_data()
{
    QTest::addColumn<bool>("quitFirst");
    QTest::newRow("quit while it waits") << false;
    QTest::newRow("quit before it begins") << true;
}

// After the application's quit every event loop returns at once and no timer runs: a wait
// that went on would spin for ever, its bound never coming. It ends at once, as given up.
void TestGuiWait::quitEndsTheWait()
{
    QFETCH(bool, quitFirst);
    VEKClock::freeze();
    QElapsedTimer spent;
    std::optional<GuiWait::Result> result;
    // In the application's own loop, as in the program: its end clears the quit again.
    QTimer::singleShot(0, [&] {
        if (quitFirst)
            QCoreApplication::quit();
        else
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        spent.start();
        // Real time ends a wait that spins, so that the fault fails the test instead of hanging it.
        result = GuiWait(QStringLiteral("work that never ends")).until([&] { return spent.hasExpired(5000); });
    });
    QCoreApplication::exec();
    QVERIFY(result.has_value());
    QCOMPARE(*result, GuiWait::Result::TimedOut);
    QVERIFY2(spent.elapsed() < 5000, qPrintable(QString::number(spent.elapsed())));
}

namespace {

// Until a wait has seen the application's quit; false after 30 s (a wait that never sees it).
bool quitSeen()
{
    const QDeadlineTimer deadline(30000);
    while (!GuiWait::quitting() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    return GuiWait::quitting();
}

} // namespace

void TestGuiWait::quitWaitsForWorkThatTellsItsEnd_data()
{
    QTest::addColumn<bool>("future");  // else a signal whose end the worker's own state tells
    QTest::addColumn<bool>("ends");    // else the clock passes the bound first
    QTest::newRow("a future that ends") << true << true;
    QTest::newRow("a worker that ends") << false << true;
    QTest::newRow("a future past the bound") << true << false;
    QTest::newRow("a worker past the bound") << false << false;
}

// After the quit no loop runs, so no signal comes and no timer fires. Work that tells its end
// by itself (a future, a worker's own state) is waited for without the loop, within the bound
// on the program's clock; the second wait in the same quit does the same, and the quit is told
// once in the log.
void TestGuiWait::quitWaitsForWorkThatTellsItsEnd()
{
    QFETCH(bool, future);
    QFETCH(bool, ends);
    VEKClock::freeze();
    LogCapture log;
    Reporter reporter;
    std::atomic<bool> ended{false};
    QSemaphore release;
    QVector<GuiWait::Result> results;
    const auto waitOnce = [&] {
        ended = false;
        // The work ends, or the clock passes the bound, only once the wait has seen the quit.
        QFuture<void> work = QtConcurrent::run([&] {
            const bool seen = quitSeen();
            if (ends && seen) {
                ended = true;
                return;
            }
            if (seen)
                VEKClock::advance(5000);
            release.acquire();
            ended = true;
        });
        GuiWait wait(QStringLiteral("work of its own"), 5000);
        if (future) {
            results << wait.forFuture(work);
        } else {
            wait.setWorkEnded([&ended] { return bool(ended); });
            results << wait.forSignal(&reporter, &Reporter::moved, [] { return false; });
        }
        release.release();
        work.waitForFinished();
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        waitOnce();
        // The quit is seen already: work that ended before a wait began is no race.
        if (ends)
            waitOnce();
    });
    QCoreApplication::exec();
    const GuiWait::Result expected = ends ? GuiWait::Result::Finished : GuiWait::Result::TimedOut;
    QCOMPARE(results, QVector<GuiWait::Result>(ends ? 2 : 1, expected));
    QCOMPARE(log.newLines().filter("the program is quitting").size(), 1);

    // Once the application's loop has ended, waits run their loop again.
    QTimer::singleShot(0, &reporter, [&reporter] { emit reporter.moved(); });
    QCOMPARE(GuiWait(QStringLiteral("after the quit")).forSignal(&reporter, &Reporter::moved),
             GuiWait::Result::Finished);
    QVERIFY(!GuiWait::quitting());
}

void TestGuiWait::noticeAfterTwoSeconds_data()
{
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("ownDialog");
    QTest::addColumn<bool>("shown");
    QTest::newRow("before two seconds") << qint64(1999) << false << false;
    QTest::newRow("after two seconds") << qint64(2000) << false << true;
    QTest::newRow("its own dialog shows") << qint64(2000) << true << false;
}

void TestGuiWait::noticeAfterTwoSeconds()
{
    QFETCH(qint64, after);
    QFETCH(bool, ownDialog);
    QFETCH(bool, shown);
    QProgressDialog progress;
    if (ownDialog)
        progress.show();
    VEKClock::freeze();
    bool done = false;
    QString noticeText;
    bool noticeShown = false;
    QTimer::singleShot(0, [&] {
        VEKClock::advance(after);
        QTimer::singleShot(0, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == "guiWaitNotice" && widget->isVisible()) {
                    noticeShown = true;
                    noticeText = widget->findChild<QLabel *>()->text();
                }
            }
            done = true;
        });
    });
    GuiWait wait("Saving the vault “Work”");
    wait.setDialog(&progress);
    QCOMPARE(wait.until([&done] { return done; }), GuiWait::Result::Finished);
    QCOMPARE(noticeShown, shown);
    if (shown)
        QCOMPARE(noticeText, QString("Saving the vault “Work”"));
    // The notice goes with its wait.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(widget->objectName() != "guiWaitNotice" || !widget->isVisible());
}

// The window that was there takes no clicks or keys; the wait's dialog and a box shown during
// the wait do. Afterwards the window works again.
void TestGuiWait::inputOnlyToTheWaitsOwnWindows()
{
    QWidget window;
    auto *windowButton = new QPushButton("Add", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog progress(&window);
    auto *cancel = new QPushButton("Cancel", &progress);
    progress.show();
    int windowClicks = 0;
    int cancelClicks = 0;
    int boxClicks = 0;
    connect(windowButton, &QPushButton::clicked, [&windowClicks] { ++windowClicks; });
    connect(cancel, &QPushButton::clicked, [&cancelClicks] { ++cancelClicks; });

    bool done = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(windowButton, Qt::LeftButton);
        QTest::keyClick(windowButton, Qt::Key_Space);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QDialog box;
        auto *ok = new QPushButton("OK", &box);
        connect(ok, &QPushButton::clicked, [&boxClicks] { ++boxClicks; });
        box.show();
        QTest::mouseClick(ok, Qt::LeftButton);
        done = true;
    });
    GuiWait wait("a batch");
    wait.setDialog(&progress);
    QCOMPARE(wait.until([&done] { return done; }), GuiWait::Result::Finished);
    QCOMPARE(windowClicks, 0);
    QCOMPARE(cancelClicks, 1);
    QCOMPARE(boxClicks, 1);

    QTest::mouseClick(windowButton, Qt::LeftButton);
    QCOMPARE(windowClicks, 1);
}

void TestGuiWait::observersSeeTheOutermostWait()
{
    QStringList told;
    {
        QObject owner;
        GuiWait::addObserver(&owner, [&told](bool waiting) {
            told << (waiting ? "begin " : "end ") + GuiWait::waitingFor().join(',');
        });
        bool innerDone = false;
        bool outerDone = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&innerDone] { innerDone = true; });
            GuiWait("inner").until([&innerDone] { return innerDone; });
            told << "inner returned " + GuiWait::waitingFor().join(',');
            outerDone = true;
        });
        QVERIFY(!GuiWait::active());
        GuiWait("outer").until([&outerDone] { return outerDone; });
        QVERIFY(!GuiWait::active());
    }
    QCOMPARE(told, (QStringList{"begin outer", "inner returned outer", "end "}));
    // An observer whose owner went is not told any more.
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    GuiWait("again").until([&done] { return done; });
    QCOMPARE(told.size(), 3);
}

void TestGuiWait::registryCancelsAndWaits()
{
    RunningCommands commands;
    int stackCancels = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> stopped{false};
    QFuture<void> work = QtConcurrent::run([&] {
        while (!stop)
            QThread::yieldCurrentThread();
        stopped = true;
    });
    QSignalSpy ended(&commands, &RunningCommands::commandEnded);
    {
        RunningCommand onStack(commands, "Adding", [&stackCancels] { ++stackCancels; });
        RunningCommand elsewhere(commands, "Storing", [&stop] { stop = true; }, [&stopped] { return bool(stopped); });
        QVERIFY(commands.hasCommandOnStack());
        QVERIFY(commands.busy());
        QCOMPARE(commands.running(), (QStringList{"Adding", "Storing"}));

        commands.cancelAll();
        commands.cancelAll();
        QCOMPARE(stackCancels, 1);
        QVERIFY(onStack.isCancelled());
        // Only the work elsewhere is waited for; the command on the stack ends with its scope.
        QCOMPARE(commands.waitForBackground("stopping"), GuiWait::Result::Finished);
        QVERIFY(stopped);
    }
    QCOMPARE(ended.count(), 2);
    QVERIFY(commands.isEmpty());
    QVERIFY(!commands.busy());

    // Work that does not stop: the wait ends at its bound and leaves it registered.
    VEKClock::freeze();
    RunningCommand stuck(commands, "Writing to a dead device", [] {}, [] { return false; });
    QTimer::singleShot(0, [] { VEKClock::advance(3000); });
    QCOMPARE(commands.waitForBackground("stopping", 3000), GuiWait::Result::TimedOut);
    QCOMPARE(commands.running(), QStringList{"Writing to a dead device"});
}

// A pool task that outlived the wait for it stays running work until it ends.
void TestGuiWait::adoptedWorkIsWaitedFor()
{
    RunningCommands commands;
    QSignalSpy started(&commands, &RunningCommands::commandStarted);
    QSemaphore release;
    const QFuture<int> work = QtConcurrent::run([&release] {
        release.acquire();
        return 7;
    });
    commands.adopt("Saving the list of vaults", work);
    QCOMPARE(started.count(), 1);
    QVERIFY(!commands.hasCommandOnStack());
    QCOMPARE(commands.running(), QStringList{"Saving the list of vaults"});
    QTimer::singleShot(0, [&release] { release.release(); });
    QCOMPARE(commands.waitForBackground("stopping"), GuiWait::Result::Finished);
    QTRY_VERIFY(commands.isEmpty());

    // Still going when the registry goes: it is dropped without a word to anyone.
    auto gone = std::make_unique<RunningCommands>();
    QSignalSpy ended(gone.get(), &RunningCommands::commandEnded);
    QSemaphore late;
    QFuture<void> stuck = QtConcurrent::run([&late] { late.acquire(); });
    gone->adopt("Writing to a dead device", stuck);
    gone.reset();
    QCOMPARE(ended.count(), 0);
    late.release();
    stuck.waitForFinished();
}

void TestGuiWait::deferredCommands()
{
    RunningCommands commands;
    QStringList ran;
    QSignalSpy deferred(&commands, &RunningCommands::commandDeferred);
    auto *gone = new QObject;
    commands.defer(this, [&ran] { ran << "first"; });
    commands.defer(gone, [&ran] { ran << "dropped"; });
    commands.defer(this, [&ran] { ran << "second"; });
    delete gone;
    QCOMPARE(deferred.count(), 3);
    for (const auto &entry : commands.takeDeferred())
        entry.command();
    QCOMPARE(ran, (QStringList{"first", "second"}));
    QVERIFY(commands.takeDeferred().isEmpty());
}

QTEST_MAIN(TestGuiWait)
#include "tst_guiwait.moc"
