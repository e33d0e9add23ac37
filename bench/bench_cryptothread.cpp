// The crypto worker encrypting a large file into a vault and decrypting it back to a new
// file on the same disk, for AES128 and AES1024, against a plain QFile copy of the same file
// in 64 KiB chunks. Target: at least 0.6 of the plain copy's speed. A data file is flushed to
// disk before it is renamed into place, so the copy is also timed with an fsync at its end,
// the reference of the same durability.
// Usage: bench_cryptothread [folder [MiB]] (defaults: the current folder, 512).

#include "vekcryptothread.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "vekvault.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

qint64 fileSize = 512LL * 1024 * 1024;

double mbps(double s)
{
    return fileSize / 1048576.0 / s;
}

bool runWorker(int mode, const QString &localPath, const QString &path)
{
    VEKCryptoThread worker;
    worker.setMode(mode);
    if (mode == VEKCryptoThread::Encrypt)
        worker.setTargetFolder(path);
    worker.setJob({ localPath, mode == VEKCryptoThread::Decrypt ? path : QString(), false, fileSize });
    worker.start();
    worker.wait();
    return worker.result() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    if (argc > 2)
        fileSize = std::atoll(argv[2]) * 1024 * 1024;
    QTemporaryDir dir(base + QStringLiteral("/bench_cryptothread-XXXXXX"));
    if (!dir.isValid() || !QDir(dir.path()).mkpath("vault")) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return 1;
    }
    const QString source = dir.filePath("source.bin");
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(1 << 20, '\0');
        quint32 x = 2463534242u;
        for (int i = 0; i < chunk.size(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            chunk[i] = char(x);
        }
        for (qint64 written = 0; written < fileSize; written += chunk.size()) {
            if (f.write(chunk) != chunk.size())
                return 1;
        }
        f.flush();
        ::fsync(f.handle());
    }
    // Warm the page cache with one untimed read.
    seconds([&] { return plainCopy(source, dir.filePath("warm"), false); });
    QFile::remove(dir.filePath("warm"));

    double copy = 1e9, copySync = 1e9;
    for (int round = 0; round < 3; ++round) {
        copy = qMin(copy, seconds([&] { return plainCopy(source, dir.filePath("copy"), false); }));
        QFile::remove(dir.filePath("copy"));
        copySync = qMin(copySync, seconds([&] { return plainCopy(source, dir.filePath("copy"), true); }));
        QFile::remove(dir.filePath("copy"));
    }
    std::printf("%lld MiB file, best of 3, folder %s\n", fileSize >> 20, qPrintable(base));
    std::printf("  plain QFile copy (64 KiB chunks):     %8.0f MB/s\n", mbps(copy));
    std::printf("  plain copy + fsync (same durability): %8.0f MB/s\n", mbps(copySync));

    const double target = 0.6;
    bool met = true;
    for (int cipher : { 1, 4 }) {
        VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Bench"), dir.filePath("vault"),
                                                                 cipher, VEKKey());
        vault->setLoaded(true);
        double encrypt = 1e9, decrypt = 1e9;
        for (int round = 0; round < 3; ++round) {
            encrypt = qMin(encrypt, seconds([&] { return runWorker(VEKCryptoThread::Encrypt, source, "Bench"); }));
            decrypt = qMin(decrypt, seconds([&] {
                               return runWorker(VEKCryptoThread::Decrypt, dir.filePath("back.bin"), "Bench/source.bin");
                           }));
            // As for the copy, the outputs go outside the timed part.
            auto *file = static_cast<VEKFile *>(vault->childByName(QStringLiteral("source.bin")));
            const QString dataPath = file->getFullPhysicalFileName();
            vault->detachChild_imp(file);
            QFile::remove(dataPath);
            QFile::remove(dir.filePath("back.bin"));
        }
        VEKFileSystem::getInstance()->detachChild_imp(vault);
        std::printf("  cipher %d encrypt: %8.0f MB/s  ratio %.2f to copy, %.2f to copy+fsync\n", cipher,
                    mbps(encrypt), copy / encrypt, copySync / encrypt);
        std::printf("  cipher %d decrypt: %8.0f MB/s  ratio %.2f to copy, %.2f to copy+fsync\n", cipher,
                    mbps(decrypt), copy / decrypt, copySync / decrypt);
        met = met && copy / encrypt >= target && copy / decrypt >= target;
    }
    std::printf("  target >= %.1f of the plain copy: %s\n", target, met ? "ok" : "MISSED");
    return 0;
}
