// Backup and restore of a whole vault against a plain copy of its folder, measured in one run:
// - one 512 MiB file and 10,000 files of 50 KiB: a backup at most 1.2 times and a restore at
//   most 1.3 times a plain 64 KiB-chunk copy of the folder with the same flush (one syncfs);
// - the GUI thread during the window's backup command and during the restore wizard's key
//   checks (the password of the backup's time included) and restore: the largest gap of a
//   10 ms timer on it (target: at most 100 ms).
// "--small" takes a sixteenth of the data, for a quick look.
#include "vaultrestore.h"
#include "backupcontroller.h"
#include "benchsupport.h"
#include "guiwait.h"
#include "processvalues.h"
#include "restorewizard.h"
#include "vaultwindow.h"
#include "vekmessagebox.h"
#include "vekstoredfile.h"
#include "veklogger.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDirIterator>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace {

QString hexName(QRandomGenerator &rng)
{
    return QString::number(rng.generate64(), 16).rightJustified(16, QLatin1Char('0'))
           + QString::number(rng.generate64(), 16).rightJustified(16, QLatin1Char('0'));
}

bool writeRandom(const QString &path, qint64 size, QRandomGenerator &rng)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(int(qMin<qint64>(size, 1 << 20)), Qt::Uninitialized);
    for (char &byte : block)
        byte = char(rng.bounded(256));
    for (qint64 left = size; left > 0; left -= block.size()) {
        const qint64 n = qMin<qint64>(left, block.size());
        block[0] = char(left);
        if (file.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

// The vault's data: one large file and many small ones in the two-digit folders.
void fillVault(const QString &folder, qint64 largeBytes, int smallCount, qint64 smallBytes)
{
    QRandomGenerator rng(7);
    const QString large = hexName(rng);
    require(QDir().mkpath(folder + QLatin1Char('/') + large.left(2)), "large folder");
    require(writeRandom(folder + QLatin1Char('/') + large.left(2) + QLatin1Char('/') + large, largeBytes, rng),
            "large file");
    for (int i = 0; i < smallCount; ++i) {
        const QString name = hexName(rng);
        const QString sub = folder + QLatin1Char('/') + name.left(2);
        QDir().mkpath(sub);
        require(writeRandom(sub + QLatin1Char('/') + name, smallBytes, rng), "small file");
    }
}

// The reference: every file of the folder copied in 64 KiB chunks, then one flush.
bool plainFolderCopy(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !plainCopy(path, target, false))
            return false;
    }
    return VEKStoredFile::syncFileSystem(to);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool small = app.arguments().contains(QStringLiteral("--small"));
    const qint64 largeBytes = (qint64(512) << 20) / (small ? 16 : 1);
    const int smallCount = small ? 625 : 10000;
    VEKMessageBox::setAnswersRequired(true);

    VaultWindow fixture;
    require(fixture.start(), "window");
    // A password key as an unlock derives it: the wizard's password check derives it again.
    const QString password = QStringLiteral("correct horse");
    keySalt = VEKKey::generateSalt();
    keyIterations = VEKKey::DefaultIterations;
    sessionKey() = VEKKey(password, keyIterations, keySalt, true);
    QTemporaryDir scratch(fixture.drive.root() + QStringLiteral("/scratch-XXXXXX"));
    require(scratch.isValid(), "scratch folder");
    backupPath = scratch.filePath(QStringLiteral("Backup"));
    retentionBackup = false;
    VEKVault *work = fixture.work;
    const QString vaultFolder = work->getPhysicalPath();
    require(work->saveVaultVersion() == 0, "version file");
    std::printf("data: one file of %lld MiB and %d files of 50 KiB\n", largeBytes >> 20, smallCount);
    fillVault(vaultFolder, largeBytes, smallCount, 50 * 1024);
    // Caches warm for every run alike.
    require(plainFolderCopy(vaultFolder, scratch.filePath(QStringLiteral("warm"))), "warm-up copy");
    QDir(scratch.filePath(QStringLiteral("warm"))).removeRecursively();

    // Rounds of the three in turn, the fastest of each counting: other work on the machine
    // slows single runs, never speeds them up. The restore counts until the restored folder is
    // in place, as the wizard's does; the replaced content goes in the background after it.
    const int rounds = 3;
    double reference = 0;
    double backupMs = 0;
    double restoreMs = 0;
    const QString perVault = backupPath + QLatin1Char('/') + work->getId().toString();
    QString dated;
    for (int round = 0; round < rounds; ++round) {
        const QString ref = scratch.filePath(QStringLiteral("ref"));
        const double plain = millisecondsOf([&] { require(plainFolderCopy(vaultFolder, ref), "plain copy"); });
        QDir(ref).removeRecursively();

        if (!dated.isEmpty())
            QDir(dated).removeRecursively();
        dated = perVault + QStringLiteral("/2026-01-01_00-00-0%1").arg(round);
        Backup backup;
        const double backedUp = millisecondsOf([&] {
            require(backup.folderToFolder(vaultFolder, dated, work->getName(), 0, work->getKey()) == 0, "backup");
        });

        VaultRestore restore;
        QString staging;
        const double restored = millisecondsOf([&] {
            require(restore.stageRestore(dated, vaultFolder, work->getKey(), sessionKey(), QByteArray(), 0, staging)
                        == 0,
                    "restore staging");
            require(restore.commitRestore(vaultFolder, staging) == 0, "restore swap");
        });
        require(restore.acceptRestore(vaultFolder) == 0, "restore accepted");
        VaultRestore::settleRestore(vaultFolder, VaultRestore::VaultClosed);
        reference = round == 0 ? plain : qMin(reference, plain);
        backupMs = round == 0 ? backedUp : qMin(backupMs, backedUp);
        restoreMs = round == 0 ? restored : qMin(restoreMs, restored);
    }

    std::printf("fastest of %d rounds each\n", rounds);
    std::printf("plain copy of the folder: %.0f ms\n", reference);
    std::printf("backup:  %.0f ms, %.2f times the plain copy (target at most 1.2)\n", backupMs, backupMs / reference);
    std::printf("restore: %.0f ms, %.2f times the plain copy (target at most 1.3)\n", restoreMs, restoreMs / reference);

    // The window's backup command: the copy on the pool while the window waits and paints.
    fixture.window->showContainer(work);
    VEKMessageBox::pushAnswer(MainWindow::okText());
    QAction *backupAction = fixture.window->findChild<QAction *>(QStringLiteral("actionBackupVault"));
    const GuiGaps backupGaps = measureGuiGaps([&] { backupAction->trigger(); });
    require(VEKMessageBox::takeAsked().size() == 1, "backup command box");
    std::printf("GUI thread during the backup command (%.0f ms): largest gap %.1f ms (target at most 100)\n",
                backupGaps.duration, backupGaps.largest);

    // The restore wizard over the same backup, its short steps behind the window's wait as the
    // window's restore command hands it. Neither the vault's key nor the password key of now
    // fits, so the password of the backup's time is asked and derived.
    VEKFileSystem::getInstance()->addVaultItem(work);
    QPointer<RestoreWizard> wizard = new RestoreWizard(nullptr, false);
    wizard->setRunner([](const QString &what, RestoreWizard::Work work) {
        return GuiWait::onPool(what, [work] {
            const std::atomic_bool stop{false};
            return work(stop);
        });
    });
    wizard->setVaultListPath(scratch.filePath(QStringLiteral("filesystem.dat")));
    VEKFileSystemEntryList &list = VEKFileSystem::getInstance()->getVaultList();
    require(!list.isEmpty() && list.last().id == work->getId(), "vault listed");
    const VEKKey listedKey = list.last().key;
    const VEKKey passwordKey = sessionKey();
    list.last().key = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, '\x5a'));
    wizard->fillVaultList();
    list.last().key = listedKey;
    wizard->show();
    auto *vaults = wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"));
    vaults->setCurrentIndex(vaults->count() - 2);
    wizard->findChild<QPushButton *>(QStringLiteral("btnIntroNext"))->click();
    auto *tree = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
    require(tree->topLevelItemCount() > 0, "backup listed");
    tree->setCurrentItem(tree->topLevelItem(0));
    wizard->findChild<QPushButton *>(QStringLiteral("btnRestoreSelectedItem"))->setEnabled(true);
    auto *pages = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    sessionKey() = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, '\x33'));
    const GuiGaps keyGaps = measureGuiGaps(
        [&] { wizard->findChild<QPushButton *>(QStringLiteral("btnRestoreSelectedItem"))->click(); });
    sessionKey() = passwordKey;
    require(pages->currentIndex() == RestoreWizard::PasswordPage, "password asked");
    wizard->findChild<QLineEdit *>(QStringLiteral("ledPassword"))->setText(password);
    wizard->findChild<QPushButton *>(QStringLiteral("btnPasswordNext"))->setEnabled(true);
    const GuiGaps passwordGaps = measureGuiGaps(
        [&] { wizard->findChild<QPushButton *>(QStringLiteral("btnPasswordNext"))->click(); });
    require(pages->currentIndex() == RestoreWizard::ConfirmPage, "password of the backup's time");
    std::printf("GUI thread during the wizard's key check: largest gap %.1f ms (target at most 100)\n",
                keyGaps.largest);
    std::printf("GUI thread during the wizard's password check (%.0f ms): largest gap %.1f ms (target at most 100)\n",
                passwordGaps.duration, passwordGaps.largest);
    bool ended = false;
    double wizardMs = 0;
    QElapsedTimer restoreClock;
    QObject::connect(wizard.data(), &RestoreWizard::restoreEnded, [&] {
        ended = true;
        wizardMs = restoreClock.nsecsElapsed() / 1e6;
    });
    restoreClock.start();
    const GuiGaps restoreGaps = measureGuiGaps(
        [&] { wizard->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click(); },
        [&] { return ended; });
    for (const auto &box : VEKMessageBox::takeAsked())
        std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
    require(wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex()
                == RestoreWizard::DonePage,
            "restore through the wizard");
    std::printf("GUI thread during the wizard's restore (%.0f ms): largest gap %.1f ms (target at most 100)\n",
                wizardMs, restoreGaps.largest);
    delete wizard;
    return 0;
}
