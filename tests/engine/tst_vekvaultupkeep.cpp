#include "fileutils.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vekvault.h"

#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// The upkeep at a tenth of its real pace, so a test sees a whole save cycle in under a second.
const VEKVault::UpkeepTiming fastTiming{ 20, 500, 600, 500 };

// Identity of the file now at the path; a save renames a new file over it.
quint64 inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// Every item below the container, loading folders as needed, with the content of each file.
QStringList describe(VEKItemContainer *container, const QString &scratch)
{
    QStringList lines;
    container->ensureLoaded();
    for (VEKItem *item : container->getChildren()) {
        QString line = item->getVaultPath() + QLatin1Char('|') + item->getId().toString();
        if (item->className() == VEKItem::FileClass) {
            static_cast<VEKFile *>(item)->decrypt(scratch);
            line += QLatin1Char('|') + QString::fromLatin1(readAll(scratch));
        }
        lines << line;
        if (item->className() == VEKItem::FolderClass)
            lines << describe(static_cast<VEKItemContainer *>(item), scratch);
    }
    return lines;
}

// The children of the folder at a path inside the vault, counted under its lock; -1 when
// there is no such folder.
int countIn(VEKVault *vault, const QString &path)
{
    VEKItemTryLocker *locker = vault->getItem(path, false, 1000, false);
    if (!locker)
        return -1;
    const int count = static_cast<VEKItemContainer *>(locker->getItem())->getItemCount_imp();
    releaseItemLocker(locker);
    return count;
}

} // namespace

class TestVEKVaultUpkeep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heartbeatSavesOnceAfterABurst();
    void failedSaveIsRetried();
    void refreshRequests();
    void outsideChangeReloadsTheFolder_data();
    void outsideChangeReloadsTheFolder();
    void missingIndexBecomesDamage_data();
    void missingIndexBecomesDamage();
    void upgradeInterruptedAtEachStepStillLoads_data();
    void upgradeInterruptedAtEachStepStillLoads();
    void upgradeWithADamagedFolderChangesNothing();

private:
    std::unique_ptr<VEKVault> makeVault(quint32 format);
    std::unique_ptr<VEKVault> reopen();
    VEKFile *store(VEKItemContainer *folder, const QString &name, const QByteArray &content);
    QString vaultPath() const { return m_dir->filePath(QStringLiteral("vault")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKKey m_key;
    int m_locals = 0;
};

void TestVEKVaultUpkeep::initTestCase()
{
    VEKVault::setUpkeepTiming(fastTiming);
}

void TestVEKVaultUpkeep::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("vault")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("local")));
}

void TestVEKVaultUpkeep::cleanup()
{
    VEKVault::setUpgradeFault(VEKVault::NoUpgradeFault);
    QThreadPool::globalInstance()->waitForDone();
    m_dir.reset();
}

std::unique_ptr<VEKVault> TestVEKVaultUpkeep::makeVault(quint32 format)
{
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultPath(), 2, m_key);
    vault->setFormatVersion(format);
    vault->setIndexLayoutFormat(format);
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0)
        return nullptr;
    return vault;
}

std::unique_ptr<VEKVault> TestVEKVaultUpkeep::reopen()
{
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultPath(), 2, m_key);
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return nullptr;
    return vault;
}

VEKFile *TestVEKVaultUpkeep::store(VEKItemContainer *folder, const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(QStringLiteral("local/%1-%2").arg(++m_locals).arg(name));
    writeAll(path, content);
    VEKFile *file = folder->addFile();
    file->setName_imp(name);
    file->encrypt(path);
    return file;
}

void TestVEKVaultUpkeep::heartbeatSavesOnceAfterABurst()
{
    auto vault = makeVault(3);
    QVERIFY(vault);
    const QString index = vault->indexFilePath();
    QCOMPARE(vault->save(), 0);
    // A quiet spell, so the first change restarts the save clock.
    QTest::qWait(fastTiming.restartAfterMs + 50);

    QElapsedTimer clock;
    clock.start();
    QList<qint64> saves;
    quint64 inode = inodeOf(index);
    auto watch = [&](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QTest::qWait(2);
            if (inodeOf(index) != inode) {
                inode = inodeOf(index);
                saves << clock.elapsed();
            }
        }
    };
    // Changes over 360 ms: were each to restart the clock, the save would come after 860 ms.
    for (int i = 0; i < 5; ++i) {
        vault->addFolder(QStringLiteral("F%1").arg(i));
        vault->setSaveNeeded();
        watch(90);
    }
    watch(fastTiming.restartAfterMs);
    QCOMPARE(saves.size(), 1);
    QVERIFY2(saves.first() >= fastTiming.saveDelayMs, qPrintable(QString::number(saves.first())));
    QVERIFY2(saves.first() < fastTiming.saveDelayMs + 250, qPrintable(QString::number(saves.first())));
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 5);

    // A change right after a save is saved by a later beat: the clock starts from the save.
    saves.clear();
    clock.restart();
    vault->addFolder(QStringLiteral("Late"));
    vault->setSaveNeeded();
    watch(fastTiming.restartAfterMs + 300);
    QCOMPARE(saves.size(), 1);
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 6);
}

void TestVEKVaultUpkeep::failedSaveIsRetried()
{
    auto vault = makeVault(3);
    QVERIFY(vault);
    // index.dat cannot take the place of a folder of that name.
    QVERIFY(QDir().mkpath(vault->indexFilePath() + QStringLiteral("/blocker")));
    vault->addFolder(QStringLiteral("A"));
    vault->setSaveNeeded();
    QTest::qWait(fastTiming.saveDelayMs + 200);
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(!QFileInfo(vault->indexFilePath()).isFile());

    QVERIFY(QDir(vault->indexFilePath()).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(vault->indexFilePath()).isFile(), 2 * fastTiming.restartAfterMs);
    QTRY_VERIFY(!vault->isSaveNeeded());
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 1);
}

void TestVEKVaultUpkeep::refreshRequests()
{
    auto vault = makeVault(3);
    QSignalSpy refresh(vault.get(), &VEKVault::vaultRefresh);
    vault->requestRefresh(QStringLiteral("/A"), false);
    vault->requestRefresh(QStringLiteral("/a"), false);
    QCOMPARE(refresh.size(), 0);
    QTRY_COMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/A"));
    QTest::qWait(3 * fastTiming.beatMs);
    QCOMPARE(refresh.size(), 0);

    vault->requestRefresh(QStringLiteral("/a"), false);
    vault->requestRefresh(QStringLiteral("/b"), false);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/a"));
    QTRY_COMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/b"));

    vault->requestRefresh(QStringLiteral("/c"), true);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/c"));
}

void TestVEKVaultUpkeep::outsideChangeReloadsTheFolder_data()
{
    QTest::addColumn<quint32>("format");
    QTest::newRow("format 2") << quint32(2);
    QTest::newRow("format 3") << quint32(3);
}

void TestVEKVaultUpkeep::outsideChangeReloadsTheFolder()
{
    QFETCH(quint32, format);
    {
        auto writer = makeVault(format);
        store(writer->addFolder(QStringLiteral("Docs")), QStringLiteral("a.txt"), "alpha");
        QCOMPARE(writer->save(), 0);
    }
    auto vault = reopen();
    QVERIFY(vault);
    QCOMPARE(countIn(vault.get(), QStringLiteral("/Docs")), 1);
    QStringList seenBefore;
    connect(vault.get(), &VEKVault::containerReloading, this,
            [&](VEKItemContainer *container) {
                // Still the old children: nothing has been freed yet.
                for (VEKItem *child : container->getChildren())
                    seenBefore << child->getName();
            },
            Qt::DirectConnection);
    QSignalSpy refresh(vault.get(), &VEKVault::vaultRefresh);

    // Another program (here: a second vault object) changes the folder.
    {
        auto other = reopen();
        auto *otherDocs = static_cast<VEKItemContainer *>(other->childByName(QStringLiteral("Docs")));
        store(otherDocs, QStringLiteral("b.txt"), "beta");
        QCOMPARE(other->save(), 0);
    }
    QTRY_COMPARE(countIn(vault.get(), QStringLiteral("/Docs")), 2);
    QTRY_VERIFY(!refresh.isEmpty());
    QVERIFY(!seenBefore.isEmpty());
    for (const QString &name : qAsConst(seenBefore))
        QVERIFY2(name == "Docs" || name == "a.txt", qPrintable(name));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(describe(vault.get(), m_dir->filePath("scratch")).size(), 3);

    // Our own saves are no outside change.
    seenBefore.clear();
    vault->addFolder(QStringLiteral("Mine"));
    QCOMPARE(vault->save(), 0);
    QTest::qWait(300);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(seenBefore, QStringList());
}

void TestVEKVaultUpkeep::missingIndexBecomesDamage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("restored in time") << "restore";
    QTest::newRow("recover later") << "drop";
    QTest::newRow("remove orphaned files") << "remove";
}

void TestVEKVaultUpkeep::missingIndexBecomesDamage()
{
    QFETCH(QString, answer);
    auto vault = makeVault(2);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = store(docs, QStringLiteral("a.txt"), "alpha");
    const QString dataFile = file->getFullPhysicalFileName();
    vault->addFolder(QStringLiteral("Other"));
    QCOMPARE(vault->save(), 0);
    vault = reopen();
    QVERIFY(vault);
    docs = static_cast<VEKFolder *>(vault->childByName(QStringLiteral("Docs")));
    docs->ensureLoaded();
    const QString index = docs->getIndexFilePhysicalName(false);
    const QByteArray indexBytes = readAll(index);
    QSignalSpy damaged(vault.get(), &VEKVault::vaultDamaged);
    QSignalSpy refresh(vault.get(), &VEKVault::vaultRefresh);

    QVERIFY(QFile::remove(index));
    if (answer == "restore") {
        QTest::qWait(fastTiming.missingMs / 2);
        QVERIFY(writeAll(index, indexBytes));
        QTRY_VERIFY(refresh.contains(QVariantList{ QStringLiteral("Work/Docs") }));
        QTest::qWait(fastTiming.missingMs);
        QCOMPARE(damaged.size(), 0);
        QCOMPARE(docs->getItemCount(), 1);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(damaged.size(), 1, 3 * fastTiming.missingMs);
    QTest::qWait(5 * fastTiming.beatMs);
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(vault->damagedIndexes(), QStringList{ index });

    if (answer == "drop")
        vault->dropDamagedIndexes();
    else
        vault->removeDamagedContainers();
    QVERIFY(vault->damagedIndexes().isEmpty());
    QCOMPARE(vault->childByName(QStringLiteral("Docs")), nullptr);
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(vault->save(), 0);
    auto again = reopen();
    QCOMPARE(describe(again.get(), m_dir->filePath("scratch")), QStringList{ "/Other|" + again->childByName("Other")->getId().toString() });
    if (answer == "drop")
        QVERIFY(QFileInfo::exists(dataFile));
    else
        QTRY_VERIFY(!QFileInfo::exists(dataFile));
}

void TestVEKVaultUpkeep::upgradeInterruptedAtEachStepStillLoads_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("after the folder indexes") << int(VEKVault::AfterFolderIndexes);
    QTest::newRow("after index.dat") << int(VEKVault::AfterIndexFile);
    QTest::newRow("after version.dat") << int(VEKVault::AfterVersionFile);
    QTest::newRow("complete") << int(VEKVault::NoUpgradeFault);
}

void TestVEKVaultUpkeep::upgradeInterruptedAtEachStepStillLoads()
{
    QFETCH(int, fault);
    const QString scratch = m_dir->filePath("scratch");
    {
        auto vault = makeVault(2);
        VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        store(docs, QStringLiteral("a.txt"), "alpha");
        store(docs->addFolder(QStringLiteral("Inner")), QStringLiteral("b.txt"), "beta");
        vault->addFolder(QStringLiteral("Empty"));
        store(vault.get(), QStringLiteral("top.txt"), "top");
        QCOMPARE(vault->save(), 0);
    }
    const QStringList tree = describe(reopen().get(), scratch);
    QCOMPARE(tree.size(), 6);
    // The index files of format 2: the first two digits of each folder id, then the id.
    QStringList oldIndexes;
    QStringList newIndexes;
    {
        auto vault = reopen();
        vault->forEachContainer(
            [&](VEKItemContainer *c) {
                if (c == vault.get())
                    return;
                const QString id = Hollin::FileUtils::fileNameFromUuid(c->getId());
                oldIndexes << vaultPath() + "/" + id.left(2) + "/" + id;
                newIndexes << vaultPath() + "/idx/" + id;
            },
            nullptr);
    }
    QCOMPARE(oldIndexes.size(), 3);
    for (const QString &path : qAsConst(oldIndexes))
        QVERIFY(QFileInfo::exists(path));

    auto vault = reopen();
    VEKVault::setUpgradeFault(fault);
    const int result = vault->upgradeVault();
    vault.reset();
    VEKVault::setUpgradeFault(VEKVault::NoUpgradeFault);
    QCOMPARE(result == 0, fault == VEKVault::NoUpgradeFault);

    // Whatever point it reached, the vault on disk loads with every item.
    auto after = reopen();
    QVERIFY(after);
    QCOMPARE(describe(after.get(), scratch), tree);
    if (fault != VEKVault::NoUpgradeFault) {
        // Completing it later works.
        QCOMPARE(after->upgradeVault(), 0);
        after = reopen();
        QCOMPARE(describe(after.get(), scratch), tree);
    }
    QCOMPARE(after->getFormatVersion(false), quint32(3));
    QUuid id;
    QCOMPARE(VEKVault::readVaultID(vaultPath(), id), 0);
    QCOMPARE(after->readVaultVersion(), 0);
    QCOMPARE(after->getFormatVersion(false), quint32(3));
    for (const QString &path : qAsConst(newIndexes))
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : qAsConst(oldIndexes))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
}

void TestVEKVaultUpkeep::upgradeWithADamagedFolderChangesNothing()
{
    QString damagedIndex;
    {
        auto vault = makeVault(2);
        VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        store(docs, QStringLiteral("a.txt"), "alpha");
        store(vault->addFolder(QStringLiteral("Pics")), QStringLiteral("p.png"), "picture");
        QCOMPARE(vault->save(), 0);
        damagedIndex = docs->getIndexFilePhysicalName(false);
    }
    QVERIFY(writeAll(damagedIndex, readAll(damagedIndex).left(100)));
    const QByteArray versionBefore = readAll(vaultPath() + QStringLiteral("/version.dat"));
    const QByteArray indexBefore = readAll(vaultPath() + QStringLiteral("/index.dat"));

    auto vault = reopen();
    QVERIFY(vault);
    QString damaged;
    QCOMPARE(vault->upgradeVault(&damaged), int(VEKException::ReadError));
    QCOMPARE(damaged, QStringLiteral("/Docs"));
    QCOMPARE(vault->getFormatVersion(true), quint32(2));
    QCOMPARE(readAll(vaultPath() + QStringLiteral("/version.dat")), versionBefore);
    QCOMPARE(readAll(vaultPath() + QStringLiteral("/index.dat")), indexBefore);
    QVERIFY(!QDir(vaultPath() + QStringLiteral("/idx")).exists());

    // The vault stays saveable in its old format: a later change arrives.
    auto *pics = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Pics")));
    store(pics, QStringLiteral("q.png"), "another");
    QCOMPARE(vault->save(), 0);
    auto again = reopen();
    QVERIFY(again);
    QCOMPARE(again->getFormatVersion(false), quint32(2));
    auto *reread = static_cast<VEKItemContainer *>(again->childByName(QStringLiteral("Pics")));
    QVERIFY(reread && reread->childByName(QStringLiteral("q.png")));
}

QTEST_GUILESS_MAIN(TestVEKVaultUpkeep)
#include "tst_vekvaultupkeep.moc"
