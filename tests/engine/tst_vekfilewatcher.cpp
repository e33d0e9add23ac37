#include "filecipher.h"
#include "fileutils.h"
#include "helddiskstep.h"
#include "logcapture.h"
#include "vekclock.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Hollin::FileUtils;

// A wait on the file system's own notice of a change. When its user has no inotify instance
// left (every file watcher of every program of one user takes one), Qt polls once a second
// instead: a notice then takes a second and more on a loaded machine, and QTRY's five seconds
// leave too little room for it and the store behind it.
constexpr int NoticeBound = 30000;

// A real vault in a temporary folder; each test opens a vault file the way the main window
// does (decrypt to the private folder, then watch) and edits the copy.
class TestVEKFileWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changedCopyIsStored();
    void editsWithinOneSecondArrive();
    void saveByDeleteAndRenameIsFollowed();
    void failureKeepsBothCopies_data();
    void failureKeepsBothCopies();
    void aStoreWaitingForItsItem_data();
    void aStoreWaitingForItsItem();
    void writeBackMeetsASyncCopy();
    void aCopySavedWhileItIsReadIsNotStored();
    void putBackIntoAnotherVault();
    void aLeaveUndoneStoresAgain();
    void watchBookkeeping();
    void lockWipesCopiesAndEmptiedFolders();
    void unnoticedChangesStoredOnRequest();
    void watcherGoneWhileARunWaits();
    void logNamesNoItems();

private:
    VEKFile *storeFile(VEKItemContainer *container, const QString &name, const QByteArray &content);
    QString open(VEKFile *file);
    QByteArray vaultContent(VEKFile *file);
    static bool writeFile(const QString &path, const QByteArray &content, const QDateTime &modified);

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKVault *m_vault = nullptr;
    QString m_temp;
    std::unique_ptr<VEKFileWatcher> m_watcher;
};

void TestVEKFileWatcher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString vaultPath = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(vaultPath));
    m_temp = m_dir->filePath(QStringLiteral("open"));
    QVERIFY(FileUtils::setTempPath(m_temp));
    m_vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultPath, 1, VEKKey());
    m_vault->setLoaded(true);
    m_watcher = std::make_unique<VEKFileWatcher>();
    m_watcher->setTempFolder(m_temp);
}

void TestVEKFileWatcher::cleanup()
{
    VEKClock::unfreeze();
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    m_watcher.reset();
    VEKFileSystem::getInstance()->detachChild_imp(m_vault);
    m_vault = nullptr;
    m_dir.reset();
}

bool TestVEKFileWatcher::writeFile(const QString &path, const QByteArray &content, const QDateTime &modified)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return false;
    return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

VEKFile *TestVEKFileWatcher::storeFile(VEKItemContainer *container, const QString &name, const QByteArray &content)
{
    const QString local = m_dir->filePath(name);
    // A whole second, so a test can stay within it.
    if (!writeFile(local, content, QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600)))
        return nullptr;
    VEKFile *file = container->addFile_imp(local);
    file->encrypt(local);
    return m_vault->save() == 0 ? file : nullptr;
}

// The main window's way: <temp>/<vault id>/<item path>, decrypted, then watched.
QString TestVEKFileWatcher::open(VEKFile *file)
{
    const QString path = m_temp + QLatin1Char('/') + m_vault->getId().toString() + QLatin1Char('/') + file->getPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    file->decrypt(path);
    m_watcher->addFile(path, file);
    return path;
}

QByteArray TestVEKFileWatcher::vaultContent(VEKFile *file)
{
    const QString out = m_dir->filePath(QStringLiteral("check.out"));
    file->decrypt(out);
    QFile copy(out);
    if (!copy.open(QIODevice::ReadOnly))
        return QByteArray();
    return copy.readAll();
}

void TestVEKFileWatcher::changedCopyIsStored()
{
    VEKFolder *docs = m_vault->addFolder_imp(QStringLiteral("Docs"));
    VEKFile *file = storeFile(docs, QStringLiteral("letter.txt"), "first draft");
    QVERIFY(file);
    const QString copy = open(file);
    QVERIFY(m_watcher->isWatched(copy));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(copy).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));

    // Renamed in the vault while the copy is open: the id still finds it.
    docs->renameItem_imp(QStringLiteral("letter.txt"), QStringLiteral("Letter to Anna.txt"));
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QSignalSpy errors(m_watcher.get(), &VEKFileWatcher::watchError);
    const QDateTime edited = file->getModified().addSecs(10);
    QVERIFY(writeFile(copy, "second draft, longer", edited));
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, NoticeBound);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(vaultContent(file), QByteArray("second draft, longer"));
    QCOMPARE(file->getSize(), qint64(20));
    QCOMPARE(file->getModified().toSecsSinceEpoch(), edited.toSecsSinceEpoch());
    QVERIFY(!docs->isSaveNeeded());

    // Still watched: the next save arrives too.
    QVERIFY(writeFile(copy, "third", edited.addSecs(5)));
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 2, NoticeBound);
    QCOMPARE(vaultContent(file), QByteArray("third"));
}

void TestVEKFileWatcher::editsWithinOneSecondArrive()
{
    VEKFile *file = storeFile(m_vault, QStringLiteral("same.txt"), "unchanged");
    QVERIFY(file);
    const QString copy = open(file);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QSignalSpy errors(m_watcher.get(), &VEKFileWatcher::watchError);
    // A notice for a copy that still matches the item to the millisecond and byte.
    m_watcher->on_fileChanged(copy);
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    QCOMPARE(stored.count(), 0);
    QCOMPARE(errors.count(), 0);

    // An editor that saves twice, 100 ms apart within one second, with equal sizes: the
    // second content is the one in the vault.
    const QDateTime second = file->getModified().addSecs(1);
    QVERIFY(writeFile(copy, "first!", second.addMSecs(100)));
    m_watcher->on_fileChanged(copy);
    QTRY_COMPARE(stored.count(), 1);
    QVERIFY(writeFile(copy, "second", second.addMSecs(200)));
    m_watcher->on_fileChanged(copy);
    QTRY_COMPARE(stored.count(), 2);
    QCOMPARE(vaultContent(file), QByteArray("second"));
    QCOMPARE(file->getModified(), second.addMSecs(200));
}

void TestVEKFileWatcher::saveByDeleteAndRenameIsFollowed()
{
    VEKFile *file = storeFile(m_vault, QStringLiteral("sheet.ods"), "old sheet");
    QVERIFY(file);
    const QString copy = open(file);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QSignalSpy errors(m_watcher.get(), &VEKFileWatcher::watchError);

    // The program removes the copy, takes a moment, then renames its new file into place.
    VEKClock::freeze();
    const QString fresh = copy + QStringLiteral(".new");
    QVERIFY(writeFile(fresh, "new sheet", file->getModified().addSecs(20)));
    QVERIFY(QFile::remove(copy));
    m_watcher->on_fileChanged(copy);
    VEKClock::advance(3 * VEKFileWatcher::MissingRoundMs);
    QCOMPARE(m_watcher->storesRunning(), 0);
    QVERIFY(QFile::rename(fresh, copy));
    VEKClock::advance(VEKFileWatcher::MissingRoundMs);
    QTRY_COMPARE(stored.count(), 1);
    VEKClock::unfreeze();
    QCOMPARE(errors.count(), 0);
    QCOMPARE(vaultContent(file), QByteArray("new sheet"));

    // A program that renames over the copy without removing it first.
    QVERIFY(writeFile(fresh, "newer sheet", file->getModified().addSecs(20)));
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(copy).constData()) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 2, NoticeBound);
    QCOMPARE(vaultContent(file), QByteArray("newer sheet"));

    // The new file itself is watched now: a save in place arrives as well.
    QVERIFY(writeFile(copy, "edited in place", file->getModified().addSecs(20)));
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 3, NoticeBound);
    QCOMPARE(vaultContent(file), QByteArray("edited in place"));
    QCOMPARE(errors.count(), 0);
}

void TestVEKFileWatcher::failureKeepsBothCopies_data()
{
    QTest::addColumn<bool>("itemRemoved");
    QTest::newRow("write fails") << false;
    QTest::newRow("item removed from the vault") << true;
}

void TestVEKFileWatcher::failureKeepsBothCopies()
{
    QFETCH(bool, itemRemoved);
    const QByteArray original(100, 'o');
    VEKFile *file = storeFile(m_vault, QStringLiteral("big.bin"), original);
    QVERIFY(file);
    const QString dataFile = file->getFullPhysicalFileName();
    const QString copy = open(file);
    const QByteArray edited(64 * 1024, 'e');
    QVERIFY(writeFile(copy, edited, file->getModified().addSecs(30)));

    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QSignalSpy errors(m_watcher.get(), &VEKFileWatcher::watchError);
    // The file system's own notices of the edit may start runs too: every run fails as long as
    // the cause lasts, so the state is checked while it does.
    const auto bothCopiesKept = [&] {
        QTRY_VERIFY(errors.count() >= 1);
        QTRY_COMPARE(m_watcher->storesRunning(), 0);
        QCOMPARE(stored.count(), 0);
        QVERIFY(!errors.first().first().toString().isEmpty());
        QFile copyFile(copy);
        QVERIFY(copyFile.open(QIODevice::ReadOnly));
        QCOMPARE(copyFile.readAll(), edited);
        // Still to be stored: the lock must not wipe it unasked.
        QCOMPARE(m_watcher->unstoredCopies(), QStringList{copy});
    };
    if (itemRemoved) {
        // Gone from its loaded vault: no error that the next save would repeat; the copy is
        // kept as an orphan until it goes back as a new file, beside the one that took its name.
        QSignalSpy gone(m_watcher.get(), &VEKFileWatcher::itemGone);
        m_vault->detachChild_imp(file);
        VEKFile *taker = storeFile(m_vault, QStringLiteral("big.bin"), "took the name");
        QVERIFY(taker);
        m_watcher->on_fileChanged(copy);
        QTRY_COMPARE(gone.count(), 1);
        QTRY_COMPARE(m_watcher->storesRunning(), 0);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(stored.count(), 0);
        QCOMPARE(m_watcher->orphanedCopies(), QStringList{copy});
        QCOMPARE(m_watcher->unstoredCopies(), QStringList{copy});

        m_watcher->putBack(copy, m_vault->getName());
        QTRY_COMPARE(stored.count(), 1);
        QTRY_VERIFY(!m_watcher->storesPending());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(m_watcher->unstoredCopies(), QStringList());
        QCOMPARE(vaultContent(taker), QByteArray("took the name"));
        auto *back = qobject_cast<VEKFile *>(m_vault->childByName(QStringLiteral("big.bin_1")));
        QVERIFY(back);
        QCOMPARE(vaultContent(back), edited);
        // The copy belongs to the new file now: the next save goes there.
        QVERIFY(writeFile(copy, "after", back->getModified().addSecs(5)));
        m_watcher->on_fileChanged(copy);
        QTRY_COMPARE(stored.count(), 2);
        QCOMPARE(vaultContent(back), QByteArray("after"));
        return;
    }
    // A full disk, made with a file-size limit (this works for root too).
    struct rlimit old = {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    m_watcher->on_fileChanged(copy);
    bothCopiesKept();
    const bool kept = vaultContent(file) == original && file->getSize() == original.size()
        && QFileInfo::exists(dataFile);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(kept);

    // The next save tries again and succeeds.
    m_watcher->on_fileChanged(copy);
    QTRY_VERIFY(stored.count() >= 1);
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    QCOMPARE(vaultContent(file), edited);
}

void TestVEKFileWatcher::aStoreWaitingForItsItem_data()
{
    QTest::addColumn<bool>("lockedMeanwhile");
    QTest::newRow("a second edit meanwhile") << false;
    QTest::newRow("the program locks meanwhile") << true;
}

void TestVEKFileWatcher::aStoreWaitingForItsItem()
{
    QFETCH(bool, lockedMeanwhile);
    VEKFile *file = storeFile(m_vault, QStringLiteral("notes.txt"), "original");
    QVERIFY(file);
    const QString copy = open(file);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);

    // The window holds the item (a paint, a worker): the run on the pool waits, the GUI
    // thread does not.
    auto held = std::make_unique<VEKItemTryLocker>(file, false, 1000);
    QVERIFY(writeFile(copy, "first edit", file->getModified().addSecs(10)));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(m_watcher->storesRunning(), 1);
    QVERIFY(m_watcher->isWatched(copy));
    if (lockedMeanwhile) {
        // The lock comes while the run waits: the edit it is storing reaches the vault, and
        // the copy goes once the run has ended.
        m_watcher->removeAllWatchedFiles();
        QVERIFY(!m_watcher->isWatched(copy));
        QVERIFY(m_watcher->storesPending());
        QVERIFY(QFileInfo::exists(copy));
        held.reset();
        QTRY_VERIFY(!m_watcher->storesPending());
        QCOMPARE(stored.count(), 1);
        QCOMPARE(vaultContent(file), QByteArray("first edit"));
        QVERIFY(!QFileInfo::exists(copy));
        return;
    }
    QVERIFY(writeFile(copy, "second edit", file->getModified().addSecs(20)));
    m_watcher->on_fileChanged(copy);
    held.reset();
    QTRY_VERIFY(stored.count() >= 1);
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    QCOMPARE(vaultContent(file), QByteArray("second edit"));
}

// A synchronisation copies the computer's file over the vault file while an edit of its opened
// copy is being stored: the edit stays, and the copy ends as a change made meanwhile.
void TestVEKFileWatcher::writeBackMeetsASyncCopy()
{
    VEKFile *file = storeFile(m_vault, QStringLiteral("notes.txt"), "original");
    QVERIFY(file);
    const QString copy = open(file);
    // What the synchronisation's snapshot saw of the item.
    VEKCryptoThread::Job job{m_dir->filePath(QStringLiteral("computer/notes.txt")), QString(), false, 0};
    job.checkSeen = true;
    job.seenSize = file->getSize();
    job.seenModified = file->getModifiedStored().toMSecsSinceEpoch();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("computer"))));
    const QByteArray fromComputer = "saved on the computer";
    QVERIFY(writeFile(job.localPath, fromComputer, QDateTime()));
    job.size = fromComputer.size();

    // The write-back holds the file's lock, stopped at its first disk step.
    HeldDiskStep disk;
    disk.arm();
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    const QByteArray edited = "edited in its program";
    QVERIFY(writeFile(copy, edited, file->getModified().addSecs(10)));
    m_watcher->on_fileChanged(copy);
    QTRY_VERIFY(disk.reached());

    // The synchronisation's copy comes to the file meanwhile; the write-back goes on from there.
    VEKCryptoThread::setBeforeFileLock([&disk] { disk.release(); });
    const auto noHook = qScopeGuard([] { VEKCryptoThread::setBeforeFileLock(nullptr); });
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(m_vault->getName());
    worker.setReplace(true);
    worker.setJob(job);
    worker.start();
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.result(), int(VEKException::FileExists));
    // Before the watcher hears of anything that might store the copy again.
    QCOMPARE(vaultContent(file), edited);
    QTRY_COMPARE(stored.count(), 1);
    QTRY_VERIFY(!m_watcher->storesPending());
    QCOMPARE(vaultContent(file), edited);
    QCOMPARE(m_watcher->unstoredCopies(), QStringList());
}

// The program saves the copy again while its earlier save is being read: what was read is not
// put in place, and the copy is stored again, whole.
void TestVEKFileWatcher::aCopySavedWhileItIsReadIsNotStored()
{
    VEKFile *file = storeFile(m_vault, QStringLiteral("notes.txt"), "original");
    QVERIFY(file);
    const QString copy = open(file);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    // Read, and stopped at the flush of what it read.
    HeldDiskStep disk;
    disk.arm();
    QVERIFY(writeFile(copy, "first save", file->getModified().addSecs(10)));
    m_watcher->on_fileChanged(copy);
    QTRY_VERIFY(disk.reached());
    QVERIFY(writeFile(copy, "second save, longer", file->getModified().addSecs(20)));
    disk.release();
    QTRY_COMPARE(stored.count(), 1);
    QTRY_VERIFY(!m_watcher->storesPending());
    QCOMPARE(stored.count(), 1);
    QCOMPARE(vaultContent(file), QByteArray("second save, longer"));
    QCOMPARE(file->getSize(), qint64(19));
}

// A copy put back into another vault than its item's belongs to that vault from then on.
void TestVEKFileWatcher::putBackIntoAnotherVault()
{
    const QString otherPath = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(otherPath));
    VEKVault *other = VEKFileSystem::getInstance()->addVault(QStringLiteral("Other"), otherPath, 1, VEKKey());
    QVERIFY(other);
    const auto dropOther = qScopeGuard([other] { VEKFileSystem::getInstance()->detachChild_imp(other); });
    other->setLoaded(true);
    QCOMPARE(other->save(), 0);
    VEKFile *file = storeFile(m_vault, QStringLiteral("notes.txt"), "original");
    QVERIFY(file);
    const QString copy = open(file);
    QCOMPARE(m_watcher->vaultIdOf(copy), m_vault->getId());

    // Its vault loses it; the edit goes back into the other vault.
    QSignalSpy gone(m_watcher.get(), &VEKFileWatcher::itemGone);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    m_vault->detachChild_imp(file);
    QVERIFY(writeFile(copy, "edited", QDateTime::currentDateTime().addSecs(-60)));
    m_watcher->on_fileChanged(copy);
    QTRY_COMPARE(gone.count(), 1);
    QTRY_VERIFY(!m_watcher->storesPending());
    m_watcher->putBack(copy, other->getName());
    QTRY_COMPARE(stored.count(), 1);
    QTRY_VERIFY(!m_watcher->storesPending());
    auto *back = qobject_cast<VEKFile *>(other->childByName(QStringLiteral("notes.txt")));
    QVERIFY(back);
    QCOMPARE(vaultContent(back), QByteArray("edited"));

    QCOMPARE(m_watcher->vaultIdOf(copy), other->getId());
    QCOMPARE(m_watcher->itemPathOf(copy), back->getPath());
    // When the other vault's items leave, this copy is among them; the first vault's are not it.
    QCOMPARE(m_watcher->copiesOf({other->getId()}), QStringList{copy});
    QCOMPARE(m_watcher->copiesOf({m_vault->getId()}), QStringList());
}

// Two leaves: the first happens, the second is undone (its removal failed). Only the copy of the
// second stores into its item again, a change saved while it was noted left included.
void TestVEKFileWatcher::aLeaveUndoneStoresAgain()
{
    VEKFile *first = storeFile(m_vault, QStringLiteral("one.txt"), "one");
    VEKFile *second = storeFile(m_vault, QStringLiteral("two.txt"), "two");
    QVERIFY(first && second);
    const QString gone = open(first);
    const QString stays = open(second);
    // The window's part: the leaving items' copies are noted.
    connect(m_watcher.get(), &VEKFileWatcher::itemsLeaving, this, [this](const QList<VEKItem *> &items, bool *) {
        QSet<QUuid> ids;
        for (VEKItem *item : items)
            ids.insert(item->getId());
        m_watcher->noteLeaving(m_watcher->copiesOf(ids));
    }, Qt::DirectConnection);

    QVERIFY(VEKFileWatcher::beforeItemsLeave({first}));
    m_vault->detachChild_imp(first);
    QVERIFY(VEKFileWatcher::beforeItemsLeave({second}));
    QVERIFY(writeFile(stays, "two, edited while noted left", second->getModified().addSecs(10)));
    m_watcher->on_fileChanged(stays);
    QTRY_VERIFY(!m_watcher->storesPending());
    QCOMPARE(vaultContent(second), QByteArray("two"));

    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    VEKFileWatcher::itemsStayed();
    QTRY_COMPARE(stored.count(), 1);
    QCOMPARE(vaultContent(second), QByteArray("two, edited while noted left"));
    // The first copy's item is gone for good: its change waits for a put-back.
    QVERIFY(writeFile(gone, "one, edited", QDateTime::currentDateTime().addSecs(10)));
    m_watcher->on_fileChanged(gone);
    QTRY_VERIFY(!m_watcher->storesPending());
    QCOMPARE(stored.count(), 1);
    QCOMPARE(m_watcher->orphanedCopies(), QStringList{gone});
}

void TestVEKFileWatcher::watchBookkeeping()
{
    VEKFile *first = storeFile(m_vault, QStringLiteral("one.txt"), "one");
    VEKFile *second = storeFile(m_vault, QStringLiteral("two.txt"), "two");
    QVERIFY(first && second);
    const QString copy = open(first);

    // Watching the same path again keeps the first item.
    m_watcher->addFile(copy, second);
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QVERIFY(writeFile(copy, "one, edited", first->getModified().addSecs(10)));
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, NoticeBound);
    QCOMPARE(vaultContent(first), QByteArray("one, edited"));
    QCOMPARE(vaultContent(second), QByteArray("two"));

    // Removing the watch leaves the copy on disk and stops storing it.
    m_watcher->removeFile(copy);
    QVERIFY(!m_watcher->isWatched(copy));
    QVERIFY(QFileInfo::exists(copy));
    m_watcher->removeFile(copy); // only logs
    QVERIFY(writeFile(copy, "after", first->getModified().addSecs(10)));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(m_watcher->storesRunning(), 0);
    QCOMPARE(stored.count(), 1);
    QCOMPARE(vaultContent(first), QByteArray("one, edited"));
}

void TestVEKFileWatcher::lockWipesCopiesAndEmptiedFolders()
{
    VEKFolder *docs = m_vault->addFolder_imp(QStringLiteral("Docs"));
    VEKFile *a = storeFile(m_vault, QStringLiteral("a.txt"), "secret a");
    VEKFile *b = storeFile(docs, QStringLiteral("b.txt"), "secret b");
    QVERIFY(a && b);
    const QString copyA = open(a);
    const QString copyB = open(b);
    const QString vaultFolder = m_temp + QLatin1Char('/') + m_vault->getId().toString();
    // Another file in the vault's copy folder keeps that folder; a second name of copy B
    // outside the folder shows whether its bytes were overwritten before the delete.
    QVERIFY(writeFile(vaultFolder + QStringLiteral("/other.txt"), "other", QDateTime()));
    const QString link = m_dir->filePath(QStringLiteral("b-link"));
    QVERIFY(::link(QFile::encodeName(copyB).constData(), QFile::encodeName(link).constData()) == 0);

    m_watcher->removeAllWatchedFiles();
    QVERIFY(!QFileInfo::exists(copyA));
    QVERIFY(!QFileInfo::exists(copyB));
    QVERIFY(!m_watcher->isWatched(copyA));
    QVERIFY(!QFileInfo::exists(vaultFolder + QStringLiteral("/Work/Docs")));
    QVERIFY(!QFileInfo::exists(vaultFolder + QStringLiteral("/Work")));
    QVERIFY(QFileInfo::exists(vaultFolder + QStringLiteral("/other.txt")));
    QVERIFY(QFileInfo::exists(m_temp));

    QFile wiped(link);
    QVERIFY(wiped.open(QIODevice::ReadOnly));
    const QByteArray left = wiped.readAll();
    QVERIFY(left != QByteArray("secret b"));
    QVERIFY(!left.contains("secret"));

    // Without the other file the vault's folder goes too, the temporary folder stays.
    VEKFile *c = storeFile(m_vault, QStringLiteral("c.txt"), "c");
    QVERIFY(c);
    const QString copyC = open(c);
    QVERIFY(QFile::remove(vaultFolder + QStringLiteral("/other.txt")));
    m_watcher->removeAllWatchedFiles();
    QVERIFY(!QFileInfo::exists(copyC));
    QVERIFY(!QFileInfo::exists(vaultFolder));
    QVERIFY(QFileInfo(m_temp).isDir());
}

// Before the lock or a second opening wipes or overwrites a copy, the window asks for every
// change to be stored, noticed or not; an unchanged copy costs no run, and one that the vault
// changed behind its back is not written over the vault's newer file.
void TestVEKFileWatcher::unnoticedChangesStoredOnRequest()
{
    VEKFile *edited = storeFile(m_vault, QStringLiteral("edited.txt"), "original");
    VEKFile *untouched = storeFile(m_vault, QStringLiteral("untouched.txt"), "same");
    QVERIFY(edited && untouched);
    const QString editedCopy = open(edited);
    const QString untouchedCopy = open(untouched);
    QVERIFY(m_watcher->unstoredCopies().isEmpty());

    // No change notice comes (the watcher's events are not processed before the request).
    QVERIFY(writeFile(editedCopy, "an edit nobody noticed", edited->getModified().addSecs(10)));
    QCOMPARE(m_watcher->unstoredCopies(), QStringList{editedCopy});
    m_watcher->storeChanges();
    QCOMPARE(m_watcher->storesRunning(), 1);
    QVERIFY(m_watcher->storesPending(editedCopy));
    QVERIFY(!m_watcher->storesPending(untouchedCopy));
    QTRY_VERIFY(!m_watcher->storesPending());
    QCOMPARE(vaultContent(edited), QByteArray("an edit nobody noticed"));
    QVERIFY(m_watcher->unstoredCopies().isEmpty());

    // An unchanged copy costs no run.
    m_watcher->storeChanges(untouchedCopy);
    QCOMPARE(m_watcher->storesRunning(), 0);

}

// The program ends while a run waits for its item: the run still stores the edit and wipes
// the copy itself.
void TestVEKFileWatcher::watcherGoneWhileARunWaits()
{
    VEKFile *file = storeFile(m_vault, QStringLiteral("late.txt"), "original");
    QVERIFY(file);
    const QString copy = open(file);
    auto held = std::make_unique<VEKItemTryLocker>(file, false, 1000);
    QVERIFY(writeFile(copy, "the last edit", file->getModified().addSecs(10)));
    m_watcher->on_fileChanged(copy);
    QCOMPARE(m_watcher->storesRunning(), 1);
    m_watcher = std::make_unique<VEKFileWatcher>();
    QVERIFY(QFileInfo::exists(copy));
    held.reset();
    QTRY_VERIFY(!QFileInfo::exists(copy));
    QCOMPARE(vaultContent(file), QByteArray("the last edit"));
}

// With -d the log goes to the drive in the clear: it must not name what the vault holds.
void TestVEKFileWatcher::logNamesNoItems()
{
    LogCapture log;
    const QString secret = QStringLiteral("Salary Review");
    VEKFolder *folder = m_vault->addFolder_imp(secret + QStringLiteral(" Plans"));
    VEKFile *file = storeFile(folder, secret + QStringLiteral(".txt"), "first");
    QVERIFY(file);
    const QString copy = open(file);
    QCOMPARE(vaultContent(file), QByteArray("first"));
    QSignalSpy stored(m_watcher.get(), &VEKFileWatcher::fileStored);
    QSignalSpy errors(m_watcher.get(), &VEKFileWatcher::watchError);
    QVERIFY(writeFile(copy, "second", file->getModified().addSecs(10)));
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, NoticeBound);

    // A write-back that fails (its data file cannot be put in place), one whose item has left
    // the vault, and the cipher's own failures on files named after items.
    QVERIFY(writeFile(copy, "third", file->getModified().addSecs(20)));
    VEKStoredFile::setStepHook([](VEKStoredFile::Step step) { return step == VEKStoredFile::RenameStep ? EIO : 0; });
    m_watcher->on_fileChanged(copy);
    QTRY_VERIFY(errors.count() >= 1);
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    VEKStoredFile::setStepHook(nullptr);
    QSignalSpy gone(m_watcher.get(), &VEKFileWatcher::itemGone);
    folder->detachChild_imp(file);
    QVERIFY(writeFile(copy, "fourth", QDateTime::currentDateTime().addSecs(30)));
    m_watcher->on_fileChanged(copy);
    QTRY_COMPARE(gone.count(), 1);
    QTRY_COMPARE(m_watcher->storesRunning(), 0);
    const VEKKey key;
    const QString named = m_dir->filePath(secret);
    QVERIFY_EXCEPTION_THROWN(FileCipher::encryptFile(named + QStringLiteral(" missing"), named + QStringLiteral(".data"),
                                                     secret, 1, key),
                             VEKException);
    QVERIFY(writeFile(named, "plain", QDateTime()));
    QCOMPARE(FileCipher::encryptFile(named, m_dir->filePath(QStringLiteral("data")), secret, 1, key), 0);
    QVERIFY_EXCEPTION_THROWN(FileCipher::decryptFile(m_dir->filePath(QStringLiteral("data")),
                                                     named + QStringLiteral("/gone/") + secret, 1, key),
                             VEKException);
    QCOMPARE(FileCipher::decryptFile(m_dir->filePath(QStringLiteral("data")), named + QStringLiteral(" back"), 1, key), 0);
    m_watcher->removeAllWatchedFiles();

    const QStringList lines = log.newLines();
    QVERIFY(lines.filter(QStringLiteral("FileWatcher error")).size() >= 1);
    for (const QString &line : lines)
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestVEKFileWatcher)
#include "tst_vekfilewatcher.moc"
