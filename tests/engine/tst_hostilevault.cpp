// A vault folder that lies (links, FIFOs, cycles, impossible sizes) never makes the engine
// read, write or delete anything outside it, and never hangs: every operation that meets the
// planted entry reports an error.
#include "fileutils.h"
#include "stallwatch.h"
#include "testfiles.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekfilesystementrylist.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "vekpasswordchange.h"
#include "veksettings.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

VEKKey testKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 7 + 3);
    return VEKKey::fromMaterial(material);
}

// Path and bytes of every file below a folder.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

// Runs the call on a thread of its own; false when it hangs (stands still or spins without end).
bool finishes(const std::function<void()> &call)
{
    std::unique_ptr<QThread> thread(QThread::create([call] {
        try {
            call();
        } catch (const VEKException &) {
        }
    }));
    StallWatch watch(StallWatch::otherThreads());
    thread->start();
    if (watch.wait(*thread))
        return true;
    qWarning("the operation hangs: %s", qPrintable(watch.why()));
    thread.release(); // hung for good; the test fails and the process ends with it
    return false;
}

// A folder record of a format 3 index; hash 0 makes a save compute the folder's hash, which
// reads its index.
void writeFolderRecord(QDataStream &stream, const QString &parentPath, const QString &name, const QUuid &id)
{
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
    stream << quint32(VEKItem::FolderClass) << parentPath << name << id << qint64(0) << qint64(0) << time << time
           << quint32(0);
}

// Writes a folder index without syncing it: a fixture of thousands of them stays quick.
bool plantIndex(const QString &path, const QString &boundary, const QByteArray &payload)
{
    QByteArray image;
    VEKStoredFile file(path, boundary);
    return VEKIndexFile::makeImage(QStringLiteral("/Docs/"), 1, testKey(), 3, payload, true, image) == 0
        && VEKIndexFile::writeTemporary(file, image, false) == 0 && file.replace() == VEKStoredFile::Ok;
}

} // namespace

class TestHostileVault : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plantedEntriesStayInside_data();
    void plantedEntriesStayInside();
    void refusedAndDeepFoldersEndEveryOperation_data();
    void refusedAndDeepFoldersEndEveryOperation();
    void linkedSettingsFolderIsNotWritten_data();
    void linkedSettingsFolderIsNotWritten();

private:
    QString vaultPath() const { return dir->filePath(QStringLiteral("vault")); }
    QString outside() const { return dir->filePath(QStringLiteral("outside")); }

    std::unique_ptr<QTemporaryDir> dir;
    QString dataA;     // data file of Docs/a.txt
    QString docsIndex; // idx/<id of Docs>
};

void TestHostileVault::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkpath(vaultPath()));
    QVERIFY(QDir().mkpath(outside() + QStringLiteral("/sub")));
    QVERIFY(writeAll(outside() + QStringLiteral("/victim.txt"), "not the vault's"));
    QVERIFY(writeAll(outside() + QStringLiteral("/sub/other.txt"), "a sibling's file"));
    QVERIFY(writeAll(dir->filePath(QStringLiteral("a.txt")), "alpha"));

    VEKVault vault(nullptr, QStringLiteral("Work"), vaultPath(), 1, testKey());
    vault.setLoaded(true);
    QCOMPARE(vault.saveVaultVersion(), 0);
    VEKFolder *docs = vault.addFolder(QStringLiteral("Docs"));
    VEKFile *a = docs->addFile(dir->filePath(QStringLiteral("a.txt")));
    a->encrypt(dir->filePath(QStringLiteral("a.txt")));
    QCOMPARE(vault.save(), 0);
    dataA = a->getFullPhysicalFileName();
    docsIndex = docs->getIndexFilePhysicalName(false);
}

void TestHostileVault::cleanup()
{
    VEKStoredFile::clearWalkedFolders();
    dir.reset();
}

void TestHostileVault::plantedEntriesStayInside_data()
{
    QTest::addColumn<QString>("plant");
    for (const char *row : { "link as data file", "link as data folder", "link as idx", "link as index.dat",
                             "fifo as data file", "fifo as folder index", "fifo as index.dat", "cycle",
                             "impossible size" })
        QTest::newRow(row) << QString::fromLatin1(row);
}

void TestHostileVault::plantedEntriesStayInside()
{
    QFETCH(QString, plant);
    const QString victim = outside() + QStringLiteral("/victim.txt");
    const QString index = vaultPath() + QStringLiteral("/index.dat");
    auto replaceByLink = [](const QString &path, const QString &target) {
        return QFile::rename(path, path + QStringLiteral(".gone")) && QFile::link(target, path);
    };
    auto replaceByFifo = [](const QString &path) {
        return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    // What the planted entry should make fail first.
    bool loadFails = false;
    bool folderFails = false;
    if (plant == QLatin1String("link as data file")) {
        QVERIFY(QFile::copy(dataA, victim + QStringLiteral(".data")));
        QVERIFY(replaceByLink(dataA, victim + QStringLiteral(".data")));
    } else if (plant == QLatin1String("link as data folder")) {
        const QString folder = QFileInfo(dataA).path();
        QVERIFY(QDir().rename(folder, outside() + QStringLiteral("/data")));
        QVERIFY(QFile::link(outside() + QStringLiteral("/data"), folder));
    } else if (plant == QLatin1String("link as idx")) {
        QVERIFY(QDir().rename(vaultPath() + QStringLiteral("/idx"), outside() + QStringLiteral("/idx")));
        QVERIFY(QFile::link(outside() + QStringLiteral("/idx"), vaultPath() + QStringLiteral("/idx")));
        folderFails = true;
    } else if (plant == QLatin1String("link as index.dat")) {
        QVERIFY(QFile::copy(index, outside() + QStringLiteral("/index.dat")));
        QVERIFY(replaceByLink(index, outside() + QStringLiteral("/index.dat")));
        loadFails = true;
    } else if (plant == QLatin1String("fifo as data file")) {
        QVERIFY(replaceByFifo(dataA));
    } else if (plant == QLatin1String("fifo as folder index")) {
        QVERIFY(replaceByFifo(docsIndex));
        folderFails = true;
    } else if (plant == QLatin1String("fifo as index.dat")) {
        QVERIFY(replaceByFifo(index));
        loadFails = true;
    } else {
        // Docs lists itself as a child, or a file claims a size no file system holds.
        VEKVault vault(nullptr, QStringLiteral("Work"), vaultPath(), 1, testKey());
        QCOMPARE(vault.readVaultVersion(), 0);
        QCOMPARE(vault.load(), 0);
        auto *docs = static_cast<VEKItemContainer *>(vault.childByName(QStringLiteral("Docs")));
        QVERIFY(docs);
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        const QDateTime time(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
        if (plant == QLatin1String("cycle"))
            stream << quint32(VEKItem::FolderClass) << QStringLiteral("Work/Docs") << QStringLiteral("Again")
                   << docs->getId() << qint64(0) << qint64(0) << time << time << quint32(0);
        else
            stream << quint32(VEKItem::FileClass) << QStringLiteral("Work/Docs") << QStringLiteral("huge")
                   << QUuid::createUuid() << qint64(0x4000000000000005LL) << qint64(0x4000000000000005LL) << time
                   << time << quint32(0);
        QCOMPARE(VEKIndexFile::write(docsIndex, vaultPath(), QStringLiteral("/Docs/"), 1, testKey(), 3, payload, true),
                 0);
        folderFails = true;
    }
    const QMap<QString, QByteArray> before = snapshot(outside());

    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = root->addVault(QStringLiteral("Work"), vaultPath(), 1, testKey());
    QCOMPARE(vault->readVaultVersion(), 0);
    int loadResult = -1;
    QVERIFY(finishes([&] { loadResult = vault->load(); }));
    QCOMPARE(loadResult != 0, loadFails);

    if (!loadFails) {
        int folderResult = -1;
        QVERIFY(finishes([&] {
            auto *docs = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Docs")));
            folderResult = docs ? docs->load() : -2;
        }));
        QCOMPARE(folderResult != 0, folderFails);
        if (!folderFails) {
            auto *a = static_cast<VEKFile *>(vault->getItemByPath(QStringLiteral("/Docs/a.txt")));
            QVERIFY(a);
            int failures = 0;
            auto counted = [&failures](const std::function<void()> &call) {
                try {
                    call();
                } catch (const VEKException &) {
                    ++failures;
                }
            };
            QVERIFY(finishes([&] { counted([&] { a->decrypt(dir->filePath(QStringLiteral("out.txt"))); }); }));
            QVERIFY(finishes([&] { counted([&] { a->encrypt(dir->filePath(QStringLiteral("a.txt"))); }); }));
            QCOMPARE(failures, 2);
            QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("out.txt"))));
            // Copied into another folder: the copy reads the planted data file and fails.
            bool copied = true;
            QVERIFY(finishes([&] {
                vault->addFolder(QStringLiteral("Other"));
                copied = root->copyItem(QStringLiteral("Work/Docs/a.txt"), QStringLiteral("Work/Other"));
            }));
            QVERIFY(!copied);
        }
        QVERIFY(finishes([&] { vault->removeItem(QStringLiteral("Docs")); }));
        QVERIFY(finishes([&] { vault->save(); }));
    }
    QVERIFY(finishes([&] { root->removeItem(QStringLiteral("Work")); }));
    if (root->getVaultByName(QStringLiteral("Work")))
        root->detachChild_imp(vault);

    QCOMPARE(snapshot(outside()), before);
}

void TestHostileVault::refusedAndDeepFoldersEndEveryOperation_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QString>("operation");
    // A folder below Docs whose index is refused, met by the save of an import into Docs.
    QTest::newRow("import beside a cycle") << QStringLiteral("cycle below") << QStringLiteral("import");
    QTest::newRow("import beside random bytes") << QStringLiteral("random below") << QStringLiteral("import");
    // Docs holds a chain of 10,000 folders, each in the index of the one above; one fixture
    // of 10,000 files serves the operations in turn: open every level, copy to another vault,
    // move a folder below it, delete it, remove the vault.
    QTest::newRow("chain of 10,000 folders") << QStringLiteral("chain") << QStringLiteral("every operation");
}

void TestHostileVault::refusedAndDeepFoldersEndEveryOperation()
{
    QFETCH(QString, plant);
    QFETCH(QString, operation);
    const int chainLength = 10000;
    const QString idx = vaultPath() + QStringLiteral("/idx/");
    {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        const QUuid first = QUuid::createUuid();
        writeFolderRecord(stream, QStringLiteral("Work/Docs"), plant == QLatin1String("chain") ? QStringLiteral("L1")
                                                                                             : QStringLiteral("Sub"),
                          first);
        QVERIFY(plantIndex(docsIndex, vaultPath(), payload));
        if (plant == QLatin1String("random below")) {
            QByteArray noise(700, '\0');
            QRandomGenerator random(5);
            for (char &byte : noise)
                byte = char(random.bounded(256));
            QVERIFY(writeAll(idx + Hollin::FileUtils::fileNameFromUuid(first), noise));
        } else if (plant == QLatin1String("cycle below")) {
            // Sub lists Docs, its own parent.
            VEKVault vault(nullptr, QStringLiteral("Work"), vaultPath(), 1, testKey());
            QCOMPARE(vault.readVaultVersion(), 0);
            QCOMPARE(vault.load(), 0);
            QByteArray cycle;
            QDataStream out(&cycle, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            writeFolderRecord(out, QStringLiteral("Work/Docs/Sub"), QStringLiteral("Again"),
                              vault.childByName(QStringLiteral("Docs"))->getId());
            QVERIFY(plantIndex(idx + Hollin::FileUtils::fileNameFromUuid(first), vaultPath(), cycle));
        } else {
            QUuid id = first;
            for (int level = 1; level <= chainLength; ++level) {
                QByteArray below;
                const QUuid next = QUuid::createUuid();
                if (level < chainLength) {
                    QDataStream out(&below, QIODevice::WriteOnly);
                    out.setVersion(QDataStream::Qt_5_9);
                    // The parent path is not read from format 3 records.
                    writeFolderRecord(out, QString(), QStringLiteral("L%1").arg(level + 1), next);
                }
                QVERIFY(plantIndex(idx + Hollin::FileUtils::fileNameFromUuid(id), vaultPath(), below));
                id = next;
            }
        }
    }

    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = root->addVault(QStringLiteral("Work"), vaultPath(), 1, testKey());
    const auto detach = qScopeGuard([root] {
        for (const QString &name : { QStringLiteral("Work"), QStringLiteral("Other") }) {
            if (VEKVault *left = root->getVaultByName(name))
                root->detachChild_imp(left);
        }
    });
    QCOMPARE(vault->readVaultVersion(), 0);
    QCOMPARE(vault->load(), 0);
    auto *docs = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Docs")));
    QVERIFY(docs);

    if (operation == QLatin1String("import")) {
        // The save of the import needs Sub's hash and so its index: the batch ends with that
        // error, and the file it wrote is not reported as stored.
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Encrypt);
        worker.setTargetFolder(QStringLiteral("Work/Docs"));
        const QString local = dir->filePath(QStringLiteral("a.txt"));
        worker.setJob({ local, QString(), false, QFileInfo(local).size() });
        StallWatch watch(StallWatch::otherThreads());
        worker.start();
        QVERIFY2(watch.wait(worker), qPrintable(QStringLiteral("the import hangs: ") + watch.why()));
        QVERIFY(worker.result() != 0);
        QCOMPARE(worker.results().size(), 1);
        QVERIFY(worker.results().at(0) != 0);
        return;
    }

    // Opened level by level, the chain ends in a refused index at the deepest level allowed.
    int depth = 1;
    bool refused = false;
    QVERIFY(finishes([&] {
        VEKItemContainer *level = docs;
        while (level) {
            try {
                level->ensureLoaded();
            } catch (const VEKException &) {
                refused = true;
                return;
            }
            const QList<VEKItem *> children = level->getChildren();
            level = children.isEmpty() ? nullptr : static_cast<VEKItemContainer *>(children.first());
            if (level)
                ++depth;
        }
    }));
    QVERIFY(refused);
    QCOMPARE(depth, VEKItemContainer::MaxFolderDepth);

    // Copied into another vault, the chain ends at the refused level; what was copied saves.
    const QString otherPath = dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(otherPath));
    VEKVault *other = root->addVault(QStringLiteral("Other"), otherPath, 1, testKey());
    other->setLoaded(true);
    QCOMPARE(other->saveVaultVersion(), 0);
    bool copied = true;
    QVERIFY(finishes([&] { copied = root->copyItem(QStringLiteral("Work/Docs"), QStringLiteral("Other")); }));
    QVERIFY(!copied);
    int saved = -1;
    QVERIFY(finishes([&] { saved = other->save(); }));
    QCOMPARE(saved, 0);

    // Moved below the deepest level but one, a folder with a sub-folder would nest too deep; a
    // folder alone fits, and nothing can be made below it.
    VEKItemContainer *deep = docs;
    while (deep->folderDepth() < VEKItemContainer::MaxFolderDepth - 1)
        deep = static_cast<VEKItemContainer *>(deep->getChildren().first());
    const QString deepPath = deep->getPath();
    VEKFolder *moving = vault->addFolder(QStringLiteral("Moving"));
    moving->addFolder(QStringLiteral("Inner"));
    bool moved = true;
    QVERIFY(finishes([&] { moved = root->moveItem(QStringLiteral("Work/Moving"), deepPath); }));
    QVERIFY(!moved);
    QCOMPARE(moving->getParent(), vault);
    moving->removeItem(QStringLiteral("Inner"));
    QVERIFY(finishes([&] { moved = root->moveItem(QStringLiteral("Work/Moving"), deepPath); }));
    QVERIFY(moved);
    QVERIFY_EXCEPTION_THROWN(moving->addFolder(QStringLiteral("Deeper")), VEKException);

    bool removed = false;
    QVERIFY(finishes([&] { removed = vault->removeItem(QStringLiteral("Docs")); }));
    QVERIFY(removed);
    QVERIFY(!vault->childByName(QStringLiteral("Docs")));
    saved = -1;
    QVERIFY(finishes([&] { saved = vault->save(); }));
    QCOMPARE(saved, 0);
    removed = false;
    QVERIFY(finishes([&] { removed = root->removeItem(QStringLiteral("Work")); }));
    QVERIFY(removed);
}

void TestHostileVault::linkedSettingsFolderIsNotWritten_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("linkAbove"); // a folder above the settings folder is the link
    for (const char *writer : {"settings", "vault list", "key metadata", "key chain", "password change"})
        QTest::newRow(writer) << QString::fromLatin1(writer) << false;
    QTest::newRow("settings, link above") << QStringLiteral("settings") << true;
    QTest::newRow("vault list, link above") << QStringLiteral("vault list") << true;
}

void TestHostileVault::linkedSettingsFolderIsNotWritten()
{
    QFETCH(QString, writer);
    QFETCH(bool, linkAbove);
    // The drive's settings live outside; the drive holds a link to them.
    const QString drive = dir->filePath(QStringLiteral("drive"));
    const QString target = outside() + QStringLiteral("/settings");
    QVERIFY(QDir().mkpath(drive));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/Lockora Settings")));
    const QString linked = linkAbove ? target : target + QStringLiteral("/Lockora Settings");
    const QString link = linkAbove ? drive + QStringLiteral("/sub") : drive + QStringLiteral("/Lockora Settings");
    QVERIFY(QFile::link(linked, link));
    const QString settings =
        linkAbove ? drive + QStringLiteral("/sub/Lockora Settings") : drive + QStringLiteral("/Lockora Settings");
    const QString real = target + QStringLiteral("/Lockora Settings");
    const QByteArray salt = VEKKey::generateSalt();
    QVERIFY(VEKKey::saveVEKKeyMetaData(real, 1, salt, 1000));
    QVERIFY(VEKFileSystemEntryList().writeToFile(real + QStringLiteral("/filesystem.dat"), VEKKey(QStringLiteral("pw"), 1000, salt, true)) == 0);
    QVERIFY(writeAll(real + QStringLiteral("/config.dat"), "planted"));
    const auto before = snapshot(outside());

    VEKStoredFile::addWalkedFolder(settings, drive);
    bool written = true;
    if (writer == QLatin1String("settings")) {
        VEKSettings store;
        store.setFileName(settings + QStringLiteral("/config.dat"));
        QCOMPARE(store.read(), 1);
        store.setValue(QStringLiteral("Language"), QStringLiteral("de_DE"));
        written = store.write() == 0;
    } else if (writer == QLatin1String("vault list")) {
        written = VEKFileSystemEntryList().writeToFile(settings + QStringLiteral("/filesystem.dat"), testKey()) == 0;
    } else if (writer == QLatin1String("key metadata")) {
        written = VEKKey::saveVEKKeyMetaData(settings, 1, VEKKey::generateSalt(), 1000);
    } else if (writer == QLatin1String("key chain")) {
        written = VEKKeyChain(settings + QStringLiteral("/keychain.dat")).setKey(QString(), testKey()) == 0;
    } else {
        written = VEKPasswordChange::changeDrivePassword(settings, vaultPath(), QStringLiteral("pw"),
                                                         QStringLiteral("new"), salt, 1000)
                      .result
            == VEKPasswordChange::Changed;
    }
    QVERIFY(!written);
    QCOMPARE(snapshot(outside()), before);
}

QTEST_GUILESS_MAIN(TestHostileVault)
#include "tst_hostilevault.moc"
