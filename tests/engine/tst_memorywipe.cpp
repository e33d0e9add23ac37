// Plain bytes and keys do not outlive their use in memory: every buffer a stored file's bytes
// pass through is wiped before it is freed, and the crypto worker lets go of the vault key
// when its run ends.
//
// The buffers are seen through the wipe observer while they still hold their bytes: after
// the operation, the last bytes it wrote (plain or encrypted, whichever the buffer was left
// holding) must have been in an array that was wiped.
#include "rootvaults.h"
#include "testfiles.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QMutex wipedGuard;
QList<QByteArray> wiped; // copies of the larger arrays wiped, as they were just before

void recordWipe(const QByteArray &bytes)
{
    // Key material and small fields are not what this test looks for.
    if (bytes.size() < 1024)
        return;
    QMutexLocker lock(&wipedGuard);
    wiped << QByteArray(bytes.constData(), bytes.size());
}

bool wasWiped(const QByteArray &probe)
{
    QMutexLocker lock(&wipedGuard);
    for (const QByteArray &bytes : qAsConst(wiped)) {
        if (bytes.contains(probe))
            return true;
    }
    return false;
}

} // namespace

class TestMemoryWipe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buffersAreWipedAfterUse_data();
    void buffersAreWipedAfterUse();
    void workerHoldsTheKeyOnlyWhileItRuns_data();
    void workerHoldsTheKeyOnlyWhileItRuns();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // a.bin in Work/Docs, stored by the item itself.
    VEKFile *storeFile();

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKVault *m_work = nullptr;
    VEKFolder *m_docs = nullptr;
    // Several buffers long, and not a whole number of them: the buffers end up holding the
    // last, partial piece.
    const QByteArray m_content = randomBytes(300 * 1024 + 123);
};

void TestMemoryWipe::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_work = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(m_work);
    m_docs = m_work->addFolder(QStringLiteral("Docs"));
    QVERIFY(writeAll(path(QStringLiteral("a.bin")), m_content));
}

void TestMemoryWipe::cleanup()
{
    VEKKey::setWipeObserver(nullptr);
    QMutexLocker lock(&wipedGuard);
    wiped.clear();
    lock.unlock();
    clearRootVaults();
    m_dir.reset();
}

VEKFile *TestMemoryWipe::storeFile()
{
    VEKFile *file = m_docs->addFile(path(QStringLiteral("a.bin")));
    file->encrypt(path(QStringLiteral("a.bin")));
    return file;
}

void TestMemoryWipe::buffersAreWipedAfterUse_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("the worker stores a file") << QStringLiteral("worker store");
    QTest::newRow("the worker extracts a file") << QStringLiteral("worker extract");
    // Small files of a batch pass through buffers of their own, several at a time.
    QTest::newRow("the worker stores a batch of small files") << QStringLiteral("worker store batch");
    QTest::newRow("the worker extracts a batch of small files") << QStringLiteral("worker extract batch");
    QTest::newRow("a file item encrypts") << QStringLiteral("encrypt");
    QTest::newRow("a file item decrypts") << QStringLiteral("decrypt");
    QTest::newRow("a move to another vault") << QStringLiteral("move");
    QTest::newRow("a container file is written") << QStringLiteral("container file");
}

void TestMemoryWipe::buffersAreWipedAfterUse()
{
    QFETCH(QString, operation);
    const bool batch = operation.endsWith(QLatin1String(" batch"));
    const bool store = operation.startsWith(QLatin1String("worker store"));
    VEKFile *file = store || batch || operation == QLatin1String("container file") ? nullptr : storeFile();
    QByteArray content = m_content; // of the file whose written bytes are looked for
    QStringList smallFiles;
    if (batch) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
        for (int i = 0; i < 4; ++i) {
            smallFiles << QStringLiteral("s%1.bin").arg(i);
            content = randomBytes(4096 + i);
            QVERIFY(writeAll(path(smallFiles.last()), content));
            if (!store)
                m_docs->addFile(path(smallFiles.last()))->encrypt(path(smallFiles.last()));
        }
    }
    VEKKey::setWipeObserver(recordWipe);

    QString written; // what the operation wrote
    if (operation.startsWith(QLatin1String("worker "))) {
        VEKCryptoThread worker;
        worker.setMode(store ? VEKCryptoThread::Encrypt : VEKCryptoThread::Decrypt);
        worker.setTargetFolder(QStringLiteral("Work/Docs"));
        if (batch) {
            QList<VEKCryptoThread::Job> jobs;
            for (const QString &name : qAsConst(smallFiles))
                jobs << (store ? VEKCryptoThread::Job{ path(name), QString(), false, QFileInfo(path(name)).size() }
                               : VEKCryptoThread::Job{ path(QStringLiteral("out/") + name),
                                                       QStringLiteral("Work/Docs/") + name, false, 0 });
            worker.setJobs(jobs);
            written = path(QStringLiteral("out/") + smallFiles.last());
        } else {
            written = path(QStringLiteral("out.bin"));
            worker.setJob(store ? VEKCryptoThread::Job{ path(QStringLiteral("a.bin")), QString(), false, m_content.size() }
                                : VEKCryptoThread::Job{ written, QStringLiteral("Work/Docs/a.bin"), false, 0 });
        }
        worker.start();
        QVERIFY(worker.wait(20000));
        QCOMPARE(worker.result(), 0);
        if (store) {
            file = dynamic_cast<VEKFile *>(m_docs->childByName(batch ? smallFiles.last() : QStringLiteral("a.bin")));
            QVERIFY(file);
            written = file->getFullPhysicalFileName();
        }
    } else if (operation == QLatin1String("encrypt")) {
        file->encrypt(path(QStringLiteral("a.bin")));
        written = file->getFullPhysicalFileName();
    } else if (operation == QLatin1String("decrypt")) {
        written = path(QStringLiteral("out.bin"));
        file->decrypt(written);
    } else if (operation == QLatin1String("move")) {
        VEKVault *home = addRootVault(m_dir->path(), QStringLiteral("Home"));
        QVERIFY(home);
        QVERIFY(VEKFileSystem::getInstance()->moveItem(QStringLiteral("Work/Docs/a.bin"), QStringLiteral("Home")));
        auto *moved = dynamic_cast<VEKFile *>(home->childByName(QStringLiteral("a.bin")));
        QVERIFY(moved);
        written = moved->getFullPhysicalFileName();
    } else {
        written = path(QStringLiteral("list.dat"));
        VEKCryptoFile container(written);
        QCOMPARE(container.open(QIODevice::WriteOnly, 1, m_work->getKey(), 3, QString()), int(VEKCryptoFile::Ok));
        QCOMPARE(container.write(m_content), qint64(m_content.size()));
        QCOMPARE(container.commit(), VEKStoredFile::Ok);
    }

    const QByteArray bytes = readAll(written);
    QVERIFY(bytes.size() >= content.size());
    // Plain bytes where the operation decrypted, encrypted ones where it encrypted.
    QCOMPARE(bytes.endsWith(content.right(64)),
             operation.startsWith(QLatin1String("worker extract")) || operation == QLatin1String("decrypt"));
    QVERIFY2(wasWiped(bytes.right(32)), "the last bytes written were left in a buffer that was not wiped");
}

void TestMemoryWipe::workerHoldsTheKeyOnlyWhileItRuns_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("store") << int(VEKCryptoThread::Encrypt) << false;
    QTest::newRow("extract") << int(VEKCryptoThread::Decrypt) << false;
    QTest::newRow("extract of a damaged data file") << int(VEKCryptoThread::Decrypt) << true;
}

void TestMemoryWipe::workerHoldsTheKeyOnlyWhileItRuns()
{
    QFETCH(int, mode);
    QFETCH(bool, damaged);
    if (mode == VEKCryptoThread::Decrypt) {
        VEKFile *file = storeFile();
        if (damaged) {
            QByteArray bytes = readAll(file->getFullPhysicalFileName());
            bytes.replace(0, VEKCrypto::HeaderSize, QByteArray(VEKCrypto::HeaderSize, 'x'));
            QVERIFY(writeAll(file->getFullPhysicalFileName(), bytes));
        }
    }

    VEKCryptoThread worker;
    QVERIFY(!worker.holdsKey());
    worker.setMode(mode);
    worker.setTargetFolder(QStringLiteral("Work/Docs"));
    worker.setJob(mode == VEKCryptoThread::Encrypt
                      ? VEKCryptoThread::Job{ path(QStringLiteral("a.bin")), QString(), false, m_content.size() }
                      : VEKCryptoThread::Job{ path(QStringLiteral("out.bin")), QStringLiteral("Work/Docs/a.bin"), false, 0 });
    // The first progress report comes from the run itself, with the key in use.
    QList<bool> heldDuringRun;
    connect(&worker, &VEKCryptoThread::progress, &worker, [&] { heldDuringRun << worker.holdsKey(); },
            Qt::DirectConnection);
    worker.start();
    QVERIFY(worker.wait(20000));
    QCOMPARE(worker.result(), damaged ? int(VEKException::ReadError) : 0);
    if (!damaged)
        QVERIFY(!heldDuringRun.isEmpty() && heldDuringRun.first());
    QVERIFY(!worker.holdsKey());
}

QTEST_GUILESS_MAIN(TestMemoryWipe)
#include "tst_memorywipe.moc"
