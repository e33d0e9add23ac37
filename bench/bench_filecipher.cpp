// The file cipher on a 256 MiB file: encrypt into a data file and decrypt back on the same
// disk, against a plain QFile copy in 64 KiB chunks of the same file. Target: at least 0.6
// of the plain copy's speed. Usage: bench_filecipher [folder] (default: the current folder).

#include "filecipher.h"
#include "vekkey.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

const qint64 fileSize = 256LL * 1024 * 1024;

double mbps(double s)
{
    return fileSize / 1048576.0 / s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dir(base + QStringLiteral("/bench_filecipher-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return 1;
    }
    const QString source = dir.filePath("source");
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(1 << 20, '\0');
        for (int i = 0; i < chunk.size(); ++i)
            chunk[i] = char((i * 131) ^ (i >> 7));
        for (qint64 written = 0; written < fileSize; written += chunk.size())
            f.write(chunk);
        f.flush();
        ::fsync(f.handle());
    }
    const VEKKey key;
    // Warm the page cache with one untimed read.
    seconds([&] { return plainCopy(source, dir.filePath("warm"), false); });
    QFile::remove(dir.filePath("warm"));

    double copy = 1e9, copySync = 1e9, encrypt = 1e9, decrypt = 1e9;
    for (int round = 0; round < 3; ++round) {
        copy = qMin(copy, seconds([&] { return plainCopy(source, dir.filePath("copy"), false); }));
        QFile::remove(dir.filePath("copy"));
        copySync = qMin(copySync, seconds([&] { return plainCopy(source, dir.filePath("copy"), true); }));
        QFile::remove(dir.filePath("copy"));
        encrypt = qMin(encrypt, seconds([&] {
                           return FileCipher::encryptFile(source, dir.filePath("data"), "bench/source", 1, key) == 0;
                       }));
        decrypt = qMin(decrypt, seconds([&] {
                           return FileCipher::decryptFile(dir.filePath("data"), dir.filePath("back"), 1, key) == 0;
                       }));
        QFile::remove(dir.filePath("data"));
        QFile::remove(dir.filePath("back"));
    }
    const double target = 0.6;
    std::printf("256 MiB file, AES128, best of 3, folder %s\n", qPrintable(base));
    std::printf("  plain QFile copy (64 KiB chunks):          %8.0f MB/s\n", mbps(copy));
    std::printf("  plain copy + fsync (same durability):      %8.0f MB/s\n", mbps(copySync));
    std::printf("  encryptFile (temp file, fsync, rename):    %8.0f MB/s  ratio %.2f to copy, %.2f to copy+fsync\n",
                mbps(encrypt), copy / encrypt, copySync / encrypt);
    std::printf("  decryptFile (temp file, fsync, rename):    %8.0f MB/s  ratio %.2f to copy, %.2f to copy+fsync\n",
                mbps(decrypt), copy / decrypt, copySync / decrypt);
    const bool met = copy / encrypt >= target && copy / decrypt >= target;
    std::printf("  target >= %.1f of the plain copy: %s\n", target, met ? "ok" : "MISSED");
    return 0;
}
