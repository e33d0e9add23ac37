#include "fileutils.h"
#include "recursiverwlock.h"
#include "systemroots.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veksettings.h"
#include "vekstoredfile.h"
#include "vekvault.h"
#include "volumeinfo.h"

#include "filesizelimit.h"
#include "logcapture.h"
#include "testfiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Every item below the container, one line each, loading folders as needed.
QStringList describe(VEKItemContainer *container)
{
    QStringList lines;
    container->ensureLoaded();
    for (VEKItem *item : container->getChildren()) {
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(item->getVaultPath(), item->getId().toString())
                     .arg(item->className())
                     .arg(item->getSize_imp())
                     .arg(item->VEKItem::getFileSize_imp())
                     .arg(item->getCreated().toMSecsSinceEpoch())
                     .arg(item->getModified().toMSecsSinceEpoch());
        if (item->className() == VEKItem::FolderClass)
            lines << describe(static_cast<VEKItemContainer *>(item));
    }
    return lines;
}

// A file record as the index stores it (format 2 and 3).
QByteArray record(quint32 type, const QString &parentPath, const QString &name, quint32 version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    const QDateTime time(QDate(2020, 3, 4), QTime(5, 6, 7));
    stream << type << parentPath << name << QUuid::createUuid() << qint64(1) << qint64(513) << time << time;
    if (version > 2)
        stream << quint32(0);
    return bytes;
}

} // namespace

class TestVEKVault : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newVaultIsOpenButTakesNothing();
    void versionFileBytes();
    void saveAndLoadNestedTree_data();
    void saveAndLoadNestedTree();
    void indexFileLayout_data();
    void indexFileLayout();
    void indexImageIsTheFileLayout_data();
    void indexImageIsTheFileLayout();
    void wrongKeyGives12AndLeavesTheTree();
    void damagedIndexIsAnErrorAndStaysOnDisk_data();
    void damagedIndexIsAnErrorAndStaysOnDisk();
    void damagedFolderIndexStaysUnloadedAndUnwritten_data();
    void damagedFolderIndexStaysUnloadedAndUnwritten();
    void failedSaveKeepsOldIndexesLoadable_data();
    void failedSaveKeepsOldIndexesLoadable();
    void saveRewritesOnlyChangedFolders();
    void reloadKeepsUnchangedItems();
    void preloadReadsEveryFolderOnFewThreads();
    void formatOneLoadsFromIndexAlone();
    void getItemAndRemoveByPath();
    void getItemRefusesToWaitOnItself();
    void syncScanState();
    void loadsWhereTheMountTableIsBare();
    void loadRemovesOnlyLeftTemporaries_data();
    void loadRemovesOnlyLeftTemporaries();
    void loadOnShareLeavesTemporaries_data();
    void loadOnShareLeavesTemporaries();

private:
    std::unique_ptr<VEKVault> makeVault(int cipherId, quint32 format);
    // A second vault object on the same folder, as after a restart.
    std::unique_ptr<VEKVault> reopen(const VEKKey &withKey);
    void buildTree(VEKVault *vault);

    QString vaultPath() const { return dir->filePath(QStringLiteral("vault")); }

    std::unique_ptr<QTemporaryDir> dir;
    VEKKey key;
    int cipher = 1;
};

void TestVEKVault::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("vault")));
    key = VEKKey();
}

void TestVEKVault::cleanup()
{
    SystemRoots::reset();
    QThreadPool::globalInstance()->waitForDone();
    dir.reset();
}

std::unique_ptr<VEKVault> TestVEKVault::makeVault(int cipherId, quint32 format)
{
    cipher = cipherId;
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultPath(), cipherId, key);
    vault->setFormatVersion(format);
    vault->setIndexLayoutFormat(format);
    vault->setLocationType(VEKVault::LocalDisk);
    vault->setLoaded(true);
    if (vault->saveVaultVersion() != 0)
        return nullptr;
    return vault;
}

std::unique_ptr<VEKVault> TestVEKVault::reopen(const VEKKey &withKey)
{
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), vaultPath(), cipher, withKey);
    if (vault->readVaultVersion() != 0)
        return nullptr;
    return vault;
}

void TestVEKVault::buildTree(VEKVault *vault)
{
    const QDateTime time(QDate(2023, 6, 1), QTime(9, 30));
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *sub = docs->addFolder(QStringLiteral("Sub"));
    vault->addFolder(QStringLiteral("Pics"));
    int n = 0;
    for (VEKItemContainer *container : {static_cast<VEKItemContainer *>(vault), static_cast<VEKItemContainer *>(docs),
                                        static_cast<VEKItemContainer *>(sub)}) {
        VEKFile *file = container->addFile();
        file->setName(QStringLiteral("file%1.txt").arg(++n));
        file->setSize(1000 * n);
        file->setFileSize(1000 * n + 512);
        file->setCreated(time.addDays(-n));
        file->setModified(time.addSecs(n));
    }
}

void TestVEKVault::newVaultIsOpenButTakesNothing()
{
    VEKVault vault(nullptr, QStringLiteral("Work"), vaultPath(), 1, key);
    QVERIFY(!vault.indexFileExists());
    QVERIFY(vault.isOpen());
    QVERIFY(!vault.canAddFile());
    QVERIFY(!vault.canAddFolder());
    QCOMPARE(vault.getFormatVersion(false), quint32(3));
    // Its first save writes the empty index, after which it loads.
    QCOMPARE(vault.save(), 0);
    QCOMPARE(vault.load(), 0);
    QVERIFY(vault.canAddFile());
    QVERIFY(!vault.isSaveNeeded());
}

void TestVEKVault::versionFileBytes()
{
    auto vault = makeVault(4, 3);
    QVERIFY(vault);
    QByteArray expected;
    expected += QByteArray::fromHex("00000003");
    expected += vault->getId().toRfc4122();
    expected += QByteArray::fromHex("00000003"); // local disk
    expected += QByteArray::fromHex("00000004"); // AES1024
    expected += QByteArray::fromHex("00000008") + QByteArray::fromHex("0057006f0072006b"); // "Work"
    QCOMPARE(readAll(vault->versionFilePath()).toHex(), expected.toHex());

    VEKVault other(nullptr, QStringLiteral("Other"), vaultPath(), 1, key);
    QCOMPARE(other.readVaultVersion(), 0);
    QCOMPARE(other.getId(), vault->getId());
    QCOMPARE(other.getFormatVersion(false), quint32(3));
    QCOMPARE(other.getIndexLayoutFormat(), quint32(3));
    QCOMPARE(other.getLocationType(), quint32(3));
    QCOMPARE(other.getCipherType(), 4);
    QUuid id;
    QCOMPARE(VEKVault::readVaultID(vaultPath(), id), 0);
    QCOMPARE(id, vault->getId());

    // A damaged version file changes nothing.
    QVERIFY(writeAll(vault->versionFilePath(), expected.left(10)));
    VEKVault third(nullptr, QStringLiteral("Third"), vaultPath(), 2, key);
    const QUuid before = third.getId();
    QCOMPARE(third.readVaultVersion(), 1);
    QCOMPARE(third.getId(), before);
    QCOMPARE(third.getCipherType(), 2);
}

void TestVEKVault::saveAndLoadNestedTree_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("format");
    QTest::newRow("AES128 format 3") << 1 << 3;
    QTest::newRow("AES1024 format 3") << 4 << 3;
    QTest::newRow("AES256 format 2") << 2 << 2;
}

void TestVEKVault::saveAndLoadNestedTree()
{
    QFETCH(int, cipherId);
    QFETCH(int, format);
    auto vault = makeVault(cipherId, quint32(format));
    QVERIFY(vault);
    buildTree(vault.get());
    const QStringList built = describe(vault.get());
    QCOMPARE(built.size(), 6);
    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->isSaveNeeded());

    auto loaded = reopen(key);
    QVERIFY(loaded);
    QCOMPARE(loaded->load(), 0);
    QVERIFY(!loaded->isSaveNeeded());
    QCOMPARE(loaded->getName(), QStringLiteral("Work"));
    QCOMPARE(loaded->getCipherType(), cipherId);
    QCOMPARE(describe(loaded.get()), built);
    // Loading the folders marked nothing changed.
    QVERIFY(!loaded->isSaveNeeded());

    // Change, save again, and nothing is lost.
    VEKItemContainer *sub = loaded->findFolder(QStringLiteral("/Docs/Sub"));
    QVERIFY(sub);
    VEKFile *added = sub->addFile();
    added->setName(QStringLiteral("added.txt"));
    loaded->findFolder(QStringLiteral("/Docs"))->renameItem(QStringLiteral("file2.txt"), QStringLiteral("renamed.txt"));
    QVERIFY(loaded->removeItem(QStringLiteral("Pics")));
    QVERIFY(loaded->isSaveNeeded());
    const QStringList changed = describe(loaded.get());
    QCOMPARE(loaded->save(), 0);

    auto again = reopen(key);
    QVERIFY(again);
    QCOMPARE(again->load(), 0);
    QCOMPARE(describe(again.get()), changed);
    QVERIFY(changed.join(QLatin1Char('\n')).contains(QStringLiteral("/Docs/Sub/added.txt")));
    QVERIFY(changed.join(QLatin1Char('\n')).contains(QStringLiteral("/Docs/renamed.txt")));
    QVERIFY(!changed.join(QLatin1Char('\n')).contains(QStringLiteral("/Pics")));
}

void TestVEKVault::indexFileLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("format 3") << 3;
    QTest::newRow("format 2") << 2;
}

void TestVEKVault::indexFileLayout()
{
    QFETCH(int, format);
    auto vault = makeVault(2, quint32(format));
    QVERIFY(vault);
    VEKFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VEKFile *top = vault->addFile();
    top->setName(QStringLiteral("top.txt"));
    top->setSize(7);
    top->setFileSize(519);
    docs->addFile()->setName(QStringLiteral("inner.txt"));
    const quint32 topHash = top->getHash();
    QCOMPARE(vault->save(), 0);

    // index.dat: the plain block without header, little-endian.
    const QByteArray raw = readAll(vault->indexFilePath());
    QCOMPARE(raw.left(4).toHex(), QByteArray("d2c3b4a1"));
    QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 4), quint32(format));
    QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 8), quint32(2));

    int readCipher = 0;
    int readFormat = 0;
    QByteArray body;
    QCOMPARE(VEKIndexFile::read(vault->indexFilePath(), vaultPath(), QString(), readCipher, key, readFormat, body), 0);
    QCOMPARE(readFormat, format);
    QByteArray payload = body;
    if (format >= 3) {
        QDataStream outer(body);
        outer.setVersion(QDataStream::Qt_5_9);
        QByteArray compressed;
        outer >> compressed;
        QVERIFY(outer.atEnd());
        payload = qUncompress(compressed);
    }
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_9);
    quint32 location = 0;
    QString name;
    QDateTime created;
    QDateTime modified;
    stream >> location >> name >> created >> modified;
    QCOMPARE(location, quint32(VEKVault::LocalDisk));
    QCOMPARE(name, QStringLiteral("Work"));
    QStringList records;
    while (!stream.atEnd()) {
        quint32 type = 0;
        QString parentPath;
        QString itemName;
        QUuid id;
        qint64 size = 0;
        qint64 fileSize = 0;
        QDateTime c;
        QDateTime m;
        quint32 hash = 0;
        stream >> type >> parentPath >> itemName >> id >> size >> fileSize >> c >> m;
        if (format > 2)
            stream >> hash;
        QCOMPARE(stream.status(), QDataStream::Ok);
        records << QStringLiteral("%1 %2 %3 %4").arg(type).arg(parentPath, itemName).arg(size);
        if (itemName == QLatin1String("top.txt")) {
            QCOMPARE(id, top->getId());
            QCOMPARE(fileSize, qint64(519));
            QCOMPARE(hash, format > 2 ? topHash : 0u);
        }
    }
    QCOMPARE(records, QStringList({"2 Work Docs 0", "1 Work top.txt 7"}));

    // The folder's own index: named by its id, with the 512-byte header naming "/Docs/".
    const QString idText = Hollin::FileUtils::fileNameFromUuid(docs->getId());
    const QString expectedPath = vaultPath() + (format >= 3 ? QStringLiteral("/idx/") : QLatin1Char('/') + idText.left(2) + QLatin1Char('/')) + idText;
    QCOMPARE(docs->getIndexFilePhysicalName(false), expectedPath);
    QVERIFY(QFileInfo::exists(expectedPath));
    QDateTime headerTime;
    QString headerName;
    int headerCipher = 0;
    QCOMPARE(VEKCrypto::readFileHeader(expectedPath, headerTime, headerName, headerCipher, key), 0);
    QCOMPARE(headerName, QStringLiteral("/Docs/"));
    QCOMPARE(headerCipher, 2);
    QCOMPARE(qFromLittleEndian<quint32>(readAll(expectedPath).constData() + 512), 0xA1B4C3D2u);
}


void TestVEKVault::indexImageIsTheFileLayout_data()
{
    QTest::addColumn<QString>("headerName");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray records = QByteArray("records of a folder ").repeated(40);
    QTest::newRow("folder index, compressed") << QStringLiteral("/Docs/") << 1 << true << records;
    QTest::newRow("index.dat, compressed, four passes") << QString() << 4 << true << records;
    QTest::newRow("plain body") << QStringLiteral("/Docs/Deep/") << 2 << false << records;
    QTest::newRow("empty, compressed") << QStringLiteral("/Docs/") << 3 << true << QByteArray();
}

// The index bytes made in memory are the ones the encrypting file writes with the same nonce.
void TestVEKVault::indexImageIsTheFileLayout()
{
    QFETCH(QString, headerName);
    QFETCH(int, cipher);
    QFETCH(bool, compressed);
    QFETCH(QByteArray, payload);
    const QString path = dir->filePath(QStringLiteral("reference.idx"));
    VEKCryptoFile file(path);
    QCOMPARE(file.open(QIODevice::WriteOnly, cipher, key, 3, headerName), int(VEKCryptoFile::Ok));
    if (compressed) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << qCompress(payload, 6);
    } else {
        QCOMPARE(file.write(payload), qint64(payload.size()));
    }
    QCOMPARE(file.commit(), VEKStoredFile::Ok);
    const QByteArray written = readAll(path);
    const int block = headerName.isEmpty() ? 0 : int(VEKCrypto::HeaderSize);
    QVERIFY(written.size() > block + 24);

    QByteArray image;
    QCOMPARE(VEKIndexFile::makeImage(headerName, cipher, key, 3, payload, compressed, image,
                                     written.constData() + block + 12),
             0);
    QCOMPARE(image.toHex(), written.toHex());
    // Without a given nonce every image differs, and still reads back.
    QByteArray other;
    QCOMPARE(VEKIndexFile::makeImage(headerName, cipher, key, 3, payload, compressed, other), 0);
    QVERIFY(other != image);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(other), qint64(other.size()));
    out.close();
    int readCipher = cipher;
    int readFormat = 0;
    QByteArray body;
    QCOMPARE(VEKIndexFile::read(path, QString(), headerName, readCipher, key, readFormat, body), 0);
    QByteArray readPayload;
    QVERIFY(VEKIndexFile::unpack(body, compressed, readPayload));
    QCOMPARE(readPayload, payload);
}

void TestVEKVault::wrongKeyGives12AndLeavesTheTree()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    QCOMPARE(vault->save(), 0);

    auto stranger = reopen(VEKKey());
    QVERIFY(stranger);
    QCOMPARE(stranger->load(), 12);
    QVERIFY(!stranger->isLoaded());
    QCOMPARE(stranger->getChildren().size(), 0);

    // A loaded vault keeps its items when a reload meets the wrong key.
    auto loaded = reopen(key);
    QCOMPARE(loaded->load(), 0);
    const QList<VEKItem *> before = loaded->getChildren();
    const QStringList described = describe(loaded.get());
    loaded->setKey(VEKKey());
    QCOMPARE(loaded->load(), 12);
    QCOMPARE(loaded->getChildren(), before);
    loaded->setKey(key);
    QCOMPARE(describe(loaded.get()), described);
}

void TestVEKVault::damagedIndexIsAnErrorAndStaysOnDisk_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut after 10 bytes") << "cut10";
    QTest::newRow("cut in the payload") << "cutHalf";
    QTest::newRow("changed payload byte") << "flip";
    QTest::newRow("bad magic") << "magic";
    QTest::newRow("empty file") << "empty";
}

void TestVEKVault::damagedIndexIsAnErrorAndStaysOnDisk()
{
    QFETCH(QString, damage);
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    QCOMPARE(vault->save(), 0);

    QByteArray bytes = readAll(vault->indexFilePath());
    QVERIFY(bytes.size() > 60);
    if (damage == QLatin1String("cut10"))
        bytes.truncate(10);
    else if (damage == QLatin1String("cutHalf"))
        bytes.truncate(24 + (bytes.size() - 24) / 2);
    else if (damage == QLatin1String("flip"))
        bytes[bytes.size() - 10] = char(bytes.at(bytes.size() - 10) ^ 0x5a);
    else if (damage == QLatin1String("magic"))
        bytes[0] = char(bytes.at(0) ^ 1);
    else
        bytes.clear();
    QVERIFY(writeAll(vault->indexFilePath(), bytes));

    auto damaged = reopen(key);
    QVERIFY(damaged);
    QCOMPARE(damaged->load(), 1);
    QVERIFY(!damaged->isLoaded());
    QCOMPARE(damaged->getChildren().size(), 0);
    // Nothing is written over the damaged file.
    QVERIFY(damaged->save() != 0);
    QCOMPARE(readAll(vault->indexFilePath()), bytes);
}

void TestVEKVault::damagedFolderIndexStaysUnloadedAndUnwritten_data()
{
    QTest::addColumn<QByteArray>("payload"); // empty: cut the real file instead
    QTest::newRow("cut file") << QByteArray();
    QTest::newRow("class 3 record") << record(3, "Work/Docs", "x", 3);
    QTest::newRow("name ..") << record(1, "Work/Docs", "..", 3);
    QTest::newRow("name with slash") << record(1, "Work/Docs", "a/b", 3);
    QTest::newRow("short record") << record(1, "Work/Docs", "ok", 3).left(30);
}

void TestVEKVault::damagedFolderIndexStaysUnloadedAndUnwritten()
{
    QFETCH(QByteArray, payload);
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    QCOMPARE(vault->save(), 0);
    const QString docsIndex = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Docs")))
                                  ->getIndexFilePhysicalName(false);
    if (payload.isEmpty()) {
        QByteArray bytes = readAll(docsIndex);
        QVERIFY(writeAll(docsIndex, bytes.left(bytes.size() - 5)));
    } else {
        QCOMPARE(VEKIndexFile::write(docsIndex, QString(), QStringLiteral("/Docs/"), 1, key, 3,
                                     payload, true),
                 0);
    }
    const QByteArray onDisk = readAll(docsIndex);

    auto loaded = reopen(key);
    QCOMPARE(loaded->load(), 0);
    auto *docs = static_cast<VEKItemContainer *>(loaded->childByName(QStringLiteral("Docs")));
    QVERIFY(docs);
    QCOMPARE(docs->load(), 1);
    QVERIFY(!docs->isLoaded());
    try {
        docs->childByName(QStringLiteral("file2.txt"));
        QFAIL("no exception");
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 15);
    }
    loaded->setSaveNeeded();
    QCOMPARE(loaded->save(), 0);
    QCOMPARE(readAll(docsIndex), onDisk);
}

void TestVEKVault::failedSaveKeepsOldIndexesLoadable_data()
{
    // A save of many folder indexes flushes them together; a few are flushed one by one.
    QTest::addColumn<int>("extraFolders");
    QTest::newRow("few folders") << 0;
    QTest::newRow("many folders") << 12;
}

void TestVEKVault::failedSaveKeepsOldIndexesLoadable()
{
    QFETCH(int, extraFolders);
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    for (int i = 0; i < extraFolders; ++i)
        vault->addFolder(QStringLiteral("Extra %1").arg(i))->addFile()->setName(QStringLiteral("old"));
    QCOMPARE(vault->save(), 0);
    const QByteArray oldIndex = readAll(vault->indexFilePath());
    auto *pics = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Pics")));
    const QByteArray oldPics = readAll(pics->getIndexFilePhysicalName(false));

    vault->findFolder(QStringLiteral("/Docs/Sub"))->addFile()->setName(QStringLiteral("new1"));
    pics->addFile()->setName(QStringLiteral("new2"));
    for (int i = 0; i < extraFolders; ++i)
        vault->findFolder(QStringLiteral("Extra %1").arg(i))->addFile()->setName(QStringLiteral("new4"));
    vault->addFile()->setName(QStringLiteral("new3"));
    const QStringList wanted = describe(vault.get());
    // Room for index.dat but not for a folder index (512-byte header first): the save fails
    // part-way.
    {
        FileSizeLimit limit(600);
        QVERIFY(limit.isActive());
        QVERIFY(vault->save() != 0);
    }
    QVERIFY(vault->isSaveNeeded());
    QVERIFY(pics->isSaveNeeded());
    QCOMPARE(readAll(vault->indexFilePath()), oldIndex);
    QCOMPARE(readAll(pics->getIndexFilePhysicalName(false)), oldPics);
    const QStringList leftovers = QDir(vaultPath()).entryList({QStringLiteral("*.tmp")}, QDir::Files);
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(','))));

    auto old = reopen(key);
    QCOMPARE(old->load(), 0);
    const QStringList oldTree = describe(old.get()); // every folder loads
    QVERIFY(!oldTree.join(QLatin1Char('\n')).contains(QStringLiteral("new2")));
    QVERIFY(!oldTree.join(QLatin1Char('\n')).contains(QStringLiteral("new3")));
    QVERIFY(!oldTree.join(QLatin1Char('\n')).contains(QStringLiteral("new4")));

    QCOMPARE(vault->save(), 0);
    QVERIFY(!vault->isSaveNeeded());
    auto fresh = reopen(key);
    QCOMPARE(fresh->load(), 0);
    QCOMPARE(describe(fresh.get()), wanted);
}

void TestVEKVault::saveRewritesOnlyChangedFolders()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    QCOMPARE(vault->save(), 0);
    auto *docs = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Docs")));
    auto *sub = docs->findFolder(QStringLiteral("Sub"));
    auto *pics = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Pics")));
    const QByteArray docsBefore = readAll(docs->getIndexFilePhysicalName(false));
    const QByteArray subBefore = readAll(sub->getIndexFilePhysicalName(false));
    const QByteArray picsBefore = readAll(pics->getIndexFilePhysicalName(false));

    // A folder saved by itself writes its own index and those of its changed sub-folders.
    sub->addFile()->setName(QStringLiteral("more.txt"));
    QCOMPARE(sub->save(), 0);
    const QByteArray subSaved = readAll(sub->getIndexFilePhysicalName(false));
    QVERIFY(subSaved != subBefore);
    QCOMPARE(readAll(docs->getIndexFilePhysicalName(false)), docsBefore);
    QVERIFY(docs->isSaveNeeded());

    QCOMPARE(vault->save(), 0);
    QCOMPARE(readAll(sub->getIndexFilePhysicalName(false)), subSaved);
    QVERIFY(readAll(docs->getIndexFilePhysicalName(false)) != docsBefore);
    QVERIFY(readAll(sub->getIndexFilePhysicalName(false)) != subBefore);
    QCOMPARE(readAll(pics->getIndexFilePhysicalName(false)), picsBefore);
}

void TestVEKVault::reloadKeepsUnchangedItems()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    QCOMPARE(vault->save(), 0);
    auto *docs = static_cast<VEKItemContainer *>(vault->childByName(QStringLiteral("Docs")));
    QList<QPointer<VEKItem>> before;
    for (VEKItem *item : docs->getChildren())
        before << item;
    QCOMPARE(docs->load(), 0);
    QCOMPARE(docs->getChildren().size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QVERIFY(!before.at(i).isNull());
        QCOMPARE(docs->getChildren().at(i), before.at(i).data());
    }
    QVERIFY(!docs->isSaveNeeded());
}

// Every folder of every level is read, by a few threads and not by one for each folder.
void TestVEKVault::preloadReadsEveryFolderOnFewThreads()
{
    auto vault = makeVault(1, VEKVault::CurrentFormat);
    QVERIFY(vault);
    for (int i = 0; i < 300; ++i)
        vault->addFolder(QStringLiteral("f%1").arg(i))->addFolder(QStringLiteral("sub"));
    QCOMPARE(vault->save(), 0);
    auto loaded = reopen(key);
    QVERIFY(loaded);
    QCOMPARE(loaded->load(), 0);
    // The program's settings let the global pool run a thousand threads.
    const int poolSize = QThreadPool::globalInstance()->maxThreadCount();
    const auto restore = qScopeGuard([poolSize] { QThreadPool::globalInstance()->setMaxThreadCount(poolSize); });
    const VEKSettings settings;
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const int before = threads();
    loaded->preloadFolders();
    QVERIFY2(threads() - before <= 10, qPrintable(QString::number(threads() - before)));
    const QList<VEKItem *> folders = loaded->getChildren();
    QCOMPARE(folders.size(), 300);
    for (VEKItem *item : folders) {
        auto *folder = static_cast<VEKItemContainer *>(item);
        QVERIFY(folder->isLoaded());
        QCOMPARE(folder->getChildren().size(), 1);
        QVERIFY(static_cast<VEKItemContainer *>(folder->getChildren().first())->isLoaded());
    }
}

void TestVEKVault::formatOneLoadsFromIndexAlone()
{
    auto vault = makeVault(3, 1);
    QVERIFY(vault);
    // Records in pre-order, placed by their parent paths; no folder index files exist.
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        const QDateTime time(QDate(2019, 1, 1), QTime(1, 1));
        stream << quint32(VEKVault::FlashDrive) << QStringLiteral("Work") << time << time;
    }
    payload += record(2, "Work", "A", 1);
    payload += record(1, "Work/A", "x.txt", 1);
    payload += record(2, "Work/A", "B", 1);
    payload += record(1, "Work/A/B", "y.txt", 1);
    payload += record(1, "Work", "z.txt", 1);
    QCOMPARE(VEKIndexFile::write(vault->indexFilePath(), QString(), QString(), 3,
                                 key, 1, payload, false),
             0);

    auto loaded = reopen(key);
    QCOMPARE(loaded->load(), 0);
    QCOMPARE(loaded->getFormatVersion(false), quint32(1));
    auto *a = static_cast<VEKItemContainer *>(loaded->childByName(QStringLiteral("a")));
    QVERIFY(a && a->isLoaded());
    QVERIFY(loaded->getItemByPath(QStringLiteral("/A/B/y.txt")));
    QVERIFY(loaded->getItemByPath(QStringLiteral("/A/x.txt")));
    QVERIFY(loaded->getItemByPath(QStringLiteral("/z.txt")));
    QCOMPARE(loaded->getFileCount(), 3);
    const QStringList tree = describe(loaded.get());

    // The vault list may name the vault otherwise (a rename whose index save never came):
    // the records name their parents by the name index.dat holds.
    {
        VEKVault renamed(nullptr, QStringLiteral("Renamed"), vaultPath(), cipher, key);
        QCOMPARE(renamed.readVaultVersion(), 0);
        QCOMPARE(renamed.load(), 0);
        QCOMPARE(describe(&renamed), tree);
    }

    // Saved in format 1 again, it reads back the same.
    loaded->setSaveNeeded();
    QCOMPARE(loaded->save(), 0);
    QVERIFY(!QDir(vaultPath() + QStringLiteral("/idx")).exists());
    auto again = reopen(key);
    QCOMPARE(again->load(), 0);
    QCOMPARE(describe(again.get()), tree);

    // A record whose parent is unknown is damage.
    payload += record(1, "Work/Nowhere", "lost.txt", 1);
    QCOMPARE(VEKIndexFile::write(vault->indexFilePath(), QString(), QString(), 3,
                                 key, 1, payload, false),
             0);
    auto broken = reopen(key);
    QCOMPARE(broken->load(), 1);
    QVERIFY(!broken->isLoaded());
}

void TestVEKVault::getItemAndRemoveByPath()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());

    VEKItemTryLocker *root = vault->getItem(QStringLiteral("/"), true, 20000, true);
    QVERIFY(root);
    QCOMPARE(root->getItem(), static_cast<VEKItem *>(vault.get()));
    releaseItemLocker(root);

    VEKItemTryLocker *file = vault->getItem(QStringLiteral("/docs/FILE2.TXT"), false, 20000, false);
    QVERIFY(file);
    QCOMPARE(file->getItem()->getName(), QStringLiteral("file2.txt"));
    releaseItemLocker(file);
    QVERIFY(!vault->getItem(QStringLiteral("/Docs/file2.txt/x"), false, 20000, false));
    QVERIFY(!vault->getItem(QStringLiteral("/Nowhere"), false, 20000, false));

    QVERIFY(vault->removeItemByPath(QStringLiteral("/Docs/Sub/file3.txt")));
    QVERIFY(!vault->getItemByPath(QStringLiteral("/Docs/Sub/file3.txt")));
    QVERIFY(vault->removeItemByPath(QStringLiteral("/file1.txt")));
    QVERIFY(!vault->removeItemByPath(QStringLiteral("/Nowhere/x")));
    QVERIFY(vault->isSaveNeeded());
}

void TestVEKVault::getItemRefusesToWaitOnItself()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    buildTree(vault.get());
    VEKItem *file = vault->getItemByPath(QStringLiteral("/Docs/file2.txt"));
    QVERIFY(file);
    // With the clock standing, only a refusal at once ends the request; on a thread of its
    // own, so that a regression hangs that thread and not the test.
    VEKClock::freeze();
    int code = -1;
    QThread *worker = QThread::create([&] {
        VEKItemTryLocker reader(file, false, 20000);
        try {
            releaseItemLocker(vault->getItem(QStringLiteral("/Docs/file2.txt"), true, 20000, false));
            code = 0;
        } catch (const VEKException &e) {
            code = e.code();
        }
    });
    worker->start();
    const bool ended = worker->wait(10000);
    VEKClock::unfreeze();
    QVERIFY(ended);
    delete worker;
    QCOMPARE(code, 13);
}

void TestVEKVault::syncScanState()
{
    auto vault = makeVault(1, 3);
    QVERIFY(vault);
    QSignalSpy scan(vault.get(), &VEKVault::itemSyncScan);
    QSignalSpy done(vault.get(), &VEKVault::syncDone);
    vault->setSyncScanResult(5, {QStringLiteral("a")}, {}, {}, {QStringLiteral("b")});
    QCOMPARE(scan.count(), 1);
    QCOMPARE(scan.at(0).at(0).toUInt(), 5u);
    QCOMPARE(vault->getSyncScanCount(), 5u);

    // A scan holds the vault's write lock for long; the window reads and clears the count on
    // its own thread meanwhile and must not wait for it. The reader runs on a thread of its
    // own, so that a regression hangs that thread and not the test.
    QSemaphore held;
    QSemaphore letGo;
    QThread *holder = QThread::create([&] {
        VEKItemTryLocker lock(vault.get(), true, -1);
        held.release();
        letGo.acquire();
    });
    holder->start();
    held.acquire();
    uint seen = 0;
    QThread *reader = QThread::create([&] {
        try {
            seen = vault->getSyncScanCount();
            vault->clearSyncScan();
        } catch (const VEKException &) {
        }
    });
    reader->start();
    const bool readWhileHeld = reader->wait(5000);
    letGo.release();
    QVERIFY(holder->wait(10000));
    QVERIFY(reader->wait(30000));
    delete holder;
    delete reader;
    QVERIFY(readWhileHeld);
    QCOMPARE(seen, 5u);
    QCOMPARE(done.count(), 1);
    QCOMPARE(vault->getSyncScanCount(), 0u);
}

void TestVEKVault::loadsWhereTheMountTableIsBare()
{
    // A chroot shows almost no mounts: the vault still loads, and its volume is named by
    // statfs of the vault folder.
    const QString table = dir->filePath(QStringLiteral("mountinfo"));
    QVERIFY(writeAll(table, QByteArray()));
    SystemRoots::setMountInfoPath(table);
    {
        auto vault = makeVault(1, 3);
        QVERIFY(vault);
        buildTree(vault.get());
        QCOMPARE(vault->save(), 0);
    }
    auto vault = reopen(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), 0);
    QVERIFY(vault->childByName(QStringLiteral("Docs")));
    MountEntry volume;
    int error = 0;
    QVERIFY(VolumeInfo::volumeFor(vaultPath(), volume, error));
    QCOMPARE(vault->supportsLargeFiles(), VolumeInfo::holdsLargeFiles(volume.fileSystemType));
}

void TestVEKVault::loadRemovesOnlyLeftTemporaries_data()
{
    // What a killed writer or something else left at a path below the vault folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind"); // file, link, folder, in linked folder, held
    QTest::addColumn<bool>("removed");
    const QString id = QStringLiteral("ab0123456789abcdef0123456789abcd");
    QTest::newRow("data file's temporary") << QStringLiteral("ab/%1.1f2e3d4c.tmp").arg(id) << "file" << true;
    QTest::newRow("folder index's temporary") << QStringLiteral("idx/%1.7.tmp").arg(id) << "file" << true;
    QTest::newRow("index.dat's temporary") << QStringLiteral("index.dat.c0ffee.tmp") << "file" << true;
    QTest::newRow("one a writer holds") << QStringLiteral("ab/%1").arg(id) << "held" << false;
    QTest::newRow("data file") << QStringLiteral("ab/%1").arg(id) << "file" << false;
    QTest::newRow("user's file beside the vault") << QStringLiteral("notes.1f.tmp") << "file" << false;
    QTest::newRow("user's file in a data folder") << QStringLiteral("ab/notes.1f.tmp") << "file" << false;
    QTest::newRow("no random part") << QStringLiteral("ab/%1.tmp").arg(id) << "file" << false;
    QTest::newRow("not hex") << QStringLiteral("ab/%1.1g.tmp").arg(id) << "file" << false;
    QTest::newRow("too long a random part") << QStringLiteral("ab/%1.123456789.tmp").arg(id) << "file" << false;
    QTest::newRow("not a data folder") << QStringLiteral("abc/%1.1f.tmp").arg(id) << "file" << false;
    QTest::newRow("link") << QStringLiteral("ab/%1.1f.tmp").arg(id) << "link" << false;
    QTest::newRow("folder") << QStringLiteral("ab/%1.1f.tmp").arg(id) << "folder" << false;
    QTest::newRow("in a linked data folder") << QStringLiteral("cd/%1.1f.tmp").arg(id) << "in linked folder" << false;
}

void TestVEKVault::loadRemovesOnlyLeftTemporaries()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    {
        auto vault = makeVault(1, 3);
        QVERIFY(vault);
        buildTree(vault.get());
        QCOMPARE(vault->save(), 0);
    }
    const QString outside = dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    const QString leaf = QFileInfo(path).fileName();
    const QString theirs = outside + QLatin1Char('/') + leaf;
    QVERIFY(writeAll(theirs, "theirs"));
    QString left = vaultPath() + QLatin1Char('/') + path;
    const QString folder = QFileInfo(left).path();
    std::unique_ptr<VEKStoredFile> held;
    if (kind == QLatin1String("in linked folder"))
        QVERIFY(QFile::link(outside, folder));
    else
        QVERIFY(QDir().mkpath(folder));
    if (kind == QLatin1String("file")) {
        QVERIFY(writeAll(left, "left"));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(theirs, left));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(left));
    } else if (kind == QLatin1String("held")) {
        // A replace of the data file that runs while the vault loads (again).
        QVERIFY(writeAll(left, "old"));
        held = std::make_unique<VEKStoredFile>(left, vaultPath());
        QVERIFY(held->open(QIODevice::WriteOnly));
        QCOMPARE(held->write("new"), qint64(3));
        QVERIFY(held->flush());
        left = held->temporaryPath();
        QVERIFY(QFileInfo(left).fileName().endsWith(QLatin1String(".tmp")));
    }

    LogCapture log;
    auto vault = reopen(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), 0);
    const QFileInfo after(left);
    QCOMPARE(!after.exists() && !after.isSymLink(), removed);
    QCOMPARE(log.saw(QStringLiteral("removed a temporary file that an earlier run left: \"%1\"").arg(left)), removed);
    QVERIFY(!log.saw(QStringLiteral("removed a temporary file")) || removed);
    QCOMPARE(readAll(theirs), QByteArray("theirs"));
    QCOMPARE(describe(vault.get()).size(), 6);
    if (held) {
        QCOMPARE(held->commit(), VEKStoredFile::Ok);
        QCOMPARE(readAll(vaultPath() + QLatin1Char('/') + path), QByteArray("new"));
    }
}

void TestVEKVault::loadOnShareLeavesTemporaries_data()
{
    // The file system the vault folder is mounted as.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("removed");
    QTest::newRow("local disk") << "ext4" << true;
    QTest::newRow("cifs") << "cifs" << false;
    QTest::newRow("desktop's SMB or SFTP share") << "fuse.gvfsd-fuse" << false;
    QTest::newRow("smbnetfs") << "fuse.smbnetfs" << false;
}

void TestVEKVault::loadOnShareLeavesTemporaries()
{
    QFETCH(QString, type);
    QFETCH(bool, removed);
    {
        auto vault = makeVault(1, 3);
        QVERIFY(vault);
        buildTree(vault.get());
        QCOMPARE(vault->save(), 0);
    }
    // On a share, another computer's writer may still be at work on it.
    const QString left = vaultPath() + QStringLiteral("/index.dat.c0ffee.tmp");
    QVERIFY(writeAll(left, "theirs"));
    const QString table = dir->filePath(QStringLiteral("mountinfo"));
    QVERIFY(writeAll(table, QStringLiteral("1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                           "2 1 0:60 / %1 rw - %2 share rw\n")
                                .arg(QFileInfo(vaultPath()).canonicalFilePath(), type)
                                .toUtf8()));
    SystemRoots::setMountInfoPath(table);

    auto vault = reopen(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), 0);
    QCOMPARE(!QFileInfo::exists(left), removed);
    QCOMPARE(describe(vault.get()).size(), 6);
}

QTEST_GUILESS_MAIN(TestVEKVault)
#include "tst_vekvault.moc"

