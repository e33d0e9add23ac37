#include "naivecipher.h"
#include "vekaesschedule.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"

#include "testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TestVEKCrypto : public QObject
{
    Q_OBJECT

private slots:
    void nistCtrVectors();
    void naiveAesMatchesNist();
    void positionalMatchesNaive();
    void positionalIsSplitInvariant();
    void aes128EqualsContainerKeystream();
    void cipherIdZeroAndInvalid();
    void sharedKeyAcrossThreads();
    void headerBytes();
    void headerNames_data();
    void headerNames();
    void headerTime();
    void headerRefusals();
    void readIV();
};

static QRandomGenerator rng(20240611);

static QByteArray materialOf(const VEKKey &key)
{
    return key.getKeyBytes(1024);
}

// NIST SP 800-38A F.5.1 CTR-AES128.Encrypt.
static const char nistKey[] = "2b7e151628aed2a6abf7158809cf4f3c";
static const char nistCounter[] = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
static const char nistPlain[] = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
static const char nistCipher[] = "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
                                 "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee";

void TestVEKCrypto::nistCtrVectors()
{
    const QByteArray key = QByteArray::fromHex(nistKey);
    const QByteArray iv = QByteArray::fromHex(nistCounter);
    const QByteArray plain = QByteArray::fromHex(nistPlain);
    const QByteArray expected = QByteArray::fromHex(nistCipher);
    VEKAesSchedule schedule;
    QVERIFY(schedule.setKey(reinterpret_cast<const unsigned char *>(key.constData())));

    // Whole message, then from every starting byte (the keystream skip), twice to show that
    // no state carries over from one call to the next.
    for (int round = 0; round < 2; ++round) {
        for (int start = 0; start < plain.size(); ++start) {
            QByteArray data = plain.mid(start);
            QVERIFY(schedule.ctrXor(reinterpret_cast<const unsigned char *>(iv.constData()), start,
                                    reinterpret_cast<unsigned char *>(data.data()), data.size()));
            QCOMPARE(data, expected.mid(start));
        }
    }
}

void TestVEKCrypto::naiveAesMatchesNist()
{
    // The naive model's single block E(X) against the same vectors, so that the comparisons
    // below rest on a checked primitive.
    const QByteArray key = QByteArray::fromHex(nistKey);
    const QByteArray plain = QByteArray::fromHex(nistPlain);
    const QByteArray expected = QByteArray::fromHex(nistCipher);
    naive::Block c;
    std::memcpy(c.b, QByteArray::fromHex(nistCounter).constData(), 16);
    for (int blk = 0; blk < 4; ++blk) {
        const naive::Block ks = naive::aes(key, c);
        for (int k = 0; k < 16; ++k)
            QCOMPARE(char(ks.b[k] ^ plain[16 * blk + k]), expected[16 * blk + k]);
        for (int k = 15; k >= 0 && ++c.b[k] == 0; --k) {
        }
    }
}

void TestVEKCrypto::positionalMatchesNaive()
{
    for (int i = 0; i < 400; ++i) {
        const int cipherId = 1 + int(rng.bounded(4));
        const VEKKey key;
        const QByteArray nonce = randomBytes(8);
        // Offsets near 0, inside the header, and far into large files; often inside a block.
        qint64 offset;
        switch (i % 3) {
        case 0: offset = rng.bounded(600); break;
        case 1: offset = qint64(rng.bounded(1u << 30)) * 16 + rng.bounded(16); break;
        default: offset = qint64(rng.generate64() >> 5); break;
        }
        const QByteArray plain = randomBytes(int(rng.bounded(i % 10 == 0 ? 5000u : 100u)));
        QByteArray data = plain;
        QCOMPARE(VEKCrypto::cryptAt(data.data(), data.size(), offset, nonce.constData(), cipherId, key), 0);
        QCOMPARE(data, naive::positional(plain, offset, nonce.constData(), cipherId, materialOf(key)));
        QCOMPARE(VEKCrypto::decryptAt(data.data(), data.size(), offset, nonce.constData(), cipherId, key), 0);
        QCOMPARE(data, plain);
    }
}

void TestVEKCrypto::positionalIsSplitInvariant()
{
    // A long buffer in one call equals the same bytes in pieces of odd sizes at odd offsets,
    // across the engine's internal rounds.
    for (int cipherId = 1; cipherId <= 4; ++cipherId) {
        const VEKKey key;
        const QByteArray nonce = randomBytes(8);
        const QByteArray plain = randomBytes(20000);
        const qint64 base = 512 + 7;
        QByteArray whole = plain;
        QCOMPARE(VEKCrypto::cryptAt(whole.data(), whole.size(), base, nonce.constData(), cipherId, key), 0);
        QByteArray pieces = plain;
        int at = 0;
        while (at < pieces.size()) {
            const int n = qMin(pieces.size() - at, 1 + int(rng.bounded(5000)));
            QCOMPARE(VEKCrypto::cryptAt(pieces.data() + at, n, base + at, nonce.constData(), cipherId, key), 0);
            at += n;
        }
        QCOMPARE(pieces, whole);
        // Decrypting from inside a block (file offset 1000) gives the same bytes.
        QByteArray tail = whole.mid(1000 - int(base));
        QCOMPARE(VEKCrypto::decryptAt(tail.data(), tail.size(), 1000, nonce.constData(), cipherId, key), 0);
        QCOMPARE(tail, plain.mid(1000 - int(base)));
    }
}

void TestVEKCrypto::aes128EqualsContainerKeystream()
{
    for (int cipherId = 1; cipherId <= 4; ++cipherId) {
        const VEKKey key;
        const QByteArray nonce = randomBytes(8);
        const QByteArray zeros(300, '\0');
        QByteArray positional = zeros;
        VEKCrypto::cryptAt(positional.data(), positional.size(), 33, nonce.constData(), cipherId, key);
        const QByteArray container = naive::container(zeros, 33, nonce.constData(), cipherId, materialOf(key));
        QCOMPARE(positional == container, cipherId == 1);
    }
}

void TestVEKCrypto::cipherIdZeroAndInvalid()
{
    const VEKKey key;
    const QByteArray plain = randomBytes(100);
    QByteArray data = plain;
    QCOMPARE(VEKCrypto::cryptAt(data.data(), data.size(), 5, "12345678", 0, key), 0);
    QCOMPARE(data, plain);
    for (int bad : {5, -1, 255}) {
        QVERIFY(VEKCrypto::cryptAt(data.data(), data.size(), 5, "12345678", bad, key) != 0);
        QCOMPARE(data, plain);
    }
    // A key too short for the masks of its cipher is refused rather than read past its end.
    const VEKKey shortKey = VEKKey::fromMaterial(randomBytes(16));
    QVERIFY(VEKCrypto::cryptAt(data.data(), data.size(), 5, "12345678", 4, shortKey) != 0);
    QCOMPARE(data, plain);
    QCOMPARE(VEKCrypto::cryptAt(data.data(), data.size(), 5, "12345678", 1, shortKey), 0);
    QVERIFY(data != plain);
}

void TestVEKCrypto::sharedKeyAcrossThreads()
{
    // Threads that share one key object still get the right bytes; the schedule is never
    // used by two of them at once.
    const VEKKey key;
    const QByteArray nonce = randomBytes(8);
    const QByteArray plain = randomBytes(64 * 1024);
    QByteArray expected = plain;
    VEKCrypto::cryptAt(expected.data(), expected.size(), 512, nonce.constData(), 2, key);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 16; ++i) {
                QByteArray data = plain;
                VEKCrypto::cryptAt(data.data(), data.size(), 512, nonce.constData(), 2, key);
                if (data != expected)
                    ++wrong;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(wrong.load(), 0);
}

void TestVEKCrypto::headerBytes()
{
    const VEKKey key;
    const char nonce[8] = {'N', 'O', 'N', 'C', 'E', '-', '0', '1'};
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000);
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    device.write(QByteArray(700, 'z')); // the writer seeks to 0 itself
    QCOMPARE(VEKCrypto::writeFileHeader(&device, nonce, time, "Docs/a.txt", 3, key), 0);
    QCOMPARE(device.pos(), qint64(512));
    const QByteArray h = device.data().left(512);
    QCOMPARE(h.left(8), QByteArray(nonce, 8));
    QCOMPARE(int(h[8]), 1);
    QCOMPARE(int(h[9]), 3);
    QByteArray timeBytes = QByteArray::fromHex("00f15365"); // 1700000000 little-endian
    QCOMPARE(h.mid(10, 4), naive::positional(timeBytes, 10, nonce, 3, materialOf(key)));
    QCOMPARE(h.mid(14, 2), QByteArray::fromHex("0a00"));
    QCOMPARE(h.mid(16, 10), naive::positional("Docs/a.txt", 16, nonce, 3, materialOf(key)));
    QCOMPARE(h.mid(26), QByteArray(512 - 26, '\0'));

    char readNonce[8];
    QDateTime readTime;
    QString readName;
    QCOMPARE(VEKCrypto::readFileHeader(&device, readNonce, readTime, readName, 3, key), 0);
    QCOMPARE(device.pos(), qint64(512));
    QCOMPARE(QByteArray(readNonce, 8), QByteArray(nonce, 8));
    QCOMPARE(readName, QString("Docs/a.txt"));
    QCOMPARE(readTime, time);
    QCOMPARE(readTime.timeSpec(), Qt::LocalTime);

    // A short device reports a failed write.
    QByteArray small;
    QBuffer tooSmall(&small);
    tooSmall.open(QIODevice::ReadOnly);
    QCOMPARE(VEKCrypto::writeFileHeader(&tooSmall, nonce, time, "x", 1, key), 14);
    QBuffer other;
    other.open(QIODevice::ReadWrite);
    QVERIFY(VEKCrypto::writeFileHeader(&other, nonce, time, "x", 7, key) != 0);
}

void TestVEKCrypto::headerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    const QString a240(240, QChar('a'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("240 kept") << a240 << a240;
    QString b241;
    for (int i = 0; i < 241; ++i)
        b241 += QChar('A' + i % 26);
    QTest::newRow("241 shortened") << b241 << "." + b241.left(239);
    QTest::newRow("umlauts") << QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc.txt") << QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc.txt");
    // 240 three-byte characters would be 720 bytes: cut on a character boundary to 165 (495 bytes).
    const QString euro(240, QChar(0x20AC));
    QTest::newRow("euro 240") << euro << euro.left(165);
    const QString euro300(300, QChar(0x20AC));
    QTest::newRow("euro 300") << euro300 << "." + euro300.left(165);
    // Characters outside the BMP are never split.
    QString emoji;
    for (int i = 0; i < 130; ++i)
        emoji += QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("emoji") << emoji << "." + emoji.left(238);
}

void TestVEKCrypto::headerNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const VEKKey key;
    const char nonce[8] = {};
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    QCOMPARE(VEKCrypto::writeFileHeader(&device, nonce, QDateTime(), name, 1, key), 0);
    const QByteArray h = device.data();
    QCOMPARE(h.size(), 512);
    const int length = qFromLittleEndian<quint16>(h.constData() + 14);
    QVERIFY(length <= 496);
    QCOMPARE(length, stored.toUtf8().size());
    QCOMPARE(h.mid(16 + length), QByteArray(496 - length, '\0'));
    char readNonce[8];
    QDateTime time;
    QString readName;
    QCOMPARE(VEKCrypto::readFileHeader(&device, readNonce, time, readName, 1, key), 0);
    QCOMPARE(readName, stored);
}

void TestVEKCrypto::headerTime()
{
    const VEKKey key;
    const char nonce[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    const QDateTime noTime = QDateTime::fromSecsSinceEpoch(qint64(0xFFFFFFFFu));
    struct Case
    {
        QDateTime written;
        QDateTime read;
    } cases[] = {
        {QDateTime(), noTime},
        {QDateTime::fromSecsSinceEpoch(-5), noTime},
        {QDateTime::fromSecsSinceEpoch(qint64(0x100000000LL)), noTime},
        {QDateTime::fromSecsSinceEpoch(0, Qt::UTC), QDateTime::fromSecsSinceEpoch(0)},
        {QDateTime::fromSecsSinceEpoch(1234567890), QDateTime::fromSecsSinceEpoch(1234567890)},
    };
    for (const Case &c : cases) {
        QBuffer device;
        device.open(QIODevice::ReadWrite);
        QCOMPARE(VEKCrypto::writeFileHeader(&device, nonce, c.written, "t", 2, key), 0);
        char n[8];
        QDateTime time;
        QString name;
        QCOMPARE(VEKCrypto::readFileHeader(&device, n, time, name, 2, key), 0);
        QCOMPARE(time, c.read);
    }
}

void TestVEKCrypto::headerRefusals()
{
    QTemporaryDir dir;
    const VEKKey key;
    const char nonce[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    QBuffer good;
    good.open(QIODevice::ReadWrite);
    VEKCrypto::writeFileHeader(&good, nonce, QDateTime::currentDateTime(), "name", 4, key);
    const QByteArray header = good.data();

    auto device = [](const QByteArray &bytes) {
        auto *b = new QBuffer;
        b->setData(bytes);
        b->open(QIODevice::ReadOnly);
        return b;
    };
    auto file = [&](const QByteArray &bytes) {
        const QString path = dir.filePath(QString::number(rng.generate()));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    };
    char n[8];
    QDateTime t;
    QString name;
    int cipherId = 0;

    QScopedPointer<QBuffer> d(device(header));
    QCOMPARE(VEKCrypto::readFileHeader(d.data(), n, t, name, 4, key), 0);
    QCOMPARE(VEKCrypto::readFileHeader(file(header), t, name, cipherId, key), 0);
    QCOMPARE(cipherId, 4);
    QCOMPARE(name, QString("name"));

    d.reset(device(header));
    QCOMPARE(VEKCrypto::readFileHeader(d.data(), n, t, name, 3, key), 2);

    d.reset(device(header.left(511)));
    QCOMPARE(VEKCrypto::readFileHeader(d.data(), n, t, name, 4, key), 1);
    QCOMPARE(VEKCrypto::readFileHeader(file(header.left(511)), t, name, cipherId, key), 1);

    QByteArray version2 = header;
    version2[8] = 2;
    d.reset(device(version2));
    QCOMPARE(VEKCrypto::readFileHeader(d.data(), n, t, name, 4, key), 3);
    QCOMPARE(VEKCrypto::readFileHeader(file(version2), t, name, cipherId, key), 2);

    QByteArray longName = header;
    qToLittleEndian<quint16>(497, longName.data() + 14);
    d.reset(device(longName));
    QCOMPARE(VEKCrypto::readFileHeader(d.data(), n, t, name, 4, key), 4);
    QCOMPARE(VEKCrypto::readFileHeader(file(longName), t, name, cipherId, key), 4);

    QByteArray badCipher = header;
    badCipher[9] = 9;
    QCOMPARE(VEKCrypto::readFileHeader(file(badCipher), t, name, cipherId, key), 5);
    QCOMPARE(cipherId, 9);

    QCOMPARE(VEKCrypto::readFileHeader(dir.filePath("missing"), t, name, cipherId, key), 3);
}

void TestVEKCrypto::readIV()
{
    QBuffer device;
    device.setData(QByteArray("ABCDEFGH") + QByteArray(600, 'x'));
    device.open(QIODevice::ReadOnly);
    char iv[16];
    std::memset(iv, 'q', 16);
    QCOMPARE(VEKCrypto::readIV(&device, iv), 0);
    QCOMPARE(QByteArray(iv, 16), QByteArray("ABCDEFGH") + QByteArray(8, '\0'));
    QCOMPARE(device.pos(), qint64(512));
}

QTEST_GUILESS_MAIN(TestVEKCrypto)
#include "tst_vekcrypto.moc"
