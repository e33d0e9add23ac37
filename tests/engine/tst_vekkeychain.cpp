#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"
#include "vekkeychain.h"

#include "testfiles.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <functional>
#include <unistd.h>

class TestVEKKeyChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void metaDataCreated();
    void damagedChainIsNeverWrittenOver();
    void metaDataValidation_data();
    void metaDataValidation();
    void keyChainBytes();
    void legacyKeyChain();
    void damagedKeyChain();
    void missingKeyChain();
    void upgrade();
    void upgradeWrongPassword();
    void upgradeDamagedMetaData();
    void upgradeWithDriveDerivation();
    void failedWritesLeaveFilesAlone();

private:
    QScopedPointer<QTemporaryDir> dir;
    QString folder() const { return dir->path(); }
    QString file(const QString &name) const { return dir->filePath(name); }
    VEKKey makeOlderVault(const QString &password);
};

static const QString password = QStringLiteral("correct horse");

static QByteArray metaBytes(qint32 version, const QByteArray &salt, qint32 iterations)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << version << salt << iterations;
    return bytes;
}

// Runs fn in a child process whose files may not grow past limit bytes; returns its exit code.
static int runLimited(qint64 limit, const std::function<int()> &fn)
{
    fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(fn());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void TestVEKKeyChain::init()
{
    dir.reset(new QTemporaryDir);
}

// A vault folder of the older kind: no vekkey.dat, the master key wrapped with the older
// password key, and an index encrypted with the master key.
VEKKey TestVEKKeyChain::makeOlderVault(const QString &pw)
{
    const VEKKey master;
    VEKKey wrapped = master;
    wrapped.encryptKey(VEKKey(pw, 0, QByteArray(), false));
    VEKKeyChain chain(file("keychain.dat"));
    if (chain.setKey(QString(), wrapped) != 0)
        qFatal("cannot write the key chain fixture");
    VEKCryptoFile index(file("index.dat"));
    if (index.open(QIODevice::WriteOnly, 2, master, 3, QString()) != 0)
        qFatal("cannot write the index fixture");
    if (index.write("index payload") != 13 || index.commit() != VEKStoredFile::Ok)
        qFatal("cannot write the index fixture");
    return master;
}

void TestVEKKeyChain::metaDataCreated()
{
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));
    QByteArray salt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(folder(), salt, iterations));
    QVERIFY(VEKKey::hasVEKKeyMetaData(folder()));
    QCOMPARE(salt.size(), 32);
    QCOMPARE(iterations, 100000);
    const QByteArray bytes = readAll(file("vekkey.dat"));
    QCOMPARE(bytes.size(), 44);
    QCOMPARE(bytes, QByteArray::fromHex("0000000100000020") + salt + QByteArray::fromHex("000186a0"));

    // Read again: the same values, the file unchanged.
    QByteArray again;
    int n = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(folder(), again, n));
    QCOMPARE(again, salt);
    QCOMPARE(n, 100000);
    QCOMPARE(readAll(file("vekkey.dat")), bytes);
    int version = 0;
    QCOMPARE(VEKKey::readVEKKeyMetaData(folder(), version, again, n), false);
    QCOMPARE(version, 1);
    QCOMPARE(VEKKey::readVEKKeyMetaData(file("nowhere"), version, again, n), true);
    QCOMPARE(VEKKey::saveVEKKeyMetaData(file("nowhere"), 1, salt, 5), false);
}

void TestVEKKeyChain::metaDataValidation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");
    const QByteArray salt(32, 's');
    QTest::newRow("good") << metaBytes(1, salt, 100000) << true;
    QTest::newRow("one iteration") << metaBytes(1, salt, 1) << true;
    QTest::newRow("ten million") << metaBytes(1, salt, 10000000) << true;
    QTest::newRow("version 2") << metaBytes(2, salt, 100000) << false;
    QTest::newRow("zero iterations") << metaBytes(1, salt, 0) << false;
    QTest::newRow("negative iterations") << metaBytes(1, salt, -5) << false;
    QTest::newRow("too many iterations") << metaBytes(1, salt, 10000001) << false;
    QTest::newRow("short salt") << metaBytes(1, QByteArray(16, 's'), 100000) << false;
    QTest::newRow("truncated") << metaBytes(1, salt, 100000).left(30) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("huge salt length") << QByteArray::fromHex("000000017fffffff00") << false;
}

void TestVEKKeyChain::metaDataValidation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    writeAll(file("vekkey.dat"), bytes);
    QByteArray salt;
    int iterations = 0;
    QCOMPARE(VEKKey::getVEKKeyMetaData(folder(), salt, iterations), usable);
    // A damaged file is reported, never replaced.
    QCOMPARE(readAll(file("vekkey.dat")), bytes);
}

void TestVEKKeyChain::keyChainBytes()
{
    VEKKey wrapped;
    {
        VEKKeyChain chain(file("keychain.dat"));
        QCOMPARE(chain.getVersion(), 1);
        QCOMPARE(chain.setKey(QString(), wrapped), 0);
    }
    const QByteArray bytes = readAll(file("keychain.dat"));
    QCOMPARE(bytes.size(), 144);
    QCOMPARE(bytes.left(16), QByteArray::fromHex("00000001" "00000001" "ffffffff" "00000080"));
    QCOMPARE(bytes.mid(16), wrapped.getKeyBytes(1024));

    VEKKeyChain back(file("keychain.dat"));
    VEKKey key = VEKKey::fromMaterial(QByteArray());
    QCOMPARE(back.getKey(QString(), &key), 0);
    QVERIFY(key == wrapped);
    const VEKKey before = key;
    QCOMPARE(back.getKey("other", &key), 1);
    QVERIFY(key == before);
    QCOMPARE(back.read(), 0);
    QCOMPARE(back.count(), 1);
}

void TestVEKKeyChain::legacyKeyChain()
{
    // Written without a version: entry count first.
    VEKKey stored;
    writeAll(file("keychain.dat"), QByteArray::fromHex("00000001" "ffffffff" "00000080") + stored.getKeyBytes(1024));
    VEKKeyChain chain(file("keychain.dat"));
    QCOMPARE(chain.read(), 0);
    QCOMPARE(chain.getVersion(), 0);
    VEKKey key = VEKKey::fromMaterial(QByteArray());
    QCOMPARE(chain.getKey(QString(), &key), 0);
    QVERIFY(key == stored);
    QCOMPARE(chain.write(), 0);
    const QByteArray bytes = readAll(file("keychain.dat"));
    QCOMPARE(bytes.size(), 144);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000000"));
}

void TestVEKKeyChain::damagedKeyChain()
{
    VEKKey stored;
    const QByteArray good = QByteArray::fromHex("00000001" "00000001" "ffffffff" "00000080") + stored.getKeyBytes(1024);
    writeAll(file("keychain.dat"), good.left(100));
    VEKKeyChain chain(file("keychain.dat"));
    QVERIFY(chain.read() != 0);
    QCOMPARE(chain.count(), 0);
    // A stored key of the wrong size is refused, not used.
    writeAll(file("keychain.dat"), QByteArray::fromHex("00000001" "00000001" "ffffffff" "00000010") + QByteArray(16, 'k'));
    QVERIFY(chain.read() != 0);
    QCOMPARE(chain.count(), 0);
}

void TestVEKKeyChain::missingKeyChain()
{
    VEKKeyChain chain(file("keychain.dat"));
    QCOMPARE(chain.read(), 0);
    QCOMPARE(chain.count(), 0);
    QVERIFY(!QFile::exists(file("keychain.dat")));
    VEKKeyChain unreadable(file("nodir/keychain.dat"));
    QCOMPARE(unreadable.setKey(QString(), VEKKey()), 1);
}

void TestVEKKeyChain::upgrade()
{
    const VEKKey master = makeOlderVault(password);
    bool updated = false;
    QVERIFY(VEKKey::updateVEKKeyEncryption(folder(), password, &updated, false));
    QVERIFY(updated);
    QCOMPARE(readAll(file("vekkey.dat")).size(), 44);
    QCOMPARE(readAll(file("keychain.dat")).size(), 144);

    QByteArray salt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(folder(), salt, iterations));
    VEKKey key = VEKKey::fromMaterial(QByteArray());
    QCOMPARE(VEKKeyChain(file("keychain.dat")).getKey(QString(), &key), 0);
    key.decryptKey(VEKKey(password, iterations, salt, true));
    QVERIFY(key == master);
    QCOMPARE(VEKCrypto::checkFileKey(file("index.dat"), key), 0);

    // Unwrapped with another password key the result fails the container check.
    VEKKey wrong = VEKKey::fromMaterial(QByteArray());
    VEKKeyChain(file("keychain.dat")).getKey(QString(), &wrong);
    wrong.decryptKey(VEKKey("other", iterations, salt, true));
    QCOMPARE(VEKCrypto::checkFileKey(file("index.dat"), wrong), 4);

    // Already done: nothing changes.
    const QByteArray chainBytes = readAll(file("keychain.dat"));
    const QByteArray metaBytesBefore = readAll(file("vekkey.dat"));
    QVERIFY(VEKKey::updateVEKKeyEncryption(folder(), password, &updated, false));
    QVERIFY(!updated);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);
    QCOMPARE(readAll(file("vekkey.dat")), metaBytesBefore);
}

void TestVEKKeyChain::upgradeWrongPassword()
{
    makeOlderVault(password);
    const QByteArray chainBytes = readAll(file("keychain.dat"));
    bool updated = true;
    QVERIFY(!VEKKey::updateVEKKeyEncryption(folder(), "wrong", &updated, false));
    QVERIFY(!updated);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));

    QFile::remove(file("keychain.dat"));
    QVERIFY(!VEKKey::updateVEKKeyEncryption(folder(), password, &updated, false));
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));
}

void TestVEKKeyChain::upgradeDamagedMetaData()
{
    // Forced over a vekkey.dat that cannot be used: refused, nothing touched.
    makeOlderVault(password);
    const QByteArray chainBytes = readAll(file("keychain.dat"));
    const QByteArray damaged = metaBytes(1, QByteArray(32, 's'), 0);
    writeAll(file("vekkey.dat"), damaged);
    bool updated = true;
    QVERIFY(!VEKKey::updateVEKKeyEncryption(folder(), password, &updated, true));
    QVERIFY(!updated);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);
    QCOMPARE(readAll(file("vekkey.dat")), damaged);

    // Forced over a good one: its salt and count are used and the file stays as it is.
    const QByteArray good = metaBytes(1, QByteArray(32, 't'), 1000);
    writeAll(file("vekkey.dat"), good);
    QVERIFY(VEKKey::updateVEKKeyEncryption(folder(), password, &updated, true));
    QVERIFY(updated);
    QCOMPARE(readAll(file("vekkey.dat")), good);
    VEKKey key = VEKKey::fromMaterial(QByteArray());
    VEKKeyChain(file("keychain.dat")).getKey(QString(), &key);
    key.decryptKey(VEKKey(password, 1000, QByteArray(32, 't'), true));
    QCOMPARE(VEKCrypto::checkFileKey(file("index.dat"), key), 0);
}

void TestVEKKeyChain::upgradeWithDriveDerivation()
{
    // The drive's own salt and count go into the new vekkey.dat, so it equals the drive's.
    const VEKKey master = makeOlderVault(password);
    const QByteArray chainBytes = readAll(file("keychain.dat"));
    QByteArray salt(32, 'd');
    salt[5] = '\0';
    bool updated = true;
    QCOMPARE(VEKKey::upgradeKeyChain(folder(), "wrong", &updated, true, salt, 2000), int(VEKKey::UpgradeWrongPassword));
    QVERIFY(!updated);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));

    QCOMPARE(VEKKey::upgradeKeyChain(folder(), password, &updated, true, salt, 2000), int(VEKKey::UpgradeOk));
    QVERIFY(updated);
    QCOMPARE(readAll(file("vekkey.dat")), metaBytes(1, salt, 2000));
    VEKKey key = VEKKey::fromMaterial(QByteArray());
    QCOMPARE(VEKKeyChain(file("keychain.dat")).getKey(QString(), &key), 0);
    key.decryptKey(VEKKey(password, 2000, salt, true));
    QVERIFY(key == master);

    // The other reasons, each leaving the folder as it was.
    QTemporaryDir other;
    QCOMPARE(VEKKey::upgradeKeyChain(other.path(), password, &updated, true, salt, 2000), int(VEKKey::UpgradeNoKey));
    makeOlderVault(password);
    QFile::remove(file("vekkey.dat"));
    QFile::remove(file("index.dat"));
    QCOMPARE(VEKKey::upgradeKeyChain(folder(), password, &updated, true, salt, 2000), int(VEKKey::UpgradeNoIndex));
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));
}

void TestVEKKeyChain::failedWritesLeaveFilesAlone()
{
    makeOlderVault(password);
    const QByteArray chainBytes = readAll(file("keychain.dat"));
    const QStringList before = QDir(folder()).entryList(QDir::Files);

    // The upgrade: vekkey.dat (44 bytes) fits, the new key chain (144) does not.
    const int upgradeResult = runLimited(100, [&] {
        bool updated = false;
        return VEKKey::updateVEKKeyEncryption(folder(), password, &updated, false) ? 1 : 0;
    });
    QCOMPARE(upgradeResult, 0);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);
    QVERIFY(!VEKKey::hasVEKKeyMetaData(folder()));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);

    // Replacing the key chain.
    const int setResult = runLimited(100, [&] {
        VEKKeyChain chain(file("keychain.dat"));
        return chain.setKey(QString(), VEKKey());
    });
    QCOMPARE(setResult, 14);
    QCOMPARE(readAll(file("keychain.dat")), chainBytes);

    // Replacing vekkey.dat.
    QByteArray salt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(folder(), salt, iterations));
    const QByteArray meta = readAll(file("vekkey.dat"));
    const int saveResult = runLimited(20, [&] {
        return VEKKey::saveVEKKeyMetaData(folder(), 1, VEKKey::generateSalt(), 5000) ? 1 : 0;
    });
    QCOMPARE(saveResult, 0);
    QCOMPARE(readAll(file("vekkey.dat")), meta);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList(before) << "vekkey.dat");
}

void TestVEKKeyChain::damagedChainIsNeverWrittenOver()
{
    // A cut key chain may still hold the only wrapped copy of a vault key somewhere in it.
    const VEKKey master;
    QCOMPARE(VEKKeyChain(file("keychain.dat")).setKey(QString(), master), 0);
    const QByteArray cut = readAll(file("keychain.dat")).left(60);
    writeAll(file("keychain.dat"), cut);

    VEKKeyChain chain(file("keychain.dat"));
    QVERIFY(chain.isDamaged());
    QCOMPARE(chain.setKey(QStringLiteral("other"), VEKKey()), 15);
    QCOMPARE(readAll(file("keychain.dat")), cut);
}

QTEST_GUILESS_MAIN(TestVEKKeyChain)
#include "tst_vekkeychain.moc"
