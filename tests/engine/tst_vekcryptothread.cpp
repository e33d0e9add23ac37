#include "fileutils.h"
#include "vekcipherprops.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vekstoredfile.h"
#include "vekvault.h"
#include "systemroots.h"

#include "filesizelimit.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Every file below the folder, temporary files included.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Files in the data folders of a vault (named by the first two digits of their id), temporary
// files included.
int dataFilesIn(const QString &vaultFolder)
{
    int count = 0;
    for (const QString &path : filesBelow(vaultFolder))
        count += QFileInfo(QFileInfo(path).path()).fileName().size() == 2 ? 1 : 0;
    return count;
}

// Cancels one worker from its own run when the run reaches a step of its files (the first of
// that kind), as a user's Cancel landing at exactly that moment would.
class CancelAtStep
{
public:
    static void arm(VEKCryptoThread *worker, VEKStoredFile::Step step)
    {
        s_step = step;
        s_fired = false;
        s_worker = worker;
        VEKStoredFile::setStepHook(&CancelAtStep::hook);
    }
    static void disarm()
    {
        VEKStoredFile::setStepHook(nullptr);
        s_worker = nullptr;
    }
    static bool fired() { return s_fired; }

private:
    static int hook(VEKStoredFile::Step step)
    {
        if (step == s_step) {
            if (VEKCryptoThread *worker = s_worker.exchange(nullptr)) {
                worker->progress_canceled();
                s_fired = true;
            }
        }
        return 0;
    }

    static inline std::atomic<VEKCryptoThread *> s_worker{nullptr};
    static inline std::atomic<VEKStoredFile::Step> s_step{VEKStoredFile::SyncStep};
    static inline std::atomic<bool> s_fired{false};
};

// Another program writes a file under the name an extract is about to give its copy, just
// before the rename.
class AppearsAtRename
{
public:
    explicit AppearsAtRename(const QString &path)
    {
        s_path = path;
        s_fired = false;
        VEKStoredFile::setStepHook(&AppearsAtRename::hook);
    }
    ~AppearsAtRename() { VEKStoredFile::setStepHook(nullptr); }
    static bool fired() { return s_fired; }

private:
    static int hook(VEKStoredFile::Step step)
    {
        if (step == VEKStoredFile::RenameStep && !s_fired.exchange(true))
            writeAll(s_path, "theirs");
        return 0;
    }

    static inline QString s_path;
    static inline std::atomic<bool> s_fired{false};
};

// Holds every read of the chosen files where it starts, as a dying stick or a hung network share
// would, until the test lets them go. A held read may outlast its run and this object: what it
// waits on is shared with the hook.
class HeldReads
{
public:
    explicit HeldReads(const QSet<QString> &paths) : m_state(std::make_shared<State>())
    {
        m_state->paths = paths;
        const std::shared_ptr<State> state = m_state;
        VEKCryptoThread::setBeforeSourceRead([state](const QString &path, qint64) {
            if (!state->paths.contains(path))
                return;
            QMutexLocker lock(&state->mutex);
            ++state->held;
            state->changed.wakeAll();
            while (!state->released)
                state->changed.wait(&state->mutex);
        });
    }
    ~HeldReads()
    {
        release();
        VEKCryptoThread::setBeforeSourceRead(nullptr);
    }
    HeldReads(const HeldReads &) = delete;
    HeldReads &operator=(const HeldReads &) = delete;

    // Until count reads are held, or the time is up.
    bool waitHeld(int count, int milliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        QMutexLocker lock(&m_state->mutex);
        while (m_state->held < count) {
            if (!m_state->changed.wait(&m_state->mutex, deadline))
                return m_state->held >= count;
        }
        return true;
    }
    void release()
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->released = true;
        m_state->changed.wakeAll();
    }

private:
    struct State
    {
        QSet<QString> paths;
        QMutex mutex;
        QWaitCondition changed;
        int held = 0;
        bool released = false;
    };
    std::shared_ptr<State> m_state;
};

} // namespace

class TestVEKCryptoThread : public QObject
{
    Q_OBJECT

public:
    enum CancelPoint { BeforeStart, AtFlush, AtRename };

private slots:
    void init();
    void cleanup();

    void encryptThenDecrypt_data();
    void encryptThenDecrypt();
    void replace();
    void failures_data();
    void failures();
    void cancel_data();
    void cancel();
    void cancelDoesNotWaitForABlockedRun();
    void cancelPressedAtOnce_data();
    void cancelPressedAtOnce();
    void fat32Limit();
    void extractOverFat32Limit_data();
    void extractOverFat32Limit();
    void batchOfManySmallFiles();
    void batchEndsAtAFailureThatEndsIt();
    void batchCancelledKeepsWhatItWrote();
    void batchWithOneNameTwice_data();
    void batchWithOneNameTwice();
    void extractMeetsAFileThatAppears_data();
    void extractMeetsAFileThatAppears();
    void manyFilesUnderALowOpenFileLimit_data();
    void manyFilesUnderALowOpenFileLimit();
    void fileChangedWhileAdded_data();
    void fileChangedWhileAdded();
    void stalledSourceHoldsOnlyItsOwnMove_data();
    void stalledSourceHoldsOnlyItsOwnMove();

private:
    QString local(const QString &name) const { return m_dir->filePath(QStringLiteral("local/") + name); }
    QString vaultFolder() const { return m_dir->filePath(QStringLiteral("vault")); }
    void makeVault(int cipherId);
    // Runs the worker to its end and returns its result.
    int run(VEKCryptoThread &worker);
    int encrypt(const QString &localPath, bool replace = false, const QString &folder = QStringLiteral("Work/Docs"));
    int decrypt(const QString &itemPath, const QString &localPath);

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKVault *m_vault = nullptr;
    VEKFolder *m_docs = nullptr;
};

void TestVEKCryptoThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("vault")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("local")));
    makeVault(1);
}

void TestVEKCryptoThread::cleanup()
{
    if (m_vault)
        VEKFileSystem::getInstance()->detachChild_imp(m_vault);
    m_vault = nullptr;
    m_dir.reset();
}

void TestVEKCryptoThread::makeVault(int cipherId)
{
    if (m_vault)
        VEKFileSystem::getInstance()->detachChild_imp(m_vault);
    m_vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder(), cipherId, VEKKey());
    m_vault->setLoaded(true);
    m_docs = m_vault->addFolder(QStringLiteral("Docs"));
}

int TestVEKCryptoThread::run(VEKCryptoThread &worker)
{
    worker.start();
    if (!worker.wait(20000))
        return -1;
    return worker.result();
}

int TestVEKCryptoThread::encrypt(const QString &localPath, bool replace, const QString &folder)
{
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(folder);
    worker.setReplace(replace);
    worker.setJob({ localPath, QString(), false, QFileInfo(localPath).size() });
    return run(worker);
}

int TestVEKCryptoThread::decrypt(const QString &itemPath, const QString &localPath)
{
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setJob({ localPath, itemPath, false, 0 });
    return run(worker);
}

void TestVEKCryptoThread::encryptThenDecrypt_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("dataSize");
    QTest::newRow("empty") << 1 << 0 << qint64(512);
    QTest::newRow("one chunk") << 1 << 65536 << qint64(66048);
    QTest::newRow("AES1024 odd size") << 4 << 200001 << qint64(200513);
    QTest::newRow("AES256 several blocks") << 2 << (9 << 20) + 3 << qint64((9 << 20) + 515);
    // A large file moves in pieces of 1 MiB through a ring of eight: ending on a piece's edge,
    // and going round the ring twice.
    QTest::newRow("AES128 ends on a piece") << 1 << (2 << 20) << qint64((2 << 20) + 512);
    QTest::newRow("AES512 round the ring") << 3 << (17 << 20) - 1 << qint64((17 << 20) + 511);
}

void TestVEKCryptoThread::encryptThenDecrypt()
{
    QFETCH(int, cipherId);
    QFETCH(int, size);
    QFETCH(qint64, dataSize);
    makeVault(cipherId);
    const QByteArray content = randomBytes(size);
    QVERIFY(writeAll(local("a.bin"), content));
    const QDateTime localTime(QDate(2019, 3, 4), QTime(5, 6, 7));
    QCOMPARE(Hollin::FileUtils::setModificationTime(local("a.bin"), localTime), 0);

    VEKCryptoThread worker;
    QSignalSpy progress(&worker, &VEKCryptoThread::progress);
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Vaults/Work/Docs"));
    worker.setJob({ local("a.bin"), QStringLiteral("a.bin"), false, size });
    QCOMPARE(run(worker), 0);
    QVERIFY(!worker.existed());
    QVERIFY(progress.size() >= 2);
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QCOMPARE(progress.last().at(0).toInt(), 100);

    auto *file = static_cast<VEKFile *>(m_docs->childByName(QStringLiteral("a.bin")));
    QVERIFY(file);
    QCOMPARE(file->getSize(), qint64(size));
    QCOMPARE(file->getFileSize(), dataSize);
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), dataSize);
    QCOMPARE(file->getModified(), localTime);
    // In the vault's index already: the run saved it once the data file was on disk.
    QVERIFY(!m_docs->isSaveNeeded());
    {
        VEKVault reread(nullptr, QStringLiteral("Work"), vaultFolder(), cipherId, m_vault->getKey());
        QCOMPARE(reread.load(), 0);
        auto *docs = static_cast<VEKItemContainer *>(reread.childByName(QStringLiteral("Docs")));
        QVERIFY(docs && docs->childByName(QStringLiteral("a.bin")));
    }
    // The file cipher, which works chunk by chunk on its own, reads what the worker wrote.
    file->decrypt(local("check.bin"));
    QCOMPARE(readAll(local("check.bin")), content);

    progress.clear();
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setJob({ local("out.bin"), QStringLiteral("Work/Docs/A.BIN"), false, 0 });
    QCOMPARE(run(worker), 0);
    QCOMPARE(readAll(local("out.bin")), content);
    QCOMPARE(Hollin::FileUtils::getModificationTime(local("out.bin")), localTime);
    QCOMPARE(progress.last().at(0).toInt(), 100);
}

void TestVEKCryptoThread::replace()
{
    QVERIFY(writeAll(local("r.txt"), "first"));
    QCOMPARE(encrypt(local("r.txt")), 0);
    auto *file = static_cast<VEKFile *>(m_docs->childByName(QStringLiteral("r.txt")));
    QVERIFY(file);
    const QUuid id = file->getId();
    const QString dataPath = file->getFullPhysicalFileName();

    QVERIFY(writeAll(local("r.txt"), "second, longer"));
    QCOMPARE(encrypt(local("r.txt")), int(VEKException::FileExists));
    QCOMPARE(decrypt("Work/Docs/r.txt", local("check")), 0);
    QCOMPARE(readAll(local("check")), QByteArray("first"));

    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setReplace(true);
    worker.setJob({ local("r.txt"), QString(), false, 14 });
    QCOMPARE(run(worker), 0);
    QVERIFY(worker.existed());
    QCOMPARE(m_docs->getItemCount(), 1);
    QCOMPARE(m_docs->childByName(QStringLiteral("r.txt")), static_cast<VEKItem *>(file));
    QCOMPARE(file->getId(), id);
    QCOMPARE(file->getFullPhysicalFileName(), dataPath);
    QCOMPARE(file->getSize(), qint64(14));
    QCOMPARE(decrypt("Work/Docs/r.txt", local("check")), 0);
    QCOMPARE(readAll(local("check")), QByteArray("second, longer"));
    // Nothing beside the data file: the replacement was renamed over it.
    QCOMPARE(filesBelow(QFileInfo(dataPath).absolutePath()), QStringList{ dataPath });
}

void TestVEKCryptoThread::failures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBatch");
    QTest::newRow("local file missing") << "missing" << int(VEKException::FileNotFound) << false;
    QTest::newRow("target folder missing") << "no folder" << int(VEKException::NoDestination) << false;
    QTest::newRow("file over a folder") << "folder" << int(VEKException::InvalidPointer) << false;
    QTest::newRow("decrypt: no such vault file") << "no item" << int(VEKException::ItemNotFound) << false;
    QTest::newRow("decrypt: data file gone") << "no data" << int(VEKException::FileNotFound) << false;
    QTest::newRow("decrypt: header version") << "version" << int(VEKException::ReadError) << false;
    QTest::newRow("decrypt: header cipher") << "cipher" << int(VEKException::ReadError) << false;
    QTest::newRow("decrypt: short data file") << "short" << int(VEKException::ReadError) << false;
    // Small files of a batch are read whole, header and body together.
    QTest::newRow("batch: header version") << "version" << int(VEKException::ReadError) << true;
    QTest::newRow("batch: header cipher") << "cipher" << int(VEKException::ReadError) << true;
    QTest::newRow("batch: short data file") << "short" << int(VEKException::ReadError) << true;
    QTest::newRow("batch: empty data file") << "empty" << int(VEKException::ReadError) << true;
}

void TestVEKCryptoThread::failures()
{
    QFETCH(QString, setup);
    QFETCH(int, result);
    QFETCH(bool, inBatch);
    QVERIFY(writeAll(local("f.txt"), "content"));
    QVERIFY(writeAll(local("out.txt"), "old output"));

    if (setup == "missing") {
        QCOMPARE(encrypt(local("nothing.txt")), result);
    } else if (setup == "no folder") {
        QCOMPARE(encrypt(local("f.txt"), false, QStringLiteral("Work/Nowhere")), result);
    } else if (setup == "folder") {
        m_docs->addFolder(QStringLiteral("F.TXT"));
        QCOMPARE(encrypt(local("f.txt"), true), result);
        QCOMPARE(m_docs->getItemCount(), 1);
    } else if (setup == "no item") {
        QCOMPARE(decrypt("Work/Docs/f.txt", local("out.txt")), result);
    } else {
        QCOMPARE(encrypt(local("f.txt")), 0);
        auto *file = static_cast<VEKFile *>(m_docs->childByName(QStringLiteral("f.txt")));
        const QString dataPath = file->getFullPhysicalFileName();
        QByteArray data = readAll(dataPath);
        if (setup == "no data")
            QVERIFY(QFile::remove(dataPath));
        else if (setup == "version")
            data[8] = 2;
        else if (setup == "cipher")
            data[9] = 4;
        else if (setup == "short")
            data.truncate(300);
        else if (setup == "empty")
            data.clear();
        if (setup != "no data")
            QVERIFY(writeAll(dataPath, data));
        if (!inBatch) {
            QCOMPARE(decrypt("Work/Docs/f.txt", local("out.txt")), result);
        } else {
            // After sound files: they are written, the damaged one fails alone.
            QVERIFY(writeAll(local("g.txt"), "sound"));
            QCOMPARE(encrypt(local("g.txt")), 0);
            VEKCryptoThread worker;
            worker.setMode(VEKCryptoThread::Decrypt);
            worker.setJobs({ { local("g1.out"), QStringLiteral("Work/Docs/g.txt"), false, 0 },
                             { local("g2.out"), QStringLiteral("Work/Docs/g.txt"), false, 0 },
                             { local("out.txt"), QStringLiteral("Work/Docs/f.txt"), false, 0 } });
            QCOMPARE(run(worker), result);
            QCOMPARE(worker.results(), QVector<int>({ 0, 0, result }));
            QCOMPARE(readAll(local("g1.out")), QByteArray("sound"));
            QCOMPARE(readAll(local("g2.out")), QByteArray("sound"));
        }
    }
    // A failed decryption leaves the local file it would have replaced as it was.
    QCOMPARE(readAll(local("out.txt")), QByteArray("old output"));
}

void TestVEKCryptoThread::cancel_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("new file") << false;
    QTest::newRow("replace") << true;
}

void TestVEKCryptoThread::cancel()
{
    QFETCH(bool, replace);
    if (replace) {
        QVERIFY(writeAll(local("big.bin"), "kept"));
        QCOMPARE(encrypt(local("big.bin")), 0);
    }
    const QStringList before = filesBelow(vaultFolder());
    const QByteArray content = randomBytes(4 << 20);
    QVERIFY(writeAll(local("big.bin"), content));

    // Cancelled from the progress report of the first chunk, on the worker's own thread.
    VEKCryptoThread worker;
    connect(&worker, &VEKCryptoThread::progress, &worker, &VEKCryptoThread::progress_canceled,
            Qt::DirectConnection);
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setReplace(replace);
    worker.setJob({ local("big.bin"), QString(), false, content.size() });
    QCOMPARE(run(worker), int(VEKException::Cancelled));
    QVERIFY(worker.isCancelled());

    QCOMPARE(filesBelow(vaultFolder()), before);
    if (!replace) {
        QCOMPARE(m_docs->getItemCount(), 0);
        return;
    }
    QCOMPARE(m_docs->getItemCount(), 1);
    QCOMPARE(m_docs->childByName(QStringLiteral("big.bin"))->getSize(), qint64(4));
    QCOMPARE(decrypt("Work/Docs/big.bin", local("check")), 0);
    QCOMPARE(readAll(local("check")), QByteArray("kept"));

    // The same for a decryption: the local file it would replace stays.
    VEKCryptoThread reader;
    connect(&reader, &VEKCryptoThread::progress, &reader, &VEKCryptoThread::progress_canceled,
            Qt::DirectConnection);
    QCOMPARE(encrypt(local("big.bin"), true), 0);
    reader.setMode(VEKCryptoThread::Decrypt);
    reader.setJob({ local("check"), QStringLiteral("Work/Docs/big.bin"), false, 0 });
    QCOMPARE(run(reader), int(VEKException::Cancelled));
    QCOMPARE(readAll(local("check")), QByteArray("kept"));
    // A new local file is not left half written.
    reader.setJob({ local("fresh"), QStringLiteral("Work/Docs/big.bin"), false, 0 });
    QCOMPARE(run(reader), int(VEKException::Cancelled));
    QStringList locals = filesBelow(m_dir->filePath("local"));
    locals.sort();
    QCOMPARE(locals, (QStringList{ local("big.bin"), local("check") }));
}

void TestVEKCryptoThread::cancelDoesNotWaitForABlockedRun()
{
    QVERIFY(writeAll(local("w.txt"), "waiting"));
    VEKCryptoThread worker;
    // Told on this thread (a signal spy would take the report on the run's own thread).
    QList<int> finished;
    connect(&worker, &VEKCryptoThread::jobFinished, this, [&finished](int, int result) { finished << result; });
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    // The first job fails at once (a name no folder takes) and says so; the run then goes
    // for the second one's folder.
    worker.setJobs({ { local("bad:name.txt"), QString(), false, 1 }, { local("w.txt"), QString(), false, 7 } });
    {
        // The folder is busy, so the run waits for its lock.
        VEKItemTryLocker busy(m_docs, true, 1000);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first(), int(VEKException::BadFileName));
        // Returns while the run is still held by the lock this thread holds.
        worker.progress_canceled();
        QVERIFY(worker.isRunning());
    }
    QVERIFY(worker.wait(20000));
    QCOMPARE(worker.result(), int(VEKException::Cancelled));
    QCOMPARE(worker.results(), (QVector<int>{ int(VEKException::BadFileName), int(VEKException::Cancelled) }));
    QCOMPARE(m_docs->getItemCount(), 0);
}

void TestVEKCryptoThread::cancelPressedAtOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("committed");
    const int encrypt = VEKCryptoThread::Encrypt;
    const int decrypt = VEKCryptoThread::Decrypt;
    QTest::newRow("replace a stored file, cancel before the start") << encrypt << int(BeforeStart) << false;
    QTest::newRow("replace a stored file, cancel at its flush") << encrypt << int(AtFlush) << false;
    QTest::newRow("replace a stored file, cancel as it is renamed in") << encrypt << int(AtRename) << true;
    QTest::newRow("extract over the user's file, cancel before the start") << decrypt << int(BeforeStart) << false;
    QTest::newRow("extract over the user's file, cancel at its flush") << decrypt << int(AtFlush) << false;
    QTest::newRow("extract over the user's file, cancel as it is renamed in") << decrypt << int(AtRename) << true;
}

// A cancel at each point of a one-file run: up to the flush nothing changes and the run says
// Cancelled; once the rename that puts the file in place has begun, the file is in and the run
// says so (a cancel then stops nothing).
void TestVEKCryptoThread::cancelPressedAtOnce()
{
    QFETCH(int, mode);
    QFETCH(int, when);
    QFETCH(bool, committed);
    QVERIFY(writeAll(local("doc.txt"), "stored"));
    QCOMPARE(encrypt(local("doc.txt")), 0);
    QVERIFY(writeAll(local("doc.txt"), "the user's newer text"));
    const QDateTime userTime(QDate(2020, 2, 3), QTime(4, 5, 6, 700));
    QCOMPARE(Hollin::FileUtils::setModificationTime(local("doc.txt"), userTime), 0);
    const QStringList before = filesBelow(vaultFolder());

    VEKCryptoThread worker;
    worker.setMode(mode);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setReplace(true);
    worker.setJob({ local("doc.txt"), QStringLiteral("Work/Docs/doc.txt"), false, 21 });
    if (when == BeforeStart)
        worker.progress_canceled();
    else
        CancelAtStep::arm(&worker, when == AtFlush ? VEKStoredFile::SyncStep : VEKStoredFile::RenameStep);
    const auto disarm = qScopeGuard([] { CancelAtStep::disarm(); });
    worker.start();
    QVERIFY(worker.wait(20000));
    QVERIFY(when == BeforeStart || CancelAtStep::fired());
    const int expected = committed ? 0 : int(VEKException::Cancelled);
    QCOMPARE(worker.result(), expected);
    QCOMPARE(worker.results(), QVector<int>{ expected });

    const bool newInVault = committed && mode == VEKCryptoThread::Encrypt;
    const bool newOnDisk = committed && mode == VEKCryptoThread::Decrypt;
    if (!committed)
        QCOMPARE(filesBelow(vaultFolder()), before);
    QCOMPARE(readAll(local("doc.txt")), newOnDisk ? QByteArray("stored") : QByteArray("the user's newer text"));
    if (!newOnDisk)
        QCOMPARE(Hollin::FileUtils::getModificationTime(local("doc.txt")), userTime);
    QCOMPARE(decrypt("Work/Docs/doc.txt", local("check")), 0);
    QCOMPARE(readAll(local("check")), newInVault ? QByteArray("the user's newer text") : QByteArray("stored"));
}

void TestVEKCryptoThread::fat32Limit()
{
    m_vault->setSupportsLargeFiles(false);
    // A data file of 2^32 bytes does not fit; the sparse source is never read.
    QFile big(local("huge.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize((qint64(1) << 32) - 512));
    big.close();
    QCOMPARE(encrypt(local("huge.bin")), int(VEKException::CannotEncrypt));
    QCOMPARE(m_docs->getItemCount(), 0);

    // Smaller files still go in.
    QVERIFY(QFile::resize(local("huge.bin"), 3 << 20));
    QCOMPARE(encrypt(local("huge.bin")), 0);
    QCOMPARE(m_docs->getItemCount(), 1);
}

void TestVEKCryptoThread::extractOverFat32Limit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("plainSize");
    QTest::addColumn<bool>("refused");
    QTest::newRow("vfat, 4 GiB") << "vfat" << (qint64(1) << 32) << true;
    QTest::newRow("msdos, 4 GiB and more") << "msdos" << (qint64(5) << 30) << true;
    // A FAT stick mounted through a FUSE driver.
    QTest::newRow("fusefat, 4 GiB") << "fuse.fusefat" << (qint64(1) << 32) << true;
    // FAT's largest file, and a file system that holds more: the copy is written (and here cut
    // by the test's file-size limit).
    QTest::newRow("vfat, one byte below 4 GiB") << "vfat" << qint64(0xFFFFFFFF) << false;
    QTest::newRow("ext4, 4 GiB") << "ext4" << (qint64(1) << 32) << false;
    QTest::newRow("exfat through FUSE, 4 GiB") << "fuse.exfat" << (qint64(1) << 32) << false;
    QTest::newRow("fuseblk, 4 GiB") << "fuseblk" << (qint64(1) << 32) << false;
}

void TestVEKCryptoThread::extractOverFat32Limit()
{
    QFETCH(QString, type);
    QFETCH(qint64, plainSize);
    QFETCH(bool, refused);
    // The data file grows sparse to the size; its sizes in the index stay, the copy follows the
    // data file.
    QVERIFY(writeAll(local("doc.txt"), "stored"));
    QCOMPARE(encrypt(local("doc.txt")), 0);
    auto *file = qobject_cast<VEKFile *>(m_docs->childByName(QStringLiteral("doc.txt")));
    QVERIFY(file);
    QVERIFY(QFile::resize(file->getFullPhysicalFileName_imp(), plainSize + VEKCryptoThread::HeaderSize));
    // The local folder is a drive of that type; beside it a file the extract of many would
    // replace.
    const QString out = local("out");
    QVERIFY(QDir().mkpath(out) && writeAll(out + "/kept.txt", "keep me"));
    const QString table = m_dir->filePath(QStringLiteral("mountinfo"));
    QVERIFY(writeAll(table, "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n23 22 8:17 / " + QFile::encodeName(out)
                                + " rw - " + type.toLatin1() + " /dev/sdb1 rw\n"));
    SystemRoots::setMountInfoPath(table);
    const auto resetRoots = qScopeGuard([] { SystemRoots::reset(); });
    FileSizeLimit limit(1 << 20);
    QVERIFY(limit.isActive());

    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setReplace(true);
    worker.setJobs({ { out + "/doc.txt", QStringLiteral("Work/Docs/doc.txt"), false, 0 },
                     { out + "/kept.txt", QStringLiteral("Work/Docs/doc.txt"), false, 0 } },
                   {});
    run(worker);
    // A refusal is the file's own: the next one is refused too. A write cut short ends the batch.
    if (refused)
        QCOMPARE(worker.results(), QVector<int>({ VEKException::TooLargeForDrive, VEKException::TooLargeForDrive }));
    else
        QCOMPARE(worker.results().value(0), int(VEKException::WriteError));
    QCOMPARE(VEKException::messageFor(VEKException::TooLargeForDrive),
             QStringLiteral("The file system of the target drive cannot hold a file this large (4 GiB or more)."));
    // Nothing of either copy is left; the file there stays as it was.
    QCOMPARE(filesBelow(out), QStringList{ out + "/kept.txt" });
    QCOMPARE(readAll(out + "/kept.txt"), QByteArray("keep me"));
}

void TestVEKCryptoThread::batchOfManySmallFiles()
{
    VEKFolder *pics = m_vault->addFolder(QStringLiteral("Pics"));
    QVERIFY(writeAll(local("taken.txt"), "already stored"));
    QCOMPARE(encrypt(local("taken.txt")), 0);
    QVERIFY(writeAll(local("taken.txt"), "newer"));
    QVERIFY(QDir().mkpath(local("many")));
    QList<VEKCryptoThread::Job> jobs;
    QStringList targets;
    QHash<QString, QByteArray> contents;
    for (int i = 0; i < 150; ++i) {
        const QString path = local(QStringLiteral("many/file %1.txt").arg(i));
        const QByteArray bytes = randomBytes(1 + (i * 37) % 4000);
        QVERIFY(writeAll(path, bytes));
        contents.insert(QFileInfo(path).fileName(), bytes);
        jobs.append({ path, QString(), false, bytes.size() });
        targets << (i % 3 == 0 ? QStringLiteral("Work/Pics") : i % 3 == 1 ? QStringLiteral("Work/Docs")
                                                                          : QStringLiteral("Work"));
    }
    // Two files fail for themselves, in the middle: the batch goes on.
    jobs.insert(40, { local("nothing here.txt"), QString(), false, 1 });
    targets.insert(40, QStringLiteral("Work/Docs"));
    jobs.insert(80, { local("taken.txt"), QString(), false, 5 });
    targets.insert(80, QStringLiteral("Work/Docs"));

    VEKCryptoThread worker;
    // Told on this thread (a signal spy would take the report on the run's own thread).
    QList<int> finished;
    connect(&worker, &VEKCryptoThread::jobFinished, this, [&finished](int, int result) { finished << result; });
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setJobs(jobs, targets);
    QCOMPARE(run(worker), int(VEKException::FileNotFound));
    QVERIFY(worker.existed());
    const QVector<int> results = worker.results();
    QCOMPARE(results.size(), 152);
    for (int i = 0; i < results.size(); ++i) {
        const int expected = i == 40 ? int(VEKException::FileNotFound) : i == 80 ? int(VEKException::FileExists) : 0;
        QCOMPARE(results[i], expected);
    }
    QTRY_COMPARE(finished.size(), 152);
    QCOMPARE(pics->getItemCount(), 50);
    QCOMPARE(m_docs->getItemCount(), 51);

    // Saved: a fresh load finds every file with its content and sizes; the stored one is kept.
    VEKVault reread(nullptr, QStringLiteral("Work"), vaultFolder(), 1, m_vault->getKey());
    QCOMPARE(reread.load(), 0);
    int found = 0;
    for (VEKItem *folderItem : reread.getChildren()) {
        QList<VEKItem *> items{ folderItem };
        if (folderItem->className() == VEKItem::FolderClass) {
            auto *folder = static_cast<VEKItemContainer *>(folderItem);
            folder->ensureLoaded();
            items = folder->getChildren();
        }
        for (VEKItem *item : qAsConst(items)) {
            if (item->className() != VEKItem::FileClass)
                continue;
            auto *file = static_cast<VEKFile *>(item);
            const QByteArray expected = contents.value(file->getName(), QByteArray("already stored"));
            QCOMPARE(file->getSize(), qint64(expected.size()));
            QCOMPARE(file->getFileSize(), qint64(expected.size() + 512));
            file->decrypt(local("check"));
            QCOMPARE(readAll(local("check")), expected);
            ++found;
        }
    }
    QCOMPARE(found, 151);

    // And back out, as a batch, into a folder of the computer.
    QVERIFY(QDir().mkpath(local("out")));
    QList<VEKCryptoThread::Job> extract;
    for (int i = 0; i < 150; i += 7) {
        const QString name = QStringLiteral("file %1.txt").arg(i);
        const QString folder = targets.at(i < 40 ? i : i < 79 ? i + 1 : i + 2);
        extract.append({ local(QStringLiteral("out/") + name), folder + QLatin1Char('/') + name, false, 0 });
    }
    VEKCryptoThread reader;
    reader.setMode(VEKCryptoThread::Decrypt);
    reader.setJobs(extract);
    QCOMPARE(run(reader), 0);
    for (const VEKCryptoThread::Job &job : qAsConst(extract)) {
        QCOMPARE(readAll(job.localPath), contents.value(QFileInfo(job.localPath).fileName()));
        VEKItem *item = VEKFileSystem::getInstance()->findContainer(job.itemPath);
        QVERIFY(item);
        QCOMPARE(Hollin::FileUtils::getModificationTime(job.localPath), item->getModified());
    }
}

void TestVEKCryptoThread::batchEndsAtAFailureThatEndsIt()
{
    QList<VEKCryptoThread::Job> jobs;
    for (int i = 0; i < 12; ++i) {
        const QString path = local(QStringLiteral("f%1").arg(i));
        // The sixth is larger than the disk allows.
        QVERIFY(writeAll(path, i == 5 ? randomBytes(5 << 20) : QByteArray("small ") + QByteArray::number(i)));
        jobs.append({ path, QString(), false, QFileInfo(path).size() });
    }
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setJobs(jobs);
    {
        FileSizeLimit full(4 << 20);
        QVERIFY(full.isActive());
        QCOMPARE(run(worker), int(VEKException::WriteError));
    }
    const QVector<int> results = worker.results();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(results[i], i < 5 ? 0 : i == 5 ? int(VEKException::WriteError) : -1);
    QCOMPARE(m_docs->getItemCount(), 5);
    // Nothing half written is left: five data files of five items.
    QCOMPARE(dataFilesIn(vaultFolder()), 5);
}

void TestVEKCryptoThread::batchCancelledKeepsWhatItWrote()
{
    QList<VEKCryptoThread::Job> jobs;
    for (int i = 0; i < 30; ++i) {
        const QString path = local(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
        // The eleventh goes block by block; its first report cancels the batch.
        QVERIFY(writeAll(path, i == 10 ? randomBytes(9 << 20) : randomBytes(100 + i)));
        jobs.append({ path, QString(), false, QFileInfo(path).size() });
    }
    VEKCryptoThread worker;
    connect(&worker, &VEKCryptoThread::progress, &worker, &VEKCryptoThread::progress_canceled,
            Qt::DirectConnection);
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setJobs(jobs);
    QCOMPARE(run(worker), int(VEKException::Cancelled));
    const QVector<int> results = worker.results();
    for (int i = 0; i < 30; ++i)
        QCOMPARE(results[i], i < 10 ? 0 : int(VEKException::Cancelled));
    QCOMPARE(m_docs->getItemCount(), 10);
    QVERIFY(!m_docs->isSaveNeeded());
    // No data file of a cancelled file, no temporary.
    QCOMPARE(dataFilesIn(vaultFolder()), 10);
}

void TestVEKCryptoThread::batchWithOneNameTwice_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("refused") << false;
    QTest::newRow("replaced") << true;
}

void TestVEKCryptoThread::batchWithOneNameTwice()
{
    // Two folders of the computer with a file of one name, dropped on one vault folder, with
    // more files around them: the second is treated as if the first were stored already.
    QFETCH(bool, replace);
    QList<VEKCryptoThread::Job> jobs;
    for (const QString &folder : { QStringLiteral("one"), QStringLiteral("two") }) {
        QVERIFY(QDir().mkpath(local(folder)));
        for (int i = 0; i < 20; ++i) {
            const QString name = i == 7 ? QStringLiteral("same.txt") : QStringLiteral("%1-%2.txt").arg(folder).arg(i);
            const QString path = local(folder + QLatin1Char('/') + name);
            QVERIFY(writeAll(path, (folder + QLatin1Char(' ') + name).toUtf8()));
            jobs.append({ path, QString(), false, QFileInfo(path).size() });
        }
    }
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setReplace(replace);
    worker.setJobs(jobs);
    QCOMPARE(run(worker), replace ? 0 : int(VEKException::FileExists));
    QCOMPARE(worker.results().at(27), replace ? 0 : int(VEKException::FileExists));
    QVERIFY(worker.existed());
    QCOMPARE(m_docs->getItemCount(), 39);
    QCOMPARE(decrypt("Work/Docs/same.txt", local("check")), 0);
    QCOMPARE(readAll(local("check")), QByteArray(replace ? "two same.txt" : "one same.txt"));
    QCOMPARE(dataFilesIn(vaultFolder()), 39);
}

void TestVEKCryptoThread::extractMeetsAFileThatAppears_data()
{
    QTest::addColumn<bool>("seenAbsent"); // a synchronisation saw no file there
    QTest::newRow("extract") << false;
    QTest::newRow("synchronisation's copy") << true;
}

void TestVEKCryptoThread::extractMeetsAFileThatAppears()
{
    QFETCH(bool, seenAbsent);
    QVERIFY(writeAll(local("a.txt"), "ours"));
    QCOMPARE(encrypt(local("a.txt")), 0);
    QVERIFY(QDir().mkpath(local("out")));
    VEKCryptoThread::Job job{ local("out/a.txt"), QStringLiteral("Work/Docs/a.txt"), false, 0 };
    job.checkSeen = seenAbsent;
    job.seenAbsent = seenAbsent;
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setJob(job);
    {
        const AppearsAtRename appears(job.localPath);
        QCOMPARE(run(worker), int(VEKException::FileExists));
        QVERIFY(AppearsAtRename::fired());
    }
    // The other program's file stays, and nothing of the copy is left.
    QCOMPARE(readAll(job.localPath), QByteArray("theirs"));
    QCOMPARE(filesBelow(local("out")), QStringList{ job.localPath });
}

void TestVEKCryptoThread::manyFilesUnderALowOpenFileLimit_data()
{
    QTest::addColumn<int>("limit");     // soft and hard limit of open files
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");      // of the largest file
    QTest::addColumn<int>("perFolder"); // files of each local folder, added and extracted
    QTest::addColumn<int>("way");       // how a new copy takes its name
    QTest::addColumn<int>("vaults");    // the files come from
    const int unnamed = VEKStoredFile::Unnamed;
    QTest::newRow("3,000 small files, one folder") << 1024 << 3000 << 4000 << 3000 << unnamed << 1;
    QTest::newRow("3,000 small files, a folder for every two") << 1024 << 3000 << 4000 << 2 << unnamed << 1;
    // Where the file system makes no unnamed files (exFAT): each new copy's folder is held.
    QTest::newRow("named copies, a folder for every two") << 1024 << 3000 << 4000 << 2 << int(VEKStoredFile::AtomicRename) << 1;
    // More data folders than are kept open.
    QTest::newRow("three vaults") << 1024 << 3000 << 4000 << 10 << unnamed << 3;
    // Large files wait for their turn with their data files open; far fewer descriptors here.
    QTest::newRow("files of 4 MiB, a lower limit") << 160 << 80 << (4 << 20) + 64 << 80 << unnamed << 1;
}

// Where the hard limit of open files is low (1,024 in some containers and older systems), an add
// and an extract of any number of files complete: every copy whole, nothing left beside them.
void TestVEKCryptoThread::manyFilesUnderALowOpenFileLimit()
{
    QFETCH(int, limit);
    QFETCH(int, count);
    QFETCH(int, size);
    QFETCH(int, perFolder);
    QFETCH(int, way);
    QFETCH(int, vaults);
    QStringList names{ QStringLiteral("Work") };
    std::vector<VEKVault *> others;
    const auto detachOthers = qScopeGuard([&others] {
        for (VEKVault *other : others)
            VEKFileSystem::getInstance()->detachChild_imp(other);
    });
    for (int v = 1; v < vaults; ++v) {
        names << QStringLiteral("Other%1").arg(v);
        const QString folder = m_dir->filePath(names.last());
        QVERIFY(QDir().mkpath(folder));
        others.push_back(VEKFileSystem::getInstance()->addVault(names.last(), folder, 1, VEKKey()));
        others.back()->setLoaded(true);
        others.back()->addFolder(QStringLiteral("Docs"));
    }
    // Small files of all sizes up to size; large ones of 4 MiB and a few bytes, each its own.
    const QByteArray common = randomBytes(qMin(size, 1 << 22));
    const auto contentOf = [&](int i) {
        const int length = size <= 4000 ? 1 + (i * 37) % size : size - i;
        return QByteArray::number(i).append(common).left(length);
    };
    const auto itemPath = [&](int i) { return names.at(i % vaults) + QStringLiteral("/Docs/%1.txt").arg(i); };
    QList<VEKCryptoThread::Job> jobs;
    QStringList targets;
    for (int i = 0; i < count; ++i) {
        const QString folder = local(QStringLiteral("in/%1").arg(i / perFolder));
        const QString path = folder + QStringLiteral("/%1.txt").arg(i);
        QVERIFY(QDir().mkpath(folder) && writeAll(path, contentOf(i)));
        jobs.append({ path, QString(), false, QFileInfo(path).size() });
        targets << names.at(i % vaults) + QStringLiteral("/Docs");
    }
    // The soft limit stands for both: the program raises it to the hard one at its start.
    struct rlimit own = {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
    const struct rlimit low = { qMin<rlim_t>(own.rlim_max, rlim_t(limit)), own.rlim_max };
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const auto resetLimit = qScopeGuard([own] { ::setrlimit(RLIMIT_NOFILE, &own); });
    VEKCryptoThread add;
    add.setMode(VEKCryptoThread::Encrypt);
    add.setJobs(jobs, targets);
    QCOMPARE(run(add), 0);
    QVERIFY(QDir(local("in")).removeRecursively());

    QList<VEKCryptoThread::Job> extract;
    for (int i = 0; i < count; ++i) {
        const QString folder = local(QStringLiteral("out/%1").arg(i / perFolder));
        QVERIFY(QDir().mkpath(folder));
        extract.append({ folder + QStringLiteral("/%1.txt").arg(i), itemPath(i), false, 0 });
    }
    VEKStoredFile::setNewNameWay(VEKStoredFile::NewNameWay(way));
    const auto resetWay = qScopeGuard([] { VEKStoredFile::setNewNameWay(VEKStoredFile::Unnamed); });
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setJobs(extract, {});
    QCOMPARE(run(worker), 0);
    QCOMPARE(worker.results(), QVector<int>(count, 0));
    QCOMPARE(filesBelow(local("out")).size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(readAll(extract.at(i).localPath) == contentOf(i), qPrintable(extract.at(i).localPath));
}

void TestVEKCryptoThread::fileChangedWhileAdded_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("batch");      // beside another file, else a run of its own
    QTest::addColumn<bool>("timesStill"); // the file system shows no time moved (whole seconds)
    QTest::addColumn<bool>("onShare");    // the mount table puts the file on a network file system
    QTest::addColumn<int>("result");
    const int changed = VEKException::SourceChanged;
    for (const bool large : { false, true }) {
        for (const char *change : { "truncated", "grown", "rewritten in place", "renamed over" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(large ? "large" : "small", change)))
                << QString::fromLatin1(change) << large << !large << false << false << changed;
        // Only the watch of the file tells this rewrite.
        for (const bool batch : { false, true })
            QTest::newRow(qPrintable(QStringLiteral("%1, rewritten in place within the second, %2")
                                         .arg(large ? "large" : "small", batch ? "batch" : "alone")))
                << QStringLiteral("rewritten in place") << large << batch << true << false << changed;
    }
    // A write to a share may come from another computer, which no watch here sees: its times judge.
    QTest::newRow("large, rewritten in place within the second, on a share")
        << QStringLiteral("rewritten in place") << true << false << true << true << 0;
}

// The source changes after its open: a small file before its one read, a large one while the
// ring is two thirds through it. The item keeps what it held, and the job says why.
void TestVEKCryptoThread::fileChangedWhileAdded()
{
    QFETCH(QString, change);
    QFETCH(bool, large);
    QFETCH(bool, batch);
    QFETCH(bool, timesStill);
    QFETCH(bool, onShare);
    QFETCH(int, result);
    const QString path = local("c.bin");
    QVERIFY(writeAll(path, "earlier"));
    QCOMPARE(encrypt(path), 0);
    const QStringList before = filesBelow(vaultFolder());

    const int size = large ? 12 << 20 : 100000;
    const qint64 at = large ? 8 << 20 : 0;
    const QByteArray original = randomBytes(size);
    QVERIFY(writeAll(path, original));
    // An old time, so that a rewrite within the clock's tick shows as well.
    QCOMPARE(Hollin::FileUtils::setModificationTime(path, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))), 0);
    VEKCryptoThread::setSourceTimesStill(timesStill);
    const auto still = qScopeGuard([] { VEKCryptoThread::setSourceTimesStill(false); });
    if (onShare) {
        // The local folder's file system as a mount of a share; the rest of the machine elsewhere.
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(local(QString())).constData(), &info), 0);
        const QString table = m_dir->filePath(QStringLiteral("mountinfo"));
        QVERIFY(writeAll(table, QStringLiteral("1 0 %1:%2 / / rw - ext4 /dev/other rw\n"
                                               "2 1 %3:%4 / %5 rw - nfs4 server:/export rw\n")
                                    .arg(major(info.st_dev) + 1).arg(minor(info.st_dev))
                                    .arg(major(info.st_dev)).arg(minor(info.st_dev))
                                    .arg(QDir::cleanPath(local(QString())))
                                    .toUtf8()));
        SystemRoots::setMountInfoPath(table);
    }
    const auto realMounts = qScopeGuard([] { SystemRoots::reset(); });
    // By value: a reader thread may outlast the run.
    const auto changed = std::make_shared<std::atomic<bool>>(false);
    const auto written = std::make_shared<QByteArray>(randomBytes(size));
    VEKCryptoThread::setBeforeSourceRead([=](const QString &read, qint64 offset) {
        if (read != path || offset != at || changed->exchange(true))
            return;
        const QByteArray &other = *written;
        if (change == "truncated") {
            QFile::resize(path, size / 3);
        } else if (change == "grown") {
            QFile file(path);
            if (file.open(QIODevice::Append))
                file.write(other.left(4096));
        } else if (change == "rewritten in place") {
            writeAll(path, other);
        } else if (change == "renamed over") {
            writeAll(path + ".new", other);
            std::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData());
        }
    });
    const auto unhook = qScopeGuard([] { VEKCryptoThread::setBeforeSourceRead(nullptr); });

    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setReplace(true);
    QVERIFY(writeAll(local("beside.txt"), "beside"));
    QList<VEKCryptoThread::Job> jobs{ { path, QString(), false, size } };
    if (batch)
        jobs.append({ local("beside.txt"), QString(), false, 6 });
    worker.setJobs(jobs);
    run(worker);
    QVERIFY(*changed);
    QCOMPARE(worker.results().first(), result);
    if (result == 0) {
        // What the reads took: the earlier bytes before the change, the later ones after it.
        QCOMPARE(decrypt("Work/Docs/c.bin", local("check")), 0);
        const QByteArray stored = readAll(local("check"));
        QVERIFY(stored.left(int(at)) == original.left(int(at)));
        QVERIFY(stored.mid(int(at)) == written->mid(int(at)));
        return;
    }

    QCOMPARE(m_docs->childByName(QStringLiteral("c.bin"))->getSize(), qint64(7));
    QCOMPARE(decrypt("Work/Docs/c.bin", local("check")), 0);
    QCOMPARE(readAll(local("check")), QByteArray("earlier"));
    QStringList after = filesBelow(vaultFolder());
    if (batch) {
        QCOMPARE(worker.results().last(), 0);
        after.removeOne(static_cast<VEKFile *>(m_docs->childByName(QStringLiteral("beside.txt")))
                            ->getFullPhysicalFileName());
    }
    QCOMPARE(after, before);
}

void TestVEKCryptoThread::stalledSourceHoldsOnlyItsOwnMove_data()
{
    QTest::addColumn<bool>("extract");
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("stalled");
    QTest::newRow("add, single pass, 2 cores, two stalled") << false << 1 << 2 << 2;
    QTest::newRow("add, multi-pass, 2 cores, one stalled") << false << 3 << 2 << 1;
    QTest::newRow("add, multi-pass, 8 cores, four stalled") << false << 4 << 8 << 4;
    QTest::newRow("extract, multi-pass, 2 cores, one stalled") << true << 4 << 2 << 1;
    QTest::newRow("extract, single pass, 8 cores, eight stalled") << true << 1 << 8 << 8;
}

// Moves whose reads stall (a dying stick, a hung share) beside a healthy one: the healthy one
// goes through, and a Cancel ends the stalled ones while their reads still hang.
void TestVEKCryptoThread::stalledSourceHoldsOnlyItsOwnMove()
{
    QFETCH(bool, extract);
    QFETCH(int, cipherId);
    QFETCH(int, cores);
    QFETCH(int, stalled);
    makeVault(cipherId);
    VEKCryptoThread::setRingCores(cores);
    const auto machineCores = qScopeGuard([] { VEKCryptoThread::setRingCores(0); });

    // An add reads the local file, an extract the item's data file.
    QSet<QString> stalledPaths;
    QList<VEKCryptoThread::Job> stalledJobs;
    for (int i = 0; i < stalled; ++i) {
        const QString name = QStringLiteral("stalled%1.bin").arg(i);
        QVERIFY(writeAll(local(name), randomBytes(2 << 20)));
        if (!extract) {
            stalledPaths.insert(local(name));
            stalledJobs.append({ local(name), QString(), false, 2 << 20 });
            continue;
        }
        QCOMPARE(encrypt(local(name)), 0);
        stalledPaths.insert(static_cast<VEKFile *>(m_docs->childByName(name))->getFullPhysicalFileName());
        stalledJobs.append(
            { local(QStringLiteral("out%1.bin").arg(i)), QStringLiteral("Work/Docs/") + name, false, 0 });
    }
    const int dataFiles = dataFilesIn(vaultFolder());
    HeldReads held(stalledPaths);
    std::vector<std::unique_ptr<VEKCryptoThread>> stalledMoves;
    for (const VEKCryptoThread::Job &job : qAsConst(stalledJobs)) {
        stalledMoves.push_back(std::make_unique<VEKCryptoThread>());
        VEKCryptoThread &move = *stalledMoves.back();
        move.setMode(extract ? VEKCryptoThread::Decrypt : VEKCryptoThread::Encrypt);
        move.setTargetFolder(QStringLiteral("Work/Docs"));
        move.setJob(job);
        move.start();
    }
    const int readers = VEKCipherProps(cipherId).passes() > 1 ? 2 : 1;
    QVERIFY(held.waitHeld(stalled * qMin(cores, readers), 20000));

    const QByteArray content = randomBytes(3 << 20);
    QVERIFY(writeAll(local("healthy.bin"), content));
    QCOMPARE(encrypt(local("healthy.bin")), 0);
    QCOMPARE(decrypt("Work/Docs/healthy.bin", local("check")), 0);
    QCOMPARE(readAll(local("check")), content);

    // Cancel while they wait for pieces: each ends at once, its read still held.
    for (auto &move : stalledMoves) {
        move->progress_canceled();
        QVERIFY(move->wait(20000));
        QCOMPARE(move->result(), int(VEKException::Cancelled));
    }
    QCOMPARE(m_docs->getItemCount(), (extract ? stalled : 0) + 1);
    // Nothing of theirs in the data folders, no temporary either, and no local file cut short.
    QCOMPARE(dataFilesIn(vaultFolder()), dataFiles + 1);
    for (int i = 0; i < stalled; ++i)
        QVERIFY(!QFileInfo::exists(local(QStringLiteral("out%1.bin").arg(i))));
}

QTEST_GUILESS_MAIN(TestVEKCryptoThread)
#include "tst_vekcryptothread.moc"
