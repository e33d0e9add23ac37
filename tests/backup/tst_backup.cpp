// The backup engine: the header file byte for byte, which files a backup takes, that a backup
// exists only when complete, the retention rule and the key checks.
#include "backup.h"
#include "filesizelimit.h"
#include "processvalues.h"
#include "testfiles.h"
#include "treefiles.h"
#include "vekcrypto.h"
#include "vekkey.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <unistd.h>

namespace {

VEKKey fixedKey(int seed)
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 31 + seed);
    return VEKKey::fromMaterial(material);
}

const QString dataName = QStringLiteral("0123456789abcdef0123456789abcdef");

// A vault folder as a backup sees it: files only, the engine is not needed to copy them.
QMap<QString, QByteArray> vaultTree()
{
    return {
        { QStringLiteral("index.dat"), randomBytes(700) },
        { QStringLiteral("version.dat"), randomBytes(60) },
        { QStringLiteral("keychain.dat"), randomBytes(140) },
        { QStringLiteral("ab/") + dataName, randomBytes(150000) },
        { QStringLiteral("idx/") + dataName, randomBytes(300) },
    };
}

QStringList entriesOf(const QString &folder, QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot)
{
    return QDir(folder).entryList(filters | QDir::Hidden, QDir::Name);
}

// A header file made by hand, for the readers' failure table.
QByteArray headerBytes(quint32 version, int ivSize, int keySize, const QString &name)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << version << QByteArray(ivSize, 'i') << quint32(7) << QByteArray(keySize, 'k') << name << qint64(5);
    return bytes;
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headerFileBytes();
    void copyRule_data();
    void copyRule();
    void foldersLinksAndProgress();
    void secondBackupInOneSecondTakesTheNext();
    void failedOrCancelledBackupLeavesNothing_data();
    void failedOrCancelledBackupLeavesNothing();
    void partialFolderOfAnEndedProgramGoes();
    void retention_data();
    void retention();
    void keyChecks();
    void hostileHeader_data();
    void hostileHeader();

private:
    QString vaultFolder() const { return m_dir.filePath(QStringLiteral("vault")); }
    QString perVault() const { return m_dir.filePath(QStringLiteral("backup/{id}")); }
    QString dated(const QString &name) const { return perVault() + QLatin1Char('/') + name; }
    int backupNow(Backup &backup, const QString &name, const VEKKey &key = fixedKey(1))
    {
        return backup.folderToFolder(vaultFolder(), dated(name), QStringLiteral("Vault"), 4242, key);
    }

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_tree;
};

void TestBackup::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(vaultFolder()));
    m_tree = vaultTree();
    QVERIFY(writeTree(vaultFolder(), m_tree));
    sessionKey() = fixedKey(9);
}

void TestBackup::headerFileBytes()
{
    Backup backup;
    QCOMPARE(backupNow(backup, QStringLiteral("2026-01-02_03-04-05")), 0);
    QCOMPARE(backup.writtenFolder(), dated(QStringLiteral("2026-01-02_03-04-05")));
    const QByteArray bytes = readAll(dated(QStringLiteral("2026-01-02_03-04-05")) + QStringLiteral("/vaultinfo.dat"));
    QCOMPARE(bytes.size(), 182);

    const auto u32 = [&](int at) { return qFromBigEndian<quint32>(bytes.constData() + at); };
    QCOMPARE(u32(0), 1u);
    QCOMPARE(u32(4), 16u);
    const QByteArray iv = bytes.mid(8, 16);
    QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
    // The check value: the marker's little-endian bytes under one counter pass at offset 0.
    uchar marker[4] = { 0xD2, 0xC3, 0xB4, 0xA1 };
    QCOMPARE(VEKCrypto::cryptAt(reinterpret_cast<char *>(marker), 4, 0, iv.constData(), 1, fixedKey(1)), 0);
    QCOMPARE(u32(24), qFromLittleEndian<quint32>(marker));
    QCOMPARE(u32(28), 128u);
    VEKKey wrapped = VEKKey::fromMaterial(bytes.mid(32, 128));
    QVERIFY(wrapped != fixedKey(1));
    wrapped.decryptKey(sessionKey());
    QVERIFY(wrapped == fixedKey(1));
    QCOMPARE(u32(160), 10u);
    QCOMPARE(bytes.mid(164, 10), QByteArray("\0V\0a\0u\0l\0t", 10));
    QCOMPARE(qFromBigEndian<qint64>(bytes.constData() + 174), qint64(4242));

    QCOMPARE(verifyCheckValue(u32(24), iv, fixedKey(1)), false);
    QCOMPARE(verifyCheckValue(u32(24), iv, fixedKey(2)), true);
}

void TestBackup::copyRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copied");
    QTest::newRow("index.dat") << "index.dat" << true;
    QTest::newRow("INDEX.DAT") << "INDEX.DAT" << false;
    QTest::newRow("foo.tmp") << "foo.tmp" << false;
    QTest::newRow("desktop.ini") << "desktop.ini" << false;
    QTest::newRow("x.sync") << "x.sync" << false;
    QTest::newRow("32 digits") << dataName << true;
    QTest::newRow("archive.dat") << "archive.dat" << true;
    QTest::newRow("vaultinfo.dat") << "vaultinfo.dat" << false;
}

void TestBackup::copyRule()
{
    QFETCH(QString, name);
    QFETCH(bool, copied);
    QVERIFY(writeAll(vaultFolder() + QLatin1Char('/') + name, "payload"));
    Backup backup;
    QCOMPARE(backupNow(backup, QStringLiteral("2026-01-02_03-04-05")), 0);
    const QString copy = dated(QStringLiteral("2026-01-02_03-04-05")) + QLatin1Char('/') + name;
    if (name == QLatin1String("vaultinfo.dat"))
        QCOMPARE(readAll(copy).size(), 182); // the header, never the vault's file of that name
    else
        QCOMPARE(QFileInfo::exists(copy), copied);
    if (copied)
        QCOMPARE(readAll(copy), QByteArray("payload"));
}

void TestBackup::foldersLinksAndProgress()
{
    QVERIFY(QDir().mkpath(vaultFolder() + QStringLiteral("/empty")));
    QVERIFY(QDir().mkpath(vaultFolder() + QStringLiteral("/idx/vaultinfo.dat")));
    QVERIFY(writeAll(vaultFolder() + QStringLiteral("/idx/vaultinfo.dat/") + dataName, "inside"));
    QVERIFY(writeAll(vaultFolder() + QStringLiteral("/desktop.ini"), "12345"));
    const QString outside = m_dir.filePath(QStringLiteral("outside.dat"));
    QVERIFY(writeAll(outside, "secret"));
    QVERIFY(QFile::link(outside, vaultFolder() + QStringLiteral("/linked.dat")));
    QVERIFY(QFile::link(m_dir.path(), vaultFolder() + QStringLiteral("/linkedfolder")));

    Backup backup;
    std::atomic<qint64> reported{0};
    connect(&backup, &Backup::progress, &backup, [&](qint64 bytes) { reported += bytes; }, Qt::DirectConnection);
    QCOMPARE(backupNow(backup, QStringLiteral("2026-01-02_03-04-05")), 0);

    QMap<QString, QByteArray> expected = m_tree;
    expected.insert(QStringLiteral("empty/"), QByteArray());
    expected.insert(QStringLiteral("idx/vaultinfo.dat/") + dataName, "inside");
    QMap<QString, QByteArray> found = readTree(backup.writtenFolder());
    QCOMPARE(found.take(QStringLiteral("vaultinfo.dat")).size(), 182);
    QCOMPARE(found, expected);
    // Skipped files count towards the progress; links are neither copied nor counted.
    qint64 total = 5 + 6;
    for (const QByteArray &bytes : qAsConst(m_tree))
        total += bytes.size();
    QCOMPARE(qint64(reported), total);
}

void TestBackup::secondBackupInOneSecondTakesTheNext()
{
    Backup first;
    Backup second;
    QCOMPARE(backupNow(first, QStringLiteral("2026-01-02_03-04-59")), 0);
    QCOMPARE(backupNow(second, QStringLiteral("2026-01-02_03-04-59")), 0);
    QCOMPARE(second.writtenFolder(), dated(QStringLiteral("2026-01-02_03-05-00")));
    QCOMPARE(entriesOf(perVault()), QStringList({ "2026-01-02_03-04-59", "2026-01-02_03-05-00" }));
}

void TestBackup::failedOrCancelledBackupLeavesNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("write fault") << false;
    QTest::newRow("cancel") << true;
}

void TestBackup::failedOrCancelledBackupLeavesNothing()
{
    QFETCH(bool, cancel);
    {
        Backup earlier;
        QCOMPARE(backupNow(earlier, QStringLiteral("2026-01-01_00-00-00")), 0);
    }
    const QMap<QString, QByteArray> before = readTree(m_dir.filePath(QStringLiteral("backup")));
    const QMap<QString, QByteArray> vaultBefore = readTree(vaultFolder());

    Backup backup;
    int result = 0;
    if (cancel) {
        // Cancel in the middle of the large data file.
        connect(&backup, &Backup::progress, &backup, [&](qint64) { backup.cancel(); }, Qt::DirectConnection);
        result = backupNow(backup, QStringLiteral("2026-01-02_00-00-00"));
        QCOMPARE(result, int(Backup::Cancelled));
    } else {
        FileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        result = backupNow(backup, QStringLiteral("2026-01-02_00-00-00"));
        QCOMPARE(result, int(Backup::CopyFailed));
        QVERIFY2(backup.errorText().contains(dataName), qPrintable(backup.errorText()));
    }
    QVERIFY(!backup.errorText().isEmpty());
    QVERIFY(backup.writtenFolder().isEmpty());
    QCOMPARE(readTree(m_dir.filePath(QStringLiteral("backup"))), before);
    QCOMPARE(readTree(vaultFolder()), vaultBefore);
}

void TestBackup::partialFolderOfAnEndedProgramGoes()
{
    const QString partial = perVault() + QStringLiteral("/.partial-2026-01-01_00-00-00");
    QVERIFY(writeTree(partial, { { QStringLiteral("index.dat"), "half" } }));
    Backup backup;
    QCOMPARE(backupNow(backup, QStringLiteral("2026-01-02_00-00-00")), 0);
    QCOMPARE(entriesOf(perVault()), QStringList({ "2026-01-02_00-00-00" }));
}

void TestBackup::retention_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("left");
    const QStringList five = { "2026-01-01_00-00-01", "2026-01-01_00-00-02", "2026-01-01_00-00-03",
                               "2026-01-01_00-00-04", "2026-01-01_00-00-05" };
    QTest::newRow("5 of 5 keeps 5") << five << 5 << five;
    QTest::newRow("six, keep 5: the oldest goes") << (QStringList(five) << "2026-01-01_00-00-06") << 5
                                                   << (QStringList(five.mid(1)) << "2026-01-01_00-00-06");
    QTest::newRow("keep 1") << five << 1 << QStringList({ "2026-01-01_00-00-05" });
    QTest::newRow("keep 0 still keeps the newest") << five << 0 << QStringList({ "2026-01-01_00-00-05" });
    QTest::newRow("archive, foreign and partial folders stay")
        << (QStringList(five.mid(3)) << "archive" << "archive.old" << "notes" << ".partial-2026-01-01_00-00-09")
        << 1 << QStringList({ ".partial-2026-01-01_00-00-09", "2026-01-01_00-00-05", "archive", "archive.old", "notes" });
}

void TestBackup::retention()
{
    QFETCH(QStringList, folders);
    QFETCH(int, keep);
    QFETCH(QStringList, left);
    for (const QString &name : folders)
        QVERIFY(writeTree(dated(name), { { QStringLiteral("index.dat"), name.toUtf8() } }));
    // An old folder touched later still counts by its name.
    QVERIFY(writeAll(dated(folders.first()) + QStringLiteral("/late.dat"), "late"));
    Backup backup;
    QCOMPARE(backup.removeBackup(perVault(), keep), 0);
    QCOMPARE(entriesOf(perVault()), left);
}

void TestBackup::keyChecks()
{
    const VEKKey vaultKey = fixedKey(1);
    const VEKKey passwordAtBackup = fixedKey(9); // the session key of the backup
    Backup backup;
    QCOMPARE(backupNow(backup, QStringLiteral("2026-01-02_00-00-00"), vaultKey), 0);
    const QString folder = backup.writtenFolder();

    VEKKey out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, passwordAtBackup, out), 0);
    QVERIFY(out == vaultKey);
    out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, fixedKey(8), out), 3);
    QVERIFY(out == fixedKey(50));

    // The vault key unchanged: it fits whatever the password is now.
    out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, fixedKey(8), vaultKey, out), 0);
    QVERIFY(out == vaultKey);
    // A new vault key: the password of the backup's time unwraps the stored one.
    out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, passwordAtBackup, fixedKey(2), out), 0);
    QVERIFY(out == vaultKey);
    out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, fixedKey(8), fixedKey(2), out), 2);
    QVERIFY(out == fixedKey(50));

    QString name;
    QCOMPARE(Backup::getVaultNameFromFile(folder, name), 0);
    QCOMPARE(name, QStringLiteral("Vault"));
}

void TestBackup::hostileHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("nameResult");
    const QByteArray good = headerBytes(1, 16, 128, QStringLiteral("Vault"));
    QTest::newRow("version 2") << headerBytes(2, 16, 128, QStringLiteral("Vault")) << 2;
    QTest::newRow("8-byte IV") << headerBytes(1, 8, 128, QStringLiteral("Vault")) << 4;
    QTest::newRow("127-byte key") << headerBytes(1, 16, 127, QStringLiteral("Vault")) << 3;
    QTest::newRow("truncated in the name") << good.left(170) << 3;
    QTest::newRow("empty") << QByteArray() << 3;
    QTest::newRow("huge IV length") << QByteArray::fromHex("000000017fffffff41") << 3;
}

void TestBackup::hostileHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, nameResult);
    const QString folder = dated(QStringLiteral("2026-01-02_00-00-00"));
    QVERIFY(writeTree(folder, { { QStringLiteral("vaultinfo.dat"), bytes } }));
    const QMap<QString, QByteArray> before = readTree(perVault());
    QString name = QStringLiteral("unchanged");
    QCOMPARE(Backup::getVaultNameFromFile(folder, name), nameResult);
    QCOMPARE(name, QStringLiteral("unchanged"));
    Backup backup;
    VEKKey out = fixedKey(50);
    QCOMPARE(backup.checkKey(folder, sessionKey(), out), 1);
    QCOMPARE(backup.checkKey(folder, sessionKey(), fixedKey(1), out), 1);
    QVERIFY(out == fixedKey(50));
    QCOMPARE(readTree(perVault()), before);

    // A header that cannot be opened at all.
    QVERIFY(QFile::remove(folder + QStringLiteral("/vaultinfo.dat")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/vaultinfo.dat")));
    QCOMPARE(Backup::getVaultNameFromFile(folder, name), 1);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
