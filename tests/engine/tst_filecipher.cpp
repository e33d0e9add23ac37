#include "filecipher.h"
#include "naivecipher.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekkey.h"

#include "testfiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

class TestFileCipher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void headerOfDataFile();
    void wrongCipherOrKey();
    void unopenableFiles();
    void replacesExistingTarget();
    void failedWriteKeepsOldDataFile();

private:
    QScopedPointer<QTemporaryDir> dir;
    QString file(const QString &name) const { return dir->filePath(name); }
};

static QRandomGenerator rng(4242);

void TestFileCipher::init()
{
    dir.reset(new QTemporaryDir);
}

void TestFileCipher::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherId");
    for (int size : {0, 1, 65535, 65536, 100000, 65536 * 3 + 17}) {
        for (int id = 1; id <= 4; ++id)
            QTest::addRow("%d bytes, cipher %d", size, id) << size << id;
    }
}

void TestFileCipher::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, cipherId);
    const VEKKey key;
    const QByteArray plain = randomBytes(size);
    writeAll(file("plain"), plain);
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data"), "Docs/plain", cipherId, key), 0);
    const QByteArray data = readAll(file("data"));
    QCOMPARE(data.size(), size + 512);
    // The body is the plain bytes under the positional cipher at their file offsets.
    if (size <= 100000)
        QCOMPARE(data.mid(512), naive::positional(plain, 512, data.constData(), cipherId, key.getKeyBytes(1024)));
    QByteArray body = data.mid(512);
    QCOMPARE(VEKCrypto::decryptAt(body.data(), body.size(), 512, data.constData(), cipherId, key), 0);
    QCOMPARE(body, plain);

    QCOMPARE(FileCipher::decryptFile(file("data"), file("back"), cipherId, key), 0);
    QCOMPARE(readAll(file("back")), plain);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"back", "data", "plain"}));
}

void TestFileCipher::headerOfDataFile()
{
    const VEKKey key;
    writeAll(file("plain"), "hello");
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data"), "Folder/hello.txt", 2, key), 0);
    QDateTime time;
    QString name;
    int cipherId = 0;
    QCOMPARE(VEKCrypto::readFileHeader(file("data"), time, name, cipherId, key), 0);
    QCOMPARE(name, QString("Folder/hello.txt"));
    QCOMPARE(cipherId, 2);
    const QFileInfo info(file("plain"));
    const QDateTime expected = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    QCOMPARE(time.toSecsSinceEpoch(), expected.toSecsSinceEpoch());
    // Two encryptions of the same file use different nonces.
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data2"), "Folder/hello.txt", 2, key), 0);
    QVERIFY(readAll(file("data")).left(8) != readAll(file("data2")).left(8));
}

void TestFileCipher::wrongCipherOrKey()
{
    const VEKKey key;
    const QByteArray plain = randomBytes(3000);
    writeAll(file("plain"), plain);
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data"), "p", 3, key), 0);

    QCOMPARE(FileCipher::decryptFile(file("data"), file("back"), 2, key), 2);
    QVERIFY(!QFile::exists(file("back")));
    writeAll(file("existing"), "keep me");
    QCOMPARE(FileCipher::decryptFile(file("data"), file("existing"), 4, key), 2);
    QCOMPARE(readAll(file("existing")), QByteArray("keep me"));

    // The data file has no key check: a wrong key of the right cipher gives garbage.
    QCOMPARE(FileCipher::decryptFile(file("data"), file("garbage"), 3, VEKKey()), 0);
    const QByteArray garbage = readAll(file("garbage"));
    QCOMPARE(garbage.size(), plain.size());
    QVERIFY(garbage != plain);

    writeAll(file("short"), QByteArray(511, 'x'));
    QCOMPARE(FileCipher::decryptFile(file("short"), file("back"), 3, key), 2);
    QVERIFY(!QFile::exists(file("back")));
}

void TestFileCipher::unopenableFiles()
{
    const VEKKey key;
    writeAll(file("plain"), "x");
    auto code = [](auto fn) -> QString {
        try {
            fn();
        } catch (const VEKException &e) {
            return QString::number(e.code()) + " " + e.message();
        }
        return "no exception";
    };
    QCOMPARE(code([&] { FileCipher::encryptFile(file("missing"), file("data"), "n", 1, key); }),
             "1 cannot open file for read " + file("missing"));
    QCOMPARE(code([&] { FileCipher::encryptFile(file("plain"), file("nodir/data"), "n", 1, key); }),
             "1 cannot open file for write " + file("nodir/data"));
    QCOMPARE(code([&] { FileCipher::decryptFile(file("missing"), file("back"), 1, key); }),
             "1 cannot open file for read " + file("missing"));
    QVERIFY(!QFile::exists(file("back")));
}

void TestFileCipher::replacesExistingTarget()
{
    const VEKKey key;
    writeAll(file("plain"), "new contents");
    writeAll(file("data"), QByteArray(5000, 'o'));
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data"), "n", 1, key), 0);
    QCOMPARE(readAll(file("data")).size(), 512 + 12);
    QCOMPARE(FileCipher::decryptFile(file("data"), file("plain"), 1, key), 0);
    QCOMPARE(readAll(file("plain")), QByteArray("new contents"));
}

void TestFileCipher::failedWriteKeepsOldDataFile()
{
    const VEKKey key;
    writeAll(file("plain"), randomBytes(300000));
    QCOMPARE(FileCipher::encryptFile(file("plain"), file("data"), "old", 2, key), 0);
    const QByteArray oldData = readAll(file("data"));
    writeAll(file("plain2"), randomBytes(400000));
    QCOMPARE(FileCipher::decryptFile(file("data"), file("back"), 2, key), 0);
    const QByteArray oldPlain = readAll(file("back"));
    const QStringList before = QDir(dir->path()).entryList(QDir::Files);

    // In a child whose files may not grow past 350,000 bytes, both directions fail part-way.
    auto limited = [&](auto fn) {
        fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit rl = {350000, 350000};
            setrlimit(RLIMIT_FSIZE, &rl);
            _exit(fn());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    QCOMPARE(limited([&] { return FileCipher::encryptFile(file("plain2"), file("data"), "new", 2, key); }), 14);
    QCOMPARE(readAll(file("data")), oldData);
    writeAll(file("big"), randomBytes(360000));
    QCOMPARE(FileCipher::encryptFile(file("big"), file("bigdata"), "big", 2, key), 0);
    QCOMPARE(limited([&] { return FileCipher::decryptFile(file("bigdata"), file("back"), 2, key); }), 14);
    QCOMPARE(readAll(file("back")), oldPlain);
    QStringList expected = QStringList(before) << "big" << "bigdata";
    expected.sort();
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), expected);
}

QTEST_GUILESS_MAIN(TestFileCipher)
#include "tst_filecipher.moc"
