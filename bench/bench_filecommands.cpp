// The file commands of the main window against the engine's own work on the same files,
// measured in one run:
// - adding 1,000 files of 1 to 4 KiB through the add command, against the crypto worker's batch
//   of the same jobs with no window (target: at most 1.5 times); extracting them the same way;
// - 10,000 files into one folder against 1,000 (target: at most 12 times), adding and extracting;
// - the GUI thread during the 10,000-file add and extract, a 1 GiB add, a 1 GiB extract and the
//   opening of a 1 GiB file: the largest gap of a 10 ms timer on it (target: one frame, 16 ms).
#include "fileopener.h"
#include "windowbench.h"
#include "vaultwindow.h"
#include "vekcryptothread.h"
#include "vekmessagebox.h"
#include "veklogger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList makeFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QRandomGenerator rng(count);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/document %1.txt").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(path);
        QByteArray bytes(1024 + int(rng.bounded(3 * 1024 + 1)), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(rng.bounded(256));
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "source file");
        paths << path;
    }
    return paths;
}

// The engine's own add: the worker's batch of the same jobs, nothing else running.
double engineAdd(VEKVault *vault, const QString &folderName, const QStringList &paths)
{
    require(vault->addFolder(folderName) != nullptr, "reference folder");
    QList<VEKCryptoThread::Job> jobs;
    for (const QString &path : paths)
        jobs << VEKCryptoThread::Job{path, QLatin1Char('/') + QFileInfo(path).fileName(), false, QFileInfo(path).size()};
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(vault->getName() + QLatin1Char('/') + folderName);
    worker.setJobs(jobs);
    return millisecondsOf([&] {
        worker.start();
        worker.wait();
        require(worker.result() == 0, "reference add");
    });
}

double engineExtract(VEKItemContainer *folder, const QString &out)
{
    QDir().mkpath(out);
    QList<VEKCryptoThread::Job> jobs;
    for (VEKItem *child : folder->getChildren()) {
        const QString item = child->getFullPath();
        jobs << VEKCryptoThread::Job{out + QLatin1Char('/') + child->getName(), item, false, child->getSize()};
    }
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Decrypt);
    worker.setJobs(jobs);
    return millisecondsOf([&] {
        worker.start();
        worker.wait();
        require(worker.result() == 0, "reference extract");
    });
}

class AcceptingOpener final : public FileOpener
{
public:
    bool open(const QString &) override { return true; }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);
    VEKMessageBox::setAnswersRequired(true);
    AcceptingOpener opener;
    FileOpener::setInstance(&opener);

    VaultWindow fixture;
    require(fixture.start(), "window");
    MainWindow &window = *fixture.window;
    VEKVault *reference = addRootVault(fixture.drive.root(), QStringLiteral("Reference"));
    require(reference, "reference vault");
    window.resize(900, 580);
    window.show();
    window.showContainer(fixture.home);
    QCoreApplication::processEvents();
    const auto folder = [](const QString &path) {
        return qobject_cast<VEKItemContainer *>(VEKFileSystem::getInstance()->findContainer(path));
    };

    // Two rounds, each measured after the other kind, and the faster of each kept: the disk's
    // write-back varies more than the commands cost.
    const QString local = fixture.drive.root() + QStringLiteral("/local");
    const QString out = fixture.drive.root() + QStringLiteral("/out");
    double engineAdd1000 = 1e12;
    double add1000 = 1e12;
    double engineExtract1000 = 1e12;
    double extract1000 = 1e12;
    for (int round = 1; round <= 2; ++round) {
        const QString name = QStringLiteral("thousand%1").arg(round);
        const QStringList files = makeFiles(local + QLatin1Char('/') + name, 1000);
        engineAdd1000 = qMin(engineAdd1000, engineAdd(reference, name, files));
        add1000 = qMin(add1000, millisecondsOf([&] {
                           require(window.encryptItems(QStringLiteral("Home"), {local + QLatin1Char('/') + name}), "add");
                       }));
        engineExtract1000 = qMin(engineExtract1000, engineExtract(folder("Reference/" + name), out + "/reference" + name));
        extract1000 = qMin(extract1000, millisecondsOf([&] {
                               require(window.decryptItems({folder("Home/" + name)}, out + "/command"), "extract");
                           }));
    }
    const bool quick = argc > 1 && QByteArray(argv[1]) == "quick";
    const QStringList tenThousand = makeFiles(local + QStringLiteral("/tenthousand"), quick ? 1000 : 10000);
    const double engineAdd10000 = engineAdd(reference, QStringLiteral("tenthousand"), tenThousand);
    const GuiGaps addGaps10000 = measureGuiGaps([&] {
        require(window.encryptItems(QStringLiteral("Home"), {local + QStringLiteral("/tenthousand")}), "add 10,000");
    });
    const GuiGaps extractGaps10000 = measureGuiGaps([&] {
        require(window.decryptItems({folder(QStringLiteral("Home/tenthousand"))}, out + "/command"), "extract 10,000");
    });
    const double add10000 = addGaps10000.duration;
    const double extract10000 = extractGaps10000.duration;

    std::printf("add 1,000 files of 1-4 KiB: command %.0f ms, engine jobs alone %.0f ms (ratio %.2f, target <= 1.5)\n",
                add1000, engineAdd1000, add1000 / engineAdd1000);
    std::printf("extract them: command %.0f ms, engine jobs alone %.0f ms (ratio %.2f, target <= 1.5)\n", extract1000,
                engineExtract1000, extract1000 / engineExtract1000);
    std::printf("10,000 into one folder: add %.0f ms (%.2f times 1,000; the engine's jobs alone %.2f times), "
                "extract %.0f ms (%.2f times 1,000; target <= 12)\n",
                add10000, add10000 / add1000, engineAdd10000 / engineAdd1000, extract10000, extract10000 / extract1000);
    printGap(quick ? "add of 1,000 files into one folder" : "add of 10,000 files into one folder", addGaps10000);
    printGap(quick ? "extract of those 1,000 files" : "extract of those 10,000 files", extractGaps10000);
    std::fflush(stdout);
    // "quick": the small batches only.
    if (quick)
        return 0;

    // A 1 GiB file: its holes read as zeros, so the source takes no room.
    const QString big = local + QStringLiteral("/big.bin");
    {
        QFile file(big);
        require(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30), "1 GiB file");
    }
    const GuiGaps add = measureGuiGaps([&] { require(window.encryptItems(QStringLiteral("Home"), {big}), "1 GiB add"); });
    QFile::remove(big);
    const GuiGaps extract = measureGuiGaps([&] {
        require(window.decryptItems({VEKFileSystem::getInstance()->findContainer(QStringLiteral("Home/big.bin"))},
                                    out + "/big"),
                "1 GiB extract");
    });
    QDir(out + "/big").removeRecursively();
    const GuiGaps open = measureGuiGaps([&] {
        window.openFileInEditor(qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer("Home/big.bin")));
    });
    printGap("add of 1 GiB", add);
    printGap("extract of 1 GiB", extract);
    printGap("open of 1 GiB", open);
    FileOpener::setInstance(nullptr);
    return 0;
}
