// The restore wizard's list of backups through the window's restore command: five backups of
// 10,000 files each, every one's header read and its files measured. The largest gap of a
// 10 ms timer on the GUI thread while "Next" fills the list (target: at most 100 ms), against
// the same listing done on the GUI thread, measured in the same run.
// "--small" takes a tenth of the files, for a quick look.
#include "backup.h"
#include "dialogdriver.h"
#include "fileutils.h"
#include "processvalues.h"
#include "restorewizard.h"
#include "vaultwindow.h"
#include "vekmessagebox.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

// The backups' files: small data files in the two-digit folders, as a vault keeps them.
void fillBackup(const QString &folder, int files)
{
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
        const QString sub = folder + QLatin1Char('/') + name.right(2);
        QDir().mkpath(sub);
        QFile file(sub + QLatin1Char('/') + name);
        require(file.open(QIODevice::WriteOnly) && file.write(QByteArray(512, char(i))) == 512, "backup file");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool small = app.arguments().contains(QStringLiteral("--small"));
    const int files = small ? 1000 : 10000;
    const int backups = 5;
    VEKMessageBox::setAnswersRequired(true);

    VaultWindow fixture;
    require(fixture.start(), "window");
    QTemporaryDir scratch(fixture.drive.root() + QStringLiteral("/scratch-XXXXXX"));
    require(scratch.isValid(), "scratch folder");
    backupPath = scratch.filePath(QStringLiteral("Backup"));
    VEKVault *work = fixture.work;
    require(work->saveVaultVersion() == 0, "version file");
    VEKFileSystem::getInstance()->addVaultItem(work);
    const QString perVault = backupPath + QLatin1Char('/') + work->getId().toString();
    for (int i = 0; i < backups; ++i) {
        const QString dated = perVault + QStringLiteral("/2026-01-0%1_00-00-00").arg(i + 1);
        Backup backup;
        require(backup.folderToFolder(work->getPhysicalPath(), dated, work->getName(), 0, work->getKey()) == 0, "backup");
        fillBackup(dated, files);
    }
    std::printf("data: %d backups of %d files\n", backups, files);

    // The reference: what the wizard did on the GUI thread per row, caches warm alike.
    double reference = 0;
    for (int round = 0; round < 2; ++round) {
        reference = millisecondsOf([&] {
            const QFileInfoList folders =
                QDir(perVault).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
            for (const QFileInfo &folder : folders) {
                QString name;
                Backup::getVaultNameFromFile(folder.absoluteFilePath(), name);
                Hollin::FileUtils::formatSize(Hollin::FileUtils::getDirSize(folder.absoluteFilePath()));
            }
        });
    }

    // The window's restore command: the wizard's "Next" behind the window's one wait.
    GuiGaps gaps;
    int rows = 0;
    DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
        auto *vaults = dialog->findChild<QComboBox *>(QStringLiteral("cboListVault"));
        vaults->setCurrentIndex(vaults->findData(work->getId()));
        gaps = measureGuiGaps([&] { DialogDriver::click(dialog, QStringLiteral("btnIntroNext")); });
        rows = dialog->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"))->topLevelItemCount();
        DialogDriver::click(dialog, QStringLiteral("btnSelectVaultCancel"));
    }, 60000);
    fixture.window->findChild<QAction *>(QStringLiteral("actionRestore_Vault"))->trigger();
    require(driver.wasRun(), "restore wizard");
    require(rows == backups, "every backup listed");
    const double target = 100.0;
    std::printf("the listing on the GUI thread, as it was: %.0f ms (ratio %.2f to the target of %.0f ms)\n", reference,
                reference / target, target);
    std::printf("\"Next\" through the window (%.0f ms): largest GUI gap %.1f ms (ratio %.2f to the target of %.0f ms, "
                "%.2f to the listing on the GUI thread) %s\n",
                gaps.duration, gaps.largest, gaps.largest / target, target, gaps.largest / reference,
                gaps.largest <= target ? "PASS" : "MISS");
    return 0;
}
