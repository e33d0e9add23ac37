#include "vekcryptofile.h"
#include "vekfilesystementrylist.h"
#include "vekkey.h"
#include "veksettings.h"

#include "testfiles.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TestVEKFileSystemEntryList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTripThreeVaults();
    void byteLayout();
    void truncatedListRefused_data();
    void truncatedListRefused();
    void damagedPayloadRefused_data();
    void damagedPayloadRefused();
    void failedWriteKeepsOldFile();
    void settingsRoundTrip();

private:
    QString path() const { return m_dir->filePath("filesystem.dat"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

static VEKFileSystemEntry entry(const QString &name, int type, int cipher, const QString &location,
                                const QString &path)
{
    VEKFileSystemEntry e;
    e.id = QUuid::createUuid();
    e.name = name;
    e.locationType = type;
    e.cipherId = cipher;
    e.location = location;
    e.path = path;
    return e;
}

static VEKFileSystemEntryList threeVaults()
{
    return { entry("Work", VEKFileSystemEntry::FlashDrive, 1, "XYZ123", "Vaults/Work"),
             entry(QString::fromUtf8("Zürich"), VEKFileSystemEntry::LocalDisk, 4, "host-a", "/home/a/Zürich"),
             entry("Share", VEKFileSystemEntry::NetworkPath, 2, QString(), "//server/share/vault") };
}

// A container file made the way the writer makes it, with any payload.
static void writeContainer(const QString &path, const VEKKey &key, const QByteArray &payload)
{
    VEKCryptoFile f(path);
    QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, 1, key, 1, QString()), 0);
    QCOMPARE(f.write(payload), qint64(payload.size()));
    QCOMPARE(f.commit(), VEKStoredFile::Ok);
}

void TestVEKFileSystemEntryList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVEKFileSystemEntryList::roundTripThreeVaults()
{
    const VEKKey key;
    const VEKFileSystemEntryList list = threeVaults();
    QCOMPARE(list.writeToFile(path(), key), 0);

    VEKFileSystemEntryList read;
    QCOMPARE(read.readFromFile(path(), key), 0);
    QCOMPARE(read.size(), 3);
    QVERIFY(read == list);
    QCOMPARE(read.at(1).key.toHex(), list.at(1).key.toHex());

    // A second write replaces the first; no temporary file is left beside it.
    VEKFileSystemEntryList two = list.mid(0, 2);
    QCOMPARE(two.writeToFile(path(), key), 0);
    QCOMPARE(read.readFromFile(path(), key), 0);
    QVERIFY(read == two);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"filesystem.dat"});

    // Another key: result 4 and the list in memory stays as it was.
    VEKFileSystemEntryList other = list;
    QCOMPARE(other.readFromFile(path(), VEKKey()), 4);
    QVERIFY(other == list);
}

void TestVEKFileSystemEntryList::byteLayout()
{
    const VEKKey key;
    VEKFileSystemEntryList list{ entry("A", VEKFileSystemEntry::LocalDisk, 3, "h", "/v") };
    list[0].id = QUuid("{00112233-4455-6677-8899-aabbccddeeff}");
    QCOMPARE(list.writeToFile(path(), key), 0);

    const QByteArray bytes = readAll(path());
    // Plain block: magic, format 1, cipher 1, then the nonce; no 512-byte header.
    QCOMPARE(bytes.left(12).toHex(), QByteArray("d2c3b4a10100000001000000"));

    // The payload, built by hand: count, id, location, name, path, type, key, cipher.
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    auto string = [&](const QString &s) {
        out << quint32(s.size() * 2);
        for (QChar c : s)
            out << quint16(c.unicode());
    };
    out << quint32(1);
    out.writeRawData(QByteArray::fromHex("00112233445566778899aabbccddeeff").constData(), 16);
    string("h");
    string("A");
    string("/v");
    out << qint32(3) << quint32(128);
    const QByteArray material = QByteArray::fromHex(list[0].key.toHex().toLatin1());
    out.writeRawData(material.constData(), material.size());
    out << qint32(3);
    QCOMPARE(bytes.size(), 24 + expected.size());

    VEKCryptoFile f(path());
    int cipher = 0, version = 0;
    QCOMPARE(f.open(QIODevice::ReadOnly, cipher, key, version, QString()), 0);
    QCOMPARE(cipher, 1);
    QCOMPARE(version, 1);
    QCOMPARE(f.readAll().toHex(), expected.toHex());
}

void TestVEKFileSystemEntryList::truncatedListRefused_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("result");
    QTest::newRow("inside the plain block") << 10 << 2;
    QTest::newRow("inside the check value") << 22 << 2;
    QTest::newRow("count only") << 28 << 15;
    QTest::newRow("inside the first entry") << 100 << 15;
    QTest::newRow("inside the last key") << -20 << 15;
    QTest::newRow("last byte missing") << -1 << 15;
}

void TestVEKFileSystemEntryList::truncatedListRefused()
{
    QFETCH(int, cut);
    QFETCH(int, result);
    const VEKKey key;
    QCOMPARE(threeVaults().writeToFile(path(), key), 0);
    QByteArray bytes = readAll(path());
    bytes.truncate(cut >= 0 ? cut : bytes.size() + cut);
    QVERIFY(writeAll(path(), bytes));

    const VEKFileSystemEntryList before = threeVaults().mid(1);
    VEKFileSystemEntryList list = before;
    QCOMPARE(list.readFromFile(path(), key), result);
    QVERIFY(list == before);
    QCOMPARE(readAll(path()), bytes);
}

void TestVEKFileSystemEntryList::damagedPayloadRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    auto payload = [](quint32 count, int keyLength, qint32 cipher, qint32 type, bool trailing) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << count << QUuid::createUuid() << QString("s") << QString("n") << QString("p") << type
            << QByteArray(keyLength, 'k') << cipher;
        if (trailing)
            out << quint8(0);
        return bytes;
    };
    QTest::newRow("count beyond the data") << payload(0xFFFFFFFFu, 128, 1, 1, false);
    QTest::newRow("short key") << payload(1, 16, 1, 1, false);
    QTest::newRow("cipher 0") << payload(1, 128, 0, 1, false);
    QTest::newRow("cipher 5") << payload(1, 128, 5, 3, false);
    QTest::newRow("location type 9") << payload(1, 128, 1, 9, false);
    QTest::newRow("bytes after the list") << payload(1, 128, 1, 1, true);
}

void TestVEKFileSystemEntryList::damagedPayloadRefused()
{
    QFETCH(QByteArray, payload);
    const VEKKey key;
    writeContainer(path(), key, payload);
    VEKFileSystemEntryList list = threeVaults();
    const VEKFileSystemEntryList before = list;
    QCOMPARE(list.readFromFile(path(), key), 15);
    QVERIFY(list == before);
}

void TestVEKFileSystemEntryList::failedWriteKeepsOldFile()
{
    const VEKKey key;
    QCOMPARE(VEKFileSystemEntryList(threeVaults().mid(0, 1)).writeToFile(path(), key), 0);
    const QByteArray old = readAll(path());

    // Writes past 100 bytes fail with EFBIG, as on a full drive.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = threeVaults().writeToFile(path(), key);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(result, 1);
    QCOMPARE(readAll(path()), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"filesystem.dat"});
}

void TestVEKFileSystemEntryList::settingsRoundTrip()
{
    const QString file = m_dir->filePath("config.dat");
    const VEKFileSystemEntryList list = threeVaults();
    {
        VEKSettings s;
        s.setFileName(file);
        s.setValue("Vaults", QVariant::fromValue(list));
        QVERIFY(s.isChanged());
        QCOMPARE(s.write(), 0);
        // An equal list is no change.
        s.setValue("Vaults", QVariant::fromValue(VEKFileSystemEntryList(list)));
        QVERIFY(!s.isChanged());
    }
    VEKSettings s;
    s.setFileName(file);
    QCOMPARE(s.read(), 0);
    const QVariant value = s.value("Vaults");
    QCOMPARE(value.typeName(), "VEKFileSystemEntryList");
    QVERIFY(value.value<VEKFileSystemEntryList>() == list);
}

QTEST_GUILESS_MAIN(TestVEKFileSystemEntryList)
#include "tst_vekfilesystementrylist.moc"
