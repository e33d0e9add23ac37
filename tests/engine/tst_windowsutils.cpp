#include "fileattributes.h"
#include "fileopener.h"
#include "filetimes.h"
#include "windowsutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

struct KeyPair
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
    QByteArray publicDer;
};

KeyPair makeKeyPair(const char *type = "ED25519")
{
    KeyPair pair;
    if (qstrcmp(type, "EC") == 0)
        pair.key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    else
        pair.key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, type));
    if (!pair.key)
        return pair;
    unsigned char *der = nullptr;
    const int length = i2d_PUBKEY(pair.key.get(), &der);
    if (length > 0)
        pair.publicDer = QByteArray(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return pair;
}

QByteArray sign(EVP_PKEY *key, const QByteArray &data)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1
        || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                          reinterpret_cast<const unsigned char *>(data.constData()),
                          size_t(data.size()))
               != 1)
        return QByteArray();
    signature.resize(int(length));
    return signature;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecordingOpener final : public FileOpener
{
public:
    bool open(const QString &absolutePath) override
    {
        opened << absolutePath;
        return answer;
    }
    QStringList opened;
    bool answer = true;
};

bool isReadOnly(const QString &path)
{
    quint32 attributes = 0;
    return FileAttributes::read(path, attributes) && (attributes & FileAttributes::ReadOnly);
}

} // namespace

class TestWindowsUtils : public QObject
{
    Q_OBJECT

private slots:
    void signatureCheck_data();
    void signatureCheck();
    void signatureCheckWithBuiltInKey();
    void attributesReplaceReadOnly();
    void attributesAlreadySetChangeNothing();
    void attributesRefuseLinks();
    void fileTimes();
    void vaultFolderIcon();
    void openFileInEditor();
};

void TestWindowsUtils::signatureCheck_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    QTest::newRow("signed by us") << "" << 0;
    QTest::newRow("empty file signed by us") << "empty" << 0;
    QTest::newRow("file changed after signing") << "tamper" << 3;
    QTest::newRow("signed with another key") << "other key" << 3;
    QTest::newRow("not signed") << "unsigned" << 1;
    QTest::newRow("short signature file") << "short signature" << 1;
    QTest::newRow("no key to check with") << "no key" << 3;
    QTest::newRow("not an Ed25519 key") << "bad key" << 3;
    QTest::newRow("missing file") << "missing" << 4;
}

void TestWindowsUtils::signatureCheck()
{
    QFETCH(QString, change);
    QFETCH(int, result);

    const KeyPair ours = makeKeyPair();
    const KeyPair theirs = makeKeyPair();
    QVERIFY(ours.key && theirs.key && !ours.publicDer.isEmpty());

    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("update.pkg"));
    QByteArray content(200000, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i % 251);
    if (change == QLatin1String("empty"))
        content.clear();
    writeFile(package, content);

    const QByteArray signature =
        sign(change == QLatin1String("other key") ? theirs.key.get() : ours.key.get(), content);
    QCOMPARE(signature.size(), 64);
    const QString signatureFile = package + QStringLiteral(".sig");
    if (change == QLatin1String("short signature"))
        writeFile(signatureFile, signature.left(40));
    else if (change != QLatin1String("unsigned"))
        writeFile(signatureFile, signature);

    if (change == QLatin1String("tamper")) {
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(123456));
        QCOMPARE(file.write("x", 1), qint64(1));
    }
    QByteArray key = ours.publicDer;
    if (change == QLatin1String("no key"))
        key.clear();
    else if (change == QLatin1String("bad key"))
        key = makeKeyPair("EC").publicDer;
    const QString path = change == QLatin1String("missing") ? dir.filePath(QStringLiteral("gone"))
                                                            : package;

    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(path, key), result);
}

void TestWindowsUtils::signatureCheckWithBuiltInKey()
{
    // Whatever key the build carries, a signature made here is not one of ours.
    const KeyPair pair = makeKeyPair();
    QVERIFY(pair.key);
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("update.pkg"));
    writeFile(package, "payload");
    writeFile(package + QStringLiteral(".sig"), sign(pair.key.get(), "payload"));
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(package), 3);
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(dir.filePath(QStringLiteral("gone"))), 4);
}

void TestWindowsUtils::attributesReplaceReadOnly()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("desktop.ini"));
    writeFile(file, "x");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(isReadOnly(file));

    setFileAttribute_worker(file, FileAttributes::Hidden);
    QVERIFY(!isReadOnly(file));
}

void TestWindowsUtils::attributesAlreadySetChangeNothing()
{
    QTemporaryDir dir;
    // Outside FAT a leading dot is what makes a file hidden.
    const QString file = dir.filePath(QStringLiteral(".hidden"));
    writeFile(file, "x");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    quint32 before = 0;
    QVERIFY(FileAttributes::read(file, before));
    QCOMPARE(before, quint32(FileAttributes::Hidden | FileAttributes::ReadOnly));

    setFileAttribute_worker(file, FileAttributes::Hidden);
    QVERIFY(isReadOnly(file));
}

void TestWindowsUtils::attributesRefuseLinks()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(target, "x");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));

    quint32 attributes = 0;
    QVERIFY(!FileAttributes::read(link, attributes));
    setFileAttribute_worker(link, FileAttributes::Hidden);
    QVERIFY(isReadOnly(target));
    QVERIFY(!FileAttributes::write(link, 0));
    QVERIFY(isReadOnly(target));
}

void TestWindowsUtils::fileTimes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("extracted.txt"));
    writeFile(file, "x");
    const QDateTime created(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::LocalTime);
    const QDateTime modified(QDate(2015, 7, 14), QTime(23, 59, 58, 250), Qt::LocalTime);

    QVERIFY(setFileTimes(file, created, modified));
    qint64 msecs = 0;
    QVERIFY(FileTimes::modificationTime(file, msecs));
    QCOMPARE(msecs, modified.toMSecsSinceEpoch());
    QCOMPARE(QFileInfo(file).lastRead(), modified);

    QVERIFY(!setFileTimes(dir.filePath(QStringLiteral("missing")), created, modified));
    QVERIFY(!setFileTimes(file, created, QDateTime()));
}

void TestWindowsUtils::vaultFolderIcon()
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    QVERIFY(QDir().mkpath(fresh));
    setVaultFolderIcon(fresh);
    QThreadPool::globalInstance()->waitForDone();

    QCOMPARE(readFile(fresh + QStringLiteral("/desktop.ini")),
             QByteArray("[.ShellClassInfo]\r\nIconFile=vault.ico\r\nIconIndex=0\r\n"
                        "InfoTip=Lockora Vault\r\n"));
    const QByteArray icon = readFile(fresh + QStringLiteral("/vault.ico"));
    QVERIFY(icon.size() > 22);
    QVERIFY(icon.startsWith(QByteArray("\0\0\1\0", 4)));

    // Files that are there already stay as they are.
    const QString existing = dir.filePath(QStringLiteral("existing"));
    QVERIFY(QDir().mkpath(existing));
    writeFile(existing + QStringLiteral("/desktop.ini"), "mine");
    writeFile(existing + QStringLiteral("/vault.ico"), "my icon");
    setVaultFolderIcon(existing);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(readFile(existing + QStringLiteral("/desktop.ini")), QByteArray("mine"));
    QCOMPARE(readFile(existing + QStringLiteral("/vault.ico")), QByteArray("my icon"));
}

void TestWindowsUtils::openFileInEditor()
{
    QVERIFY(!WindowsUtils::openFileInEditor(QStringLiteral("a.txt")));

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        RecordingOpener opener;
        FileOpener::setInstance(&opener);
        QVERIFY(WindowsUtils::openFileInEditor(QStringLiteral("sub/../a.txt")));
        QCOMPARE(opener.opened, QStringList{QDir(dir.path()).absoluteFilePath(QStringLiteral("a.txt"))});
        opener.answer = false;
        QVERIFY(!WindowsUtils::openFileInEditor(QStringLiteral("a.txt")));
    }
    QDir::setCurrent(previous);
    // A destroyed opener does not stay installed.
    QVERIFY(!FileOpener::instance());
}

QTEST_GUILESS_MAIN(TestWindowsUtils)
#include "tst_windowsutils.moc"
