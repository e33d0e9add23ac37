#include "vekvaultproperty.h"
#include "ui_vekvaultproperty.h"

#include "backupfs.h"
#include "biditext.h"
#include "fileutils.h"
#include "utils.h"
#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfiledialog.h"
#include "vekfilesystem.h"
#include "vekinputdialog.h"
#include "vekitemreaper.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksync.h"
#include "veksyncprogressdialog.h"
#include "vekvault.h"
#include "vekvaultrepair.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

using Hollin::FileUtils;

namespace {

using BackupFs::liesIn;
using BackupFs::pathForms;

// The repairs whose work still runs, by vault folder: one that outlived its wait keeps a second
// of the same vault from starting, from whichever dialog. GUI thread only.
std::weak_ptr<VEKVaultRepair> &repairOf(VEKVault *vault)
{
    static QHash<QString, std::weak_ptr<VEKVaultRepair>> running;
    return running[QDir::cleanPath(QFileInfo(vault->getPhysicalPath()).absoluteFilePath())];
}

} // namespace

VekVaultProperty::VekVaultProperty(QWidget *mainWindow)
    : VEKDialog(mainWindow), ui(new Ui::VekVaultProperty), mainWindow(mainWindow)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("VekVaultProperty"));
    for (int column = 0; column < 3; ++column)
        ui->treeWidget->setColumnWidth(column, 100);
    connect(ui->btnadd, &QToolButton::released, this, &VekVaultProperty::On_UserAction);
    connect(ui->btnClose, &QPushButton::released, this, &VekVaultProperty::On_UserAction);
    connect(ui->btnRemove, &QToolButton::released, this, &VekVaultProperty::On_UserAction);
    connect(ui->btnSyncNow, &QPushButton::released, this, &VekVaultProperty::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &VekVaultProperty::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VekVaultProperty::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

VekVaultProperty::~VekVaultProperty()
{
    delete ui;
}

void VekVaultProperty::setSettingsFile(const QString &path)
{
    settingsFile = path;
}

void VekVaultProperty::setKeyDerivation(int iterationCount, const QByteArray &driveSalt)
{
    iterations = iterationCount;
    salt = driveSalt;
}

std::optional<int> VekVaultProperty::runWork(const Work &work)
{
    if (runner)
        return runner(work);
    return work.run();
}

void VekVaultProperty::showFailure(const QString &text)
{
    VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), text);
}

void VekVaultProperty::setVault(VEKVault *shown)
{
    vault = shown;
    const QString physical = vault->getPhysicalPath();
    ui->lbFullPhysicalPath->setText(ui->lbFullPhysicalPath->text() + QLatin1Char(' ') + BidiText::path(physical));
    ui->lbFullPhysicalPath->setToolTip(physical);
    const bool hasIndex = QFileInfo::exists(vault->indexFilePath());
    if (hasIndex)
        ui->lbencryption->setText(ui->lbencryption->text()
                                  + QStringLiteral(" %1").arg(VEKCipherProps(vault->getCipherType()).getName()));
    // Counting reads the index; a vault that is not open is not read for it.
    if (vault->isLoaded()) {
        try {
            ui->lbNumItem->setText(ui->lbNumItem->text() + QLatin1Char(' ')
                                   + BidiText::isolate(QLocale().toString(vault->getFileCount())));
            ui->lbTotalSpace->setText(ui->lbTotalSpace->text()
                                      + QLatin1Char(' ')
                                      + BidiText::isolate(FileUtils::formatSize(quint64(qMax<qint64>(0, vault->getFileSize())))));
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "vault properties: cannot count" << e.result();
        }
    }
    const quint32 version = vault->getFormatVersion(false);
    ui->lbVaultVersion->setText(ui->lbVaultVersion->text() + QStringLiteral(" %1").arg(version));

    keyOpensIndex = vault->isLoaded() && hasIndex && VEKCrypto::checkFileKey(vault->indexFilePath(), vault->getKey()) == 0;
    ui->btnCopyKey->setVisible(keyOpensIndex);
    ui->btnUpgrade->setVisible(keyOpensIndex && version < 3);
    ui->btnRepair->setEnabled(repairOf(vault).expired());

    QList<SyncPeer> peers;
    if (VEKSync::readSyncList(peers, vault) != 0) {
        VEKLOG(VEKLogger::Error) << "readSyncList failed";
        return;
    }
    for (const SyncPeer &peer : qAsConst(peers))
        appendPeerRow(peer.host, peer.diskFolder, peer.vaultFolder);
}

void VekVaultProperty::appendPeerRow(const QString &host, const QString &diskFolder, const QString &vaultFolder)
{
    auto *row = new QTreeWidgetItem(ui->treeWidget);
    row->setText(0, host);
    row->setText(1, diskFolder);
    row->setToolTip(1, diskFolder);
    row->setText(2, vaultFolder);
}

QString VekVaultProperty::peerFolderRefusal(const QString &folder) const
{
    QStringList guarded;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (VEKItem *child : root->getChildren()) {
        if (child->isVault())
            guarded << static_cast<VEKVault *>(child)->getPhysicalPath_imp();
    }
    if (vault && !guarded.contains(vault->getPhysicalPath_imp()))
        guarded << vault->getPhysicalPath_imp();
    const QString settingsFolder = settingsFile.isEmpty() ? QString() : QFileInfo(settingsFile).absolutePath();
    if (!settingsFolder.isEmpty())
        guarded << settingsFolder;

    const QStringList chosen = pathForms(folder);
    for (const QString &place : qAsConst(guarded)) {
        for (const QString &guard : pathForms(place)) {
            for (const QString &path : chosen) {
                if (liesIn(path, guard) || liesIn(guard, path)) {
                    return place == settingsFolder
                               ? tr("The folder %1 holds or lies in the program's settings folder and cannot be synchronized.").arg(folder)
                               : tr("The folder %1 holds or lies in a vault and cannot be synchronized.").arg(folder);
                }
            }
        }
    }
    return QString();
}

void VekVaultProperty::on_btnClose_clicked()
{
    reject();
}

void VekVaultProperty::on_btnadd_clicked()
{
    if (!vault)
        return;
    VEKFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QDir::homePath());
    dialog.setObjectName(QStringLiteral("syncFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = QDir::fromNativeSeparators(dialog.selectedFiles().first());
    const QString refusal = peerFolderRefusal(folder);
    if (!refusal.isEmpty()) {
        showFailure(refusal);
        return;
    }
    const QString host = Utils::getLocalHostName();
    // The other vaults' peers are compared under the root's lock, which a copy into a vault may
    // hold for a while: off the GUI thread, the window going on meanwhile.
    const auto overlap = std::make_shared<QString>();
    const auto pin = std::make_shared<VEKItemPin>(vault);
    VEKVault *target = vault;
    const std::optional<int> added =
        runWork({tr("Adding the synchronization peer"), [pin, target, host, folder, overlap] {
                     return VEKSync::addSyncPeer(target, host, folder, QStringLiteral("/"), overlap.get());
                 }});
    // Nothing: it did not end in time, and the user was told.
    if (!added)
        return;
    const int result = *added;
    if (result == 0) {
        appendPeerRow(host, folder, QStringLiteral("/"));
        return;
    }
    VEKLOG(VEKLogger::Error) << "addSyncPeer failed" << result;
    if (result == 4) {
        showFailure(*overlap);
        return;
    }
    showFailure(result == 2 ? tr("The folder %1 is synchronized with this vault already.").arg(folder)
                            : tr("The synchronization peer could not be added: the vault's list of peers cannot be %1.")
                                  .arg(result == 1 ? tr("read") : tr("written")));
}

void VekVaultProperty::on_btnRemove_clicked()
{
    if (!vault)
        return;
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    const int index = ui->treeWidget->indexOfTopLevelItem(row);
    if (index < 0 || index >= ui->treeWidget->topLevelItemCount())
        return;
    const int result = VEKSync::delSyncPeer(vault, row->text(0), row->text(1), row->text(2));
    if (result == 0) {
        delete row;
        return;
    }
    VEKLOG(VEKLogger::Error) << "delSyncPeer failed" << result;
    showFailure(result == 2 ? tr("This synchronization peer is no longer in the vault's list.")
                            : tr("The synchronization peer could not be removed: the vault's list of peers cannot be %1.")
                                  .arg(result == 1 ? tr("read") : tr("written")));
}

void VekVaultProperty::on_btnCopyKey_clicked()
{
    if (!vault || !keyOpensIndex)
        return;
    VEKInputDialog input(this, windowTitle(), tr("Please enter a new password to encrypt the key:"));
    input.setObjectName(QStringLiteral("vaultPasswordInput"));
    input.setTextEchoMode(QLineEdit::Password);
    QString password = input.exec() == QDialog::Accepted ? input.textValue().trimmed() : QString();
    input.setTextValue(QString());
    if (password.isEmpty()) {
        showFailure(tr("Please try again and enter a password"));
        return;
    }
    // The work gets copies of all it needs; the password's copy is zeroed when the last
    // holder lets it go, which may be the pool thread after this dialog is gone.
    struct Secret
    {
        QString text;
        ~Secret() { text.fill(QLatin1Char('\0')); }
    };
    const auto secret = std::make_shared<Secret>();
    secret->text = std::move(password);
    const VEKKey vaultKey = vault->getKey();
    const QString keychain = vault->keychainFilePath();
    const int rounds = iterations;
    const QByteArray driveSalt = salt;
    const std::optional<int> result =
        runWork({tr("Storing the vault's password"), [secret, vaultKey, keychain, rounds, driveSalt] {
            const VEKKey passwordKey(secret->text, rounds, driveSalt, true);
            VEKKey wrapped(vaultKey);
            if (wrapped.encryptKey(passwordKey) != 0)
                return int(VEKException::EncryptionError);
            VEKKeyChain chain(keychain);
            if (chain.read() != 0)
                return int(VEKException::ReadError);
            return chain.setKey(QLatin1String(""), wrapped);
        }});
    // Nothing: it did not end in time, and the user was told.
    if (result && *result != 0) {
        VEKLOG(VEKLogger::Error) << "error during setKey" << *result;
        showFailure(tr("The vault's password could not be stored: %1").arg(VEKException::messageFor(*result)));
    }
}

void VekVaultProperty::on_btnSyncNow_clicked()
{
    VEKLOG(VEKLogger::Debug) << "button sync now clicked!";
    QList<VEKVault *> list{vault};
    emit syncNow(list);
}

void VekVaultProperty::on_btnUpgrade_clicked()
{
    VEKLOG(VEKLogger::Debug) << "button Upgrade clicked!";
    if (!vault || !keyOpensIndex)
        return;
    if (VEKMessageBox::show(this, QMessageBox::Question, windowTitle(),
                            tr("Do you want to upgrade the vault to the most recent version?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const auto damaged = std::make_shared<QString>();
    VEKVault *target = vault;
    const std::optional<int> result =
        runWork({tr("Upgrading the vault"), [target, damaged] { return target->upgradeVault(damaged.get()); }});
    if (!result)
        return;
    if (*result == 15) {
        showFailure(tr("The vault was not upgraded: the folder %1 cannot be read.").arg(*damaged));
        return;
    }
    if (*result != 0) {
        showFailure(tr("The vault was not upgraded: %1").arg(VEKException::messageFor(*result)));
        return;
    }
    reject();
}

void VekVaultProperty::cancel_repair()
{
    cancelled = true;
    if (const std::shared_ptr<VEKVaultRepair> repair = runningRepair.lock())
        repair->cancel();
}

QString VekVaultProperty::repairFailure(int result, const QString &failure)
{
    return tr("The vault was not repaired: %1")
        .arg(result == VEKVaultRepair::FolderUnreadable ? tr("the folder %1 cannot be read").arg(failure) : failure);
}

void VekVaultProperty::on_btnRepair_clicked()
{
    if (!vault || !repairOf(vault).expired())
        return;
    cancelled = false;
    VEKSyncProgressDialog progress(this, 1);
    progress.setObjectName(QStringLiteral("repairProgress"));
    progress.setOperationTitle(tr("Repair Progress"));
    connect(this, &VekVaultProperty::repairProgress, &progress, &VEKSyncProgressDialog::addSyncProgress);
    connect(this, &VekVaultProperty::repairDone, &progress, &VEKSyncProgressDialog::progressComplete);
    connect(&progress, &VEKSyncProgressDialog::cancelRepair, this, &VekVaultProperty::cancel_repair);

    // Shared with the work, which may outlive this frame; let go on its own thread. The work
    // lets go as it ends, so the vault counts as under repair exactly as long as it runs; the
    // pin keeps a vault deleted meanwhile from being freed under it.
    const std::shared_ptr<VEKVaultRepair> repair(new VEKVaultRepair(vault),
                                                 [](VEKVaultRepair *ended) { ended->deleteLater(); });
    const auto pin = std::make_shared<VEKItemPin>(vault);
    // Why it failed and what it dropped, kept past the repair for the word on one that ends
    // after its wait.
    const auto failure = std::make_shared<QString>();
    const auto dropped = std::make_shared<QStringList>();
    connect(repair.get(), &VEKVaultRepair::progress, this, &VekVaultProperty::repairProgress);
    // Each line and each step of the listing shows the repair is alive.
    connect(repair.get(), &VEKVaultRepair::progress, this, &VekVaultProperty::workProgressed);
    connect(repair.get(), &VEKVaultRepair::advanced, this, &VekVaultProperty::workProgressed);
    connect(repair.get(), &QObject::destroyed, ui->btnRepair, [this] { ui->btnRepair->setEnabled(true); });
    runningRepair = repair;
    repairOf(vault) = repair;
    ui->btnRepair->setEnabled(false);
    progress.show();
    const QString name = vault->getName();
    Work work{tr("Repairing the vault"),
              [task = repair, held = pin, failure, dropped]() mutable {
                  const int ended = task->run();
                  *failure = task->failure();
                  *dropped = task->dropped();
                  task.reset();
                  held.reset();
                  return ended;
              },
              [repair] { repair->cancel(); }, &progress};
    work.reportsProgress = true;
    work.cutOff = tr("The repair of the vault “%1” has made no progress for some time; its drive may not be "
                     "answering. It was told to stop and ends once the drive answers; you will be told how it ended.")
                      .arg(name);
    work.outcome = [failure, dropped, name](int result) {
        QString text;
        if (result == VEKVaultRepair::Done)
            text = tr("The repair of the vault “%1” has finished.").arg(name);
        else if (result == VEKVaultRepair::Cancelled)
            text = tr("The repair of the vault “%1” stopped before its end; what it had done is saved. Repair the "
                      "vault again to finish it.")
                       .arg(name);
        else
            return repairFailure(result, *failure);
        const QString report = VEKVaultRepair::droppedReport(*dropped);
        return report.isEmpty() ? text : text + QStringLiteral("\n\n") + report;
    };
    const std::optional<int> result = runWork(work);
    if (!result) {
        // Told to stop; the user was told, and hears how it ends.
        progress.close();
        return;
    }
    if (*result == VEKVaultRepair::Cancelled) {
        // Stopped in time: told as the late word tells it, with what it removed before it stopped.
        progress.close();
        showFailure(work.outcome(*result));
        return;
    }
    if (*result != VEKVaultRepair::Done) {
        progress.close();
        VEKLOG(VEKLogger::Error) << "repair failed" << *result;
        showFailure(repairFailure(*result, repair->failure()));
        return;
    }
    progress.setRepairReport(VEKVaultRepair::droppedReport(*dropped));
    emit repairDone();
}
