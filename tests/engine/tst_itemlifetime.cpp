// Items shared between threads: a reload on a pool thread against lookups and the watcher on
// the main thread, dates set under a file's lock against saves, and moves and an upgrade
// against saves. Meant for ThreadSanitizer and AddressSanitizer as much as for the plain build
// (tests/tsan/run.sh runs it).
#include "testfiles.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "vekfolder.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veksearchindex.h"
#include "vekvault.h"
#include "fileutils.h"

#include <QAtomicInt>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

class TestItemLifetime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reloadsRaceLookupsAndTheWatcher();
    void datesSetWhileSaving();
    void oppositeMovesAndAnUpgradeAgainstSaves();
    void retiredItemsGoAtOnceUnlessPinned_data();
    void retiredItemsGoAtOnceUnlessPinned();

private:
    VEKVault *addVault(const QString &name, quint32 format);
    VEKFile *store(VEKItemContainer *folder, const QString &name, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_locals = 0;
};

void TestItemLifetime::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("local")));
}

void TestItemLifetime::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VEKSearchIndex::getInstance()->clear();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    while (root->getItemCount() > 0)
        root->detachChild_imp(root->getItemAt(0));
    QCoreApplication::processEvents();
    m_dir.reset();
}

VEKVault *TestItemLifetime::addVault(const QString &name, quint32 format)
{
    const QString path = m_dir->filePath(name);
    if (!QDir().mkpath(path))
        return nullptr;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, path, 1, VEKKey());
    vault->setFormatVersion(format);
    vault->setIndexLayoutFormat(format);
    vault->setLoaded(true);
    return vault->saveVaultVersion() == 0 && vault->save() == 0 ? vault : nullptr;
}

VEKFile *TestItemLifetime::store(VEKItemContainer *folder, const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(QStringLiteral("local/%1-%2").arg(++m_locals).arg(name));
    writeAll(path, content);
    VEKFile *file = folder->addFile();
    file->setName(name);
    {
        VEKItemTryLocker lock(file, true, VEKItem::LockTimeout);
        file->encrypt(path);
    }
    return file;
}

void TestItemLifetime::reloadsRaceLookupsAndTheWatcher()
{
    VEKVault *vault = addVault(QStringLiteral("Work"), 3);
    QVERIFY(vault);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    for (int i = 0; i < 20; ++i)
        store(docs, QStringLiteral("doc%1.txt").arg(i), "content");
    VEKFile *opened = store(docs, QStringLiteral("opened.txt"), "opened");
    QCOMPARE(vault->save(), 0);
    const QString docsIndex = docs->getIndexFilePhysicalName(false);

    // Two versions of the folder's index, written by another vault object (another program):
    // each reload replaces every child of the folder.
    QByteArray versions[2];
    {
        for (int v = 0; v < 2; ++v) {
            VEKVault copy(nullptr, QStringLiteral("Work"), vault->getPhysicalPath_imp(), 1, vault->getKey());
            QCOMPARE(copy.readVaultVersion(), 0);
            QCOMPARE(copy.load(), 0);
            auto *otherDocs = static_cast<VEKItemContainer *>(copy.childByName(QStringLiteral("Docs")));
            QVERIFY(otherDocs);
            otherDocs->ensureLoaded();
            for (VEKItem *child : otherDocs->getChildren())
                child->setModified(child->getModified().addSecs(v + 1));
            otherDocs->setChanged();
            QCOMPARE(copy.save(), 0);
            versions[v] = readAll(docsIndex);
        }
    }
    QVERIFY(versions[0] != versions[1]);

    // The watcher has a copy of one file open.
    const QString temp = m_dir->filePath(QStringLiteral("open"));
    QVERIFY(Hollin::FileUtils::setTempPath(temp));
    const QString copy = temp + QStringLiteral("/opened.txt");
    opened->decrypt(copy);
    VEKFileWatcher watcher;
    watcher.setTempFolder(temp);
    watcher.addFile(copy, opened);

    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> reloads{0};
    QThread *reloader = QThread::create([&] {
        for (int round = 0; !stop && round < 60; ++round) {
            writeAll(docsIndex, versions[round % 2]);
            try {
                // As the vault's upkeep reloads a folder another program changed.
                if (docs->load() == 0)
                    ++reloads;
            } catch (const VEKException &) {
                // Busy: the next round.
            }
        }
    });
    reloader->start();
    int seen = 0;
    int round = 0;
    while (!reloader->isFinished()) {
        // Lookups and what a view does with their answers, between events.
        if (round % 10 == 0)
            index->rebuildSearchIndex();
        for (VEKItem *item : index->lookup(QStringLiteral("doc")))
            seen += item->getName().size() > 0 ? 1 : 0;
        if (round % 5 == 0) {
            writeAll(copy, QByteArray("edit ") + QByteArray::number(round));
            watcher.on_fileChanged(copy);
        }
        QCoreApplication::processEvents();
        ++round;
    }
    reloader->wait();
    delete reloader;
    QTRY_COMPARE(watcher.storesRunning(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(VEKItemReaper::pending(), 0);
    QVERIFY(reloads > 0);
    QVERIFY(seen > 0);
    // Every item the index still answers is one in the tree.
    index->rebuildSearchIndex();
    for (VEKItem *item : index->lookup(QStringLiteral("doc")))
        QVERIFY(!item->isRetired());
}

void TestItemLifetime::datesSetWhileSaving()
{
    VEKVault *vault = addVault(QStringLiteral("Dates"), 3);
    QVERIFY(vault);
    VEKFolder *folder = vault->addFolder(QStringLiteral("F"));
    QList<VEKFile *> files;
    for (int i = 0; i < 10; ++i)
        files << store(folder, QStringLiteral("f%1").arg(i), "x");
    QCOMPARE(vault->save(), 0);

    std::atomic<bool> stop{false};
    int failedSaves = 0;
    QThread *saver = QThread::create([&] {
        while (!stop) {
            folder->setChanged();
            if (vault->save() != 0)
                ++failedSaves;
        }
    });
    saver->start();
    // A file's new time runs up its parents while the save writes their records.
    QDateTime time(QDate(2022, 5, 6), QTime(7, 8, 9));
    for (int i = 0; i < 2000; ++i) {
        VEKFile *file = files.at(i % files.size());
        VEKItemTryLocker lock(file, true, VEKItem::LockTimeout);
        file->setModified(time.addSecs(i));
    }
    stop = true;
    saver->wait();
    delete saver;
    QCOMPARE(failedSaves, 0);
    QCOMPARE(folder->getModified(), time.addSecs(1999));
}

void TestItemLifetime::oppositeMovesAndAnUpgradeAgainstSaves()
{
    VEKVault *vault = addVault(QStringLiteral("Moves"), 2);
    QVERIFY(vault);
    VEKFolder *a = vault->addFolder(QStringLiteral("A"));
    VEKFolder *b = vault->addFolder(QStringLiteral("B"));
    for (int i = 0; i < 4; ++i) {
        store(a, QStringLiteral("a%1").arg(i), "a");
        store(b, QStringLiteral("b%1").arg(i), "b");
    }
    QCOMPARE(vault->save(), 0);
    VEKFileSystem *root = VEKFileSystem::getInstance();

    // Each mover sends its files over and back; the two go opposite ways.
    std::atomic<int> failures{0};
    auto mover = [&](const QString &from, const QString &to, const QString &prefix) {
        return QThread::create([&, from, to, prefix] {
            for (int round = 0; round < 40; ++round) {
                for (int i = 0; i < 4; ++i) {
                    const QString name = prefix + QString::number(i);
                    const bool there = round % 2 == 0;
                    if (!root->moveItem(QStringLiteral("Moves/%1/%2").arg(there ? from : to, name),
                                        QStringLiteral("Moves/%1").arg(there ? to : from)))
                        ++failures;
                }
            }
        });
    };
    std::atomic<bool> stop{false};
    std::atomic<int> failedSaves{0};
    QThread *saver = QThread::create([&] {
        while (!stop) {
            if (vault->save() != 0)
                ++failedSaves;
        }
    });
    int upgrade = -1;
    QThread *upgrader = QThread::create([&] { upgrade = vault->upgradeVault(); });
    QThread *forth = mover(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a"));
    QThread *back = mover(QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("b"));
    saver->start();
    forth->start();
    back->start();
    upgrader->start();
    for (QThread *thread : { forth, back, upgrader })
        QVERIFY(thread->wait(120000));
    stop = true;
    QVERIFY(saver->wait(120000));
    qDeleteAll(QList<QThread *>{ forth, back, upgrader, saver });

    // Nobody waited for a lock it could not get.
    QCOMPARE(failures.load(), 0);
    QCOMPARE(failedSaves.load(), 0);
    QCOMPARE(upgrade, 0);
    QCOMPARE(vault->getFormatVersion(false), quint32(3));
    QCOMPARE(a->getItemCount(), 4);
    QCOMPARE(b->getItemCount(), 4);
    QCOMPARE(vault->save(), 0);
    VEKVault reread(nullptr, QStringLiteral("Moves"), vault->getPhysicalPath_imp(), 1, vault->getKey());
    QCOMPARE(reread.readVaultVersion(), 0);
    QCOMPARE(reread.load(), 0);
    for (const QString &name : { QStringLiteral("A"), QStringLiteral("B") }) {
        auto *folder = static_cast<VEKItemContainer *>(reread.childByName(name));
        QVERIFY(folder);
        QCOMPARE(folder->getItemCount(), 4);
    }
}

void TestItemLifetime::retiredItemsGoAtOnceUnlessPinned_data()
{
    // One character per item: "p" is pinned while it is retired.
    QTest::addColumn<QString>("pins");
    QTest::newRow("none") << QStringLiteral("-----");
    QTest::newRow("first") << QStringLiteral("p----");
    QTest::newRow("between") << QStringLiteral("-p-p-");
    QTest::newRow("last") << QStringLiteral("----p");
    QTest::newRow("all") << QStringLiteral("ppp");
}

void TestItemLifetime::retiredItemsGoAtOnceUnlessPinned()
{
    QFETCH(QString, pins);
    QList<VEKItem *> items;
    QList<QPointer<VEKItem>> alive;
    std::vector<std::unique_ptr<VEKItemPin>> held;
    for (int i = 0; i < pins.size(); ++i) {
        items << new VEKFolder(nullptr, QStringLiteral("f%1").arg(i));
        alive << items.last();
        if (pins.at(i) == QLatin1Char('p'))
            held.push_back(std::make_unique<VEKItemPin>(items.last()));
    }
    VEKItemReaper::retire(items);
    for (int i = 0; i < pins.size(); ++i)
        QVERIFY2(bool(alive.at(i)) == (pins.at(i) == QLatin1Char('p')), qPrintable(QString::number(i)));
    QCOMPARE(VEKItemReaper::pending(), int(held.size()));
    // The last pin of each asks for the reap.
    held.clear();
    QTRY_COMPARE(VEKItemReaper::pending(), 0);
    for (const QPointer<VEKItem> &item : qAsConst(alive))
        QVERIFY(!item);
}

QTEST_GUILESS_MAIN(TestItemLifetime)
#include "tst_itemlifetime.moc"
