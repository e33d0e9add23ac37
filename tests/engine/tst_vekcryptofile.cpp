#include "naivecipher.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"

#include "testfiles.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

class TestVEKCryptoFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layoutWithoutName_data();
    void layoutWithoutName();
    void layoutWithName();
    void containerCipherMatchesNaive();
    void randomReadsAndWrites();
    void largeWrite();
    void dataStreamRoundTrip();
    void writeDataE();
    void openResults();
    void cipherInFileWins();
    void twoSavesDiffer();
    void checkFileKey();
    void failedBlockWriteIsReported_data();
    void failedBlockWriteIsReported();
    void commitReplacesOnlyWhole();

private:
    QTemporaryDir *dir = nullptr;
    QScopedPointer<QTemporaryDir> dirHolder;
    QString path(const QString &name) const { return dir->filePath(name); }
};

static QRandomGenerator rng(77);

// Writes payload with one raw write after the check value.
static int writeContainer(const QString &path, int cipherId, const VEKKey &key, int version, const QString &name,
                          const QByteArray &payload)
{
    VEKCryptoFile file(path);
    const int result = file.open(QIODevice::WriteOnly, cipherId, key, version, name);
    if (result == 0 && (file.write(payload) != payload.size() || file.commit() != VEKStoredFile::Ok))
        return -1;
    return result;
}

void TestVEKCryptoFile::init()
{
    dirHolder.reset(new QTemporaryDir);
    dir = dirHolder.data();
}

void TestVEKCryptoFile::layoutWithoutName_data()
{
    QTest::addColumn<int>("cipherId");
    for (int id = 1; id <= 4; ++id)
        QTest::addRow("cipher %d", id) << id;
}

void TestVEKCryptoFile::layoutWithoutName()
{
    QFETCH(int, cipherId);
    const VEKKey key;
    const QByteArray payload = randomBytes(1000);
    QCOMPARE(writeContainer(path("index.dat"), cipherId, key, 3, QString(), payload), 0);
    const QByteArray bytes = readAll(path("index.dat"));
    QCOMPARE(bytes.size(), 24 + payload.size());
    QCOMPARE(bytes.left(4), QByteArray::fromHex("d2c3b4a1"));
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 4), 3);
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 8), cipherId);
    const QByteArray nonce = bytes.mid(12, 8);
    // Check value and payload, both at their absolute file offsets.
    const QByteArray material = key.getKeyBytes(1024);
    QCOMPARE(bytes.mid(20), naive::container(QByteArray::fromHex("d2c3b4a1") + payload, 20, nonce.constData(),
                                             cipherId, material));

    VEKCryptoFile in(path("index.dat"));
    int readCipher = 0;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, readCipher, key, version, QString()), 0);
    QCOMPARE(readCipher, cipherId);
    QCOMPARE(version, 3);
    QCOMPARE(in.pos(), qint64(24));
    QCOMPARE(in.readAll(), payload);
}

void TestVEKCryptoFile::layoutWithName()
{
    const VEKKey key;
    const QByteArray payload = randomBytes(100);
    QCOMPARE(writeContainer(path("folder.dat"), 2, key, 1, "Pictures/Summer/", payload), 0);
    const QByteArray bytes = readAll(path("folder.dat"));
    QCOMPARE(bytes.size(), 536 + payload.size());
    QCOMPARE(bytes.mid(512, 4), QByteArray::fromHex("d2c3b4a1"));
    // The header shares the file's nonce and has no time.
    QCOMPARE(bytes.left(8), bytes.mid(524, 8));
    QDateTime time;
    QString name;
    int cipherId = 0;
    QCOMPARE(VEKCrypto::readFileHeader(path("folder.dat"), time, name, cipherId, key), 0);
    QCOMPARE(name, QString("Pictures/Summer/"));
    QCOMPARE(cipherId, 2);
    QCOMPARE(time, QDateTime::fromSecsSinceEpoch(qint64(0xFFFFFFFFu)));
    QCOMPARE(bytes.mid(532), naive::container(QByteArray::fromHex("d2c3b4a1") + payload, 532,
                                              bytes.constData(), 2, key.getKeyBytes(1024)));

    VEKCryptoFile in(path("folder.dat"));
    int id = 2;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, "Load header"), 0);
    QCOMPARE(in.readAll(), payload);
    in.close();
    // The header's cipher must be the one the reader expects.
    id = 3;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, "Load header"), 4);
    QVERIFY(!in.isOpen());
    // A file without header read as one with a header.
    QCOMPARE(writeContainer(path("plain.dat"), 2, key, 1, QString(), randomBytes(600)), 0);
    VEKCryptoFile noHeader(path("plain.dat"));
    id = 2;
    QCOMPARE(noHeader.open(QIODevice::ReadOnly, id, key, version, "Load header"), 4);
}

void TestVEKCryptoFile::containerCipherMatchesNaive()
{
    for (int i = 0; i < 300; ++i) {
        const int cipherId = 1 + int(rng.bounded(4));
        const VEKKey key;
        const QByteArray nonce = randomBytes(8);
        const qint64 offset = i % 2 ? qint64(rng.bounded(2000)) : qint64(rng.generate64() >> 6);
        const QByteArray plain = randomBytes(int(rng.bounded(i % 10 == 0 ? 4000u : 80u)));
        QByteArray data = plain;
        QCOMPARE(VEKCryptoFile::cryptContainer(data.data(), data.size(), offset, nonce.constData(), cipherId, key), 0);
        QCOMPARE(data, naive::container(plain, offset, nonce.constData(), cipherId, key.getKeyBytes(1024)));
    }
    QByteArray data("abc");
    QCOMPARE(VEKCryptoFile::cryptContainer(data.data(), data.size(), 0, "12345678", 5, VEKKey()), 7);
    QCOMPARE(data, QByteArray("abc"));
}

void TestVEKCryptoFile::randomReadsAndWrites()
{
    for (int cipherId = 1; cipherId <= 4; ++cipherId) {
        const VEKKey key;
        const QByteArray payload = randomBytes(9000);
        const QString name = cipherId % 2 ? QString() : QStringLiteral("x/");
        const int h = name.isEmpty() ? 0 : 512;
        const QString file = path(QString("c%1.dat").arg(cipherId));
        // Written in pieces of random size, so writes start at odd positions.
        {
            VEKCryptoFile out(file);
            QCOMPARE(out.open(QIODevice::WriteOnly, cipherId, key, 1, name), 0);
            int at = 0;
            while (at < payload.size()) {
                const int n = qMin(payload.size() - at, 1 + int(rng.bounded(700)));
                QCOMPARE(out.write(payload.constData() + at, n), qint64(n));
                at += n;
            }
            QCOMPARE(out.commit(), VEKStoredFile::Ok);
        }
        const QByteArray bytes = readAll(file);
        QCOMPARE(bytes.mid(h + 24), naive::container(payload, h + 24, bytes.constData() + h + 12, cipherId,
                                                     key.getKeyBytes(1024)));
        VEKCryptoFile in(file);
        int id = cipherId;
        int version = 0;
        QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, name), 0);
        for (int i = 0; i < 150; ++i) {
            const int from = int(rng.bounded(payload.size()));
            const int n = int(rng.bounded(uint(payload.size() - from + 1)));
            QVERIFY(in.seek(h + 24 + from));
            QCOMPARE(in.read(n), payload.mid(from, n));
        }
    }
}

void TestVEKCryptoFile::largeWrite()
{
    // One write larger than the file's working buffer.
    const VEKKey key;
    const QByteArray payload = randomBytes(3 * 1024 * 1024 + 5);
    QCOMPARE(writeContainer(path("big.dat"), 3, key, 1, QString(), payload), 0);
    const QByteArray bytes = readAll(path("big.dat"));
    QByteArray expected = payload;
    QCOMPARE(VEKCryptoFile::cryptContainer(expected.data(), expected.size(), 24, bytes.constData() + 12, 3, key), 0);
    QVERIFY(bytes.mid(24) == expected);
    VEKCryptoFile in(path("big.dat"));
    int id = 0;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, QString()), 0);
    QVERIFY(in.readAll() == payload);
}

void TestVEKCryptoFile::dataStreamRoundTrip()
{
    const VEKKey key;
    {
        VEKCryptoFile out(path("list.dat"));
        QCOMPARE(out.open(QIODevice::WriteOnly, 4, key, 2, QString()), 0);
        QDataStream s(&out);
        s.setVersion(QDataStream::Qt_5_9);
        for (int i = 0; i < 200; ++i)
            s << qint32(i) << QString("item %1").arg(i) << quint8(i) << randomBytes(i % 37);
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(out.commit(), VEKStoredFile::Ok);
    }
    VEKCryptoFile in(path("list.dat"));
    int id = 0;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, QString()), 0);
    QDataStream s(&in);
    s.setVersion(QDataStream::Qt_5_9);
    for (int i = 0; i < 200; ++i) {
        qint32 n;
        QString text;
        quint8 b;
        QByteArray bytes;
        s >> n >> text >> b >> bytes;
        QCOMPARE(n, i);
        QCOMPARE(text, QString("item %1").arg(i));
        QCOMPARE(int(b), i);
        QCOMPARE(bytes.size(), i % 37);
    }
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

void TestVEKCryptoFile::writeDataE()
{
    // The same bytes through writeDataE and through write give the same file.
    const VEKKey key;
    const QByteArray first = randomBytes(13);
    const QByteArray second = randomBytes(5000);
    {
        VEKCryptoFile out(path("e.dat"));
        QCOMPARE(out.open(QIODevice::WriteOnly, 3, key, 1, QString()), 0);
        out.write(first);
        const int lead = int(out.pos() % 16);
        QByteArray buffer = QByteArray(lead, 'L') + second;
        QCOMPARE(out.writeDataE(buffer.data(), second.size(), lead), qint64(second.size()));
        QVERIFY(buffer.mid(lead) != second); // left encrypted
        QCOMPARE(out.pos(), qint64(24 + first.size() + second.size()));
        out.write("tail");
        QCOMPARE(out.writeDataE(buffer.data(), 1, (lead + 1) % 16), qint64(-1)); // wrong lead
        QCOMPARE(out.commit(), VEKStoredFile::Ok);
    }
    const QByteArray bytes = readAll(path("e.dat"));
    VEKCryptoFile in(path("e.dat"));
    int id = 0;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, QString()), 0);
    QCOMPARE(in.readAll(), first + second + "tail");
    QCOMPARE(bytes.mid(24), naive::container(first + second + "tail", 24, bytes.constData() + 12, 3,
                                             key.getKeyBytes(1024)));
}

void TestVEKCryptoFile::openResults()
{
    const VEKKey key;
    QCOMPARE(writeContainer(path("f.dat"), 4, key, 7, QString(), randomBytes(40)), 0);
    const QByteArray good = readAll(path("f.dat"));
    auto openCopy = [&](const QByteArray &bytes, const VEKKey &k) {
        writeAll(path("copy.dat"), bytes);
        VEKCryptoFile f(path("copy.dat"));
        int id = 0;
        int version = 0;
        const int result = f.open(QIODevice::ReadOnly, id, k, version, QString());
        if (result != 0 && f.isOpen())
            return -100;
        return result;
    };
    QCOMPARE(openCopy(good, key), 0);
    QCOMPARE(openCopy(good, VEKKey()), 4);
    QByteArray badMagic = good;
    badMagic[0] = char(0xD3);
    QCOMPARE(openCopy(badMagic, key), 3);
    QCOMPARE(openCopy(good.left(10), key), 2);
    QCOMPARE(openCopy(good.left(22), key), 2);
    QByteArray badCipher = good;
    badCipher[8] = 5;
    QCOMPARE(openCopy(badCipher, key), 7);

    VEKCryptoFile missing(path("missing/x.dat"));
    int id = 0;
    int version = 0;
    QCOMPARE(missing.open(QIODevice::ReadOnly, id, key, version, QString()), 1);
    QCOMPARE(missing.open(QIODevice::WriteOnly, 1, key, 1, QString()), 1);

    VEKCryptoFile none(path("none.dat"));
    QCOMPARE(none.open(QIODevice::NotOpen, 1, key, 1, QString()), 5);
    QCOMPARE(none.open(QIODevice::WriteOnly, 9, key, 1, QString()), 7);
    QVERIFY(!QFile::exists(path("none.dat")));
}

void TestVEKCryptoFile::cipherInFileWins()
{
    const VEKKey key;
    QCOMPARE(writeContainer(path("g.dat"), 4, key, 12, QString(), "data"), 0);
    VEKCryptoFile in(path("g.dat"));
    int id = 1;
    int version = 0;
    QCOMPARE(in.open(QIODevice::ReadOnly, id, key, version, QString()), 0);
    QCOMPARE(id, 4);
    QCOMPARE(version, 12);
    QVERIFY(in.isEncrypting());
    in.close();
    QVERIFY(!in.isEncrypting());
}

void TestVEKCryptoFile::twoSavesDiffer()
{
    const VEKKey key;
    const QByteArray payload = randomBytes(64);
    QCOMPARE(writeContainer(path("a.dat"), 2, key, 1, QString(), payload), 0);
    QCOMPARE(writeContainer(path("b.dat"), 2, key, 1, QString(), payload), 0);
    const QByteArray a = readAll(path("a.dat"));
    const QByteArray b = readAll(path("b.dat"));
    QCOMPARE(a.left(12), b.left(12));
    for (int i = 12; i < a.size(); i += 4)
        QVERIFY(a.mid(i, 4) != b.mid(i, 4));
}

void TestVEKCryptoFile::checkFileKey()
{
    const VEKKey key;
    QCOMPARE(writeContainer(path("index.dat"), 1, key, 2, QString(), "payload"), 0);
    QCOMPARE(VEKCrypto::checkFileKey(path("index.dat"), key), 0);
    QCOMPARE(VEKCrypto::checkFileKey(path("index.dat"), VEKKey()), 4);
    QCOMPARE(VEKCrypto::checkFileKey(path("nothing.dat"), key), 1);
}

void TestVEKCryptoFile::failedBlockWriteIsReported_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain block") << 10 << QString();
    QTest::newRow("check value") << 22 << QString();
    QTest::newRow("header") << 300 << QString("named/");
}

void TestVEKCryptoFile::failedBlockWriteIsReported()
{
    QFETCH(int, limit);
    QFETCH(QString, name);
    // A child process with a small file-size limit makes the write fail part-way.
    const VEKKey key;
    const QString file = path("limited.dat");
    fflush(stdout);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &rl);
        VEKCryptoFile f(file);
        _exit(f.open(QIODevice::WriteOnly, 2, key, 1, name));
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), name.isEmpty() ? 8 : 4);
}

void TestVEKCryptoFile::commitReplacesOnlyWhole()
{
    const VEKKey key;
    QVERIFY(QDir().mkpath(path("commit")));
    writeAll(path("commit/index.dat"), "old contents");
    VEKCryptoFile out(path("commit/index.dat"));
    QCOMPARE(out.open(QIODevice::WriteOnly, 1, key, 1, QString()), 0);
    out.write("fresh");
    QCOMPARE(readAll(path("commit/index.dat")), QByteArray("old contents"));
    QCOMPARE(out.commit(), VEKStoredFile::Ok);
    QVERIFY(!out.isOpen());
    QCOMPARE(QDir(path("commit")).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("index.dat") });
    QCOMPARE(VEKCrypto::checkFileKey(path("commit/index.dat"), key), 0);

    // Dropped before the commit: the old file stays, no temporary is left.
    {
        VEKCryptoFile dropped(path("commit/index.dat"));
        QCOMPARE(dropped.open(QIODevice::WriteOnly, 2, key, 1, QString()), 0);
        dropped.write("never");
    }
    QCOMPARE(QDir(path("commit")).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("index.dat") });
    QCOMPARE(VEKCrypto::checkFileKey(path("commit/index.dat"), key), 0);

    VEKCryptoFile bad(path("no/such/dir/index.dat"));
    QCOMPARE(bad.open(QIODevice::WriteOnly, 1, key, 1, QString()), int(VEKCryptoFile::CannotOpen));
}

QTEST_GUILESS_MAIN(TestVEKCryptoFile)
#include "tst_vekcryptofile.moc"
