#include "iconprovider.h"
#include "shownvaults.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekstickmanager.h"
#include "vaultreloads.h"
#include "veksearchindex.h"
#include "veksearchmodel.h"
#include "vekitemtrylocker.h"
#include "vekvault.h"

#include <QIcon>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <QtTest>

// The two vault models over vaults made through the engine and placed in the root.
class TestVaultModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnsAndSizeTexts();
    void wrapName_data();
    void wrapName();
    void toolTips();
    void vaultIcons();
    void rootStandsForAnyRootItem();
    void sortIsKeptAcrossContainers();
    void staleIndexShowsNothing();
    void forgetItemsShowsTheReloadedContainer();
    void unloadOnAWorkerFreesItemsAfterTheModelsLetGo();
    void paintsDuringReloadsOnAWorker();
    void searchHitsBusyAtFirstAreShownOnRetry();

    void treeOrderAndShape();
    void treeVaultImages();
    void treeOpenFolderFollowsTheCurrentItem();
    void treeKeepsItsFoldersUntilRefresh();

private:
    static VEKFile *addFile(VEKItemContainer *container, const QString &name, qint64 plain, qint64 stored);
    static QImage imageOf(const QVariant &icon);

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKFileSystemModel *m_model = nullptr;
    VEKFileSystemTreeModel *m_tree = nullptr;
};

void TestVaultModels::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = VEKFileSystemModel::getInstance(this);
    m_tree = VEKFileSystemTreeModel::getInstance(this);
}

void TestVaultModels::cleanup()
{
    m_model->sort(0, Qt::AscendingOrder);
    clearShownVaults();
    m_dir.reset();
}

VEKFile *TestVaultModels::addFile(VEKItemContainer *container, const QString &name, qint64 plain, qint64 stored)
{
    VEKFile *file = container->addFile();
    file->setName(name);
    file->setSize(plain);
    file->setFileSize(stored);
    return file;
}

QImage TestVaultModels::imageOf(const QVariant &icon)
{
    return icon.value<QIcon>().pixmap(64, 64).toImage();
}

void TestVaultModels::columnsAndSizeTexts()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    // Names chosen so that the name order is the row order.
    addFile(vault, QStringLiteral("a empty.txt"), 0, 512);
    addFile(vault, QStringLiteral("b nothing stored.txt"), 5000, 0);
    addFile(vault, QStringLiteral("c 1023.txt"), 1023, 1535);
    addFile(vault, QStringLiteral("d 1024.txt"), 1024, 1536);
    vault->addFolder(QStringLiteral("Folder"));
    m_model->setContainer(vault);

    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 6);
    const auto cell = [this](int row, int column, int role = Qt::DisplayRole) {
        return m_model->data(m_model->index(row, column), role);
    };
    // Folders first.
    QCOMPARE(cell(0, 0).toString(), QStringLiteral("Folder"));
    QCOMPARE(cell(0, 1).toInt(), 2);
    QCOMPARE(cell(0, 4).toString(), QString());
    QCOMPARE(cell(1, 1).toInt(), 1);
    const QStringList sizes{ "1 KB", "0 KB", "1 KB", "2 KB" };
    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(cell(row, 4).toString(), sizes.at(row - 1));
        QCOMPARE(cell(row, 4, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(cell(row, 5).toString(), QString());
        QVERIFY(cell(row, 5).isValid());
        QVERIFY(!cell(row, 4, Qt::DecorationRole).isValid());
    }
    auto *file = static_cast<VEKFile *>(m_model->itemFromIndex(m_model->index(1, 0)));
    QCOMPARE(file->getName(), QStringLiteral("a empty.txt"));
    QCOMPARE(cell(1, 2).toDateTime(), file->getModified());
    QCOMPARE(cell(1, 3).toDateTime(), file->getCreated());
    QVERIFY(!cell(0, 6).isValid());
    QVERIFY(!m_model->index(5, 0).isValid());
    QVERIFY(!m_model->index(0, 6).isValid());
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QVERIFY(!m_model->itemFromIndex(QModelIndex()));

    const QStringList headers{ "Name", "Type", "Date", "Date Created", "Size", "" };
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());

    // The icon view wraps names; the detail view does not.
    VEKFile *longName = addFile(vault, QStringLiteral("a an extra long name.txt"), 1, 513);
    m_model->setContainer(vault);
    const QModelIndex longIndex = m_model->index(1, 0);
    QCOMPARE(m_model->itemFromIndex(longIndex), longName);
    m_model->setWrapNames(true);
    QCOMPARE(m_model->data(longIndex).toString(), QStringLiteral("a an extra long \nname.txt"));
    m_model->setWrapNames(false);
    QCOMPARE(m_model->data(longIndex).toString(), QStringLiteral("a an extra long name.txt"));
}

void TestVaultModels::wrapName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("16") << "abcdefghijklmnop" << "abcdefghijklmnop";
    QTest::newRow("17") << "abcdefghijklmnopq" << "abcdefghijklmnop\nq";
    QTest::newRow("32") << "abcdefghijklmnopABCDEFGHIJKLMNOP" << "abcdefghijklmnop\nABCDEFGHIJKLMNOP";
    QTest::newRow("33") << "abcdefghijklmnopABCDEFGHIJKLMNOPz" << "abcdefghijklmnop\nABCDEFGHIJKLMNOP\nz";
}

void TestVaultModels::wrapName()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QCOMPARE(VEKFileSystemModel::wrapName(name), wrapped);
}

void TestVaultModels::toolTips()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    vault->addFolder(QStringLiteral("FileSystem"));
    vault->addFolder(QStringLiteral("filesystem "));
    m_model->setContainer(vault);
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("FileSystem"));
    QVERIFY(!m_model->data(m_model->index(0, 0), Qt::ToolTipRole).isValid());
    QCOMPARE(m_model->data(m_model->index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("filesystem "));
    QVERIFY(!m_model->data(m_model->index(1, 2), Qt::ToolTipRole).isValid());

    m_tree->refresh();
    const QModelIndex vaultRow = m_tree->index(0, 0);
    QCOMPARE(m_tree->data(vaultRow, Qt::ToolTipRole).toString(), QStringLiteral("Work"));
    QVERIFY(!m_tree->data(m_tree->index(0, 0, vaultRow), Qt::ToolTipRole).isValid());
    QCOMPARE(m_tree->data(m_tree->index(1, 0, vaultRow), Qt::ToolTipRole).toString(), QStringLiteral("filesystem "));
}

void TestVaultModels::vaultIcons()
{
    struct Case
    {
        const char *name;
        int locationType;
        bool loaded;
        QIcon expected;
    };
    const QString base = QStringLiteral(":/res/vault.png");
    const QString brand = QStringLiteral(":/res/vltr_vault.png");
    const QList<Case> cases{
        { "a undefined", VEKVault::Undefined, true, IconProvider::getOverlayIcon(base, ":/res/help2.png", 0) },
        { "b flash", VEKVault::FlashDrive, true, QIcon(brand) },
        { "c local", VEKVault::LocalDisk, true, IconProvider::getOverlayIcon(base, ":/res/harddrive_32.png", 0) },
        { "d network", VEKVault::NetworkPath, true, IconProvider::getOverlayIcon(base, ":/res/network_32.png", 0) },
        { "e closed", VEKVault::LocalDisk, false, IconProvider::getOverlayIcon(brand, ":/res/error_32.png", 0) },
        { "f unknown", 9, true, QIcon() },
    };
    for (const Case &c : cases) {
        VEKVault *vault = addRootVault(m_dir->path(), QString::fromLatin1(c.name));
        QVERIFY(vault);
        vault->setLocationType(quint32(c.locationType));
        vault->setLoaded(c.loaded);
    }
    m_model->setContainer(VEKFileSystem::getInstance());
    QCOMPARE(m_model->rowCount(), cases.size());
    for (int row = 0; row < cases.size(); ++row) {
        const QVariant icon = m_model->data(m_model->index(row, 0), Qt::DecorationRole);
        if (cases.at(row).expected.isNull()) {
            QVERIFY2(!icon.isValid(), cases.at(row).name);
            continue;
        }
        QVERIFY2(!imageOf(icon).isNull(), cases.at(row).name);
        QVERIFY2(imageOf(icon) == cases.at(row).expected.pixmap(64, 64).toImage(), cases.at(row).name);
    }
    // The overlays really differ from each other.
    QVERIFY(imageOf(m_model->data(m_model->index(0, 0), Qt::DecorationRole))
            != imageOf(m_model->data(m_model->index(2, 0), Qt::DecorationRole)));

    // On the read-only device a closed vault is simply locked.
    QVERIFY(VEKStickManager::isPellmorFlashDrive(QString(), { "lockora", "-pellmor" }));
    QVERIFY(imageOf(m_model->data(m_model->index(4, 0), Qt::DecorationRole))
            == IconProvider::getOverlayIcon(brand, ":/res/lock.png", 0).pixmap(64, 64).toImage());
    QVERIFY(!VEKStickManager::isPellmorFlashDrive(m_dir->path(), { "lockora" }));
}

void TestVaultModels::rootStandsForAnyRootItem()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    m_model->setContainer(vault);
    QCOMPARE(m_model->container(), vault);
    // A container of the root's class that is not the root itself.
    struct OtherRoot : VEKItemContainer
    {
        OtherRoot() : VEKItemContainer(QStringLiteral("Vaults"), nullptr) {}
        int className() const override { return RootClass; }
        bool isRoot() const override { return true; }
        bool canAddFolder() const override { return false; }
        bool canAddFile() const override { return false; }
    } other;
    m_model->setContainer(&other);
    QCOMPARE(m_model->container(), VEKFileSystem::getInstance());
    QCOMPARE(m_model->rowCount(), 1);
}

void TestVaultModels::sortIsKeptAcrossContainers()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    VEKFolder *sub = vault->addFolder(QStringLiteral("Sub"));
    for (const char *name : { "b.txt", "a.txt", "c.txt" }) {
        addFile(vault, QString::fromLatin1(name), 1, 513);
        addFile(sub, QString::fromLatin1(name), 1, 513);
    }
    m_model->setContainer(vault);
    QSignalSpy sorted(m_model, &VEKFileSystemModel::modelSorted);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    m_model->sort(0, Qt::DescendingOrder);
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("c.txt"));

    // The next container shown comes in the same order.
    m_model->setContainer(sub);
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->data(m_model->index(row, 0)).toString();
    QCOMPARE(names, QStringList({ "c.txt", "b.txt", "a.txt" }));
    QCOMPARE(sorted.count(), 1);

    // With nothing shown a sort is only remembered.
    m_model->setContainer(nullptr);
    m_model->sort(0, Qt::AscendingOrder);
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(m_model->sortOrder(), Qt::AscendingOrder);
    QCOMPARE(m_model->rowCount(), 0);
}

void TestVaultModels::staleIndexShowsNothing()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    addFile(vault, QStringLiteral("a.txt"), 1, 513);
    addFile(vault, QStringLiteral("b.txt"), 1, 513);
    m_model->setContainer(vault);
    const QModelIndex first = m_model->index(0, 0);
    QCOMPARE(m_model->data(first).toString(), QStringLiteral("a.txt"));

    // An index that outlived its item (removed without a reset) leads nowhere.
    QVERIFY(vault->removeItem(QStringLiteral("a.txt")));
    QVERIFY(!m_model->data(first).isValid());
    QVERIFY(!m_model->data(first, Qt::DecorationRole).isValid());
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("b.txt"));
}

void TestVaultModels::forgetItemsShowsTheReloadedContainer()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    VEKFolder *outer = vault->addFolder(QStringLiteral("Outer"));
    VEKFolder *inner = outer->addFolder(QStringLiteral("Inner"));
    VEKFolder *elsewhere = vault->addFolder(QStringLiteral("Elsewhere"));
    m_model->setContainer(inner);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);

    m_model->forgetItems(elsewhere);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(m_model->container(), inner);

    m_model->forgetItems(outer);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_model->container(), outer);

    m_tree->refresh();
    QVERIFY(m_tree->hasChildren(m_tree->index(0, 0)));
    QSignalSpy treeReset(m_tree, &QAbstractItemModel::modelReset);
    m_tree->forgetItems(outer);
    QCOMPARE(treeReset.count(), 1);
}

void TestVaultModels::unloadOnAWorkerFreesItemsAfterTheModelsLetGo()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    VEKFolder *outer = vault->addFolder(QStringLiteral("Outer"));
    QPointer<VEKFolder> inner = outer->addFolder(QStringLiteral("Inner"));
    followVaultReloads(vault);
    m_model->setContainer(inner);
    m_tree->refresh();
    QVERIFY(m_tree->hasChildren(m_tree->index(0, 0)));
    QSignalSpy treeReset(m_tree, &QAbstractItemModel::modelReset);

    // The worker never waits for the models: this thread waits for it without an event loop.
    QThread *worker = QThread::create([vault] { vault->unload(); });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    // Told, but not yet: the items it showed are retired, still there.
    QVERIFY(inner);
    QVERIFY(inner->isRetired());
    QCOMPARE(m_model->container(), inner.data());
    QCOMPARE(treeReset.count(), 0);

    // The notice arrives before the items go.
    QTRY_VERIFY(!inner);
    QCOMPARE(m_model->container(), vault);
    QCOMPARE(treeReset.count(), 1);

    // On the models' own thread it happens at once.
    VEKFolder *again = vault->addFolder(QStringLiteral("Again"));
    vault->setLoaded(true);
    m_model->setContainer(again);
    vault->unload();
    QCOMPARE(m_model->container(), vault);
    QCOMPARE(treeReset.count(), 2);
}

void TestVaultModels::paintsDuringReloadsOnAWorker()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    for (int i = 0; i < 30; ++i) {
        addFile(docs, QStringLiteral("doc%1.txt").arg(i), i, 512 + i);
        docs->addFolder(QStringLiteral("sub%1").arg(i));
    }
    QCOMPARE(vault->save(), 0);
    const QString index = docs->getIndexFilePhysicalName(false);
    // Two versions of the folder's index: each reload replaces every child.
    QByteArray versions[2];
    for (int v = 0; v < 2; ++v) {
        for (VEKItem *child : docs->getChildren())
            child->setModified(child->getModified().addSecs(1));
        docs->setChanged();
        QCOMPARE(vault->save(), 0);
        QFile file(index);
        QVERIFY(file.open(QIODevice::ReadOnly));
        versions[v] = file.readAll();
    }
    followVaultReloads(vault);
    m_model->setContainer(docs);
    m_tree->refresh();
    VEKSearchIndex::getInstance()->rebuildSearchIndex();
    VEKSearchModel *search = VEKSearchModel::getInstance(this);

    QThread *reloader = QThread::create([&] {
        for (int round = 0; round < 60; ++round) {
            QFile file(index);
            if (file.open(QIODevice::WriteOnly))
                file.write(versions[round % 2]);
            file.close();
            try {
                docs->load();
            } catch (const VEKException &) {
            }
        }
    });
    reloader->start();
    int painted = 0;
    while (!reloader->isFinished()) {
        // What the views ask while they paint, and a search now and then.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            for (int column = 0; column < VEKFileSystemModel::ColumnCount; ++column)
                painted += m_model->data(m_model->index(row, column)).isValid() ? 1 : 0;
        }
        const QModelIndex vaultRow = m_tree->index(0, 0);
        for (int row = 0; row < m_tree->rowCount(vaultRow); ++row) {
            const QModelIndex folder = m_tree->index(row, 0, vaultRow);
            for (int sub = 0; sub < m_tree->rowCount(folder); ++sub)
                m_tree->data(m_tree->index(sub, 0, folder));
        }
        search->setItems(VEKSearchIndex::getInstance()->lookup(QStringLiteral("doc")));
        for (int row = 0; row < search->rowCount(); ++row)
            search->data(search->index(row, 0));
        QCoreApplication::processEvents();
    }
    reloader->wait();
    delete reloader;
    QCoreApplication::processEvents();
    QVERIFY(painted > 0);
    // The models show the folder as it is now (once a read that met the worker is retried).
    QCOMPARE(m_model->container(), static_cast<VEKItemContainer *>(docs));
    QTRY_COMPARE(m_model->rowCount(), 60);
    search->setItems({});
    VEKSearchIndex::getInstance()->clear();
}

void TestVaultModels::searchHitsBusyAtFirstAreShownOnRetry()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    VEKFile *busy = addFile(vault, QStringLiteral("busy.txt"), 10, 512);
    VEKFile *idle = addFile(vault, QStringLiteral("idle.txt"), 2048, 2560);
    VEKSearchModel *search = VEKSearchModel::getInstance(this);

    // A worker holds the first hit: setting the hits waits for it only briefly, and gives up
    // on the rest of this pass too.
    QSemaphore locked;
    QSemaphore release;
    QThread *worker = QThread::create([&] {
        VEKItemTryLocker locker(busy, true, -1);
        locked.release();
        release.acquire();
    });
    worker->start();
    locked.acquire();
    QSignalSpy changed(search, &QAbstractItemModel::dataChanged);
    search->setItems({ busy, idle });
    QCOMPARE(search->rowCount(), 2);
    QVERIFY(!search->data(search->index(0, 0)).isValid());
    QVERIFY(!search->data(search->index(1, 0)).isValid());
    release.release();
    QVERIFY(worker->wait(10000));
    delete worker;

    // Once the worker let go, the retry reads both rows and tells the views.
    QTRY_COMPARE(search->data(search->index(0, 0)).toString(), QStringLiteral("busy.txt"));
    QCOMPARE(search->data(search->index(1, 0)).toString(), QStringLiteral("idle.txt"));
    QCOMPARE(search->data(search->index(1, 4)).toString(), QStringLiteral("3 KB"));
    QVERIFY(changed.count() >= 2);
    search->setItems({});
}

void TestVaultModels::treeOrderAndShape()
{
    VEKVault *work = addRootVault(m_dir->path(), QStringLiteral("work"));
    VEKVault *archive = addRootVault(m_dir->path(), QStringLiteral("Archive"));
    QVERIFY(work && archive);
    for (const char *name : { "beta", "Alpha", "gamma" })
        work->addFolder(QString::fromLatin1(name));
    addFile(work, QStringLiteral("aaa.txt"), 1, 513);
    VEKFolder *deep = static_cast<VEKFolder *>(work->childByName(QStringLiteral("beta")))->addFolder("Deep");
    addFile(archive, QStringLiteral("only a file.txt"), 1, 513);
    m_tree->refresh();

    QCOMPARE(m_tree->objectName(), QStringLiteral("VEKFileSystemTreeModel"));
    QCOMPARE(m_tree->columnCount(), 1);
    QCOMPARE(m_tree->rowCount(), 2);
    QCOMPARE(m_tree->data(m_tree->index(0, 0)).toString(), QStringLiteral("Archive"));
    const QModelIndex workRow = m_tree->index(1, 0);
    QCOMPARE(m_tree->data(workRow).toString(), QStringLiteral("work"));

    QStringList names;
    for (int row = 0; row < m_tree->rowCount(workRow); ++row)
        names << m_tree->data(m_tree->index(row, 0, workRow)).toString();
    QCOMPARE(names, QStringList({ "Alpha", "beta", "gamma" }));

    // A vault of files only has no rows.
    QCOMPARE(m_tree->rowCount(m_tree->index(0, 0)), 0);
    QVERIFY(!m_tree->hasChildren(m_tree->index(0, 0)));

    // Parents lead back the way down came.
    const QModelIndex beta = m_tree->index(1, 0, workRow);
    const QModelIndex deepRow = m_tree->index(0, 0, beta);
    QCOMPARE(VEKFileSystemTreeModel::containerFromIndex(deepRow), deep);
    QCOMPARE(m_tree->parent(deepRow), beta);
    QCOMPARE(m_tree->parent(beta), workRow);
    QVERIFY(!m_tree->parent(workRow).isValid());
    QCOMPARE(m_tree->rowOfFolder(deep->getParent()), 1);

    QVERIFY(!m_tree->index(3, 0, workRow).isValid());
    QVERIFY(!m_tree->index(0, 1, workRow).isValid());
    QVERIFY(!m_tree->headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(m_tree->flags(beta), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(m_tree->flags(QModelIndex()), Qt::NoItemFlags);
}

void TestVaultModels::treeVaultImages()
{
    VEKVault *present = addRootVault(m_dir->path(), QStringLiteral("a present"));
    VEKVault *indexGone = addRootVault(m_dir->path(), QStringLiteral("b index gone"));
    VEKVault *folderGone = addRootVault(m_dir->path(), QStringLiteral("c folder gone"));
    QVERIFY(present && indexGone && folderGone);
    QVERIFY(QFile::remove(indexGone->indexFilePath()));
    QVERIFY(QDir(folderGone->getPhysicalPath()).removeRecursively());
    m_tree->refresh();

    const QImage good = QIcon(":/res/vltr_vault.png").pixmap(64, 64).toImage();
    const QImage bad = QIcon(":/res/vault_error.png").pixmap(64, 64).toImage();
    QVERIFY(!good.isNull() && !bad.isNull() && good != bad);
    QCOMPARE(imageOf(m_tree->data(m_tree->index(0, 0), Qt::DecorationRole)), good);
    QCOMPARE(imageOf(m_tree->data(m_tree->index(1, 0), Qt::DecorationRole)), bad);
    QCOMPARE(imageOf(m_tree->data(m_tree->index(2, 0), Qt::DecorationRole)), bad);
}

void TestVaultModels::treeOpenFolderFollowsTheCurrentItem()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    vault->addFolder(QStringLiteral("One"));
    vault->addFolder(QStringLiteral("Two"));
    m_tree->refresh();
    QTreeView view;
    view.setModel(m_tree);
    m_tree->setView(&view);
    const QModelIndex vaultRow = m_tree->index(0, 0);
    const QModelIndex one = m_tree->index(0, 0, vaultRow);
    const QModelIndex two = m_tree->index(1, 0, vaultRow);
    const QImage open = QIcon(":/res/openfolder.png").pixmap(64, 64).toImage();
    const QImage closed = QIcon(":/res/closedfolder.png").pixmap(64, 64).toImage();
    QVERIFY(open != closed);

    view.setCurrentIndex(two);
    QCOMPARE(imageOf(m_tree->data(one, Qt::DecorationRole)), closed);
    QCOMPARE(imageOf(m_tree->data(two, Qt::DecorationRole)), open);
    view.setCurrentIndex(one);
    QCOMPARE(imageOf(m_tree->data(one, Qt::DecorationRole)), open);
    QCOMPARE(imageOf(m_tree->data(two, Qt::DecorationRole)), closed);
    m_tree->setView(nullptr);
}

void TestVaultModels::treeKeepsItsFoldersUntilRefresh()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(vault);
    vault->addFolder(QStringLiteral("b"));
    m_tree->refresh();
    const QModelIndex vaultRow = m_tree->index(0, 0);
    QCOMPARE(m_tree->rowCount(vaultRow), 1);

    // The list read once stays, so rows never shift under the view between resets.
    vault->addFolder(QStringLiteral("a"));
    QCOMPARE(m_tree->rowCount(vaultRow), 1);
    m_tree->refresh();
    const QModelIndex again = m_tree->index(0, 0);
    QCOMPARE(m_tree->rowCount(again), 2);
    QCOMPARE(m_tree->data(m_tree->index(0, 0, again)).toString(), QStringLiteral("a"));
}

QTEST_MAIN(TestVaultModels)
#include "tst_vaultmodels.moc"
