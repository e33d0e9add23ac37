// Copying a program of 200 MiB in 5,000 files onto a stick folder against a plain 64 KiB-chunk
// copy of the same files, each flushed to disk the same way, measured in the same run.
#include "benchsupport.h"
#include "programcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int smallFiles = 4990;
constexpr int smallSize = 20 * 1024;
constexpr int bigFiles = 10;
constexpr qint64 totalSize = 200LL * 1024 * 1024;

bool makeProgram(const QString &root, QStringList &files)
{
    const int bigSize = int((totalSize - qint64(smallFiles) * smallSize) / bigFiles);
    QByteArray data(bigSize, '\0');
    QRandomGenerator random(1213);
    for (int i = 0; i + 4 <= data.size(); i += 4) {
        const quint32 value = random.generate();
        memcpy(data.data() + i, &value, 4);
    }
    for (int i = 0; i < smallFiles + bigFiles; ++i) {
        const QString relative = QStringLiteral("Contents/part%1/file%2.bin").arg(i / 100).arg(i);
        if (!QDir().mkpath(QFileInfo(root + QLatin1Char('/') + relative).absolutePath()))
            return false;
        QFile file(root + QLatin1Char('/') + relative);
        const int size = i < smallFiles ? smallSize : bigSize;
        if (!file.open(QIODevice::WriteOnly) || file.write(data.constData() + (i % 64), size - 64) != size - 64)
            return false;
        files << relative;
    }
    return true;
}

bool referenceCopy(const QString &from, const QString &to, const QStringList &files)
{
    for (const QString &relative : files) {
        const QString target = to + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !plainCopy(from + QLatin1Char('/') + relative, target, true))
            return false;
    }
    return true;
}

bool programCopy(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    ProgramCopy copy;
    return copy.collect(from, to) && copy.run() == ProgramCopy::Copied;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_programcopy-XXXXXX"));
    const QString source = dir.filePath(QStringLiteral("Lockora_mac.app"));
    QStringList files;
    if (!dir.isValid() || !makeProgram(source, files)) {
        std::fprintf(stderr, "cannot make the program files\n");
        return 1;
    }
    double reference = 1e9;
    double ours = 1e9;
    for (int round = 0; round < 2; ++round) {
        const QString plainTarget = dir.filePath(QStringLiteral("plain%1/Lockora_mac.app").arg(round));
        const QString stick = dir.filePath(QStringLiteral("stick%1").arg(round));
        reference = qMin(reference, seconds([&] { return referenceCopy(source, plainTarget, files); }));
        ours = qMin(ours, seconds([&] { return programCopy(source, stick); }));
        QDir(dir.filePath(QStringLiteral("plain%1").arg(round))).removeRecursively();
        QDir(stick).removeRecursively();
    }
    std::printf("program copy of %d files, %.0f MiB\n", smallFiles + bigFiles, totalSize / 1048576.0);
    std::printf("plain 64 KiB copy, each file flushed: %.3f s\n", reference);
    std::printf("program copy:                         %.3f s\n", ours);
    std::printf("ratio program copy / plain copy: %.2f (target at most 1.20)\n", ours / reference);
    return 0;
}
