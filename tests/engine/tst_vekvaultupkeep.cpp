#include "fileutils.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vekvault.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// The upkeep at its real pace, on the program's clock that the tests move.
const VEKVault::UpkeepTiming pace;

// Whatever the pool and the event loop have to finish: saves, reloads, their reports.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// The clock moves on beat by beat, each beat's work finished before the next.
void beatsFor(int milliseconds)
{
    for (int done = 0; done < milliseconds; done += pace.beatMs) {
        VEKClock::advance(pace.beatMs);
        settle();
    }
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
    void unreadableIndexBecomesDamage();
    void indexReadableAgainIsNoDamage();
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
    VEKVault::setUpkeepTiming(pace);
}

void TestVEKVaultUpkeep::init()
{
    VEKClock::freeze();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("vault")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("local")));
}

void TestVEKVaultUpkeep::cleanup()
{
    VEKVault::setUpgradeFault(VEKVault::NoUpgradeFault);
    QThreadPool::globalInstance()->waitForDone();
    VEKClock::unfreeze();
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
    QCOMPARE(vault->save(), 0);
    QSignalSpy saved(vault.get(), &VEKVault::saveFinished);
    // A quiet spell, so the first change restarts the save clock.
    beatsFor(60000);
    QCOMPARE(saved.count(), 0);

    // A change at 0 s and one at 3 s go in one save, at the first beat after 5 s.
    vault->addFolder(QStringLiteral("F0"));
    vault->setSaveNeeded();
    beatsFor(3000);
    vault->addFolder(QStringLiteral("F1"));
    vault->setSaveNeeded();
    beatsFor(2000);
    QCOMPARE(saved.count(), 0);
    QVERIFY(vault->isSaveNeeded());
    beatsFor(pace.beatMs);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toInt(), 0);
    QVERIFY(!vault->isSaving());
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 2);

    // A change right after a save waits the quiet time from the end of that save.
    vault->addFolder(QStringLiteral("Late"));
    vault->setSaveNeeded();
    beatsFor(pace.saveDelayMs);
    QCOMPARE(saved.count(), 1);
    beatsFor(pace.beatMs);
    QCOMPARE(saved.count(), 2);

    // A change 5.5 s after the clock's last restart does not restart it: the next beat saves.
    beatsFor(pace.saveDelayMs);
    vault->addFolder(QStringLiteral("Later"));
    vault->setSaveNeeded();
    beatsFor(pace.beatMs);
    QCOMPARE(saved.count(), 3);
    beatsFor(3 * pace.restartAfterMs);
    QCOMPARE(saved.count(), 3);
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 4);
}

void TestVEKVaultUpkeep::failedSaveIsRetried()
{
    auto vault = makeVault(3);
    QVERIFY(vault);
    QSignalSpy saved(vault.get(), &VEKVault::saveFinished);
    // index.dat cannot take the place of a folder of that name.
    QVERIFY(QDir().mkpath(vault->indexFilePath() + QStringLiteral("/blocker")));
    vault->addFolder(QStringLiteral("A"));
    vault->setSaveNeeded();
    beatsFor(pace.saveDelayMs + pace.beatMs);
    QCOMPARE(saved.count(), 1);
    QVERIFY(saved.first().first().toInt() != 0);
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(!QFileInfo(vault->indexFilePath()).isFile());

    QVERIFY(QDir(vault->indexFilePath()).removeRecursively());
    beatsFor(pace.saveDelayMs + pace.beatMs);
    QCOMPARE(saved.count(), 2);
    QCOMPARE(saved.last().first().toInt(), 0);
    QVERIFY(!vault->isSaveNeeded());
    QCOMPARE(describe(reopen().get(), m_dir->filePath("scratch")).size(), 1);
}

void TestVEKVaultUpkeep::refreshRequests()
{
    auto vault = makeVault(3);
    QSignalSpy refresh(vault.get(), &VEKVault::vaultRefresh);
    vault->requestRefresh(QStringLiteral("/A"), false);
    vault->requestRefresh(QStringLiteral("/a"), false);
    QCOMPARE(refresh.size(), 0);
    beatsFor(pace.beatMs);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/A"));
    beatsFor(3 * pace.beatMs);
    QCOMPARE(refresh.size(), 0);

    vault->requestRefresh(QStringLiteral("/a"), false);
    vault->requestRefresh(QStringLiteral("/b"), false);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.takeFirst().at(0).toString(), QStringLiteral("Work/a"));
    beatsFor(pace.beatMs);
    QCOMPARE(refresh.size(), 1);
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
    beatsFor(pace.beatMs);
    QVERIFY(!refresh.isEmpty());
    QVERIFY(!seenBefore.isEmpty());
    for (const QString &name : qAsConst(seenBefore))
        QVERIFY2(name == "Docs" || name == "a.txt", qPrintable(name));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(describe(vault.get(), m_dir->filePath("scratch")).size(), 3);

    // Our own saves are no outside change, whenever their notices come.
    seenBefore.clear();
    vault->addFolder(QStringLiteral("Mine"));
    QCOMPARE(vault->save(), 0);
    QStringList notices = vault->indexFilePaths();
    notices << vaultPath() + QStringLiteral("/idx");
    for (const QString &path : qAsConst(notices))
        vault->on_indexChanged(path);
    settle();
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

    // The notice of the file system may come at any time; the vault is told here.
    QVERIFY(QFile::remove(index));
    vault->on_indexChanged(index);
    settle();
    if (answer == "restore") {
        beatsFor(pace.missingMs / 2);
        QVERIFY(writeAll(index, indexBytes));
        beatsFor(2 * pace.beatMs);
        QVERIFY(refresh.contains(QVariantList{ QStringLiteral("Work/Docs") }));
        beatsFor(pace.missingMs);
        QCOMPARE(damaged.size(), 0);
        QCOMPARE(docs->getItemCount(), 1);
        return;
    }
    beatsFor(pace.missingMs);
    QCOMPARE(damaged.size(), 0);
    beatsFor(pace.beatMs);
    QCOMPARE(damaged.size(), 1);
    beatsFor(5 * pace.beatMs);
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

// A folder index spoilt while the vault was closed: the first read of it reports damage at the
// next beat, once, and the answers find the folder.
void TestVEKVaultUpkeep::unreadableIndexBecomesDamage()
{
    auto vault = makeVault(3);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    const QString dataFile = store(docs, QStringLiteral("a.txt"), "alpha")->getFullPhysicalFileName();
    vault->addFolder(QStringLiteral("Other"));
    QCOMPARE(vault->save(), 0);
    const QString index = docs->getIndexFilePhysicalName(false);
    vault.reset();
    QByteArray bytes = readAll(index);
    bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
    QVERIFY(writeAll(index, bytes));

    vault = reopen();
    QVERIFY(vault);
    QSignalSpy damaged(vault.get(), &VEKVault::vaultDamaged);
    docs = static_cast<VEKFolder *>(vault->childByName(QStringLiteral("Docs")));
    QVERIFY_EXCEPTION_THROWN(docs->ensureLoaded(), VEKException);
    QVERIFY_EXCEPTION_THROWN(docs->ensureLoaded(), VEKException);
    QCOMPARE(damaged.size(), 0);
    beatsFor(pace.beatMs);
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(vault->damagedIndexes(), QStringList{ index });
    beatsFor(3 * pace.beatMs);
    QCOMPARE(damaged.size(), 1);

    // Recover later: the folder leaves the tree, its file stays on disk for the repair.
    vault->dropDamagedIndexes();
    QCOMPARE(vault->childByName(QStringLiteral("Docs")), nullptr);
    QCOMPARE(vault->save(), 0);
    QVERIFY(QFileInfo::exists(dataFile));
    auto again = reopen();
    QCOMPARE(again->getItemCount(), 1);
    QVERIFY(again->childByName(QStringLiteral("Other")));
}

void TestVEKVaultUpkeep::indexReadableAgainIsNoDamage()
{
    auto vault = makeVault(3);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    const QString dataFile = store(docs, QStringLiteral("a.txt"), "alpha")->getFullPhysicalFileName();
    QCOMPARE(vault->save(), 0);
    const QString index = docs->getIndexFilePhysicalName(false);
    vault.reset();
    const QByteArray whole = readAll(index);
    QVERIFY(writeAll(index, whole.left(100)));

    // The read fails once (a drive that did not answer), then the index reads again: removing
    // the damaged folders leaves it and its file alone.
    vault = reopen();
    QVERIFY(vault);
    docs = static_cast<VEKFolder *>(vault->childByName(QStringLiteral("Docs")));
    QVERIFY_EXCEPTION_THROWN(docs->ensureLoaded(), VEKException);
    QCOMPARE(vault->damagedIndexes(), QStringList{ index });
    QVERIFY(writeAll(index, whole));
    vault->removeDamagedContainers();
    QVERIFY(QFileInfo::exists(dataFile));
    docs = static_cast<VEKFolder *>(vault->childByName(QStringLiteral("Docs")));
    QVERIFY(docs);
    QVERIFY(docs->childByName(QStringLiteral("a.txt")));
    QVERIFY(vault->damagedIndexes().isEmpty());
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
