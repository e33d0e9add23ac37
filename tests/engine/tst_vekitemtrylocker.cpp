#include "recursiverwlock.h"
#include "rwtrylocker.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Runs a function on its own thread; the result is the exception code it ended with (0 when
// none) and how long it took.
class Worker : public QThread
{
public:
    explicit Worker(std::function<void()> body)
        : body(std::move(body))
    {
    }
    int code = -1;
    qint64 elapsed = 0;

protected:
    void run() override
    {
        QElapsedTimer clock;
        clock.start();
        try {
            body();
            code = 0;
        } catch (const VEKException &e) {
            code = e.code();
        }
        elapsed = clock.elapsed();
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
    void descendantCheckWaitsForReaderBelow();
    void writeThenReadOnOneThread_data();
    void writeThenReadOnOneThread();
    void waitingOnItselfFailsAtOnce_data();
    void waitingOnItselfFailsAtOnce();
    void probeFailureLeavesNothingLocked();

private:
    // root / folder / file
    std::unique_ptr<VEKFolder> root;
    VEKItemContainer *folder = nullptr;
    VEKItem *file = nullptr;
};

void TestVEKItemTryLocker::init()
{
    root = std::make_unique<VEKFolder>(nullptr, QStringLiteral("root"));
    root->setLoaded(true);
    folder = root->addFolder(QStringLiteral("folder"));
    file = folder->addFile();
}

void TestVEKItemTryLocker::cleanup()
{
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
    Worker other([this] { VEKItemTryLocker theirs(file, false, 20000); });
    other.start();
    QVERIFY(other.wait(5000));
    QCOMPARE(other.code, 0);
    QVERIFY(other.elapsed < 1000);
}

void TestVEKItemTryLocker::writerOnFolderHoldsOffReaderBelow()
{
    auto writer = std::make_unique<VEKItemTryLocker>(folder, true, 20000);
    Worker reader([this] { VEKItemTryLocker locker(file, false, 20000); });
    reader.start();
    QThread::msleep(200);
    QVERIFY(reader.isRunning());
    writer.reset();
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code, 0);
    QVERIFY(reader.elapsed >= 190);
}

void TestVEKItemTryLocker::writerOnFolderTimesOutReaderBelow()
{
    VEKItemTryLocker writer(folder, true, 20000);
    Worker reader([this] { VEKItemTryLocker locker(file, false, 100); });
    reader.start();
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code, 13);
    QVERIFY(reader.elapsed >= 100);
    // Nothing stayed locked by the failed attempt: another thread can write the file's folder.
    writer.release();
    Worker next([this] { VEKItemTryLocker locker(folder, true, 1000, true); });
    next.start();
    QVERIFY(next.wait(5000));
    QCOMPARE(next.code, 0);
}

void TestVEKItemTryLocker::descendantCheckWaitsForReaderBelow()
{
    auto reader = std::make_unique<VEKItemTryLocker>(file, false, 20000);
    Worker writer([this] { VEKItemTryLocker locker(folder, true, 20000, true); });
    Worker writerWithoutCheck([this] { VEKItemTryLocker locker(folder, true, 20000, false); });
    writerWithoutCheck.start();
    QVERIFY(writerWithoutCheck.wait(5000));
    QCOMPARE(writerWithoutCheck.code, 0);

    writer.start();
    QThread::msleep(200);
    QVERIFY(writer.isRunning());
    reader.reset();
    QVERIFY(writer.wait(5000));
    QCOMPARE(writer.code, 0);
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
    Worker other([this] { VEKItemTryLocker locker(file, true, 1000); });
    other.start();
    QVERIFY(other.wait(5000));
    QCOMPARE(other.code, 0);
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
    // On a thread of its own, so that a regression hangs the thread and not the test.
    Worker worker([=] {
        VEKItemTryLocker reader(heldItem, false, 20000);
        VEKItemTryLocker writer(wantedItem, true, -1, checkChildren);
    });
    worker.start();
    QVERIFY(worker.wait(5000));
    QCOMPARE(worker.code, code);
    QVERIFY(worker.elapsed < 1000);
    // Its read lock went with it.
    VEKItemTryLocker writer(folder, true, 1000, true);
    QVERIFY(writer.isLocked());
}

void TestVEKItemTryLocker::probeFailureLeavesNothingLocked()
{
    // A write attempt on the folder fails because another thread reads the file below; the
    // folder itself must not stay locked by the failed attempt.
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    Worker holder([&] {
        VEKItemTryLocker reader(file, false, 20000);
        holding = true;
        while (!release)
            QThread::msleep(1);
    });
    holder.start();
    QTRY_VERIFY(holding);
    try {
        VEKItemTryLocker writer(folder, true, 50, true);
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 13);
    }
    Worker reader([this] { VEKItemTryLocker locker(folder, false, 100); });
    reader.start();
    QVERIFY(reader.wait(5000));
    QCOMPARE(reader.code, 0);
    release = true;
    QVERIFY(holder.wait(5000));
}

QTEST_GUILESS_MAIN(TestVEKItemTryLocker)
#include "tst_vekitemtrylocker.moc"
