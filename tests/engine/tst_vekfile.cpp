#include "fileutils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekvault.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

int codeOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const VEKException &e) {
        return e.code();
    }
    return 0;
}

} // namespace

class TestVEKFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void encryptAndDecrypt_data();
    void encryptAndDecrypt();
    void streamReadsThePlainContent();
    void shortDataFileIsRefusedAndKept();
    void failuresThrow();
    void failedDecryptKeepsTheUsersFile();

private:
    QString local(const QString &name) const { return dir->filePath(QStringLiteral("local/") + name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<VEKVault> vault;
    VEKFolder *docs = nullptr;
};

void TestVEKFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QDir(dir->path()).mkpath(QStringLiteral("vault"));
    QDir(dir->path()).mkpath(QStringLiteral("local"));
}

void TestVEKFile::cleanup()
{
    vault.reset();
    dir.reset();
}

void TestVEKFile::encryptAndDecrypt_data()
{
    QTest::addColumn<int>("cipherId");
    QTest::addColumn<int>("size");
    QTest::newRow("AES128 100000") << 1 << 100000;
    QTest::newRow("AES256 empty") << 2 << 0;
    QTest::newRow("AES512 65536") << 3 << 65536;
    QTest::newRow("AES1024 1000") << 4 << 1000;
}

void TestVEKFile::encryptAndDecrypt()
{
    QFETCH(int, cipherId);
    QFETCH(int, size);
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")),
                                       cipherId, VEKKey());
    vault->setLoaded(true);
    docs = vault->addFolder(QStringLiteral("Docs"));
    const QByteArray content = randomBytes(size);
    QVERIFY(writeAll(local(QStringLiteral("data.bin")), content));
    const QDateTime localTime(QDate(2018, 7, 8), QTime(9, 10, 11));
    QCOMPARE(Hollin::FileUtils::setModificationTime(local(QStringLiteral("data.bin")), localTime), 0);

    VEKFile *file = docs->addFile(local(QStringLiteral("data.bin")));
    file->encrypt(local(QStringLiteral("data.bin")));

    const QString idText = Hollin::FileUtils::fileNameFromUuid(file->getId());
    const QString dataFile = dir->filePath(QStringLiteral("vault/") + idText.left(2) + QLatin1Char('/') + idText);
    QCOMPARE(file->getFullPhysicalFileName(), dataFile);
    QCOMPARE(QFileInfo(dataFile).size(), qint64(size) + 512);
    QCOMPARE(file->getSize(), qint64(size));
    QCOMPARE(file->getFileSize(), qint64(size) + 512);
    QCOMPARE(file->getModified(), localTime);
    QCOMPARE(docs->getModified(), localTime);
    QVERIFY(docs->isSaveNeeded());

    QDateTime headerTime;
    QString headerName;
    int headerCipher = 0;
    QCOMPARE(VEKCrypto::readFileHeader(dataFile, headerTime, headerName, headerCipher, vault->getKey()), 0);
    QCOMPARE(headerName, QStringLiteral("/Docs/data.bin"));
    QCOMPARE(headerCipher, cipherId);

    const QString out = local(QStringLiteral("out.bin"));
    QVERIFY(writeAll(out, "old content"));
    file->decrypt(out);
    QCOMPARE(readAll(out), content);
    QCOMPARE(Hollin::FileUtils::getModificationTime(out), localTime);
}

void TestVEKFile::streamReadsThePlainContent()
{
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")), 4,
                                       VEKKey());
    vault->setLoaded(true);
    const QByteArray content = randomBytes(70001);
    QVERIFY(writeAll(local(QStringLiteral("big.bin")), content));
    VEKFile *file = vault->addFile(local(QStringLiteral("big.bin")));
    file->encrypt(local(QStringLiteral("big.bin")));
    const qint64 stored = QFileInfo(file->getFullPhysicalFileName()).size();

    QVERIFY(file->open(QIODevice::ReadOnly));
    QVERIFY(file->isStreamOpen());
    QByteArray read;
    char buffer[4099];
    qint64 n = 0;
    while ((n = file->read(buffer, sizeof(buffer))) > 0)
        read.append(buffer, int(n));
    QCOMPARE(n, qint64(0));
    file->close(QDateTime(), QDateTime());
    QVERIFY(!file->isStreamOpen());
    QCOMPARE(read, content);
    // Reading never changes the data file.
    QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), stored);
    QCOMPARE(file->getSize(), qint64(70001));
}

void TestVEKFile::shortDataFileIsRefusedAndKept()
{
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")), 1,
                                       VEKKey());
    vault->setLoaded(true);
    VEKFile *file = vault->addFile();
    const QString dataFile = file->getFullPhysicalFileName();
    QDir().mkpath(QFileInfo(dataFile).absolutePath());
    QVERIFY(writeAll(dataFile, QByteArray(100, 'x')));
    QVERIFY(!file->open(QIODevice::ReadOnly));
    QVERIFY(!file->open(QIODevice::ReadWrite));
    QCOMPARE(readAll(dataFile), QByteArray(100, 'x'));
}

void TestVEKFile::failuresThrow()
{
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")), 1,
                                       VEKKey());
    vault->setLoaded(true);
    VEKFile *file = vault->addFile();
    QCOMPARE(codeOf([&] { file->encrypt(local(QStringLiteral("missing"))); }), 1);
    QCOMPARE(codeOf([&] { file->decrypt(local(QStringLiteral("out"))); }), 1);
    QCOMPARE(codeOf([&] { VEKFile orphan(nullptr); }), 1);

    // An item that lies in no vault has nowhere to put its data.
    VEKFolder loose(nullptr, QStringLiteral("loose"));
    loose.setLoaded(true);
    VEKFile *stray = loose.addFile();
    QVERIFY(writeAll(local(QStringLiteral("here.txt")), "here"));
    QCOMPARE(codeOf([&] { stray->encrypt(local(QStringLiteral("here.txt"))); }), 17);
}

void TestVEKFile::failedDecryptKeepsTheUsersFile()
{
    vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Work"), dir->filePath(QStringLiteral("vault")), 1,
                                       VEKKey());
    vault->setLoaded(true);
    QVERIFY(writeAll(local(QStringLiteral("in.txt")), "stored"));
    VEKFile *file = vault->addFile(local(QStringLiteral("in.txt")));
    file->encrypt(local(QStringLiteral("in.txt")));
    // A damaged data file: cut inside its header.
    QVERIFY(writeAll(file->getFullPhysicalFileName(), readAll(file->getFullPhysicalFileName()).left(100)));

    const QString mine = local(QStringLiteral("mine.txt"));
    QVERIFY(writeAll(mine, "the user's own file"));
    QVERIFY(codeOf([&] { file->decrypt(mine); }) != 0);
    QCOMPARE(readAll(mine), QByteArray("the user's own file"));
    QCOMPARE(QDir(dir->filePath(QStringLiteral("local"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(TestVEKFile)
#include "tst_vekfile.moc"
