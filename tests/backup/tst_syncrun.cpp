#include "syncfixture.h"

#include "filesizelimit.h"
#include "fileutils.h"
#include "vekcryptothread.h"
#include "helddiskstep.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilewatcher.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekstoredfile.h"

#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using Hollin::FileUtils;

namespace {

// notes.txt synchronised once, then saved again on the computer.
bool syncedThenNewerOnTheComputer(SyncFixture &f)
{
    const QString path = f.pc(QStringLiteral("notes.txt"));
    const QDateTime now = QDateTime::currentDateTime();
    return f.addPeer() && f.write(QStringLiteral("notes.txt"), "old")
        && FileUtils::setModificationTime(path, now.addSecs(-3600)) == 0 && SyncRun(f.vault).result == 0
        && f.write(QStringLiteral("notes.txt"), "computer, newer")
        && FileUtils::setModificationTime(path, now.addSecs(-1800)) == 0;
}

} // namespace

class TestSyncRun : public QObject
{
    Q_OBJECT

private slots:
    void bothWaysThenNothing();
    void newFolderTreeParentsFirst();
    void deletionsAreOffered();
    void failedCopiesAreRetriedNeverOffered();
    void cancelKeepsTheState();
    void stateOrIndexNotSavedIsNoSuccess_data();
    void stateOrIndexNotSavedIsNoSuccess();
    void twoComputersUnloadedFolder();
    void hiddenEntriesOnBothSides();
    void caseOnlyClash();
    void emptyComputerFolderIsNotAPeer();
    void missingComputerFolderStopsTheRun();
    void linkToOutsideIsUntouched();
    void peerOfGoneVaultFolderIsRemoved();
    void scanCounts();
    void changesDuringTheRunStay();
    void writeBackDuringTheCopyStays();
    void computerFileChangedWhileReadStays();
    void unreadableComputerFolderStopsTheRun_data();
    void unreadableComputerFolderStopsTheRun();
    void progressMovesWithTheCopies();
    void failedWorkerEndsTheCopies();
};

void TestSyncRun::bothWaysThenNothing()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a.txt"), "disk a"));
    QVERIFY(f.write(QStringLiteral("Sub/b.txt"), "disk b"));
    const QString local = f.dir.filePath(QStringLiteral("v.txt"));
    QVERIFY(writeAll(local, "vault v"));
    QVERIFY(f.store(QString(), local));

    SyncRun first(f.vault);
    QCOMPARE(first.result, 0);
    QCOMPARE(first.removals.size(), 1);
    QVERIFY(first.fromVault().isEmpty() && first.fromDisk().isEmpty());
    QCOMPARE(f.content(QStringLiteral("/a.txt")), QByteArray("disk a"));
    QCOMPARE(f.content(QStringLiteral("/Sub/b.txt")), QByteArray("disk b"));
    QCOMPARE(readAll(f.pc(QStringLiteral("v.txt"))), QByteArray("vault v"));
    QCOMPARE(f.stateKeys(), (QSet<QString>{"a.txt", "Sub", "Sub/b.txt", "v.txt"}));

    // The index that lists the copies is on disk before the state.
    VEKVault reloaded(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    QCOMPARE(reloaded.load_imp(), 0);
    QVERIFY(reloaded.childByName(QStringLiteral("a.txt")));

    const QByteArray aId = f.vault->childByName(QStringLiteral("a.txt"))->getId().toByteArray();
    SyncRun second(f.vault);
    QCOMPARE(second.result, 0);
    QVERIFY2(!second.copied(), qPrintable(second.progressLines().join('\n')));
    QVERIFY(second.fromVault().isEmpty() && second.fromDisk().isEmpty());
    QCOMPARE(f.stateKeys(), (QSet<QString>{"a.txt", "Sub", "Sub/b.txt", "v.txt"}));

    // A newer computer file replaces the vault's, which keeps its id.
    QVERIFY(f.write(QStringLiteral("a.txt"), "disk a, edited"));
    QCOMPARE(FileUtils::setModificationTime(f.pc(QStringLiteral("a.txt")), QDateTime::currentDateTime().addSecs(60)), 0);
    SyncRun third(f.vault);
    QCOMPARE(third.result, 0);
    QCOMPARE(f.content(QStringLiteral("/a.txt")), QByteArray("disk a, edited"));
    QCOMPARE(f.vault->childByName(QStringLiteral("a.txt"))->getId().toByteArray(), aId);
}

void TestSyncRun::newFolderTreeParentsFirst()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a/b/c/2.txt"), "2"));
    QVERIFY(f.write(QStringLiteral("a/b/c/1.txt"), "1"));
    QVERIFY(f.write(QStringLiteral("a/0.txt"), "0"));
    SyncRun run(f.vault);
    QCOMPARE(run.result, 0);
    const QStringList lines = run.progressLines();
    const int folderA = lines.indexOf(QStringLiteral("a"));
    const int folderC = lines.indexOf(QStringLiteral("c"));
    QVERIFY(folderA >= 0 && folderA < lines.indexOf(QStringLiteral("b")) && lines.indexOf(QStringLiteral("b")) < folderC);
    const QStringList copies = lines.filter(QStringLiteral("from disk to vault"));
    QCOMPARE(copies.size(), 3);
    QVERIFY(copies.at(0).contains(QStringLiteral("a/0.txt")) && copies.at(2).contains(QStringLiteral("c/2.txt")));
    QVERIFY(lines.indexOf(copies.first()) > folderC);
    QCOMPARE(f.content(QStringLiteral("/a/b/c/1.txt")), QByteArray("1"));
}

void TestSyncRun::deletionsAreOffered()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("gone-file.txt"), "g"));
    QVERIFY(f.write(QStringLiteral("keep.txt"), "k"));
    QVERIFY(f.write(QStringLiteral("F/x.txt"), "x"));
    QCOMPARE(SyncRun(f.vault).result, 0);

    QVERIFY(QFile::remove(f.pc(QStringLiteral("gone-file.txt"))));
    QVERIFY(f.vault->removeItemByPath(QStringLiteral("/keep.txt")));
    QVERIFY(QFile::remove(f.pc(QStringLiteral("F/x.txt"))));
    QVERIFY(QDir().rmdir(f.pc(QStringLiteral("F"))));
    SyncRun run(f.vault);
    QCOMPARE(run.result, 0);
    QVERIFY2(!run.copied(), qPrintable(run.progressLines().join('\n')));
    // Longest first, so a folder's contents come before the folder.
    QCOMPARE(run.fromVault(), (QStringList{"/gone-file.txt", "/F/x.txt", "/F"}));
    QCOMPARE(run.fromDisk(), QStringList{f.pc(QStringLiteral("keep.txt"))});
    // Nothing is deleted by the run itself, and what nobody answered stays in the state: the
    // next run offers it again rather than copying it back.
    QVERIFY(f.vault->childByName(QStringLiteral("gone-file.txt")));
    QVERIFY(QFileInfo::exists(f.pc(QStringLiteral("keep.txt"))));
    QCOMPARE(f.stateKeys(), (QSet<QString>{"gone-file.txt", "F/x.txt", "F", "keep.txt"}));
    SyncRun again(f.vault);
    QVERIFY2(!again.copied(), qPrintable(again.progressLines().join('\n')));
    QCOMPARE(again.fromVault(), run.fromVault());
    QCOMPARE(again.fromDisk(), run.fromDisk());
}

void TestSyncRun::failedCopiesAreRetriedNeverOffered()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    // A name the vault refuses: the copy into the vault fails.
    QVERIFY(f.write(QStringLiteral("bad:name.txt"), "b"));
    // A vault file whose data file is gone: the copy to the computer fails.
    const QString local = f.dir.filePath(QStringLiteral("lost.txt"));
    QVERIFY(writeAll(local, "lost"));
    QVERIFY(f.store(QString(), local));
    auto *lost = static_cast<VEKFile *>(f.vault->childByName(QStringLiteral("lost.txt")));
    QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));

    for (int round = 0; round < 2; ++round) {
        SyncRun run(f.vault);
        // Files that are not in step make no successful run.
        QCOMPARE(run.result, 1);
        QVERIFY(run.fromVault().isEmpty());
        QVERIFY(run.fromDisk().isEmpty());
        QCOMPARE(run.progressLines().filter(QStringLiteral("Failed to copy")).size(), 2);
        QVERIFY(f.stateKeys().isEmpty());
        QVERIFY(!QFileInfo::exists(f.pc(QStringLiteral("lost.txt"))));
    }
}

void TestSyncRun::cancelKeepsTheState()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("first.txt"), "1"));
    QCOMPARE(SyncRun(f.vault).result, 0);
    const QByteArray state = readAll(f.statePath());
    QVERIFY(!state.isEmpty());

    for (int i = 0; i < 40; ++i)
        QVERIFY(f.write(QStringLiteral("n%1.txt").arg(i), randomBytes(5000)));
    QVERIFY(QFile::remove(f.pc(QStringLiteral("first.txt"))));
    SyncRun run(f.vault, true);
    QCOMPARE(run.result, 1);
    QCOMPARE(run.removals.size(), 0);
    QCOMPARE(readAll(f.statePath()), state);

    // A cancelled engine answers at once from then on.
    QCOMPARE(run.engine.syncFolders(f.vault), 1);
    QCOMPARE(run.engine.scanVault(f.vault), 1);
}

namespace {
std::atomic<int> renamesToPass{0};
// Fails the renames made on the test's own thread (the run's: the index, then the state) once
// renamesToPass went through; those of the copy workers pass.
int failRenamesHere(VEKStoredFile::Step step)
{
    if (step != VEKStoredFile::RenameStep || QThread::currentThread() != qApp->thread())
        return 0;
    return renamesToPass-- > 0 ? 0 : EIO;
}
} // namespace

void TestSyncRun::stateOrIndexNotSavedIsNoSuccess_data()
{
    // renames: how many of the run's renames go through before they fail; -1 none fails.
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("renames");
    QTest::addColumn<QString>("line");
    QTest::newRow("state damaged") << true << -1 << "Failed to read sync state file";
    QTest::newRow("index not saved") << false << 0 << "Failed to save the vault's index (error";
    QTest::newRow("state not written") << false << 1 << "Failed to write sync state file";
}

void TestSyncRun::stateOrIndexNotSavedIsNoSuccess()
{
    QFETCH(bool, damaged);
    QFETCH(int, renames);
    QFETCH(QString, line);
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a.txt"), "a"));
    QCOMPARE(SyncRun(f.vault).result, 0);
    if (damaged)
        QVERIFY(writeAll(f.statePath(), "not a state"));
    QVERIFY(f.write(QStringLiteral("b.txt"), "b"));
    const QByteArray state = readAll(f.statePath());

    renamesToPass = renames;
    VEKStoredFile::setStepHook(renames < 0 ? nullptr : &failRenamesHere);
    const auto unhook = qScopeGuard([] { VEKStoredFile::setStepHook(nullptr); });
    SyncRun run(f.vault);
    QCOMPARE(run.result, 1);
    QVERIFY2(run.progressLines().filter(line).size() == 1, qPrintable(run.progressLines().join('\n')));
    QCOMPARE(readAll(f.statePath()), state);
}

void TestSyncRun::twoComputersUnloadedFolder()
{
    SyncFixture f;
    const QString pcA = f.pc();
    const QString pcB = f.dir.filePath(QStringLiteral("pcB"));
    QVERIFY(QDir().mkpath(pcB + QStringLiteral("/Docs")));
    QVERIFY(f.write(QStringLiteral("Docs/r.txt"), "first"));
    QVERIFY(f.addPeer(QStringLiteral("alpha"), pcA));
    QVERIFY(f.addPeer(QStringLiteral("beta"), pcB));
    QCOMPARE(SyncRun(f.vault).result, 0); // alpha

    SystemInfo::setHostName(QStringLiteral("beta"));
    QCOMPARE(SyncRun(f.vault).result, 0);
    QCOMPARE(readAll(pcB + QStringLiteral("/Docs/r.txt")), QByteArray("first"));
    QVERIFY(writeAll(pcB + QStringLiteral("/Docs/r.txt"), "edited on beta"));
    QCOMPARE(FileUtils::setModificationTime(pcB + QStringLiteral("/Docs/r.txt"),
                                            QDateTime::currentDateTime().addSecs(120)), 0);
    QCOMPARE(SyncRun(f.vault).result, 0);
    QCOMPARE(f.content(QStringLiteral("/Docs/r.txt")), QByteArray("edited on beta"));

    // The drive goes to alpha: the vault is read afresh, Docs not loaded.
    f.vault->unload();
    QCOMPARE(f.vault->load(), 0);
    auto *docs = static_cast<VEKItemContainer *>(f.vault->childByName(QStringLiteral("Docs")));
    QVERIFY(docs && !docs->isLoaded());
    SystemInfo::setHostName(QStringLiteral("alpha"));
    SyncRun run(f.vault);
    QCOMPARE(run.result, 0);
    QCOMPARE(readAll(f.pc(QStringLiteral("Docs/r.txt"))), QByteArray("edited on beta"));
    QCOMPARE(f.content(QStringLiteral("/Docs/r.txt")), QByteArray("edited on beta"));

    // Now unchanged on both sides: the folder is neither loaded nor copied, and stays known.
    f.vault->unload();
    QCOMPARE(f.vault->load(), 0);
    SyncRun again(f.vault);
    QVERIFY(!again.copied());
    QVERIFY(!static_cast<VEKItemContainer *>(f.vault->childByName(QStringLiteral("Docs")))->isLoaded());
    QVERIFY(f.stateKeys(0).contains(QStringLiteral("Docs/r.txt")));
}

void TestSyncRun::hiddenEntriesOnBothSides()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral(".hidden"), "h"));
    QVERIFY(f.write(QStringLiteral(".git/config"), "c"));
    QVERIFY(f.write(QStringLiteral("seen.txt"), "s"));
    const QString local = f.dir.filePath(QStringLiteral(".dotted"));
    QVERIFY(writeAll(local, "d"));
    QVERIFY(f.store(QString(), local));

    SyncRun run(f.vault);
    QCOMPARE(run.result, 0);
    QVERIFY(!VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/.hidden")));
    QVERIFY(!VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/.git")));
    QVERIFY(!QFileInfo::exists(f.pc(QStringLiteral(".dotted"))));
    QCOMPARE(f.stateKeys(), QSet<QString>{"seen.txt"});
    QCOMPARE(f.vault->getSyncScanCount(), 0u);
    QCOMPARE(run.engine.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 0u);
}

void TestSyncRun::caseOnlyClash()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("Report.txt"), "upper"));
    QVERIFY(f.write(QStringLiteral("report.txt"), "lower"));
    QVERIFY(f.write(QStringLiteral("other.txt"), "o"));
    SyncRun run(f.vault);
    QCOMPARE(run.result, 0);
    QCOMPARE(run.progressLines().filter(QStringLiteral("letter case")).size(), 2);
    QVERIFY(!f.vault->childByName(QStringLiteral("report.txt")));
    QCOMPARE(f.stateKeys(), QSet<QString>{"other.txt"});
    VEKSync scan;
    QCOMPARE(scan.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 0u);

    // A vault item and a computer file of the same name in another case: neither overwrites.
    QVERIFY(QFile::remove(f.pc(QStringLiteral("report.txt"))));
    QVERIFY(QFile::rename(f.pc(QStringLiteral("Report.txt")), f.dir.filePath(QStringLiteral("REPORT.TXT"))));
    QVERIFY(f.store(QString(), f.dir.filePath(QStringLiteral("REPORT.TXT"))));
    QVERIFY(f.write(QStringLiteral("report.txt"), "computer"));
    SyncRun mixed(f.vault);
    QCOMPARE(f.content(QStringLiteral("/REPORT.TXT")), QByteArray("upper"));
    QCOMPARE(readAll(f.pc(QStringLiteral("report.txt"))), QByteArray("computer"));
    QVERIFY(!QFileInfo::exists(f.pc(QStringLiteral("REPORT.TXT"))));
}

void TestSyncRun::emptyComputerFolderIsNotAPeer()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a.txt"), "a"));
    QCOMPARE(SyncRun(f.vault).result, 0);
    const QByteArray state = readAll(f.statePath());
    QVERIFY(QFile::remove(f.pc(QStringLiteral("a.txt")))); // as an unmounted drive shows it

    SyncRun run(f.vault);
    QCOMPARE(run.result, 1);
    QVERIFY(run.progressLines().contains(QStringLiteral("Sync failed: the peer does not exist")));
    QCOMPARE(run.removals.size(), 0);
    QCOMPARE(readAll(f.statePath()), state);
    QCOMPARE(run.engine.isCancelled(), false);
}

void TestSyncRun::missingComputerFolderStopsTheRun()
{
    SyncFixture f;
    QVERIFY(f.addPeer(QStringLiteral("alpha"), f.dir.filePath(QStringLiteral("nowhere"))));
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a.txt"), "a"));
    SyncRun run(f.vault);
    QCOMPARE(run.result, 1);
    const QStringList lines = run.progressLines();
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"Sync failed: the peer does not exist", "Done"}));
    QVERIFY(!f.vault->childByName(QStringLiteral("a.txt")));
}

void TestSyncRun::linkToOutsideIsUntouched()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    const QString outside = f.dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, f.pc(QStringLiteral("out"))));
    QVERIFY(QFile::link(f.dir.filePath(QStringLiteral("secret.txt")), f.pc(QStringLiteral("file-link.txt"))));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("secret.txt")), "secret"));
    // The vault has a folder and a file of the links' names.
    QVERIFY(f.vault->addFolder(QStringLiteral("out")));
    const QString local = f.dir.filePath(QStringLiteral("n.txt"));
    QVERIFY(writeAll(local, "into the link?"));
    QVERIFY(f.store(QStringLiteral("out"), local));
    const QString linkName = f.dir.filePath(QStringLiteral("file-link.txt"));
    QVERIFY(writeAll(linkName, "over the link?"));
    QVERIFY(f.store(QString(), linkName));

    SyncRun run(f.vault);
    // The vault's folder "out" has no place on the computer: the run tells it did not complete.
    QCOMPARE(run.result, 1);
    QVERIFY(QDir(outside).isEmpty());
    QCOMPARE(readAll(f.dir.filePath(QStringLiteral("secret.txt"))), QByteArray("secret"));
    QVERIFY(QFileInfo(f.pc(QStringLiteral("out"))).isSymLink());
    QVERIFY(QFileInfo(f.pc(QStringLiteral("file-link.txt"))).isSymLink());
    QVERIFY(VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/out/n.txt")));
    QVERIFY(run.progressLines().filter(QStringLiteral("Skipped")).size() >= 2);
    QVERIFY(!f.stateKeys().contains(QStringLiteral("out")));
    QVERIFY(!f.stateKeys().contains(QStringLiteral("file-link.txt")));
}

void TestSyncRun::peerOfGoneVaultFolderIsRemoved()
{
    SyncFixture f;
    QVERIFY(f.vault->addFolder(QStringLiteral("Docs")));
    QVERIFY(f.addPeer(QStringLiteral("beta"), QStringLiteral("/elsewhere"), QStringLiteral("/Gone")));
    QVERIFY(f.addPeer(QStringLiteral("alpha"), f.pc(), QStringLiteral("/Docs")));
    QCOMPARE(SyncRun(f.vault).result, 0);
    QCOMPARE(f.peers().size(), 1);
    QCOMPARE(f.peers().at(0).vaultFolder, QStringLiteral("/Docs"));
}

void TestSyncRun::scanCounts()
{
    SyncFixture f;
    VEKSync engine;
    QSignalSpy counts(f.vault, &VEKVault::itemSyncScan);
    QCOMPARE(engine.scanVault(f.vault), 0); // no peers
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toUInt(), 0u);

    QVERIFY(f.addPeer());
    QVERIFY(f.addPeer(QStringLiteral("beta"), QStringLiteral("/elsewhere")));
    QVERIFY(f.write(QStringLiteral("a.txt"), "a"));
    QVERIFY(f.write(QStringLiteral("F/b.txt"), "b"));
    QCOMPARE(engine.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 3u);
    QCOMPARE(SyncRun(f.vault).result, 0);
    QCOMPARE(engine.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 0u);
    QVERIFY(QFile::remove(f.pc(QStringLiteral("a.txt"))));
    QCOMPARE(engine.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 1u);
    // The same second on both sides changes nothing.
    QVERIFY(f.write(QStringLiteral("F/b.txt"), "b"));
    const QDateTime vaultTime = f.vault->getItemByPath(QStringLiteral("F/b.txt"))->getModified();
    QCOMPARE(FileUtils::setModificationTime(f.pc(QStringLiteral("F/b.txt")), vaultTime.addMSecs(vaultTime.time().msec() < 500 ? 400 : -400)), 0);
    QCOMPARE(engine.scanVault(f.vault), 0);
    QCOMPARE(f.vault->getSyncScanCount(), 1u);
}

// The user saves a computer file and an opened file's write-back re-stores a vault item after
// the snapshot and before the copies: neither is overwritten, and the next run sees them.
void TestSyncRun::changesDuringTheRunStay()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : {QStringLiteral("toDisk.txt"), QStringLiteral("toVault.txt")}) {
        QVERIFY(f.write(name, "old"));
        QCOMPARE(FileUtils::setModificationTime(f.pc(name), now.addSecs(-3600)), 0);
    }
    QCOMPARE(SyncRun(f.vault).result, 0);
    // Newer in the vault, newer on the computer, and new in the vault only.
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("v"))));
    const QString vaultCopy = f.dir.filePath(QStringLiteral("v/toDisk.txt"));
    QVERIFY(writeAll(vaultCopy, "vault, newer"));
    QCOMPARE(FileUtils::setModificationTime(vaultCopy, now.addSecs(-1800)), 0);
    QVERIFY(f.store(QString(), vaultCopy));
    QVERIFY(f.write(QStringLiteral("toVault.txt"), "computer, newer"));
    QCOMPARE(FileUtils::setModificationTime(f.pc(QStringLiteral("toVault.txt")), now.addSecs(-1800)), 0);
    const QString fresh = f.dir.filePath(QStringLiteral("v/fresh.txt"));
    QVERIFY(writeAll(fresh, "vault's fresh"));
    QVERIFY(f.store(QString(), fresh));

    bool changed = false;
    SyncRun run(f.vault, false, [&](VEKSync &engine) {
        engine.setBeforeCopies([&] {
            changed = f.write(QStringLiteral("toDisk.txt"), "the user's edit")
                      && f.write(QStringLiteral("fresh.txt"), "the user's own");
            const QString writeBack = f.dir.filePath(QStringLiteral("v/toVault.txt"));
            changed = changed && writeAll(writeBack, "written back") && f.store(QString(), writeBack);
        });
    });
    QVERIFY(changed);
    QCOMPARE(run.result, 0);
    QCOMPARE(readAll(f.pc(QStringLiteral("toDisk.txt"))), QByteArray("the user's edit"));
    QCOMPARE(readAll(f.pc(QStringLiteral("fresh.txt"))), QByteArray("the user's own"));
    QCOMPARE(f.content(QStringLiteral("/toVault.txt")), QByteArray("written back"));
    QCOMPARE(f.content(QStringLiteral("/fresh.txt")), QByteArray("vault's fresh"));
    const QStringList left = run.progressLines().filter(QStringLiteral("changed during the synchronization"));
    QVERIFY2(left.size() == 3, qPrintable(run.progressLines().join('\n')));
    const QString leftFor = QStringLiteral("%1 changed during the synchronization; it is left for the next run");
    QVERIFY(left.contains(leftFor.arg(f.pc(QStringLiteral("toDisk.txt")))));
    QVERIFY(left.contains(leftFor.arg(f.pc(QStringLiteral("fresh.txt")))));
    QVERIFY(left.contains(leftFor.arg(QStringLiteral("/toVault.txt"))));
    const QSet<QString> state = f.stateKeys();
    QVERIFY(!state.contains(QStringLiteral("toDisk.txt")) && !state.contains(QStringLiteral("toVault.txt"))
            && !state.contains(QStringLiteral("fresh.txt")));

    // The next run takes each newer side as it is now.
    SyncRun next(f.vault);
    QCOMPARE(next.result, 0);
    QCOMPARE(f.content(QStringLiteral("/toDisk.txt")), QByteArray("the user's edit"));
    QCOMPARE(readAll(f.pc(QStringLiteral("toVault.txt"))), QByteArray("written back"));
    QVERIFY(f.stateKeys().contains(QStringLiteral("toVault.txt")));
}

// The file is open in its program and its edit is being stored when the run copies the
// computer's newer file over it: the edit stays in the vault, the copy waits for the next run.
void TestSyncRun::writeBackDuringTheCopyStays()
{
    SyncFixture f;
    QVERIFY(syncedThenNewerOnTheComputer(f));

    auto *file = qobject_cast<VEKFile *>(f.vault->childByName(QStringLiteral("notes.txt")));
    QVERIFY(file);
    QTemporaryDir opened;
    const QString copy = opened.filePath(QStringLiteral("notes.txt"));
    file->decrypt(copy);
    VEKFileWatcher watcher;
    watcher.addFile(copy, file);
    QSignalSpy stored(&watcher, &VEKFileWatcher::fileStored);

    // Saved in its program once the run has listed its copies; the store holds the file at its
    // first disk step until the run's copy comes to the file.
    HeldDiskStep disk;
    VEKCryptoThread::setBeforeFileLock([&disk] { disk.release(); });
    const auto noHook = qScopeGuard([] { VEKCryptoThread::setBeforeFileLock(nullptr); });
    const QByteArray edit = "edited in its program";
    bool storing = false;
    SyncRun run(f.vault, false, [&](VEKSync &engine) {
        engine.setBeforeCopies([&] {
            disk.arm();
            storing = writeAll(copy, edit)
                && FileUtils::setModificationTime(copy, QDateTime::currentDateTime().addSecs(-600)) == 0;
            watcher.storeChanges(copy);
            QTRY_VERIFY(disk.reached());
        });
    });
    QVERIFY(storing);
    QCOMPARE(run.result, 0);
    // Before the watcher hears of anything that might store the copy again.
    QCOMPARE(f.content(QStringLiteral("/notes.txt")), edit);
    QTRY_COMPARE(stored.count(), 1);
    QTRY_VERIFY(!watcher.storesPending());
    QCOMPARE(f.content(QStringLiteral("/notes.txt")), edit);
    QCOMPARE(readAll(f.pc(QStringLiteral("notes.txt"))), QByteArray("computer, newer"));
    const QString left = QStringLiteral("/notes.txt changed during the synchronization; it is left for the next run");
    QVERIFY2(run.progressLines().contains(left), qPrintable(run.progressLines().join('\n')));
    QVERIFY(!f.stateKeys().contains(QStringLiteral("notes.txt")));
}

// The user saves a computer file while the run reads it into the vault: the vault keeps what it
// had, and the next run copies the saved file.
void TestSyncRun::computerFileChangedWhileReadStays()
{
    SyncFixture f;
    QVERIFY(syncedThenNewerOnTheComputer(f));

    const QString path = f.pc(QStringLiteral("notes.txt"));
    const auto saved = std::make_shared<std::atomic<bool>>(false);
    VEKCryptoThread::setBeforeSourceRead([path, saved](const QString &read, qint64) {
        if (read == path && !saved->exchange(true))
            writeAll(path, "the user's save");
    });
    const auto unhook = qScopeGuard([] { VEKCryptoThread::setBeforeSourceRead(nullptr); });
    SyncRun run(f.vault);
    QVERIFY(*saved);
    QCOMPARE(run.result, 0);
    QCOMPARE(f.content(QStringLiteral("/notes.txt")), QByteArray("old"));
    const QString left = QStringLiteral("%1 changed during the synchronization; it is left for the next run");
    QVERIFY2(run.progressLines().contains(left.arg(path)), qPrintable(run.progressLines().join('\n')));
    QVERIFY(!f.stateKeys().contains(QStringLiteral("notes.txt")));

    SyncRun next(f.vault);
    QCOMPARE(next.result, 0);
    QCOMPARE(f.content(QStringLiteral("/notes.txt")), QByteArray("the user's save"));
}

void TestSyncRun::unreadableComputerFolderStopsTheRun_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("atOpen");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("stops");
    QTest::newRow("folder cannot be listed") << "F" << true << int(EACCES) << true;
    QTest::newRow("entry cannot be read") << "F/x.txt" << false << int(EIO) << true;
    QTest::newRow("another drive mounted") << "F" << false << 0 << true;
    QTest::newRow("entry vanished") << "F/x.txt" << false << int(ENOENT) << false;
}

void TestSyncRun::unreadableComputerFolderStopsTheRun()
{
    QFETCH(QString, path);
    QFETCH(bool, atOpen);
    QFETCH(int, error);
    QFETCH(bool, stops);
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(f.write(QStringLiteral("a.txt"), "a"));
    QVERIFY(f.write(QStringLiteral("F/x.txt"), "x"));
    QVERIFY(f.write(QStringLiteral("F/y.txt"), "y"));
    QCOMPARE(SyncRun(f.vault).result, 0);
    const QByteArray state = readAll(f.statePath());
    const QString failing = f.pc(path);
    const VEKSync::DiskWalkHook hook = [&](const QString &walked, struct stat *info) {
        if (walked != failing || (info == nullptr) != atOpen)
            return 0;
        if (error == 0)
            ++info->st_dev; // a drive mounted on the folder
        return error;
    };

    SyncRun run(f.vault, false, [&hook](VEKSync &engine) { engine.setDiskWalkHook(hook); });
    if (!stops) {
        QCOMPARE(run.result, 0);
        QCOMPARE(run.fromVault(), QStringList{QStringLiteral("/F/x.txt")});
        return;
    }
    QCOMPARE(run.result, 1);
    const QStringList lines = run.progressLines();
    // The line names the folder that could not be read whole.
    QVERIFY2(lines.filter(QStringLiteral("Sync failed")).filter(QDir::toNativeSeparators(f.pc(QStringLiteral("F")))).size() == 1,
             qPrintable(lines.join('\n')));
    QCOMPARE(run.removals.size(), 0);
    QCOMPARE(readAll(f.statePath()), state);
    QVERIFY(VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/F/x.txt")));

    // The scan counts nothing from a side it could not read.
    f.vault->setSyncScanResult(7, {}, {}, {}, {});
    VEKSync scan;
    scan.setDiskWalkHook(hook);
    QCOMPARE(scan.scanVault(f.vault), 1);
    QCOMPARE(f.vault->getSyncScanCount(), 7u);
}

// The bar follows the copies as they are made, not only the end of the run: the large file's
// share shows before the small files after it are even written.
void TestSyncRun::progressMovesWithTheCopies()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("v"))));
    QStringList names{QStringLiteral("big.bin")};
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("s%1.txt").arg(i);
    for (const QString &name : names) {
        const QString local = f.dir.filePath(QStringLiteral("v/") + name);
        QVERIFY(writeAll(local, randomBytes(name == names.first() ? 9 << 20 : 1000)));
        QVERIFY(f.store(QString(), local));
    }
    struct Seen
    {
        int value;
        bool lastWritten;
    };
    QList<Seen> seen;
    const QString last = f.pc(names.last());
    SyncRun run(f.vault, false, [&seen, last](VEKSync &engine) {
        QObject::connect(&engine, &VEKSync::syncProgress, &engine,
                         [&seen, last](int value) { seen.append({value, QFileInfo::exists(last)}); },
                         Qt::DirectConnection);
    });
    QCOMPARE(run.result, 0);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last().value, 100);
    bool early = false;
    for (int i = 0; i < seen.size(); ++i) {
        early |= seen.at(i).value > 0 && seen.at(i).value < 100 && !seen.at(i).lastWritten;
        QVERIFY(i == 0 || seen.at(i - 1).value <= seen.at(i).value);
    }
    QVERIFY(early);
}

// A write that fails outright ends the copies: the batches after it are not started.
void TestSyncRun::failedWorkerEndsTheCopies()
{
    SyncFixture f;
    QVERIFY(f.addPeer());
    // One batch whose first file is larger than the disk allows, a file alone, then a batch
    // that would fit.
    QVERIFY(f.write(QStringLiteral("a0.txt"), randomBytes(100 << 10)));
    QStringList rest;
    for (int i = 1; i < 5; ++i)
        rest << QStringLiteral("a%1.txt").arg(i);
    rest << QStringLiteral("m.bin");
    for (int i = 0; i < 4; ++i)
        rest << QStringLiteral("z%1.txt").arg(i);
    for (const QString &name : qAsConst(rest))
        QVERIFY(f.write(name, name == QStringLiteral("m.bin") ? randomBytes(5 << 20) : QByteArray("small")));
    std::unique_ptr<SyncRun> run;
    {
        FileSizeLimit full(64 << 10);
        QVERIFY(full.isActive());
        run = std::make_unique<SyncRun>(f.vault);
    }
    QCOMPARE(run->result, 1);
    const QStringList failed = run->progressLines().filter(QStringLiteral("Failed to copy"));
    QVERIFY2(failed.size() == 10, qPrintable(run->progressLines().join('\n')));
    for (const QString &line : failed)
        QVERIFY2(line.endsWith(VEKException::messageFor(VEKException::WriteError)), qPrintable(line));
    QVERIFY(!f.vault->childByName(QStringLiteral("z0.txt")));
    QVERIFY(f.stateKeys().isEmpty());
}

QTEST_GUILESS_MAIN(TestSyncRun)
#include "tst_syncrun.moc"
