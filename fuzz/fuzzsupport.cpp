#include "fuzzsupport.h"

#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekkey.h"
#include "veklogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define LOCKORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOCKORA_ASAN 1
#endif
#endif

#ifdef LOCKORA_ASAN
// An impossible allocation fails as it does without the sanitizer (Qt then throws
// std::bad_alloc), instead of ending the run.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace FuzzSupport {

namespace {

void dropChatter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QTemporaryDir *scratch()
{
    static std::unique_ptr<QTemporaryDir> dir(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/lockora-fuzz-XXXXXX")));
    return dir.get();
}

} // namespace

void init()
{
    static const bool done = [] {
        // Errors of damaged input are expected by the thousand; only the fuzzer speaks.
        VEKLogger::setMinimumLevel(VEKLogger::Fatal + 1);
        qInstallMessageHandler(dropChatter);
        // Vaults start timers and watchers, which want an application object.
        static int argc = 1;
        static char name[] = "lockora-fuzz";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        if (!scratch()->isValid())
            std::abort();
        return true;
    }();
    (void)done;
}

const VEKKey &key()
{
    static const VEKKey fixed = [] {
        QByteArray material(VEKKey::KeySize, '\0');
        for (int i = 0; i < material.size(); ++i)
            material[i] = char(i * 37 + 11);
        return VEKKey::fromMaterial(material);
    }();
    return fixed;
}

QString scratchDir()
{
    return scratch()->path();
}

QString scratchPath(const QString &name)
{
    return scratch()->filePath(name);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

void encryptHeaderFields(QByteArray &header)
{
    if (header.size() < VEKCrypto::HeaderSize)
        return;
    const int cipherId = quint8(header[9]);
    if (!VEKCipherProps::isValidId(cipherId))
        return;
    char *bytes = header.data();
    VEKCrypto::cryptAt(bytes + 10, 4, 10, bytes, cipherId, key());
    VEKCrypto::cryptAt(bytes + 16, VEKCrypto::MaxNameBytes, 16, bytes, cipherId, key());
}

} // namespace FuzzSupport
