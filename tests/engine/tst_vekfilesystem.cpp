#include "fileutils.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vekvault.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString codeText(const std::function<void()> &call)
{
    try {
        call();
    } catch (const VEKException &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestVEKFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findContainer_data();
    void findContainer();
    void vaultNamesAreUniqueIgnoringCase();
    void rootTakesOnlyVaults();
    void removingAVaultDeletesItsFiles();
    void vaultListEntriesAndLoading();
    void vaultsInTheProgramFolderMoveWithIt();
    void copyAndMoveInsideAVault();
    void moveWaitsOnlyForTheMovingSubtree();
    void copyAndMoveBetweenVaults();
    void refusedCopiesAndMoves_data();
    void refusedCopiesAndMoves();

private:
    void clearRoot();
    VEKVault *makeVault(const QString &name, int cipherId);
    // Stores content as a vault file of the folder.
    VEKFile *store(VEKItemContainer *folder, const QString &name, const QByteArray &content);
    // The plain content of the vault file at a path from the root, or "<none>".
    QByteArray content(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_locals = 0;
};

void TestVEKFileSystem::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVEKFileSystem::cleanup()
{
    clearRoot();
    VEKFileSystem::getInstance()->setDriveFolder(QString());
    m_dir.reset();
}

void TestVEKFileSystem::clearRoot()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    while (root->getItemCount() > 0)
        root->detachChild_imp(root->getItemAt(0));
    root->getVaultList().clear();
}

VEKVault *TestVEKFileSystem::makeVault(const QString &name, int cipherId)
{
    const QString path = m_dir->filePath(QStringLiteral("vaults/") + name);
    if (!QDir().mkpath(path))
        return nullptr;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, path, cipherId, VEKKey());
    vault->setLoaded(true);
    return vault;
}

VEKFile *TestVEKFileSystem::store(VEKItemContainer *folder, const QString &name, const QByteArray &content)
{
    const QString dir = m_dir->filePath(QStringLiteral("local/%1").arg(++m_locals));
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    writeAll(path, content);
    VEKFile *file = folder->addFile(path);
    file->encrypt(path);
    return file;
}

QByteArray TestVEKFileSystem::content(const QString &path)
{
    VEKItem *item = VEKFileSystem::getInstance()->findContainer(path);
    if (!isFileItem(item))
        return "<none>";
    const QString out = m_dir->filePath(QStringLiteral("out"));
    static_cast<VEKFile *>(item)->decrypt(out);
    return readAll(out);
}

void TestVEKFileSystem::findContainer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");
    QTest::newRow("empty is the root") << "" << "Vaults";
    QTest::newRow("root name alone") << "Vaults" << "";
    QTest::newRow("vault") << "Work" << "Work";
    QTest::newRow("vault below root name") << "Vaults/Work" << "Work";
    QTest::newRow("any case") << "work/DOCS" << "Docs";
    QTest::newRow("file") << "Vaults/Work/Docs/a.txt" << "a.txt";
    QTest::newRow("below a file") << "Work/Docs/a.txt/x" << "";
    QTest::newRow("leading slash") << "/Work" << "";
    QTest::newRow("trailing slash") << "Work/Docs/" << "";
}

void TestVEKFileSystem::findContainer()
{
    QFETCH(QString, path);
    QFETCH(QString, found);
    VEKVault *work = makeVault("Work", 1);
    store(work->addFolder("Docs"), "a.txt", "a");
    VEKItem *item = VEKFileSystem::getInstance()->findContainer(path);
    QCOMPARE(item ? item->getName() : QString(), found);
    QCOMPARE(VEKFileSystem::getInstance()->containerExists(path), !found.isEmpty());
}

void TestVEKFileSystem::vaultNamesAreUniqueIgnoringCase()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    makeVault("Work", 1);
    QCOMPARE(root->getUniqueVaultName("Home"), QStringLiteral("Home"));
    QCOMPARE(root->getUniqueVaultName("WORK"), QStringLiteral("WORK_1"));
    VEKVault *second = root->addVault("work", m_dir->filePath("other"), 1, VEKKey());
    QCOMPARE(second->getName(), QStringLiteral("work_1"));
    QCOMPARE(root->getUniqueVaultName("Work"), QStringLiteral("Work_2"));
    QCOMPARE(root->getVaultByName("Work_1"), nullptr); // exact names only
    QCOMPARE(root->getVaultByName("work_1"), second);
    QCOMPARE(root->getVaultNames(), (QStringList{ "Work", "work_1" }));
}

void TestVEKFileSystem::rootTakesOnlyVaults()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 1);
    makeVault("Home", 1);
    QCOMPARE(codeText([&] { root->addFolder("x"); }), QStringLiteral("Not allow to add folder in FileSystem root."));
    QCOMPARE(codeText([&] { root->addFile(); }), QStringLiteral("Not allow to add file in FileSystem root."));
    QCOMPARE(codeText([&] { root->addFile("x.txt"); }), QStringLiteral("Not allow to add file in FileSystem root."));
    QCOMPARE(codeText([&] { root->renameItem("Nothing", "x"); }), QStringLiteral("Invalid current item name."));
    QCOMPARE(codeText([&] { root->renameItem("work", "HOME"); }), QStringLiteral("Duplicate item name."));
    QCOMPARE(work->getName(), QStringLiteral("Work"));
    QCOMPARE(codeText([&] { root->renameItem("work", "Projects"); }), QString());
    QCOMPARE(work->getName(), QStringLiteral("Projects"));
    QCOMPARE(root->getPath(), QString());
    QCOMPARE(work->getPath(), QStringLiteral("Projects"));
}

void TestVEKFileSystem::removingAVaultDeletesItsFiles()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 1);
    makeVault("Home", 1);
    QCOMPARE(work->saveVaultVersion(), 0);
    const QString data = store(work->addFolder("Docs"), "a.txt", "alpha")->getFullPhysicalFileName();
    QCOMPARE(work->save(), 0);
    const QString folder = work->getPhysicalPath();

    QVERIFY(root->removeItem("WORK"));
    QCOMPARE(root->getVaultNames(), QStringList{ "Home" });
    QVERIFY(!QFileInfo::exists(folder + "/index.dat"));
    QTRY_VERIFY(!QFileInfo::exists(data));
    // The vault folder keeps what identifies it.
    QVERIFY(QFileInfo::exists(folder + "/version.dat"));
    QVERIFY(!root->removeItem("Work"));
}

void TestVEKFileSystem::vaultListEntriesAndLoading()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *local = makeVault("Local", 4);
    QCOMPARE(root->addNewVault(local), 0);
    QVERIFY(QFileInfo::exists(local->versionFilePath()));
    const VEKFileSystemEntry written = root->getVaultList().last();
    QCOMPARE(written.locationType, int(VEKFileSystemEntry::LocalDisk));
    QCOMPARE(written.location, Utils::getLocalHostName());
    QCOMPARE(written.path, local->getPhysicalPath());
    QCOMPARE(written.cipherId, 4);
    QVERIFY(written.key == local->getKey());

    QUuid id;
    QString name;
    int cipher = 0;
    QCOMPARE(VEKFileSystem::getVaultInfo(local->versionFilePath(), id, name, cipher), 0);
    QCOMPARE(id, local->getId());
    QCOMPARE(name, QStringLiteral("Local"));
    QCOMPARE(cipher, 4);
    QCOMPARE(VEKFileSystem::getVaultInfo(m_dir->filePath("none.dat"), id, name, cipher), 1);

    // Entries the drive cannot open here stay in the list but get no vault.
    auto entry = [&](const QString &name, int type, const QString &location, const QString &path) {
        VEKFileSystemEntry e = written;
        e.id = QUuid::createUuid();
        e.name = name;
        e.locationType = type;
        e.location = location;
        e.path = path;
        root->getVaultList().append(e);
    };
    entry("Stick", VEKFileSystemEntry::FlashDrive, "NO-SUCH-SERIAL", "Vaults/Stick");
    entry("Elsewhere", VEKFileSystemEntry::LocalDisk, "another-host", m_dir->filePath("vaults/Elsewhere"));
    entry("Relative", VEKFileSystemEntry::NetworkPath, QString(), "vaults/Relative");
    entry("LOCAL", VEKFileSystemEntry::LocalDisk, Utils::getLocalHostName(), m_dir->filePath("vaults/Second"));
    root->getVaultList().append(root->getVaultList().first()); // the same vault twice
    const VEKKey listKey;
    QCOMPARE(root->saveToFile(m_dir->filePath("filesystem.dat"), listKey), 0);

    const QString listPath = m_dir->filePath("filesystem.dat");
    QCOMPARE(root->saveToFile(listPath, listKey), 0);

    clearRoot();
    QCOMPARE(root->loadVaultList(listPath, VEKKey()), 4);
    QCOMPARE(root->getItemCount(), 0);
    QCOMPARE(root->loadVaultList(listPath, listKey), 0);
    QCOMPARE(root->getVaultNames(), (QStringList{ "Local", "LOCAL_1" }));
    VEKVault *loaded = root->getVaultByName("Local");
    QCOMPARE(loaded->getId(), written.id);
    QCOMPARE(loaded->getCipherType(), 4);
    QCOMPARE(loaded->getPhysicalPath(), written.path);
    QCOMPARE(loaded->getLocationType(), quint32(VEKFileSystemEntry::LocalDisk));
    QVERIFY(loaded->getKey() == written.key);

    const VEKFileSystemEntryList &list = root->getVaultList();
    QCOMPARE(list.size(), 6);
    QList<bool> missing;
    for (const VEKFileSystemEntry &e : list)
        missing << e.missing;
    QCOMPARE(missing, (QList<bool>{ false, true, true, true, false, false }));
    QCOMPARE(list.at(4).name, QStringLiteral("LOCAL_1"));

    // Saving again keeps the entries of the absent vaults.
    QCOMPARE(root->saveToFile(listPath, listKey), 0);
    VEKFileSystemEntryList reread;
    QCOMPARE(reread.readFromFile(listPath, listKey), 0);
    QCOMPARE(reread.size(), 6);
    QCOMPARE(reread.at(1).name, QStringLiteral("Stick"));
    QCOMPARE(reread.at(1).path, QStringLiteral("Vaults/Stick"));

    // Renaming moves the entry to the end; removing takes it out.
    root->renameVaultItem("stick", "Usb");
    QCOMPARE(root->getVaultList().last().name, QStringLiteral("Usb"));
    root->removeVaultItem("Usb");
    QCOMPARE(root->getVaultList().size(), 5);
}

void TestVEKFileSystem::vaultsInTheProgramFolderMoveWithIt()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString drive = m_dir->filePath("drive");
    root->setDriveFolder(drive);
    const QStringList folders{ drive + "/Lockora Vault", drive + "/Sub/Old", m_dir->filePath("drive2/Next"),
                               m_dir->filePath("outside") };
    const QStringList names{ "Beside", "Old", "Next", "Outside" };
    for (int i = 0; i < folders.size(); ++i) {
        QVERIFY(QDir().mkpath(folders.at(i)));
        QCOMPARE(root->addVaultItem(root->addVault(names.at(i), folders.at(i), 1, VEKKey())), 0);
    }
    VEKFileSystemEntryList &list = root->getVaultList();
    QCOMPARE(list.at(0).locationType, int(VEKFileSystemEntry::LocalDisk));
    QCOMPARE(list.at(0).path, QStringLiteral("Lockora Vault"));
    QCOMPARE(list.at(1).path, QStringLiteral("Sub/Old"));
    // A folder whose name merely starts like the drive folder's is not inside it.
    QCOMPARE(list.at(2).path, folders.at(2));
    QCOMPARE(list.at(3).path, folders.at(3));
    // As an earlier run wrote it: absolute, from another computer's point of view too.
    list[1].path = folders.at(1);
    list[1].location = "another-host";
    const QString listPath = m_dir->filePath("filesystem.dat");
    const VEKKey listKey;
    QCOMPARE(root->saveToFile(listPath, listKey), 0);

    // The drive folder is moved; the program starts from the new place.
    clearRoot();
    const QString moved = m_dir->filePath("moved");
    QVERIFY(QDir().rename(drive, moved));
    root->setDriveFolder(moved);
    QCOMPARE(root->loadVaultList(listPath, listKey), 0);
    QVERIFY(root->getVaultByName("Beside"));
    QCOMPARE(root->getVaultByName("Beside")->getPhysicalPath(), moved + "/Lockora Vault");
    // The old absolute entry no longer lies in the program folder: it stays as written.
    QVERIFY(!root->getVaultByName("Old"));
    QCOMPARE(root->getVaultByName("Outside")->getPhysicalPath(), folders.at(3));

    // Read where it was written, the absolute entry inside the folder loads and is kept relative.
    clearRoot();
    QVERIFY(QDir().rename(moved, drive));
    root->setDriveFolder(drive);
    QCOMPARE(root->loadVaultList(listPath, listKey), 0);
    QCOMPARE(root->getVaultByName("Old")->getPhysicalPath(), folders.at(1));
    QCOMPARE(list.at(1).path, QStringLiteral("Sub/Old"));
    QVERIFY(!list.at(1).missing);
}

void TestVEKFileSystem::copyAndMoveInsideAVault()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 2);
    VEKFolder *docs = work->addFolder("Docs");
    VEKFolder *inner = docs->addFolder("Inner");
    VEKFile *a = store(docs, "a.txt", "alpha");
    store(inner, "b.txt", "beta");
    VEKFolder *archive = work->addFolder("Archive");
    store(archive, "A.TXT", "old alpha");

    // A file over a file of the same name: the copy replaces it, the source stays.
    QVERIFY(root->copyItem("Work/Docs/a.txt", "Work/Archive"));
    QCOMPARE(archive->getItemCount(), 1);
    QCOMPARE(content("Work/Archive/a.txt"), QByteArray("alpha"));
    QVERIFY(archive->childByName("a.txt") != a);
    QCOMPARE(content("Work/Docs/a.txt"), QByteArray("alpha"));

    // A folder copy takes the whole subtree; the header names follow the new place.
    QVERIFY(root->copyItem("Work/Docs", "Work/Archive"));
    QCOMPARE(content("Work/Archive/Docs/Inner/b.txt"), QByteArray("beta"));
    auto *copied = static_cast<VEKFile *>(root->findContainer("Work/Archive/Docs/Inner/b.txt"));
    QDateTime time;
    QString headerName;
    int cipher = 0;
    QCOMPARE(VEKCrypto::readFileHeader(copied->getFullPhysicalFileName(), time, headerName, cipher, work->getKey()), 0);
    QCOMPARE(headerName, QStringLiteral("/Archive/Docs/Inner/b.txt"));

    // Beside a file of its name a copied folder takes the next free name.
    store(archive, "inner", "a file");
    QVERIFY(root->copyItem("Work/Docs/Inner", "Work/Archive"));
    QCOMPARE(content("Work/Archive/inner"), QByteArray("a file"));
    QCOMPARE(content("Work/Archive/Inner_1/b.txt"), QByteArray("beta"));

    // A move inside the vault keeps the item, its id and its data file.
    const QUuid id = a->getId();
    const QString dataPath = a->getFullPhysicalFileName();
    QVERIFY(root->moveItem("Work/Docs/a.txt", "Work/Docs/Inner"));
    QCOMPARE(root->findContainer("Work/Docs/Inner/a.txt"), static_cast<VEKItem *>(a));
    QCOMPARE(root->findContainer("Work/Docs/a.txt"), nullptr);
    QCOMPARE(a->getId(), id);
    QCOMPARE(a->getFullPhysicalFileName(), dataPath);
    QCOMPARE(content("Work/Docs/Inner/a.txt"), QByteArray("alpha"));

    // A folder moves with everything below it.
    QVERIFY(root->moveItem("Work/Docs/Inner", "Work"));
    QCOMPARE(root->findContainer("Work/Inner"), static_cast<VEKItem *>(inner));
    QCOMPARE(content("Work/Inner/b.txt"), QByteArray("beta"));
    QCOMPARE(docs->getItemCount(), 0);
}

void TestVEKFileSystem::moveWaitsOnlyForTheMovingSubtree()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 1);
    VEKFolder *docs = work->addFolder("Docs");
    store(docs, "a.txt", "alpha");
    VEKFile *sibling = store(docs, "other.txt", "other");
    VEKFile *inner = store(docs->addFolder("Sub"), "inner.txt", "inner");

    // A sibling in use (here by this thread, which would be refused at once) does not stop it.
    {
        VEKItemTryLocker inUse(sibling, false, VEKItem::LockTimeout);
        QVERIFY(root->moveItem("Work/Docs/a.txt", "Work"));
    }
    QCOMPARE(content("Work/a.txt"), QByteArray("alpha"));
    // An item in use below the moving folder does.
    {
        VEKItemTryLocker inUse(inner, false, VEKItem::LockTimeout);
        QVERIFY(!root->moveItem("Work/Docs/Sub", "Work"));
    }
    QCOMPARE(root->findContainer("Work/Docs/Sub/inner.txt"), static_cast<VEKItem *>(inner));
    QVERIFY(!root->findContainer("Work/Sub"));
    QVERIFY(root->moveItem("Work/Docs/Sub", "Work"));
    QCOMPARE(content("Work/Sub/inner.txt"), QByteArray("inner"));
}

void TestVEKFileSystem::copyAndMoveBetweenVaults()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 1);
    VEKVault *home = makeVault("Home", 4);
    QVERIFY(work->getKey() != home->getKey());
    VEKFolder *docs = work->addFolder("Docs");
    store(docs, "a.txt", "alpha");
    store(docs->addFolder("Inner"), "b.txt", QByteArray(150000, 'b'));

    QVERIFY(root->copyItem("Work/Docs", "Home"));
    QCOMPARE(content("Home/Docs/a.txt"), QByteArray("alpha"));
    QCOMPARE(content("Home/Docs/Inner/b.txt"), QByteArray(150000, 'b'));
    // Encrypted again under the target's key and cipher: its header opens only with them.
    auto *copy = static_cast<VEKFile *>(root->findContainer("Home/Docs/a.txt"));
    QDateTime time;
    QString headerName;
    int cipher = 0;
    QCOMPARE(VEKCrypto::readFileHeader(copy->getFullPhysicalFileName(), time, headerName, cipher, home->getKey()), 0);
    QCOMPARE(cipher, 4);
    QVERIFY(copy->getFullPhysicalFileName().startsWith(home->getPhysicalPath()));
    QCOMPARE(content("Work/Docs/a.txt"), QByteArray("alpha"));

    // A move to another vault leaves no source behind.
    auto *source = static_cast<VEKFile *>(root->findContainer("Work/Docs/Inner/b.txt"));
    const QString sourceData = source->getFullPhysicalFileName();
    QVERIFY(root->moveItem("Work/Docs/Inner", "Home"));
    QCOMPARE(root->findContainer("Work/Docs/Inner"), nullptr);
    QCOMPARE(content("Home/Inner/b.txt"), QByteArray(150000, 'b'));
    QTRY_VERIFY(!QFileInfo::exists(sourceData));

    // The copied folders reach the target's disk with its next save.
    QCOMPARE(home->save(), 0);
    home->unload();
    QCOMPARE(home->load(), 0);
    QCOMPARE(content("Home/Docs/Inner/b.txt"), QByteArray(150000, 'b'));
    QCOMPARE(content("Home/Inner/b.txt"), QByteArray(150000, 'b'));
}

void TestVEKFileSystem::refusedCopiesAndMoves_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    for (bool move : { false, true }) {
        const char *kind = move ? "move: " : "copy: ";
        QTest::addRow("%sinto itself", kind) << move << "Work/Docs" << "Work/Docs";
        QTest::addRow("%sbelow itself", kind) << move << "Work/Docs" << "Work/Docs/Inner";
        QTest::addRow("%sfile over a folder", kind) << move << "Work/Docs/Inner.txt" << "Work/Other";
        QTest::addRow("%sinto the root", kind) << move << "Work/Docs/Inner.txt" << "";
        QTest::addRow("%sa vault", kind) << move << "Work" << "Home";
        QTest::addRow("%sno source", kind) << move << "Work/None" << "Home";
        QTest::addRow("%sinto a file", kind) << move << "Work/Docs/Inner" << "Work/Docs/Inner.txt";
    }
    QTest::addRow("copy: over itself") << false << "Work/Docs/Inner.txt" << "Work/Docs";
    // A copied folder goes beside such a file as Inner_1 instead.
    QTest::addRow("move: folder over a file") << true << "Work/Docs/Inner" << "Work/Third";
}

void TestVEKFileSystem::refusedCopiesAndMoves()
{
    QFETCH(bool, move);
    QFETCH(QString, source);
    QFETCH(QString, target);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *work = makeVault("Work", 1);
    makeVault("Home", 2);
    VEKFolder *docs = work->addFolder("Docs");
    store(docs->addFolder("Inner"), "x.txt", "x");
    store(docs, "Inner.txt", "file");
    work->addFolder("Other")->addFolder("INNER.TXT");
    store(work->addFolder("Third"), "inner", "a file named like the folder");

    QStringList before;
    work->forEachContainer([&](VEKItemContainer *c) { before << c->getPath() + ":" + QString::number(c->getItemCount()); },
                           nullptr);
    QVERIFY(!(move ? root->moveItem(source, target) : root->copyItem(source, target)));
    QStringList after;
    work->forEachContainer([&](VEKItemContainer *c) { after << c->getPath() + ":" + QString::number(c->getItemCount()); },
                           nullptr);
    QCOMPARE(after, before);
    QCOMPARE(content("Work/Docs/Inner.txt"), QByteArray("file"));
    QCOMPARE(content("Work/Third/inner"), QByteArray("a file named like the folder"));
}

QTEST_GUILESS_MAIN(TestVEKFileSystem)
#include "tst_vekfilesystem.moc"
