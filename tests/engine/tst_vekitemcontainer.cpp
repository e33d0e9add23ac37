#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemcontainer.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestVEKItemContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newItemState();
    void pathsOfItems();
    void getVaultClimbs();
    void uniqueNames();
    void addedFileTakesFreeName();
    void unsafeNamesRefused_data();
    void unsafeNamesRefused();
    void renameRules();
    void pathLookups_data();
    void pathLookups();
    void findFolderAndContainerByPath();
    void sortChildren_data();
    void sortChildren();
    void hashIgnoresCaseAndFollowsChanges();
    void setModifiedRunsUpTheChain();
    void removeFolderDeletesItsFiles();
    void removeManyInOneDelete();
    void detachAndUnloadTouchNoFile();
    void countsAndSizes();
    void collectItems();

private:
    VEKItem *child(VEKItemContainer *container, const QString &name) { return container->childByName(name); }
    QString makeLocalFile(const QString &name, const QByteArray &content = "x");

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<VEKVault> vault;
};

void TestVEKItemContainer::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QDir(dir->path()).mkdir(QStringLiteral("vault"));
    QDir(dir->path()).mkdir(QStringLiteral("local"));
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")), 1,
                                       VEKKey());
    // A new vault: nothing to read yet.
    vault->setLoaded(true);
}

void TestVEKItemContainer::cleanup()
{
    vault.reset();
    QThreadPool::globalInstance()->waitForDone();
    dir.reset();
}

QString TestVEKItemContainer::makeLocalFile(const QString &name, const QByteArray &content)
{
    const QString path = dir->filePath(QStringLiteral("local/") + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TestVEKItemContainer::newItemState()
{
    VEKFolder *folder = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = folder->addFile();
    QVERIFY(!file->getId().isNull());
    QVERIFY(file->getId() != folder->getId());
    QCOMPARE(file->getName(), QStringLiteral("file"));
    QCOMPARE(file->getSize(), qint64(0));
    QCOMPARE(file->getCreated(), file->getModified());
    QVERIFY(folder->isLoaded());
    QVERIFY(folder->isSaveNeeded());
    QVERIFY(vault->isSaveNeeded());
    const quint32 hash = file->getHash();
    QVERIFY(hash != 0);
    QCOMPARE(file->getHash(), hash);
}

void TestVEKItemContainer::pathsOfItems()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = docs->addFile();
    file->setName(QStringLiteral("a.txt"));
    QCOMPARE(file->getPath(), QStringLiteral("Work/Docs/a.txt"));
    QCOMPARE(file->getFullPath(), QStringLiteral("Work/Docs/a.txt"));
    QCOMPARE(file->getVaultPath(), QStringLiteral("/Docs/a.txt"));
    QCOMPARE(file->getParentPath(), QStringLiteral("Work/Docs"));
    QCOMPARE(vault->getPath(), QStringLiteral("Work"));
    QCOMPARE(vault->getVaultPath(), QString());
}

void TestVEKItemContainer::getVaultClimbs()
{
    VEKFile *file = vault->addFolder(QStringLiteral("Docs"))->addFile();
    VEKItem *found = nullptr;
    QCOMPARE(getVault(file, found), 0);
    QCOMPARE(found, static_cast<VEKItem *>(vault.get()));
    QCOMPARE(getVault(vault.get(), found), 0);
    QCOMPARE(found, static_cast<VEKItem *>(vault.get()));

    VEKFolder loose(nullptr, QStringLiteral("loose"));
    found = nullptr;
    QCOMPARE(getVault(&loose, found), 1);
    QVERIFY(!found);
    QVERIFY(isFileItem(file));
    QVERIFY(!isFileItem(vault.get()));
    QVERIFY(!isFileItem(nullptr));
}

void TestVEKItemContainer::uniqueNames()
{
    vault->addFolder(QStringLiteral("docs"));
    QCOMPARE(vault->addFolder(QStringLiteral("Docs"))->getName(), QStringLiteral("Docs_1"));
    QCOMPARE(vault->addFolder(QStringLiteral("Docs"))->getName(), QStringLiteral("Docs_2"));
    QCOMPARE(vault->getUniqueName(QStringLiteral("DOCS_1")), QStringLiteral("DOCS_1_1"));
    QCOMPARE(vault->getUniqueName(QStringLiteral("other")), QStringLiteral("other"));
}

void TestVEKItemContainer::addedFileTakesFreeName()
{
    VEKFolder *folder = vault->addFolder(QStringLiteral("In"));
    VEKFile *first = folder->addFile(makeLocalFile(QStringLiteral("report.pdf")));
    first->setName(QStringLiteral("REPORT.PDF"));
    VEKFile *second = folder->addFile(makeLocalFile(QStringLiteral("report.pdf")));
    QCOMPARE(second->getName(), QStringLiteral("report.pdf_1"));
    QCOMPARE(folder->getName(), QStringLiteral("In"));
    QCOMPARE(first->getName(), QStringLiteral("REPORT.PDF"));
    // The data file's folder exists before anything is encrypted.
    QVERIFY(QFileInfo(second->getFullPhysicalFileName()).absoluteDir().exists());

    try {
        folder->addFile(makeLocalFile(QStringLiteral("a:b")));
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 3);
    }
    QCOMPARE(folder->getItemCount(), 2);
}

void TestVEKItemContainer::unsafeNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("leading slash") << QStringLiteral("/etc");
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
}

void TestVEKItemContainer::unsafeNamesRefused()
{
    QFETCH(QString, name);
    VEKFolder *folder = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = folder->addFile();
    auto expectCode3 = [](const std::function<void()> &call) {
        try {
            call();
        } catch (const VEKException &e) {
            return e.code() == 3;
        }
        return false;
    };
    QVERIFY(expectCode3([&] { vault->addFolder(name); }));
    QVERIFY(expectCode3([&] { file->setName(name); }));
    QVERIFY(expectCode3([&] { folder->renameItem(QStringLiteral("file"), name); }));
    QCOMPARE(file->getName(), QStringLiteral("file"));
    QCOMPARE(vault->getItemCount(), 1);
}

void TestVEKItemContainer::renameRules()
{
    VEKFolder *folder = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *a = folder->addFile();
    a->setName(QStringLiteral("a"));
    VEKFile *b = folder->addFile();
    b->setName(QStringLiteral("b"));
    VEKFile *notes = folder->addFile();
    notes->setName(QStringLiteral("notes"));

    folder->renameItem(QStringLiteral("notes"), QStringLiteral("NOTES"));
    QCOMPARE(notes->getName(), QStringLiteral("notes"));

    try {
        folder->renameItem(QStringLiteral("a"), QStringLiteral("B"));
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 1);
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Duplicate item name."));
    }
    QCOMPARE(a->getName(), QStringLiteral("a"));
    QCOMPARE(b->getName(), QStringLiteral("b"));

    // A missing name changes nothing and does not throw.
    folder->renameItem(QStringLiteral("missing"), QStringLiteral("c"));

    folder->renameItem(QStringLiteral("A"), QStringLiteral("c"));
    QCOMPARE(a->getName(), QStringLiteral("c"));
    QCOMPARE(folder->childByName(QStringLiteral("C")), static_cast<VEKItem *>(a));
    QVERIFY(!folder->childByName(QStringLiteral("a")));
}

void TestVEKItemContainer::pathLookups_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // vault path of the result, "none" for none
    QTest::newRow("root") << "/" << "";
    QTest::newRow("leading slash") << "/Docs/a.txt" << "/Docs/a.txt";
    QTest::newRow("relative") << "Docs/a.txt" << "/Docs/a.txt";
    QTest::newRow("case") << "docs/A.TXT" << "/Docs/a.txt";
    QTest::newRow("folder") << "/Docs/Sub" << "/Docs/Sub";
    QTest::newRow("through a file") << "Docs/a.txt/x" << "none";
    QTest::newRow("missing") << "/Docs/b.txt" << "none";
    QTest::newRow("empty") << "" << "none";
    QTest::newRow("double slash") << "/Docs//a.txt" << "none";
}

void TestVEKItemContainer::pathLookups()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    docs->addFile()->setName(QStringLiteral("a.txt"));
    docs->addFolder(QStringLiteral("Sub"));
    VEKItem *item = vault->getItemByPath(path);
    if (expected == QLatin1String("none"))
        QVERIFY(!item);
    else
        QCOMPARE(item ? item->getVaultPath() : QStringLiteral("none"), expected);
}

void TestVEKItemContainer::findFolderAndContainerByPath()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *sub = docs->addFolder(QStringLiteral("Sub"));
    docs->addFile()->setName(QStringLiteral("a.txt"));
    QCOMPARE(vault->findFolder(QStringLiteral("/")), static_cast<VEKItemContainer *>(vault.get()));
    QCOMPARE(vault->findFolder(QStringLiteral("/docs/sub/")), static_cast<VEKItemContainer *>(sub));
    QCOMPARE(vault->findFolder(QStringLiteral("Docs/Sub")), static_cast<VEKItemContainer *>(sub));
    QVERIFY(!vault->findFolder(QStringLiteral("/Docs/a.txt")));
    QCOMPARE(vault->getContainerByPath(QStringLiteral("/Docs/")), static_cast<VEKItemContainer *>(docs));
    QCOMPARE(vault->getContainerByPath(QStringLiteral("/Docs")), static_cast<VEKItemContainer *>(docs));
    QCOMPARE(vault->getContainerByPath(QStringLiteral("/")), static_cast<VEKItemContainer *>(vault.get()));
    QCOMPARE(vault->getContainerByPath(QStringLiteral("Work")), static_cast<VEKItemContainer *>(vault.get()));
    QVERIFY(!vault->getContainerByPath(QStringLiteral("/Docs/a.txt")));
}

void TestVEKItemContainer::sortChildren_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    // Folders: beta, Alpha; files: b.txt (old, small), A.txt (new, large), c.txt (middle)
    QTest::newRow("name asc") << 0 << 0 << "Alpha beta A.txt b.txt c.txt";
    QTest::newRow("name desc") << 0 << 1 << "c.txt b.txt A.txt beta Alpha";
    QTest::newRow("modified newest first") << 2 << 0 << "A.txt c.txt b.txt Alpha beta";
    QTest::newRow("modified oldest first") << 2 << 1 << "beta Alpha b.txt c.txt A.txt";
    QTest::newRow("plain size asc") << 5 << 0 << "beta Alpha b.txt c.txt A.txt";
    QTest::newRow("unknown column") << 9 << 0 << "beta b.txt Alpha A.txt c.txt";
    QTest::newRow("unknown order") << 0 << 2 << "beta b.txt Alpha A.txt c.txt";
}

void TestVEKItemContainer::sortChildren()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, expected);
    const QDateTime base(QDate(2020, 1, 1), QTime(12, 0));
    struct Spec { const char *name; bool folder; int minutes; qint64 size; };
    const Spec specs[] = {{"beta", true, -20, 0}, {"b.txt", false, 1, 10}, {"Alpha", true, -10, 0},
                          {"A.txt", false, 30, 300}, {"c.txt", false, 5, 20}};
    for (const Spec &spec : specs) {
        VEKItem *item = spec.folder ? static_cast<VEKItem *>(vault->addFolder(QString::fromLatin1(spec.name)))
                                    : vault->addFile();
        item->setName(QString::fromLatin1(spec.name));
        item->setModified(base.addSecs(spec.minutes * 60));
        item->setSize(spec.size);
    }
    vault->sortChildren(column, order);
    QStringList names;
    for (VEKItem *item : vault->getChildren())
        names << item->getName();
    QCOMPARE(names.join(QLatin1Char(' ')), expected);
}

void TestVEKItemContainer::hashIgnoresCaseAndFollowsChanges()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *lower = docs->addFile();
    VEKFile *upper = docs->addFile();
    lower->setName(QStringLiteral("readme.txt"));
    upper->setName(QStringLiteral("README.TXT"));
    const QDateTime time(QDate(2021, 5, 1), QTime(8, 0));
    for (VEKFile *f : {lower, upper}) {
        f->setSize(42);
        f->setModified(time);
    }
    QCOMPARE(lower->getHash(), upper->getHash());

    // A change below clears the cached hashes up to the vault, so a folder's change shows.
    const quint32 fileHash = lower->getHash();
    const quint32 folderHash = docs->getHash();
    const quint32 vaultHash = vault->getHash();
    lower->setSize(43);
    QVERIFY(lower->getHash() != fileHash);
    QVERIFY(docs->getHash() != folderHash);
    QVERIFY(vault->getHash() != vaultHash);

    const quint32 before = lower->getHash();
    lower->setModified(time.addSecs(1));
    QVERIFY(lower->getHash() != before);
    const quint32 beforeRename = docs->getHash();
    docs->renameItem(QStringLiteral("readme.txt"), QStringLiteral("other.txt"));
    QVERIFY(docs->getHash() != beforeRename);
}

void TestVEKItemContainer::setModifiedRunsUpTheChain()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = docs->addFile();
    const QDateTime time(QDate(2022, 2, 2), QTime(2, 2));
    file->setModified(time);
    QCOMPARE(docs->getModified(), time);
    QCOMPARE(vault->getModified(), time);

    // The same time again changes nothing, not even the ancestors.
    const QDateTime other = time.addDays(1);
    docs->setModified(other);
    file->setModified(time);
    QCOMPARE(docs->getModified(), other);
}

void TestVEKItemContainer::removeFolderDeletesItsFiles()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *sub = docs->addFolder(QStringLiteral("Sub"));
    VEKFile *top = docs->addFile(makeLocalFile(QStringLiteral("top.txt"), "top"));
    VEKFile *deep = sub->addFile(makeLocalFile(QStringLiteral("deep.txt"), "deep"));
    top->encrypt(dir->filePath(QStringLiteral("local/top.txt")));
    deep->encrypt(dir->filePath(QStringLiteral("local/deep.txt")));
    QCOMPARE(vault->save(), 0);
    const QStringList files = {top->getFullPhysicalFileName(), deep->getFullPhysicalFileName(),
                               docs->getIndexFilePhysicalName(false), sub->getIndexFilePhysicalName(false)};
    for (const QString &path : files)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));

    QVERIFY(vault->removeItem(QStringLiteral("DOCS")));
    QVERIFY(!vault->childByName(QStringLiteral("Docs")));
    QVERIFY(vault->isSaveNeeded());
    // The files stay while the index on disk still lists the folder; the save drops them.
    for (const QString &path : files)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(vault->save(), 0);
    for (const QString &path : files)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(!vault->removeItem(QStringLiteral("Docs")));
}

void TestVEKItemContainer::removeManyInOneDelete()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *sub = docs->addFolder(QStringLiteral("Sub"));
    QList<VEKFile *> files;
    for (const QString &name : { QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt") }) {
        VEKFile *file = docs->addFile(makeLocalFile(name, name.toUtf8()));
        file->encrypt(dir->filePath(QStringLiteral("local/") + name));
        files << file;
    }
    VEKFile *deep = sub->addFile(makeLocalFile(QStringLiteral("deep.txt"), "deep"));
    deep->encrypt(dir->filePath(QStringLiteral("local/deep.txt")));
    QCOMPARE(vault->save(), 0);
    const QStringList gone = { files[0]->getFullPhysicalFileName(), files[2]->getFullPhysicalFileName(),
                               deep->getFullPhysicalFileName(), sub->getIndexFilePhysicalName(false) };
    const QString kept = files[1]->getFullPhysicalFileName();

    // Names ignore case; a name twice, or one that is not there, removes nothing more.
    QCOMPARE(docs->removeItems({ QStringLiteral("A.TXT"), QStringLiteral("sub"), QStringLiteral("missing"),
                                 QStringLiteral("a.txt"), QStringLiteral("c.txt") }),
             3);
    QCOMPARE(docs->getItemCount(), 1);
    QVERIFY(child(docs, QStringLiteral("b.txt")));
    QVERIFY(vault->isSaveNeeded());
    QCOMPARE(vault->save(), 0);
    for (const QString &path : gone)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(kept));
    QCOMPARE(docs->removeItems({ QStringLiteral("a.txt") }), 0);
}

void TestVEKItemContainer::detachAndUnloadTouchNoFile()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *file = docs->addFile(makeLocalFile(QStringLiteral("keep.txt"), "keep"));
    file->encrypt(dir->filePath(QStringLiteral("local/keep.txt")));
    const QString dataFile = file->getFullPhysicalFileName();
    QPointer<VEKItem> watched(file);
    vault->detachChild(QStringLiteral("docs")); // case-sensitive: nothing happens
    QVERIFY(vault->childByName(QStringLiteral("Docs")));
    vault->detachChild(QStringLiteral("Docs"));
    QVERIFY(!vault->childByName(QStringLiteral("Docs")));
    QVERIFY(watched.isNull());
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(dataFile));
}

void TestVEKItemContainer::countsAndSizes()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *sub = docs->addFolder(QStringLiteral("Sub"));
    VEKFile *a = docs->addFile();
    VEKFile *b = sub->addFile();
    a->setSize(100);
    a->setFileSize(612);
    b->setSize(5);
    b->setFileSize(517);
    docs->setChanged();
    QCOMPARE(vault->getFileCount(), 2);
    QCOMPARE(docs->getItemCount(), 2);
    QCOMPARE(docs->getFolderCount(), 1);
    QCOMPARE(vault->getSize(), qint64(105));
    QCOMPARE(vault->getFileSize(), qint64(1129));
    QCOMPARE(docs->getItemAt(1), static_cast<VEKItem *>(a));
    QVERIFY(!docs->getItemAt(2));
}

void TestVEKItemContainer::collectItems()
{
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    docs->addFile()->setName(QStringLiteral("a.txt"));
    docs->addFolder(QStringLiteral("Sub"))->addFile()->setName(QStringLiteral("b.txt"));
    QStringList paths;
    const QList<VEKItem *> items = vault->collectItems({docs}, QString(), paths);
    QCOMPARE(items.size(), 4);
    QCOMPARE(paths, QStringList({"Docs", "Docs/a.txt", "Docs/Sub", "Docs/Sub/b.txt"}));

    QList<VEKItemContainer::ExtractRecord> records;
    qint64 total = 0;
    static_cast<VEKItem *>(docs->childByName(QStringLiteral("a.txt")))->setSize(7);
    QVERIFY(vault->collectExtractItems({docs}, records, QStringLiteral("/out"), total));
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(0).target, QStringLiteral("/out/Docs"));
    QVERIFY(records.at(0).isFolder);
    QCOMPARE(records.at(3).itemPath, QStringLiteral("Work/Docs/Sub/b.txt"));
    QCOMPARE(total, qint64(7));
}

QTEST_GUILESS_MAIN(TestVEKItemContainer)
#include "tst_vekitemcontainer.moc"
