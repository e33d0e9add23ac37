// One large file into a vault and out of it again through the crypto worker's batch, the calls
// that Add Files and Save File(s) to make, against plain copies of the same file measured side
// by side in the same run:
// - `cp` + `sync` of the copy (the copy's own flush), the reference of the target;
// - `dd bs=4M conv=fsync`, for a copy in the program's block size.
// Into the vault the source file is copied; out of it, the vault's data file. Every step starts
// with its input in the page cache and the disk synced, the sides take turns going first, and
// each figure is the median of the rounds. Target: the add and the extract at most 1.3 times
// cp + sync, for every cipher.
// Usage: bench_bigfile [folder [MiB [rounds [ciphers [program]]]]] (defaults: the current folder,
// 1024, 3, "1234"); "program" leaves the copies out, for a profiler to see the program alone.

#include "vekcryptothread.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "veksettings.h"
#include "vekvault.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const double target = 1.3;
qint64 fileSize = qint64(1024) << 20;
bool programOnly = false;

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Dirty pages of an earlier step must not be paid by the next one.
void settleDisk()
{
    run(QStringLiteral("sync"), {});
}

bool cpSync(const QString &from, const QString &to)
{
    return run(QStringLiteral("cp"), { from, to }) && run(QStringLiteral("sync"), { to });
}

bool ddFsync(const QString &from, const QString &to)
{
    return run(QStringLiteral("dd"), { QStringLiteral("if=") + from, QStringLiteral("of=") + to,
                                       QStringLiteral("bs=4M"), QStringLiteral("conv=fsync"),
                                       QStringLiteral("status=none") });
}

bool runBatch(int mode, const VEKCryptoThread::Job &job, const QString &targetFolder)
{
    VEKCryptoThread worker;
    worker.setMode(mode);
    worker.setJobs({ job }, targetFolder.isEmpty() ? QStringList() : QStringList{ targetFolder });
    worker.start();
    worker.wait();
    if (worker.result() != 0)
        std::fprintf(stderr, "batch result %d\n", worker.result());
    return worker.result() == 0;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

struct Times
{
    std::vector<double> cpIn, ddIn, add, cpOut, ddOut, extract;
};

// The file a step reads, in the page cache as after it was just made or used, whatever the step
// before did with its pages.
bool warm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray buffer(4 << 20, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = file.read(buffer.data(), buffer.size())) > 0) {
    }
    return got == 0;
}

// Each step is timed alone, its input warm and the disk settled; what it wrote is removed
// before the next one starts.
double timed(const QString &input, const std::function<bool()> &step)
{
    if (!warm(input)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
        std::exit(1);
    }
    settleDisk();
    return seconds(step);
}

bool benchCipher(const QString &base, const QString &source, int cipher, int rounds)
{
    QTemporaryDir dir(base + QStringLiteral("/bench_bigfile-XXXXXX"));
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("vault")))
        return false;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Bench"), dir.filePath("vault"), cipher,
                                                             VEKKey());
    vault->setLoaded(true);
    if (vault->save() != 0)
        return false;
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    Times t;
    for (int round = 0; round < rounds; ++round) {
        const bool referenceFirst = round % 2 == 0;
        const auto referenceIn = [&] {
            if (programOnly)
                return;
            t.cpIn.push_back(timed(source, [&] { return cpSync(source, copy); }));
            QFile::remove(copy);
            t.ddIn.push_back(timed(source, [&] { return ddFsync(source, copy); }));
            QFile::remove(copy);
        };
        if (referenceFirst)
            referenceIn();
        t.add.push_back(timed(source, [&] {
            return runBatch(VEKCryptoThread::Encrypt, { source, QString(), false, fileSize }, QStringLiteral("Bench"));
        }));
        if (!referenceFirst)
            referenceIn();
        auto *file = static_cast<VEKFile *>(vault->childByName(QStringLiteral("source.bin")));
        if (!file)
            return false;
        const QString dataPath = file->getFullPhysicalFileName();
        const auto referenceOut = [&] {
            if (programOnly)
                return;
            t.cpOut.push_back(timed(dataPath, [&] { return cpSync(dataPath, copy); }));
            QFile::remove(copy);
            t.ddOut.push_back(timed(dataPath, [&] { return ddFsync(dataPath, copy); }));
            QFile::remove(copy);
        };
        if (referenceFirst)
            referenceOut();
        t.extract.push_back(timed(dataPath, [&] {
            return runBatch(VEKCryptoThread::Decrypt, { out, QStringLiteral("Bench/source.bin"), false, 0 }, QString());
        }));
        if (!referenceFirst)
            referenceOut();
        // The outputs go outside the timed part, as for the copies.
        vault->detachChild_imp(file);
        QFile::remove(dataPath);
        QFile::remove(out);
    }
    VEKFileSystem::getInstance()->detachChild_imp(vault);
    if (programOnly) {
        std::printf("cipher %d, median of %d (load %s): add %.3f s, extract %.3f s\n", cipher, rounds,
                    qPrintable(loadAverage()), median(t.add), median(t.extract));
        return true;
    }

    const double cpIn = median(t.cpIn), ddIn = median(t.ddIn), add = median(t.add);
    const double cpOut = median(t.cpOut), ddOut = median(t.ddOut), extract = median(t.extract);
    const auto verdict = [](double ratio) { return ratio <= target ? "PASS" : "MISS"; };
    std::printf("cipher %d, median of %d (load %s)\n", cipher, rounds, qPrintable(loadAverage()));
    std::printf("  into the vault:   add %6.3f s   cp + sync %6.3f s   dd + fsync %6.3f s   ratio %.2f to cp + sync "
                "(target <= %.1f) %s, %.2f to dd\n",
                add, cpIn, ddIn, add / cpIn, target, verdict(add / cpIn), add / ddIn);
    std::printf("  out of the vault: extract %6.3f s   cp + sync %6.3f s   dd + fsync %6.3f s   ratio %.2f to "
                "cp + sync (target <= %.1f) %s, %.2f to dd\n",
                extract, cpOut, ddOut, extract / cpOut, target, verdict(extract / cpOut), extract / ddOut);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // As in the program: its settings object sizes Qt's global thread pool.
    VEKSettings::getInstance();
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    if (argc > 2)
        fileSize = std::atoll(argv[2]) << 20;
    const int rounds = argc > 3 ? qMax(1, std::atoi(argv[3])) : 3;
    const QByteArray ciphers = argc > 4 ? QByteArray(argv[4]) : QByteArray("1234");
    programOnly = argc > 5 && QByteArray(argv[5]) == "program";

    QTemporaryDir dir(base + QStringLiteral("/bench_bigfile-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return 1;
    }
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    if (!writeRandomFile(source, fileSize, true))
        return 1;
    std::printf("%lld MiB file, folder %s\n", fileSize >> 20, qPrintable(base));
    for (char c : ciphers) {
        if (c < '1' || c > '4' || !benchCipher(base, source, c - '0', rounds)) {
            std::fprintf(stderr, "benchmark step failed (cipher %c)\n", c);
            return 1;
        }
    }
    return 0;
}
