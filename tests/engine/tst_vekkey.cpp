#include "naivecipher.h"
#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekkey.h"

#include "testfiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestVEKKey : public QObject
{
    Q_OBJECT

private slots:
    void randomKeyHasDistinctBlocks();
    void distinctBlocks_data();
    void distinctBlocks();
    void saltAndIv();
    void pbkdf2Vectors_data();
    void pbkdf2Vectors();
    void pbkdf2StopsAtZeroBytes();
    void pbkdf2FailureEndsProcess();
    void olderDerivation();
    void olderDerivationReplacesNonLatin1();
    void copiesShareUntilDestroyed();
    void wipeZerosOnlyThisHolder();
    void keyBytesAndHex();
    void streamRoundTrip();
    void cipherProps_data();
    void cipherProps();
    void wrapMatchesNaive();
    void wrapLeavesOtherCopiesAlone();
};

static QByteArray materialOf(const VEKKey &key)
{
    return key.getKeyBytes(1024);
}

void TestVEKKey::randomKeyHasDistinctBlocks()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 50; ++i) {
        const QByteArray m = materialOf(VEKKey());
        QCOMPARE(m.size(), 128);
        QVERIFY(VEKKey::hasDistinctBlocks(m.constData(), 128));
        seen.insert(m);
    }
    QCOMPARE(seen.size(), 50);
}

void TestVEKKey::distinctBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("distinct");
    QByteArray key(128, '\0');
    for (int i = 0; i < 128; ++i)
        key[i] = char(i);
    QTest::newRow("all different") << key << true;
    QByteArray firstLast = key;
    firstLast.replace(112, 16, key.left(16));
    QTest::newRow("first equals last") << firstLast << false;
    QByteArray neighbours = key;
    neighbours.replace(64, 16, key.mid(48, 16));
    QTest::newRow("neighbours equal") << neighbours << false;
    QByteArray almost = firstLast;
    almost[127] = char(almost[127] ^ 1);
    QTest::newRow("one byte apart") << almost << true;
    QTest::newRow("salt halves equal") << QByteArray(32, 'x') << false;
    QTest::newRow("single block") << QByteArray(16, 'x') << true;
}

void TestVEKKey::distinctBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, distinct);
    QCOMPARE(VEKKey::hasDistinctBlocks(bytes.constData(), unsigned(bytes.size())), distinct);
}

void TestVEKKey::saltAndIv()
{
    for (int i = 0; i < 20; ++i) {
        const QByteArray salt = VEKKey::generateSalt();
        QCOMPARE(salt.size(), 32);
        QVERIFY(salt.left(16) != salt.mid(16));
    }
    QByteArray iv;
    QCOMPARE(VEKCrypto::generateIV(iv), 0);
    QCOMPARE(iv.size(), 16);
    QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
    QByteArray other;
    QCOMPARE(VEKCrypto::generateIV(other), 0);
    QVERIFY(iv.left(8) != other.left(8));
}

void TestVEKKey::pbkdf2Vectors_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    // Published PBKDF2-HMAC-SHA256 vectors (RFC 7914 section 11 and the RFC 6070-style set).
    QTest::newRow("rfc7914 passwd") << "passwd" << QByteArray("salt") << 1
                                    << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dac"
                                                           "bc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("rfc7914 Password") << "Password" << QByteArray("NaCl") << 80000
                                      << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab"
                                                             "56a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    QTest::newRow("c=1") << "password" << QByteArray("salt") << 1
                         << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("c=2") << "password" << QByteArray("salt") << 2
                         << QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("c=4096") << "password" << QByteArray("salt") << 4096
                            << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("long") << "passwordPASSWORDpassword" << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
                          << QByteArray::fromHex("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
}

void TestVEKKey::pbkdf2Vectors()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    QCOMPARE(VEKKey::pbkdf2_sha256(password, expected.size(), iterations, salt.constData()), expected);
    QCOMPARE(VEKKey::pbkdf2_sha256(password, expected.size(), iterations, salt), expected);
    // The key constructor takes the first 128 bytes of the same derivation.
    const QByteArray full = VEKKey::pbkdf2_sha256(password, 128, iterations, salt);
    QCOMPARE(full.left(expected.size()), expected);
    QCOMPARE(materialOf(VEKKey(password, iterations, salt, true)), full);
}

void TestVEKKey::pbkdf2StopsAtZeroBytes()
{
    QByteArray salt = VEKKey::generateSalt();
    salt[0] = '\0';
    QCOMPARE(materialOf(VEKKey("pw", 10, salt, true)), materialOf(VEKKey("pw", 10, QByteArray(), true)));

    salt = QByteArray::fromHex("0102030405") + QByteArray(1, '\0') + randomBytes(26);
    const QByteArray five = salt.left(5);
    QCOMPARE(materialOf(VEKKey("pw", 10, salt, true)), materialOf(VEKKey("pw", 10, five, true)));
    QCOMPARE(VEKKey::pbkdf2_sha256("pw", 128, 10, salt.constData()), VEKKey::pbkdf2_sha256("pw", 128, 10, five));
    QVERIFY(materialOf(VEKKey("pw", 10, salt, true)) != materialOf(VEKKey("pw", 10, salt.left(4), true)));

    // A salt without zero uses all 32 bytes and nothing past them.
    QByteArray full(32, 'a');
    full[31] = 'b';
    QCOMPARE(VEKKey::pbkdf2_sha256("pw", 32, 3, full),
             VEKKey::pbkdf2_sha256("pw", 32, 3, QByteArray("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab").constData()));

    // The password ends at its first zero character as well.
    QCOMPARE(VEKKey::pbkdf2_sha256(QString::fromLatin1("ab\0cd", 5), 32, 3, full),
             VEKKey::pbkdf2_sha256("ab", 32, 3, full));
    // Non-ASCII passwords are taken as UTF-8 (value computed outside Qt).
    QCOMPARE(VEKKey::pbkdf2_sha256(QString::fromUtf8("p\xc3\xa4ss"), 32, 1, QByteArray("salt")),
             QByteArray::fromHex("057e1d16fa830c8a584426e32abd5b6a6727fa28e47795ab0f1bfd1482255a53"));
}

void TestVEKKey::pbkdf2FailureEndsProcess()
{
    // An iteration count PBKDF2 refuses must end the process with a failure code, not
    // hand out a key of zeros.
    fflush(stdout);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        VEKKey::pbkdf2_sha256("pw", 128, 0, QByteArray("salt"));
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    QVERIFY(WEXITSTATUS(status) != 0);
}

// Straight from the description: T = MD5(S || i), U = MD5(P), 999 x (U = MD5(U), T ^= U).
static QByteArray olderByHand(const QByteArray &latin1)
{
    const QByteArray s("3b7e2a95c1d08e63a7b4c2e9105d8f7a");
    QByteArray out;
    for (quint32 i = 1; i <= 8; ++i) {
        QByteArray be(4, '\0');
        qToBigEndian<quint32>(i, be.data());
        QByteArray t = QCryptographicHash::hash(s + be, QCryptographicHash::Md5);
        QByteArray u = QCryptographicHash::hash(latin1, QCryptographicHash::Md5);
        for (int n = 0; n < 999; ++n) {
            u = QCryptographicHash::hash(u, QCryptographicHash::Md5);
            for (int k = 0; k < 16; ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        out += t;
    }
    return out;
}

void TestVEKKey::olderDerivation()
{
    const QByteArray derived = VEKKey::deriveOlderKey("Secret password", 128);
    QCOMPARE(derived.size(), 128);
    QCOMPARE(derived, olderByHand("Secret password"));
    // Pinned from a computation outside Qt.
    QCOMPARE(derived.left(32).toHex(),
             QByteArray("ceded9e79bf19955e3b99188a394d011f3c0b8d374726bcff41ae8b3599fc752"));
    QCOMPARE(materialOf(VEKKey("Secret password", 0, QByteArray(), false)), derived);
    QCOMPARE(materialOf(VEKKey("Secret password", 12345, VEKKey::generateSalt(), false)), derived);

    // The XOR part is common to all blocks; only MD5(S || i) differs.
    const QByteArray s("3b7e2a95c1d08e63a7b4c2e9105d8f7a");
    QByteArray common;
    for (quint32 i = 1; i <= 8; ++i) {
        QByteArray be(4, '\0');
        qToBigEndian<quint32>(i, be.data());
        QByteArray x = QCryptographicHash::hash(s + be, QCryptographicHash::Md5);
        for (int k = 0; k < 16; ++k)
            x[k] = char(x[k] ^ derived[int(16 * (i - 1)) + k]);
        if (i == 1)
            common = x;
        QCOMPARE(x, common);
    }
    QCOMPARE(VEKKey::deriveOlderKey("Secret password", 20), derived.left(20));
}

void TestVEKKey::olderDerivationReplacesNonLatin1()
{
    const QString withEuro = QString::fromUtf8("pa\xe2\x82\xacss");
    QCOMPARE(VEKKey::deriveOlderKey(withEuro, 128), VEKKey::deriveOlderKey("pa?ss", 128));
    // Latin-1 characters are kept as their single byte.
    const QString withUmlaut = QString::fromUtf8("p\xc3\xa4ss");
    QCOMPARE(VEKKey::deriveOlderKey(withUmlaut, 128), olderByHand(QByteArray("p\xe4ss")));
    QVERIFY(VEKKey::deriveOlderKey(withUmlaut, 128) != VEKKey::deriveOlderKey("p?ss", 128));
}

void TestVEKKey::copiesShareUntilDestroyed()
{
    VEKKey original;
    const QByteArray expected = QByteArray(materialOf(original).constData(), 128);
    {
        VEKKey copy(original);
        QCOMPARE(materialOf(copy), expected);
        // The copy shares the buffer until it goes.
        QCOMPARE(materialOf(copy).constData(), materialOf(original).constData());
        VEKKey assigned;
        assigned = original;
        QCOMPARE(materialOf(assigned), expected);
    }
    QCOMPARE(materialOf(original), expected);

    auto *heapCopy = new VEKKey(original);
    delete heapCopy;
    QCOMPARE(materialOf(original), expected);
    QVERIFY(original == VEKKey::fromMaterial(expected));
}

void TestVEKKey::wipeZerosOnlyThisHolder()
{
    // Shared: this holder detaches and zeros its own copy, the other keeps its bytes.
    QByteArray a = randomBytes(128);
    const QByteArray saved(a.constData(), 128);
    QByteArray b = a;
    VEKKey::wipe(b);
    QCOMPARE(a, saved);
    QCOMPARE(b, QByteArray(128, '\0'));

    // Last holder: zeroed in place, in the very buffer that is about to be released.
    QByteArray c = randomBytes(128);
    const char *buffer = c.constData();
    VEKKey::wipe(c);
    QCOMPARE(c.constData(), buffer);
    QCOMPARE(c, QByteArray(128, '\0'));

    QByteArray empty;
    VEKKey::wipe(empty);
    QVERIFY(empty.isEmpty());
}

void TestVEKKey::keyBytesAndHex()
{
    QByteArray m = randomBytes(128);
    m[0] = '\0';
    m[1] = char(0xAB);
    const VEKKey key = VEKKey::fromMaterial(m);
    QCOMPARE(key.getKeyBytes(128), m.left(16));
    QCOMPARE(key.getKeyBytes(256), m.left(32));
    QCOMPARE(key.getKeyBytes(1024), m);
    const QString hex = key.toHex();
    QCOMPARE(hex.size(), 256);
    QVERIFY(hex.startsWith("00ab"));
    QCOMPARE(hex, QString::fromLatin1(m.toHex()));
}

void TestVEKKey::streamRoundTrip()
{
    const VEKKey key;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << key;
    }
    QCOMPARE(bytes.size(), 4 + 128);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000080"));
    VEKKey back = VEKKey::fromMaterial(QByteArray());
    {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_9);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QVERIFY(back == key);

    QByteArray shortKey;
    {
        QDataStream out(&shortKey, QIODevice::WriteOnly);
        out << QByteArray(16, 'k');
    }
    QDataStream in(shortKey);
    VEKKey untouched = key;
    in >> untouched;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(untouched == key);
}

void TestVEKKey::cipherProps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("passes");
    QTest::newRow("1") << 1 << "AES128" << 128 << 1;
    QTest::newRow("2") << 2 << "AES256" << 256 << 2;
    QTest::newRow("3") << 3 << "AES512" << 512 << 4;
    QTest::newRow("4") << 4 << "AES1024" << 1024 << 8;
    QTest::newRow("0") << 0 << "" << 0 << 0;
    QTest::newRow("5") << 5 << "" << 0 << 0;
    QTest::newRow("-1") << -1 << "" << 0 << 0;
}

void TestVEKKey::cipherProps()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, passes);
    const VEKCipherProps props(id);
    QCOMPARE(props.getName(), name);
    QCOMPARE(props.getBits(), bits);
    QCOMPARE(props.passes(), passes);
    QCOMPARE(props.isValid(), bits > 0);
    QCOMPARE(VEKCipherProps::isValidId(id), bits > 0);
}

void TestVEKKey::wrapMatchesNaive()
{
    for (int i = 0; i < 200; ++i) {
        const VEKKey wrapping;
        const VEKKey vaultKey;
        const QByteArray plain(materialOf(vaultKey).constData(), 128);
        VEKKey wrapped = vaultKey;
        QCOMPARE(wrapped.encryptKey(wrapping), 0);
        QCOMPARE(materialOf(wrapped), naive::wrap(plain, materialOf(wrapping)));
        QVERIFY(materialOf(wrapped) != plain);
        // Wrapping is its own inverse.
        QCOMPARE(wrapped.decryptKey(wrapping), 0);
        QCOMPARE(materialOf(wrapped), plain);
        QCOMPARE(wrapped.encryptKey(wrapping), 0);
        QCOMPARE(wrapped.encryptKey(wrapping), 0);
        QCOMPARE(materialOf(wrapped), plain);
    }
}

void TestVEKKey::wrapLeavesOtherCopiesAlone()
{
    const VEKKey wrapping;
    const QByteArray wrappingBytes(materialOf(wrapping).constData(), 128);
    const VEKKey vaultKey;
    const QByteArray plain(materialOf(vaultKey).constData(), 128);

    // Data encrypted with the key before it is wrapped must not see the wrapped bytes.
    char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    QByteArray before(64, 'x');
    VEKKey wrapped = vaultKey;
    QCOMPARE(VEKCrypto::cryptAt(before.data(), before.size(), 0, nonce, 4, wrapped), 0);
    wrapped.encryptKey(wrapping);
    QCOMPARE(materialOf(vaultKey), plain);
    QCOMPARE(materialOf(wrapping), wrappingBytes);
    // The wrapped key's cached schedule follows its new bytes.
    QByteArray after(64, 'x');
    QCOMPARE(VEKCrypto::cryptAt(after.data(), after.size(), 0, nonce, 4, wrapped), 0);
    QCOMPARE(after, naive::positional(QByteArray(64, 'x'), 0, nonce, 4, materialOf(wrapped)));
}

QTEST_GUILESS_MAIN(TestVEKKey)
#include "tst_vekkey.moc"
