// A new item's add killed on its way, then the vault's next load and a repair: a data file under
// its own name is always whole, so the repair never brings back a cut-short copy as a file.
//
// The test runs this executable again as a child ("--add") that loads the vault, adds a local
// file to Docs as a new item, and kills itself at the step its row names.
#include "rootvaults.h"
#include "stallwatch.h"
#include "testfiles.h"
#include "vekcryptothread.h"
#include "vekfolder.h"
#include "vekstoredfile.h"
#include "veksync.h"
#include "vekvaultrepair.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

const char addArgument[] = "--add";
const qint64 sourceSize = qint64(16) << 20;
// A reader takes this piece only once the writer has written all but the ring's last few: the
// data file holds several MiB, not all of it.
const qint64 killedAtRead = qint64(12) << 20;

std::atomic<bool> renamed{false};

VEKKey testKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 13 + 7);
    return VEKKey::fromMaterial(material);
}

VEKVault *addVault(const QString &folder)
{
    return VEKFileSystem::getInstance()->addVault(QStringLiteral("Home"), folder, 1, testKey());
}

// After the new data file took its name, at the next step (the sync of its folder): before any
// index names it.
int killAfterRename(VEKStoredFile::Step step)
{
    if (step == VEKStoredFile::RenameStep)
        renamed = true;
    else if (renamed)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

int runAdd(const QString &vaultFolder, const QString &localPath, const QString &step)
{
    VEKVault *vault = addVault(vaultFolder);
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return 2;
    if (step == QLatin1String("writing")) {
        VEKCryptoThread::setBeforeSourceRead([](const QString &, qint64 offset) {
            if (offset >= killedAtRead)
                ::kill(::getpid(), SIGKILL);
        });
    } else {
        VEKStoredFile::setStepHook(killAfterRename);
    }
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Home/Docs"));
    worker.setJob({ localPath, QString(), false, QFileInfo(localPath).size() });
    worker.start();
    worker.wait();
    return 3;
}

int transfer(int mode, const QString &local, const QString &item, qint64 size)
{
    VEKCryptoThread worker;
    worker.setMode(mode);
    worker.setTargetFolder(QStringLiteral("Home/Docs"));
    worker.setJob({ local, item, false, size });
    worker.start();
    worker.wait();
    return worker.result();
}

// The files below the folder named as data files are ("<2 hex>/<32 hex>"), and the others.
QStringList filesBelow(const QString &folder, bool dataFiles)
{
    static const QRegularExpression dataName(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (dataName.match(path).hasMatch() == dataFiles)
            found << path;
    }
    found.sort();
    return found;
}

} // namespace

class TestKilledAdd : public QObject
{
    Q_OBJECT

private slots:
    void killedAddGivesNoCutShortItem_data();
    void killedAddGivesNoCutShortItem();
};

void TestKilledAdd::killedAddGivesNoCutShortItem_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("restored");
    QTest::newRow("killed while writing the data file") << QStringLiteral("writing") << 0;
    QTest::newRow("killed once it has its name, before the index names it") << QStringLiteral("named") << 1;
}

void TestKilledAdd::killedAddGivesNoCutShortItem()
{
    QFETCH(QString, step);
    QFETCH(int, restored);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto clear = qScopeGuard([] { clearRootVaults(); });
    const QString vaultFolder = dir.filePath(QStringLiteral("Home"));
    QVERIFY(QDir().mkpath(vaultFolder));
    VEKVault *vault = addVault(vaultFolder);
    vault->setLoaded(true);
    vault->setLocationType(VEKVault::LocalDisk);
    QCOMPARE(vault->saveVaultVersion(), 0);
    QVERIFY(vault->addFolder(QStringLiteral("Docs")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("local")));
    const QString earlier = dir.filePath(QStringLiteral("local/a.txt"));
    QVERIFY(writeAll(earlier, "stored before"));
    QCOMPARE(transfer(VEKCryptoThread::Encrypt, earlier, QString(), 13), 0);
    QCOMPARE(vault->save(), 0);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder);
    const QStringList dataBefore = filesBelow(vaultFolder, true);
    clearRootVaults();

    const QString local = dir.filePath(QStringLiteral("local/b.bin"));
    const QByteArray content = randomBytes(int(sourceSize));
    QVERIFY(writeAll(local, content));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(addArgument), vaultFolder, local, step });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    StallWatch watch(StallWatch::child(child));
    QVERIFY2(watch.waitForFinished(child), qPrintable(watch.why()));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList dataLeft = filesBelow(vaultFolder, true);
    const QStringList othersLeft = filesBelow(vaultFolder, false);

    vault = addVault(vaultFolder);
    QCOMPARE(vault->readVaultVersion(), 0);
    QCOMPARE(vault->load(), 0);
    VEKVaultRepair repair(vault);
    QCOMPARE(repair.run(), int(VEKVaultRepair::Done));
    QCOMPARE(repair.restoredCount(), restored);
    QCOMPARE(repair.droppedCount(), 0);

    if (restored == 0) {
        // Nothing under a data file's name; the temporary it was written under, cut short, went
        // at the load, and the vault is as it was.
        QCOMPARE(dataLeft, dataBefore);
        const QStringList temporaries =
            othersLeft.filter(QRegularExpression(QStringLiteral("\\.[0-9a-f]{1,8}\\.tmp$")));
        QCOMPARE(temporaries.size(), 1);
        QVERIFY(QFileInfo(temporaries.first()).size() < sourceSize);
        QCOMPARE(folderBytes(vaultFolder), before);
        return;
    }
    // A whole orphan: the repair puts it back with all its bytes.
    QCOMPARE(dataLeft.size(), dataBefore.size() + 1);
    QVERIFY(VEKSync::findVaultItemByPath(vault, QStringLiteral("/Docs/b.bin")));
    const QString out = dir.filePath(QStringLiteral("local/out.bin"));
    QCOMPARE(transfer(VEKCryptoThread::Decrypt, out, QStringLiteral("Home/Docs/b.bin"), 0), 0);
    QVERIFY(readAll(out) == content);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], addArgument) == 0)
        return runAdd(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                      QString::fromLocal8Bit(argv[4]));
    TestKilledAdd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedadd.moc"
