// Makes a signed update package from a build, and the signing key it needs.
//
//   lockora_makepackage --new-key <key.pem>
//       makes an Ed25519 private key (mode 0600) and prints its public half
//   lockora_makepackage --public-key <key.pem>
//       prints the public half as the build setting LOCKORA_SIGNING_PUBLIC_KEY takes it
//   lockora_makepackage --key <key.pem> --version <x.y.z> --updater <lockora_updater>
//                       --out <package> <program file>...
//       writes <package> and its detached signature <package>.sig
//
// The package is the program package format: records of a path and the file's contents in
// qCompress form, in a big-endian Qt 5.9 data stream. It holds the updater under the name the
// program starts (with its own signature beside it), the version text under "version" and the
// program files under "program/", the program itself as "program/lockora". The signatures
// are Ed25519 over the whole file.
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVersionNumber>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

int failWith(const QString &text)
{
    std::fprintf(stderr, "lockora_makepackage: %s\n", qPrintable(text));
    return 1;
}

QByteArray readFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QByteArray();
    }
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

Pkey readKey(const QString &path, QString &error)
{
    const QByteArray pem = readFile(path, error);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), BIO_free);
    Pkey key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        if (error.isEmpty())
            error = QStringLiteral("%1 holds no Ed25519 private key").arg(path);
        return Pkey(nullptr, EVP_PKEY_free);
    }
    return key;
}

QByteArray publicKeyDer(EVP_PKEY *key)
{
    unsigned char *der = nullptr;
    const int size = i2d_PUBKEY(key, &der);
    if (size <= 0)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char *>(der), size);
    OPENSSL_free(der);
    return result;
}

QByteArray sign(EVP_PKEY *key, const QByteArray &data)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1
        || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                          reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) != 1
        || size != 64)
        return QByteArray();
    return signature;
}

int newKey(const QString &path)
{
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return failWith(QStringLiteral("cannot make a key"));
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    QFile file(path);
    // The private key is readable by its owner only, from its first byte on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(data, size) != size || !file.flush())
        return failWith(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    std::printf("%s\n", publicKeyDer(key.get()).toBase64().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QString error;
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--new-key"))
        return newKey(arguments.at(1));
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--public-key")) {
        const Pkey key = readKey(arguments.at(1), error);
        if (!key)
            return failWith(error);
        std::printf("%s\n", publicKeyDer(key.get()).toBase64().constData());
        return 0;
    }

    QString keyPath, version, updater, out;
    QStringList programFiles;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--key") && hasValue)
            keyPath = arguments.at(++i);
        else if (argument == QLatin1String("--version") && hasValue)
            version = arguments.at(++i);
        else if (argument == QLatin1String("--updater") && hasValue)
            updater = arguments.at(++i);
        else if (argument == QLatin1String("--out") && hasValue)
            out = arguments.at(++i);
        else if (argument.startsWith(QLatin1String("--")))
            return failWith(QStringLiteral("unknown or incomplete switch %1").arg(argument));
        else
            programFiles << argument;
    }
    if (keyPath.isEmpty() || updater.isEmpty() || out.isEmpty() || programFiles.isEmpty())
        return failWith(QStringLiteral("usage: --key <key.pem> --version <x.y.z> --updater <file> --out <package> <program file>..."));
    // The updater starts <drive>/lockora once the files are in place: a package without it
    // would leave the drive with the old program or none that starts.
    const auto isProgram = [](const QString &path) { return QFileInfo(path).fileName() == QLatin1String("lockora"); };
    if (std::none_of(programFiles.cbegin(), programFiles.cend(), isProgram))
        return failWith(QStringLiteral("no program file is named lockora: the updater starts program/lockora "
                                       "from the package (name the built program lockora)"));
    if (QVersionNumber::fromString(version).isNull() || version.contains(QLatin1Char('\n')))
        return failWith(QStringLiteral("the version %1 is not a version number").arg(version));
    const Pkey key = readKey(keyPath, error);
    if (!key)
        return failWith(error);

    QByteArray package;
    QDataStream stream(&package, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
    const QByteArray updaterBytes = readFile(updater, error);
    if (!error.isEmpty())
        return failWith(error);
    const QByteArray updaterSignature = sign(key.get(), updaterBytes);
    if (updaterSignature.isEmpty())
        return failWith(QStringLiteral("cannot sign %1").arg(updater));
    stream << QStringLiteral("vekhollinliteupgrade.exe") << qCompress(updaterBytes);
    stream << QStringLiteral("vekhollinliteupgrade.exe.sig") << qCompress(updaterSignature);
    stream << QStringLiteral("version") << qCompress(version.toUtf8());
    for (const QString &path : qAsConst(programFiles)) {
        const QByteArray bytes = readFile(path, error);
        if (!error.isEmpty())
            return failWith(error);
        stream << (QStringLiteral("program/") + QFileInfo(path).fileName()) << qCompress(bytes);
    }
    if (stream.status() != QDataStream::Ok)
        return failWith(QStringLiteral("cannot build the package"));

    const QByteArray signature = sign(key.get(), package);
    if (signature.isEmpty())
        return failWith(QStringLiteral("cannot sign the package"));
    if (!writeFile(out, package, error) || !writeFile(out + QStringLiteral(".sig"), signature, error))
        return failWith(error);
    std::printf("%s: version %s, %d bytes\n", qPrintable(out), qPrintable(version), package.size());
    return 0;
}
