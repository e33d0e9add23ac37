// Unpacking a program package against a bare inflate-and-write of the same records (one
// record in memory at a time, no checks), measured in the same run: 10,000 files of 4 KiB
// and one of 150 MiB.
#include "benchsupport.h"
#include "foldercompressor.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

QByteArray contents(int size, quint32 seed)
{
    // Half random, half repeated: compresses about as well as program files do.
    QByteArray data(size, '\0');
    QRandomGenerator random(seed);
    for (int i = 0; i < size; i += 8) {
        const quint64 value = (i / 8) % 2 ? quint64(i) : random.generate64();
        std::memcpy(data.data() + i, &value, size_t(qMin(8, size - i)));
    }
    return data;
}

bool writePackage(const QString &path, int smallFiles, int bigSize)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    for (int i = 0; i < smallFiles; ++i)
        out << QStringLiteral("small/%1/file%2.dat").arg(i / 500).arg(i) << qCompress(contents(4096, quint32(i)));
    if (bigSize > 0)
        out << QStringLiteral("big/program.bin") << qCompress(contents(bigSize, 7u), 6);
    return out.status() == QDataStream::Ok && file.flush();
}

// The reference: read a record, inflate it whole, write it.
bool bareUnpack(const QString &package, const QString &destination)
{
    QFile file(package);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    while (!in.atEnd()) {
        QString path;
        QByteArray data;
        in >> path >> data;
        if (in.status() != QDataStream::Ok)
            return false;
        const QString output = destination + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(output).absolutePath());
        QFile out(output);
        const QByteArray plain = qUncompress(data);
        if (!out.open(QIODevice::WriteOnly) || out.write(plain) != plain.size())
            return false;
    }
    return true;
}

void compare(const char *what, const QString &package, const QString &work)
{
    double bare = 1e9;
    double ours = 1e9;
    // Best of three each, alternating, so a busy moment does not land on one side only.
    for (int round = 0; round < 3; ++round) {
        const QString a = work + QStringLiteral("/bare%1").arg(round);
        const QString b = work + QStringLiteral("/ours%1").arg(round);
        bare = qMin(bare, seconds([&] { return bareUnpack(package, a); }));
        ours = qMin(ours, seconds([&] {
            FolderCompressor compressor;
            return compressor.decompressFolder(package, b);
        }));
        QDir(a).removeRecursively();
        QDir(b).removeRecursively();
    }
    std::printf("%-28s bare %7.3f s   FolderCompressor %7.3f s   ratio %.2f (at most 1.30)\n", what, bare, ours,
                ours / bare);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    if (!writePackage(small, 10000, 0) || !writePackage(big, 0, 150 * 1024 * 1024)) {
        std::fprintf(stderr, "cannot write the packages\n");
        return 1;
    }
    compare("10,000 files of 4 KiB", small, dir.path());
    compare("one file of 150 MiB", big, dir.path());
    return 0;
}
