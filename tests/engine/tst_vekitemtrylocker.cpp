#include "logcapture.h"
#include "recursiverwlock.h"
#include "rwtrylocker.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// A locker writes this once it has begun to wait, its time-out counted from then.
const QString waitingLine = QStringLiteral("Waiting for VEKItem to unlock.");

// Runs a function on its own thread; the result is the exception code it ended with (0 when
// none).
class Worker : public QThread
{
public:
    explicit Worker(std::function<void()> body)
        : body(std::move(body))
    {
    }
    std::atomic<int> code{-1};

protected:
    void run() override
    {
        try {
            body();
            code = 0;
        } catch (const VEKException &e) {
            code = e.code();
        }
    }

private:
    std::function<void()> body;
};

} // namespace

class TestVEKItemTryLocker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noItemThrows10();
    void readersShareAnItem();
    void writerOnFolderHoldsOffReaderBelow();
    void writerOnFolderTimesOutReaderBelow();
    void aWaitIsOneLogLine();
    void descendantCheckWaitsForReaderBelow();
    void writeThenReadOnOneThread_data();
    void writeThenReadOnOneThread();
    void lockCountsItsOwnRecursion();
    void waitingOnItselfFailsAtOnce_data();
    void waitingOnItselfFailsAtOnce();
    void probeFailureLeavesNothingLocked();

private:
    // root / folder / file
    std::unique_ptr<VEKFolder> root;
    VEKItemContainer *folder = nullptr;
    VEKItem *file = nullptr;
};

// Time-outs run on the program's clock, frozen here: a waiting locker waits until the test
// moves the clock or lets go, never because a machine is slow.
void TestVEKItemTryLocker::init()
{
    VEKClock::freeze();
    root = std::make_unique<VEKFolder>(nullptr, QStringLiteral("root"));
    root->setLoaded(true);
    folder = root->addFolder(QStringLiteral("folder"));
    file = folder->addFile();
}

void TestVEKItemTryLocker::cleanup()
{
    VEKClock::unfreeze();
    root.reset();
}

void TestVEKItemTryLocker::noItemThrows10()
{
    try {
        VEKItemTryLocker locker(nullptr, false, 20000);
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 10);
    }
}

void TestVEKItemTryLocker::readersShareAnItem()
{
    VEKItemTryLocker mine(file, false, 20000);
    QVERIFY(mine.isLocked());
    // No time to wait at all: only a lock free for readers is taken.
    Worker other([this] { VEKItemTryLocker theirs(file, false, 0); });
    other.start();
    QVERIFY(other.wait(5000));
    QCOMPARE(other.code.load(), 0);
}

void TestVEKItemTryLocker::writerOnFolderHoldsOffReaderBelow()
{
    auto writer = std::make_unique<VEKItemTryLocker>(folder, true, 20000);
    std::atomic<bool> released{false};
    QSemaphore trying;
    bool gotItAfterRelease = false;
    Worker reader([&] {
        trying.release();
        VEKItemTryLocker locker(file, false, 20000);
        gotItAfterRelease = released;
    });
    reader.start();
    trying.acquire();
    QVERIFY(!reader.wait(20));
    released = true;
    writer.reset();
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code.load(), 0);
    QVERIFY(gotItAfterRelease);
}

void TestVEKItemTryLocker::writerOnFolderTimesOutReaderBelow()
{
    LogCapture log;
    VEKItemTryLocker writer(folder, true, 20000);
    Worker reader([this] { VEKItemTryLocker locker(file, false, 100); });
    reader.start();
    // Its time-out counts from when it began to wait: the clock moves only after that.
    QTRY_VERIFY(log.saw(waitingLine));
    // It waits while the clock stands; the time-out comes with the clock.
    QVERIFY(!reader.wait(20));
    VEKClock::advance(99);
    QVERIFY(!reader.wait(20));
    VEKClock::advance(1);
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code.load(), 13);
    // Nothing stayed locked by the failed attempt: another thread can write the file's folder.
    writer.release();
    Worker next([this] { VEKItemTryLocker locker(folder, true, 0, true); });
    next.start();
    QVERIFY(next.wait(5000));
    QCOMPARE(next.code.load(), 0);
}

// A waiting locker polls every few milliseconds: the wait is one line and its time-out another,
// and a try that fails (time-out 0) is none.
void TestVEKItemTryLocker::aWaitIsOneLogLine()
{
    LogCapture log;
    VEKItemTryLocker writer(folder, true, 20000);
    Worker reader([this] { VEKItemTryLocker locker(file, false, 100); });
    reader.start();
    QStringList lines;
    const auto waits = [&] {
        lines += log.newLines();
        return !lines.filter(waitingLine).isEmpty();
    };
    QTRY_VERIFY(waits());
    QVERIFY(!reader.wait(50));
    VEKClock::advance(100);
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code.load(), 13);
    Worker tries([this] {
        for (int i = 0; i < 10; ++i) {
            try {
                VEKItemTryLocker locker(file, false, 0);
            } catch (const VEKException &) {
            }
        }
        VEKItemTryLocker locker(file, false, 0);
    });
    tries.start();
    QVERIFY(tries.wait(5000));
    QCOMPARE(tries.code.load(), 13);
    lines += log.newLines();
    QCOMPARE(lines.filter(waitingLine).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("Lock timeout")).size(), 1);
}

void TestVEKItemTryLocker::descendantCheckWaitsForReaderBelow()
{
    auto reader = std::make_unique<VEKItemTryLocker>(file, false, 20000);
    std::atomic<bool> released{false};
    bool gotItAfterRelease = false;
    QSemaphore trying;
    Worker writer([&] {
        trying.release();
        VEKItemTryLocker locker(folder, true, 20000, true);
        gotItAfterRelease = released;
    });
    Worker writerWithoutCheck([this] { VEKItemTryLocker locker(folder, true, 0, false); });
    writerWithoutCheck.start();
    QVERIFY(writerWithoutCheck.wait(5000));
    QCOMPARE(writerWithoutCheck.code.load(), 0);

    writer.start();
    trying.acquire();
    QVERIFY(!writer.wait(20));
    released = true;
    reader.reset();
    QVERIFY(writer.wait(5000));
    QCOMPARE(writer.code.load(), 0);
    QVERIFY(gotItAfterRelease);
}

void TestVEKItemTryLocker::writeThenReadOnOneThread_data()
{
    QTest::addColumn<bool>("writeFirst");
    QTest::newRow("release write first") << true;
    QTest::newRow("release read first") << false;
}

void TestVEKItemTryLocker::writeThenReadOnOneThread()
{
    QFETCH(bool, writeFirst);
    auto writer = std::make_unique<VEKItemTryLocker>(file, true, 20000);
    auto reader = std::make_unique<VEKItemTryLocker>(file, false, 20000);
    QVERIFY(writer->isLocked());
    QVERIFY(reader->isLocked());
    if (writeFirst) {
        writer.reset();
        reader.reset();
    } else {
        reader.reset();
        writer.reset();
    }
    // The lock is free again: another thread gets the write lock at once.
    Worker other([this] { VEKItemTryLocker locker(file, true, 0); });
    other.start();
    QVERIFY(other.wait(5000));
    QCOMPARE(other.code.load(), 0);
}

// A reader reads again while a writer waits, and the lock goes only with the last unlock of
// whoever holds it.
void TestVEKItemTryLocker::lockCountsItsOwnRecursion()
{
    RecursiveRWLock lock;
    QVERIFY(lock.tryLockForRead(0));
    std::atomic<bool> gotWrite{false};
    std::atomic<bool> nested{false};
    QSemaphore written;
    QSemaphore release;
    Worker writer([&] {
        gotWrite = lock.tryLockForWrite(20000);
        if (!gotWrite)
            return;
        // The owner writes and reads again on top of its write.
        const bool writesAgain = lock.tryLockForWrite(0);
        const bool reads = lock.tryLockForRead(0);
        nested = writesAgain && reads;
        written.release();
        release.acquire();
        if (reads)
            lock.unlock();
        if (writesAgain)
            lock.unlock();
        release.acquire();
        lock.unlock();
    });
    writer.start();
    // A failed check leaves the writer nothing to wait for.
    const auto finish = qScopeGuard([&] {
        release.release(2);
        writer.wait(20000);
    });
    QThread::msleep(100); // the writer waits for the read by now
    QVERIFY(lock.tryLockForRead(0));
    QVERIFY(!gotWrite);
    lock.unlock();
    QVERIFY(!gotWrite);
    lock.unlock();
    QVERIFY(written.tryAcquire(1, 20000));
    QVERIFY(gotWrite);
    QVERIFY(nested);
    QVERIFY(!lock.tryLockForRead(0));
    release.release();
    QThread::msleep(50);
    QVERIFY(!lock.tryLockForRead(0)); // the first write still holds it
    release.release();
    QVERIFY(writer.wait(20000));
    QVERIFY(lock.tryLockForWrite(0));
    lock.unlock();
}

void TestVEKItemTryLocker::waitingOnItselfFailsAtOnce_data()
{
    QTest::addColumn<int>("held");   // 0 folder, 1 file
    QTest::addColumn<int>("wanted"); // 0 folder, 1 file
    QTest::addColumn<bool>("checkChildren");
    QTest::addColumn<int>("code");
    QTest::newRow("write on the item it reads") << 1 << 1 << false << 13;
    QTest::newRow("write with check on its ancestor") << 1 << 0 << true << 13;
    QTest::newRow("write on the folder it reads") << 0 << 0 << false << 13;
    QTest::newRow("write below the folder it reads") << 0 << 1 << true << 0;
    QTest::newRow("write without check on an ancestor") << 1 << 0 << false << 0;
}

void TestVEKItemTryLocker::waitingOnItselfFailsAtOnce()
{
    QFETCH(int, held);
    QFETCH(int, wanted);
    QFETCH(bool, checkChildren);
    QFETCH(int, code);
    VEKItem *heldItem = held == 0 ? static_cast<VEKItem *>(folder) : file;
    VEKItem *wantedItem = wanted == 0 ? static_cast<VEKItem *>(folder) : file;
    // On a thread of its own, so that a regression hangs the thread and not the test. With no
    // time-out and a standing clock, only a refusal at once ends it.
    Worker worker([=] {
        VEKItemTryLocker reader(heldItem, false, 20000);
        VEKItemTryLocker writer(wantedItem, true, -1, checkChildren);
    });
    worker.start();
    QVERIFY(worker.wait(5000));
    QCOMPARE(worker.code.load(), code);
    // Its read lock went with it.
    VEKItemTryLocker writer(folder, true, 0, true);
    QVERIFY(writer.isLocked());
}

void TestVEKItemTryLocker::probeFailureLeavesNothingLocked()
{
    // A write attempt on the folder fails because another thread reads the file below; the
    // folder itself must not stay locked by the failed attempt.
    QSemaphore holding;
    QSemaphore release;
    Worker holder([&] {
        VEKItemTryLocker reader(file, false, 20000);
        holding.release();
        release.acquire();
    });
    holder.start();
    holding.acquire();
    try {
        VEKItemTryLocker writer(folder, true, 0, true);
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 13);
    }
    Worker reader([this] { VEKItemTryLocker locker(folder, false, 0); });
    reader.start();
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code.load(), 0);
    release.release();
    QVERIFY(holder.wait(5000));
}

QTEST_GUILESS_MAIN(TestVEKItemTryLocker)
#include "tst_vekitemtrylocker.moc"
