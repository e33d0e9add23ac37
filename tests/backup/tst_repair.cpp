#include "syncfixture.h"

#include "fileutils.h"
#include "logcapture.h"
#include "vekclock.h"
#include "vekcrypto.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekvaultrepair.h"

#include <QtTest>

#include <cerrno>

using Hollin::FileUtils;

namespace {

// Stores name with the given content in a vault folder ("" the root); the item's id.
QUuid storeFile(SyncFixture &f, const QString &folder, const QString &name, const QByteArray &content)
{
    const QString local = f.dir.filePath(QStringLiteral("src/") + name);
    QDir().mkpath(QFileInfo(local).path());
    if (!writeAll(local, content) || !f.store(folder, local))
        return QUuid();
    VEKItem *item = VEKSync::findVaultItemByPath(f.vault, QLatin1Char('/') + (folder.isEmpty() ? name : folder + '/' + name));
    return item ? item->getId() : QUuid();
}

QString dataFile(SyncFixture &f, const QUuid &id)
{
    const QString name = FileUtils::fileNameFromUuid(id);
    return f.vault->getPhysicalPath() + '/' + name.left(2) + '/' + name;
}

struct Repair
{
    explicit Repair(VEKVault *vault) : repair(vault), lines(&repair, &VEKVaultRepair::progress) {}
    int run() { return repair.run(); }
    QStringList progress() const
    {
        QStringList out;
        for (const auto &args : lines)
            out << args.value(0).toString();
        return out;
    }
    VEKVaultRepair repair;
    QSignalSpy lines;
};

} // namespace

class TestRepair : public QObject
{
    Q_OBJECT

private slots:
    void consistentVaultIsLeftAlone();
    void missingDataFileDropsItsEntry();
    void droppedReport_data();
    void droppedReport();
    void orphanComesBackWithItsHeader();
    void takenNameGetsAUniqueOne();
    void cancelStopsAfterTheCurrentOrphan();
    void cancelBeforeTheOrphansChangesNothing_data();
    void cancelBeforeTheOrphansChangesNothing();
    void orphanIndexedMeanwhileIsNotIndexedTwice();
    void wrongKeyChangesNothing();
    void soundStoredNames_data();
    void soundStoredNames();
    void repairedDates_data();
    void repairedDates();
    void unreadableFolderStopsItUnsaved_data();
    void unreadableFolderStopsItUnsaved();
    void otherFilesAreNeverTaken();
};

void TestRepair::consistentVaultIsLeftAlone()
{
    SyncFixture f;
    QVERIFY(f.vault->addFolder(QStringLiteral("Docs")));
    QVERIFY(!storeFile(f, QStringLiteral("Docs"), QStringLiteral("a.txt"), "a").isNull());
    QVERIFY(!storeFile(f, QString(), QStringLiteral("b.txt"), "b").isNull());
    QCOMPARE(f.vault->save(), 0);
    const QByteArray index = readAll(f.vault->indexFilePath());
    Repair r(f.vault);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QStringList lines = r.progress();
    QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
    QCOMPARE(lines.last(), QStringLiteral("Done"));
    lines = lines.mid(1, lines.size() - 2);
    lines.sort();
    QCOMPARE(lines, (QStringList{"Home/Docs/a.txt", "Home/b.txt"}));
    QCOMPARE(readAll(f.vault->indexFilePath()), index);
}

// The item goes from the index and is named where the user and the log see it.
void TestRepair::missingDataFileDropsItsEntry()
{
    SyncFixture f;
    QVERIFY(f.vault->addFolder(QStringLiteral("Docs")));
    const QUuid id = storeFile(f, QStringLiteral("Docs"), QStringLiteral("a.txt"), "a");
    QVERIFY(!storeFile(f, QString(), QStringLiteral("b.txt"), "b").isNull());
    QVERIFY(QFile::remove(dataFile(f, id)));
    LogCapture log;
    Repair r(f.vault);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QCOMPARE(r.repair.droppedCount(), 1);
    QCOMPARE(r.repair.dropped(), QStringList{"Home/Docs/a.txt"});
    const QStringList lines = r.progress();
    QCOMPARE(lines.filter(QStringLiteral("Removed")), QStringList{"Removed Home/Docs/a.txt: its data file is missing"});
    QCOMPARE(lines.at(lines.indexOf(QStringLiteral("Home/Docs/a.txt")) + 1),
             QStringLiteral("Removed Home/Docs/a.txt: its data file is missing"));
    const QStringList logged = log.newLines().filter(QStringLiteral("repair removed"));
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().contains(QStringLiteral("repair removed \"Home/Docs/a.txt\" : its data file \"")
                                     + FileUtils::fileNameFromUuid(id) + QStringLiteral("\" is missing")),
             qPrintable(logged.first()));
    QVERIFY(!VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/Docs/a.txt")));
    QVERIFY(VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/Docs")));
    // Saved: a fresh read agrees.
    VEKVault reread(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    QCOMPARE(reread.load_imp(), 0);
    QVERIFY(!VEKSync::findVaultItemByPath(&reread, QStringLiteral("/Docs/a.txt")));
}

void TestRepair::droppedReport_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1
                         << "One item was removed from the vault because its data file was missing:\nHome/f0.txt";
    QStringList twelve{"12 items were removed from the vault because their data files were missing:"};
    for (int i = 0; i < 10; ++i)
        twelve << QStringLiteral("Home/f%1.txt").arg(i);
    // The box names ten; the list and the log name them all.
    twelve << "and 2 more";
    QTest::newRow("twelve") << 12 << twelve.join('\n');
}

void TestRepair::droppedReport()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("Home/f%1.txt").arg(i);
    QCOMPARE(VEKVaultRepair::droppedReport(paths), expected);
}

void TestRepair::orphanComesBackWithItsHeader()
{
    SyncFixture f;
    VEKFolder *letters = f.vault->addFolder(QStringLiteral("Letters"));
    QVERIFY(letters->addFolder(QStringLiteral("2020")));
    const QUuid id = storeFile(f, QStringLiteral("Letters/2020"), QStringLiteral("a.txt"), "letter");
    QVERIFY(!id.isNull());
    // The index forgets the whole folder; the data file stays.
    f.vault->detachChild_imp(QStringLiteral("Letters"));
    f.vault->setSaveNeeded();
    QCOMPARE(f.vault->save(), 0);
    QVERIFY(!f.vault->childByName(QStringLiteral("Letters")));

    QDateTime headerTime;
    QString storedName;
    int cipher = 0;
    QCOMPARE(VEKCrypto::readFileHeader(dataFile(f, id), headerTime, storedName, cipher, f.vault->getKey()), 0);
    QCOMPARE(storedName, QStringLiteral("/Letters/2020/a.txt"));
    // Data files carry no time of their own in the header: the file's time serves.
    QCOMPARE(headerTime.toSecsSinceEpoch(), qint64(0xFFFFFFFFu));
    const QDateTime fileTime = QFileInfo(dataFile(f, id)).lastModified();

    Repair r(f.vault);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QCOMPARE(r.repair.restoredCount(), 1);
    QVERIFY(r.progress().contains(QStringLiteral("/Letters/2020/a.txt")));
    VEKItem *item = VEKSync::findVaultItemByPath(f.vault, QStringLiteral("/Letters/2020/a.txt"));
    QVERIFY(item);
    QCOMPARE(item->getId(), id);
    QCOMPARE(item->getCreated().toSecsSinceEpoch(), fileTime.toSecsSinceEpoch());
    QCOMPARE(item->getModified().toSecsSinceEpoch(), fileTime.toSecsSinceEpoch());
    const qint64 onDisk = QFileInfo(dataFile(f, id)).size();
    QCOMPARE(item->getFileSize_imp(), onDisk);
    QCOMPARE(item->getSize_imp(), onDisk - 512);
    QCOMPARE(f.content(QStringLiteral("/Letters/2020/a.txt")), QByteArray("letter"));

    VEKVault reread(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    QCOMPARE(reread.load_imp(), 0);
    QVERIFY(VEKSync::findVaultItemByPath(&reread, QStringLiteral("/Letters/2020/a.txt")));
}

void TestRepair::takenNameGetsAUniqueOne()
{
    SyncFixture f;
    const QUuid old = storeFile(f, QString(), QStringLiteral("a.txt"), "old");
    f.vault->detachChild_imp(QStringLiteral("a.txt"));
    const QUuid now = storeFile(f, QString(), QStringLiteral("a.txt"), "new");
    QVERIFY(!old.isNull() && !now.isNull() && old != now);
    Repair r(f.vault);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QCOMPARE(f.content(QStringLiteral("/a.txt")), QByteArray("new"));
    QCOMPARE(f.content(QStringLiteral("/a.txt_1")), QByteArray("old"));
}

void TestRepair::cancelStopsAfterTheCurrentOrphan()
{
    SyncFixture f;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        QVERIFY(!storeFile(f, QString(), name, name.toUtf8()).isNull());
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        f.vault->detachChild_imp(name);
    QCOMPARE(f.vault->save(), 0);
    Repair r(f.vault);
    connect(&r.repair, &VEKVaultRepair::progress, &r.repair, [&r](const QString &line) {
        if (line.startsWith(QLatin1Char('/')))
            r.repair.cancel();
    });
    QCOMPARE(r.run(), int(VEKVaultRepair::Cancelled));
    QCOMPARE(r.repair.restoredCount(), 1);
    QCOMPARE(f.vault->getItemCount(), 1);
    VEKVault reread(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    QCOMPARE(reread.load_imp(), 0);
    QCOMPARE(reread.getItemCount(), 1);
}

void TestRepair::cancelBeforeTheOrphansChangesNothing_data()
{
    QTest::addColumn<bool>("whileListing"); // else in the drop phase
    QTest::newRow("listing") << true;
    QTest::newRow("dropping") << false;
}

void TestRepair::cancelBeforeTheOrphansChangesNothing()
{
    QFETCH(bool, whileListing);
    SyncFixture f;
    QVERIFY(!storeFile(f, QString(), QStringLiteral("a.txt"), "a").isNull());
    const QUuid gone = storeFile(f, QString(), QStringLiteral("gone.txt"), "g");
    QVERIFY(!gone.isNull());
    QVERIFY(!storeFile(f, QString(), QStringLiteral("lost.txt"), "l").isNull());
    f.vault->detachChild_imp(QStringLiteral("lost.txt"));
    QCOMPARE(f.vault->save(), 0);
    QVERIFY(QFile::remove(dataFile(f, gone)));
    const QByteArray index = readAll(f.vault->indexFilePath());
    Repair r(f.vault);
    if (whileListing) {
        VEKVaultRepair::setListingFault([&r](const QString &) {
            r.repair.cancel();
            return 0;
        });
    } else {
        connect(&r.repair, &VEKVaultRepair::progress, &r.repair, [&r](const QString &line) {
            if (line == QLatin1String("Home/a.txt"))
                r.repair.cancel();
        });
    }
    const int result = r.run();
    VEKVaultRepair::setListingFault({});
    QCOMPARE(result, int(VEKVaultRepair::Cancelled));
    QCOMPARE(r.repair.droppedCount(), 0);
    QCOMPARE(r.repair.restoredCount(), 0);
    QVERIFY(f.vault->childByName(QStringLiteral("gone.txt")));
    QVERIFY(!f.vault->childByName(QStringLiteral("lost.txt")));
    QCOMPARE(readAll(f.vault->indexFilePath()), index);
}

// A second repair puts the orphan back while the first reads its header: the first leaves it,
// or two items would share one data file and deleting either would destroy the other's content.
void TestRepair::orphanIndexedMeanwhileIsNotIndexedTwice()
{
    SyncFixture f;
    const QUuid id = storeFile(f, QString(), QStringLiteral("a.txt"), "a");
    QVERIFY(!id.isNull());
    f.vault->detachChild_imp(QStringLiteral("a.txt"));
    QCOMPARE(f.vault->save(), 0);
    Repair first(f.vault);
    int second = -1;
    connect(&first.repair, &VEKVaultRepair::progress, &first.repair, [&](const QString &line) {
        if (line == QLatin1String("/a.txt") && second < 0)
            second = Repair(f.vault).run();
    });
    QCOMPARE(first.run(), int(VEKVaultRepair::Done));
    QCOMPARE(second, int(VEKVaultRepair::Done));
    QCOMPARE(first.repair.restoredCount(), 0);
    QCOMPARE(f.vault->getItemCount(), 1);
    QCOMPARE(f.vault->childByName(QStringLiteral("a.txt"))->getId(), id);
    VEKVault reread(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    QCOMPARE(reread.load_imp(), 0);
    QCOMPARE(reread.getItemCount(), 1);
}

void TestRepair::wrongKeyChangesNothing()
{
    SyncFixture f;
    QVERIFY(!storeFile(f, QString(), QStringLiteral("a.txt"), "a").isNull());
    QVERIFY(QFile::remove(f.vault->indexFilePath()));
    // A vault without index.dat takes any key unchecked.
    VEKVault wrong(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1,
                   VEKKey(QStringLiteral("wrong"), 1000, QByteArray(16, 's'), true));
    QVERIFY(wrong.isOpen());
    Repair r(&wrong);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QCOMPARE(r.repair.restoredCount(), 0);
    QCOMPARE(wrong.getItemCount(), 0);
    QVERIFY(!QFileInfo::exists(f.vault->indexFilePath()));

    // The right key brings the file back.
    VEKVault right(nullptr, QStringLiteral("Home"), f.vault->getPhysicalPath(), 1, f.vault->getKey());
    right.setLoaded(true);
    Repair again(&right);
    QCOMPARE(again.run(), int(VEKVaultRepair::Done));
    QCOMPARE(again.repair.restoredCount(), 1);
    QVERIFY(QFileInfo::exists(f.vault->indexFilePath()));
}

void TestRepair::soundStoredNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sound");
    QTest::newRow("file") << "/Letters/a.txt" << true;
    QTest::newRow("folder") << "/Letters/" << true;
    QTest::newRow("no leading slash") << "Letters/a.txt" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("root only") << "/" << false;
    QTest::newRow("dot dot") << "/a/../b" << false;
    QTest::newRow("empty part") << "/a//b" << false;
    QTest::newRow("not UTF-8") << QString::fromUtf8("/a\xff\xfe.txt") << false;
    QTest::newRow("control") << QStringLiteral("/a\x01.txt") << false;
}

void TestRepair::soundStoredNames()
{
    QFETCH(QString, name);
    QFETCH(bool, sound);
    QCOMPARE(VEKVaultRepair::isSoundStoredName(name), sound);
}

void TestRepair::repairedDates_data()
{
    QTest::addColumn<QDateTime>("header"); // invalid: the "no valid time" data files are written with
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime now(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    const QDateTime past(QDate(2020, 5, 1), QTime(8, 30), Qt::UTC);
    const QDateTime older(QDate(2019, 1, 2), QTime(9, 0), Qt::UTC);
    const QDateTime toCome(QDate(2031, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("no time in the header") << QDateTime() << past << past;
    QTest::newRow("the header's time") << older << past << older;
    QTest::newRow("a header time to come") << toCome << past << past;
    QTest::newRow("a file time to come") << QDateTime() << toCome << now;
}

void TestRepair::repairedDates()
{
    QFETCH(QDateTime, header);
    QFETCH(QDateTime, modified);
    QFETCH(QDateTime, expected);
    SyncFixture f;
    const QUuid id = storeFile(f, QString(), QStringLiteral("a.txt"), "a");
    QVERIFY(!id.isNull());
    f.vault->detachChild_imp(QStringLiteral("a.txt"));
    QCOMPARE(f.vault->save(), 0);
    const QString path = dataFile(f, id);
    if (header.isValid()) {
        // The header rewritten with a time, under its own nonce: the content stays readable.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.read(VEKCrypto::HeaderSize);
        QCOMPARE(VEKCrypto::makeFileHeader(bytes.data(), QByteArray(bytes.left(VEKCrypto::NonceSize)).constData(),
                                           header, QStringLiteral("/a.txt"), f.vault->getCipherType(), f.vault->getKey()),
                 0);
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    VEKClock::freeze(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    Repair r(f.vault);
    const int result = r.run();
    VEKClock::unfreeze();
    QCOMPARE(result, int(VEKVaultRepair::Done));
    VEKItem *item = f.vault->childByName(QStringLiteral("a.txt"));
    QVERIFY(item);
    QCOMPARE(item->getCreated().toSecsSinceEpoch(), expected.toSecsSinceEpoch());
    QCOMPARE(item->getModified().toSecsSinceEpoch(), expected.toSecsSinceEpoch());
    QCOMPARE(f.content(QStringLiteral("/a.txt")), QByteArray("a"));
}

void TestRepair::unreadableFolderStopsItUnsaved_data()
{
    QTest::addColumn<bool>("vaultFolder"); // else the data folder of the indexed file
    QTest::addColumn<int>("error");
    QTest::newRow("a data folder") << false << int(EIO);
    QTest::newRow("the vault folder") << true << int(EACCES);
}

void TestRepair::unreadableFolderStopsItUnsaved()
{
    QFETCH(bool, vaultFolder);
    QFETCH(int, error);
    SyncFixture f;
    const QUuid kept = storeFile(f, QString(), QStringLiteral("kept.txt"), "k");
    QVERIFY(!kept.isNull());
    QVERIFY(!storeFile(f, QString(), QStringLiteral("lost.txt"), "l").isNull());
    f.vault->detachChild_imp(QStringLiteral("lost.txt"));
    QCOMPARE(f.vault->save(), 0);
    const QByteArray index = readAll(f.vault->indexFilePath());
    const QString failing = QDir::cleanPath(vaultFolder ? f.vault->getPhysicalPath() : QFileInfo(dataFile(f, kept)).path());
    VEKVaultRepair::setListingFault([failing, error](const QString &folder) { return folder == failing ? error : 0; });
    Repair r(f.vault);
    const int result = r.run();
    VEKVaultRepair::setListingFault({});
    QCOMPARE(result, int(VEKVaultRepair::FolderUnreadable));
    QCOMPARE(r.repair.failure(), failing);
    // The indexed file stays listed, the orphan stays out, and nothing was saved.
    QCOMPARE(r.repair.droppedCount(), 0);
    QVERIFY(f.vault->childByName(QStringLiteral("kept.txt")));
    QVERIFY(!f.vault->childByName(QStringLiteral("lost.txt")));
    QCOMPARE(readAll(f.vault->indexFilePath()), index);
}

void TestRepair::otherFilesAreNeverTaken()
{
    SyncFixture f;
    VEKFolder *docs = f.vault->addFolder(QStringLiteral("Docs"));
    QVERIFY(docs);
    QVERIFY(!storeFile(f, QStringLiteral("Docs"), QStringLiteral("a.txt"), "a").isNull());
    QCOMPARE(f.vault->save(), 0);
    const QString root = f.vault->getPhysicalPath();
    QVERIFY(writeAll(root + QStringLiteral("/keychain.dat"), "k"));
    QVERIFY(writeAll(root + QStringLiteral("/0123456789abcdef0123456789abcdef.sync"), "s"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/ab")));
    QVERIFY(writeAll(root + QStringLiteral("/ab/0123456789abcdef0123456789abcde"), "short"));
    // The folder's own index in idx is never an orphan.
    QVERIFY(QDir(root + QStringLiteral("/idx")).exists());
    Repair r(f.vault);
    QCOMPARE(r.run(), int(VEKVaultRepair::Done));
    QCOMPARE(r.repair.restoredCount(), 0);
    QCOMPARE(f.vault->getItemCount(), 1);
    QCOMPARE(docs->getItemCount(), 1);
}

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
