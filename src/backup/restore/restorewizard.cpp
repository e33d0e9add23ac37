#include "restorewizard.h"
#include "ui_restorewizard.h"

#include "backup.h"
#include "fileutils.h"
#include "iconprovider.h"
#include "processvalues.h"
#include "uiresources.h"
#include "utils.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent>

using Hollin::FileUtils;

namespace {

QString productTitle()
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}

} // namespace

RestoreWizard::RestoreWizard(QWidget *parent, bool readOnlyDevice)
    : QDialog(parent)
    , ui(new Ui::RestoreWizard)
    , backup(new Backup(this))
    , readOnlyDevice(readOnlyDevice)
{
    ensureUiResources();
    ui->setupUi(this);
    ui->image->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/lifebelt_128.png")));
    ui->label_9->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/error.png")));
    ui->label_15->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/error.png")));
    ui->label_11->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/warning_64.png")));
    ui->stackedWidget->setCurrentIndex(IntroPage);

    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    for (QPushButton *cancel : { ui->btnIntroCancel, ui->btnSelectVaultCancel, ui->btnPasswordCancel,
                                 ui->btnIncorrectPasswordCancel, ui->btnRestoreCancel, ui->btnRestoreErrorCancel })
        connect(cancel, &QPushButton::clicked, this, &RestoreWizard::cancelClicked);
    connect(&stagingWatcher, &QFutureWatcher<int>::finished, this, &RestoreWizard::stagingFinished);
    connect(&loadWatcher, &QFutureWatcher<int>::finished, this, &RestoreWizard::loadFinished);

    ui->btnIntroNext->setEnabled(false);
    ui->restoreTreeWidget->setColumnWidth(0, 90);
    ui->restoreTreeWidget->setColumnWidth(1, 60);
    ui->restoreTreeWidget->setColumnWidth(2, 70);
    ui->restoreTreeWidget->setColumnWidth(3, 150);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Restore Wizard").arg(productTitle()));
}

RestoreWizard::~RestoreWizard()
{
    // The stop path waits for a running restore before the window goes; this is the last guard.
    if (stagingWatcher.isRunning()) {
        backup->cancel();
        stagingWatcher.waitForFinished();
    }
    loadWatcher.waitForFinished();
    delete ui;
}

void RestoreWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void RestoreWizard::showPage(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

void RestoreWizard::fillVaultList()
{
    ui->cboListVault->clear();
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    vaultList = VEKFileSystem::getInstance()->getVaultList();
    const QIcon icon = IconProvider::loadPixmap(QStringLiteral(":/res/vault.png"));
    for (const VEKFileSystemEntry &entry : qAsConst(vaultList))
        ui->cboListVault->addItem(icon, entry.name, entry.id);
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
}

void RestoreWizard::cboListVaultChanged(int index)
{
    ui->btnIntroNext->setEnabled(index > 0);
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    ui->restoreTreeWidget->clear();
    vaultName = ui->cboListVault->currentText();
    // The vault by its id: names may change, ids do not.
    const QUuid id = ui->cboListVault->currentData().toUuid();
    unlistedVault = true;
    for (const VEKFileSystemEntry &entry : qAsConst(vaultList)) {
        if (!id.isNull() && entry.id == id) {
            vaultKey = entry.key;
            vaultId = entry.id;
            unlistedVault = false;
            getListBackup(entry.id.toString());
            break;
        }
    }
    if (unlistedVault) {
        VEKLOG(VEKLogger::Error) << "vault not found in filesystem";
        listUnlistedBackups();
    }
    showPage(ui->restoreTreeWidget->topLevelItemCount() > 0 ? SelectBackupPage : NoBackupPage);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::getListBackup(const QString &name)
{
    const QFileInfoList folders = QDir(backupPath + QLatin1Char('/') + name)
                                      .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    const QIcon icon = IconProvider::loadPixmap(QStringLiteral(":/res/vault.png"));
    for (const QFileInfo &folder : folders) {
        if (folder.isSymLink())
            continue;
        if (folder.baseName() == QLatin1String("archive")) {
            VEKLOG(VEKLogger::Debug) << "skip archive folder";
            continue;
        }
        QString shownName;
        Backup::getVaultNameFromFile(folder.absoluteFilePath(), shownName);
        auto *row = new QTreeWidgetItem(ui->restoreTreeWidget);
        row->setIcon(0, icon);
        row->setText(0, shownName);
        row->setData(0, Qt::UserRole, folder.absoluteFilePath());
        row->setToolTip(0, folder.absoluteFilePath());
        const QDateTime modified = folder.lastModified();
        const qint64 days = modified.date().daysTo(VEKClock::today());
        if (days == 1)
            row->setText(1, tr("Yesterday"));
        else if (days <= 0)
            row->setText(1, tr("Today"));
        else
            row->setText(1, tr("%n Days ago", nullptr, int(days)));
        row->setText(2, FileUtils::formatSize(FileUtils::getDirSize(folder.absoluteFilePath())));
        row->setText(3, modified.toString(QStringLiteral("dd/MM/yyyy HH mm ss AP")));
    }
}

void RestoreWizard::listUnlistedBackups()
{
    QMap<QString, QString> folders;
    const QFileInfoList entries = QDir(backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries)
        folders.insert(entry.baseName(), entry.absoluteFilePath());
    for (const VEKFileSystemEntry &entry : qAsConst(vaultList))
        folders.remove(entry.id.toString());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        getListBackup(it.key());
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        ui->btnRestoreSelectedItem->setEnabled(true);
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *row = ui->restoreTreeWidget->currentItem();
    if (!row)
        return;
    backupFolder = row->data(0, Qt::UserRole).toString();
    if (unlistedVault)
        vaultName = row->text(0);
    const QString folder = backupFolder;
    const VEKKey passwordKey = sessionKey();
    const VEKKey listedKey = vaultKey;
    VEKKey found;
    Backup *engine = backup;
    const bool unlisted = unlistedVault;
    const int result = runWork(tr("Checking the key of the backup"), [&]() {
        return unlisted ? engine->checkKey(folder, passwordKey, found)
                        : engine->checkKey(folder, passwordKey, listedKey, found);
    });
    if (result == 0)
        restoreKey = found;
    if (!readOnlyDevice && result == 0) {
        VEKLOG(VEKLogger::Debug) << "the key is correct";
        showPage(ConfirmPage);
        return;
    }
    VEKLOG(VEKLogger::Error) << "the key is incorrect";
    showPage(PasswordPage);
    ui->ledPassword->clear();
    ui->label_10->show();
    ui->ledPassword->show();
    ui->ledPassword->setFocus();
    ui->btnPasswordNext->setEnabled(false);
    phoneBackup = false;
    if (readOnlyDevice && cloudSecret)
        askPhoneBackup();
}

void RestoreWizard::askPhoneBackup()
{
    VEKMessageBox box(QMessageBox::Question, QStringLiteral("Lockora") + QChar(0x2122),
                      tr("Is the vault you want to restore a backup of your phone?"),
                      QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral(" %1 ").arg(QCoreApplication::translate("MainWindowClass", "Yes")));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral(" %1 ").arg(QCoreApplication::translate("MainWindowClass", "No")));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    phoneBackup = box.exec() == QMessageBox::Ok;
    ui->label_10->setVisible(!phoneBackup);
    ui->ledPassword->setVisible(!phoneBackup);
    if (phoneBackup)
        on_btnPasswordNext_clicked();
}

void RestoreWizard::on_ledPassword_textEdited(const QString &text)
{
    ui->btnPasswordNext->setEnabled(!text.isEmpty());
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    // A phone's backup is opened with the cloud account's secret, asked here on the GUI thread.
    const QString password = phoneBackup && cloudSecret ? cloudSecret(this) : ui->ledPassword->text();
    const QString folder = backupFolder;
    const QByteArray driveSalt = keySalt;
    const int driveIterations = keyIterations;
    Backup *engine = backup;
    VEKKey found;
    // The password key of the backup's time, derived in memory (the backup folder is never
    // written) and off the GUI thread: each derivation takes a good part of a second. The
    // backup's own key file first, then the drive's derivation, then the older one.
    const int result = runWork(tr("Checking the password"), [&]() {
        int version = 0;
        QByteArray salt;
        int iterations = 0;
        QList<VEKKey> candidates;
        if (!VEKKey::readVEKKeyMetaData(folder, version, salt, iterations) && version == 1
            && salt.size() == VEKKey::SaltSize && iterations > 0 && iterations <= VEKKey::MaxIterations)
            candidates.append(VEKKey(password, iterations, salt, true));
        else if (VEKKey::hasVEKKeyMetaData(folder))
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        if (!driveSalt.isEmpty() && (driveSalt != salt || driveIterations != iterations))
            candidates.append(VEKKey(password, driveIterations, driveSalt, true));
        candidates.append(VEKKey(password, 0, QByteArray(), false));
        for (const VEKKey &key : qAsConst(candidates)) {
            if (engine->checkKey(folder, key, found) == 0)
                return 0;
        }
        return 1;
    });
    if (result == 0) {
        restoreKey = found;
        showPage(ConfirmPage);
        return;
    }
    showPage(WrongPasswordPage);
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    showPage(PasswordPage);
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
    if (phoneBackup) {
        // A new log-in.
        on_btnPasswordNext_clicked();
        return;
    }
    ui->label_10->show();
    ui->ledPassword->show();
    ui->ledPassword->setFocus();
}

void RestoreWizard::on_btnSelectVaultBack_clicked()
{
    showPage(IntroPage);
}

void RestoreWizard::on_btnPasswordBack_clicked()
{
    showPage(SelectBackupPage);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    showPage(SelectBackupPage);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnRestoreErrorBack_clicked()
{
    showPage(IntroPage);
}

void RestoreWizard::cancelClicked()
{
    QDialog::reject();
    close();
}

VEKVault *RestoreWizard::listedVault() const
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<VEKVault *>(root->getItemAt(i));
        if (vault && vault->getId() == vaultId)
            return vault;
    }
    return nullptr;
}

QString RestoreWizard::newVaultFolder(const QString &name) const
{
    // The drive the program runs from; else where the drive's first vault lies.
    QString base = mountPoint;
    if (base.isEmpty()) {
        auto *first = qobject_cast<VEKVault *>(VEKFileSystem::getInstance()->getItemAt(0));
        if (first)
            base = QFileInfo(first->getPhysicalPath()).absolutePath();
    }
    if (base.isEmpty())
        return QString();
    return QDir::cleanPath(base + QLatin1Char('/') + name);
}

void RestoreWizard::on_btnRestore_clicked()
{
    if (restoring)
        return;
    if (copyInProgress) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("Copy action in progress. Please wait to finish and after that you can run recovery "
                               "process."));
        return;
    }
    doneBytes = 0;
    replaced = Replaced();
    restoredVault = nullptr;
    staging.clear();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (!unlistedVault) {
        VEKVault *vault = listedVault();
        if (!vault) {
            VEKLOG(VEKLogger::Error) << "vault not found in filesystem";
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                tr("The vault %1 is no longer on this drive.").arg(vaultName));
            return;
        }
        vaultName = vault->getName();
        vaultFolder = vault->getPhysicalPath();
    } else {
        // A new vault beside the drive's vaults; no vault of the drive is replaced.
        const QString wanted = vaultName.isEmpty() ? tr("Restored Vault") : vaultName;
        vaultName = root->getUniqueVaultName(wanted);
        vaultFolder = newVaultFolder(vaultName);
        for (int n = 1; !vaultFolder.isEmpty() && QFileInfo::exists(vaultFolder); ++n) {
            vaultName = root->getUniqueVaultName(wanted + QLatin1Char('_') + QString::number(n));
            vaultFolder = newVaultFolder(vaultName);
        }
        if (vaultFolder.isEmpty()) {
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                tr("There is no drive to restore this vault to."));
            return;
        }
    }

    // A fresh engine object per restore: its cancel flag and error belong to this run.
    backup->deleteLater();
    backup = new Backup(this);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);
    // Unknown until the worker has measured the backup.
    totalBytes = -1;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    showPage(ProgressPage);
    restoring = true;
    stopRequested = false;

    Backup *engine = backup;
    const QString from = backupFolder;
    const QString to = vaultFolder;
    const VEKKey key = restoreKey;
    const VEKKey wrapping = sessionKey();
    const QByteArray salt = keySalt;
    const int iterations = keyIterations;
    QString *out = &staging;
    stagingWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [=]() {
        // Posted before the first progress of the copy, so it arrives first.
        const qint64 total = qint64(FileUtils::getDirSize(from));
        QMetaObject::invokeMethod(this, [this, total]() { totalBytes = total; }, Qt::QueuedConnection);
        return engine->stageRestore(from, to, key, wrapping, salt, iterations, *out);
    }));
}

void RestoreWizard::stagingFinished()
{
    const int result = stagingWatcher.result();
    if (result != Backup::Ok) {
        finishWithError(result == Backup::Cancelled ? QString() : backup->errorText());
        return;
    }
    if (stopRequested) {
        Backup::dropStagingLater(staging);
        finishWithError(QString());
        return;
    }
    swapIn();
}

void RestoreWizard::swapIn()
{
    // The vault's synchronisation scans end before it is unloaded (the window's own bounded
    // stop; a scan past it keeps the vault from being freed under it).
    if (QWidget *window = parentWidget(); window && window->metaObject()->indexOfSlot("stopVaultScans(QUuid)") >= 0)
        QMetaObject::invokeMethod(window, "stopVaultScans", Qt::DirectConnection, Q_ARG(QUuid, vaultId));
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (!unlistedVault) {
        VEKVault *vault = listedVault();
        if (!vault) {
            Backup::dropStagingLater(staging);
            finishWithError(tr("The vault %1 is no longer on this drive.").arg(vaultName));
            return;
        }
        replaced.name = vault->getName();
        replaced.folder = vault->getPhysicalPath();
        replaced.cipherId = vault->getCipherType();
        replaced.key = vault->getKey();
        replaced.wasLoaded = vault->isLoaded();
        replaced.list = root->getVaultList();
        for (int i = 0; i < replaced.list.size(); ++i) {
            if (replaced.list.at(i).id == vaultId)
                replaced.position = i;
        }
        try {
            vault->unload();
        } catch (const VEKException &e) {
            Backup::dropStagingLater(staging);
            finishWithError(e.message());
            return;
        }
        root->detachChild(replaced.name);
        root->removeVaultItem(replaced.name);
        replaced.present = true;
    }
    Backup *engine = backup;
    const QString target = vaultFolder;
    const QString staged = staging;
    // Renames and the folder's flush: on the pool, the window painting meanwhile.
    if (runWork(tr("Putting the restored vault in place"),
                [engine, target, staged]() { return engine->commitRestore(target, staged); })
        != Backup::Ok) {
        // Nothing was swapped: the old vault comes back as it was.
        const QString reason = backup->errorText();
        Backup::dropStagingLater(staging);
        staging.clear();
        rollback(reason);
        return;
    }
    // A stop (the lock) during the swap: the restore has not ended, so the old vault comes back.
    if (stopRequested) {
        rollback(tr("The restore was stopped."));
        return;
    }
    try {
        restoredVault = root->addVault(vaultName, vaultFolder, currentCipherType, restoreKey);
        vaultName = restoredVault->getName();
        if (restoredVault->readVaultVersion() != 0) {
            rollback(tr("The version file of the restored vault cannot be read."));
            return;
        }
    } catch (const VEKException &e) {
        rollback(e.message());
        return;
    }
    if (!QFileInfo::exists(vaultFolder + QStringLiteral("/vault.ico")))
        Utils::setVaultFolderIcon(vaultFolder);
    VEKVault *vault = restoredVault;
    const QString name = vaultName;
    const auto saved = restoredSave;
    *saved = 0;
    loadWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [vault, name, saved]() {
        try {
            const int loaded = vault->load();
            if (loaded == 0) {
                // The vault's name as the drive lists it, in its index too.
                vault->setName(name);
                *saved = vault->save();
            }
            return loaded;
        } catch (const VEKException &e) {
            return qMax(e.code(), 1);
        }
    }));
}

void RestoreWizard::loadFinished()
{
    const int result = loadWatcher.result();
    if (!restoredVault) {
        // The old vault loaded again after a rollback.
        rollbackLoadFinished();
        return;
    }
    if (result != 0) {
        rollback(tr("The restored vault cannot be opened: %1").arg(VEKException::messageFor(result)));
        return;
    }
    if (stopRequested) {
        rollback(tr("The restore was stopped."));
        return;
    }
    VEKFileSystem *root = VEKFileSystem::getInstance();
    root->addVaultItem(restoredVault);
    VEKFileSystemEntryList &list = root->getVaultList();
    if (replaced.position >= 0 && replaced.position < list.size())
        list.move(list.size() - 1, replaced.position);
    // The new key reaches the drive's list now: closing the wizard any other way loses nothing.
    const QString listPath = vaultListPath;
    const VEKKey listKey = sessionKey();
    if (!listPath.isEmpty()
        && runWork(tr("Writing the list of vaults"),
                   [root, listPath, listKey]() { return root->saveToFile(listPath, listKey); })
               != 0)
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("The list of vaults cannot be written. The restored vault may be missing after a "
                               "restart."));
    if (*restoredSave > 0)
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("Unable to write vault structure. This program cannot continue."));
    // The replaced content goes in the background; a later restore waits for it.
    Backup::dropStagingLater(staging);
    staging.clear();
    restoring = false;
    ui->progressBar->setValue(100);
    showPage(DonePage);
    emit fileSystemChanged(root);
    endRestore();
}

void RestoreWizard::rollback(const QString &message)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    failure = message;
    if (restoredVault) {
        try {
            restoredVault->unload();
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "cannot unload the restored vault:" << e.message();
        }
        root->detachChild(restoredVault->getName());
        restoredVault = nullptr;
    }
    if (!staging.isEmpty()) {
        Backup *engine = backup;
        const QString target = vaultFolder;
        const QString staged = staging;
        if (runWork(tr("Putting the vault back"),
                    [engine, target, staged]() { return engine->undoRestore(target, staged); })
            == Backup::Ok) {
            Backup::dropStagingLater(staging);
        } else {
            // The old content stays where it is; nothing is removed that could be the only copy.
            failure += QLatin1Char('\n') + backup->errorText();
        }
        staging.clear();
    }
    if (!replaced.present) {
        finishWithError(failure);
        return;
    }
    try {
        VEKVault *old = root->addVault(replaced.name, replaced.folder, replaced.cipherId, replaced.key);
        root->getVaultList() = replaced.list;
        replaced.present = false;
        if (old->readVaultVersion() == 0 && replaced.wasLoaded) {
            loadWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [old]() {
                try {
                    return old->load();
                } catch (const VEKException &e) {
                    return qMax(e.code(), 1);
                }
            }));
            return;
        }
    } catch (const VEKException &e) {
        failure += QLatin1Char('\n') + e.message();
    }
    finishWithError(failure);
}

void RestoreWizard::rollbackLoadFinished()
{
    if (loadWatcher.result() != 0)
        failure += QLatin1Char('\n') + tr("The vault %1 could not be opened again.").arg(replaced.name);
    emit fileSystemChanged(VEKFileSystem::getInstance());
    finishWithError(failure);
}

void RestoreWizard::finishWithError(const QString &message)
{
    restoring = false;
    doneBytes = 0;
    ui->progressBar->setValue(0);
    showPage(ConfirmPage);
    if (!message.isEmpty()) {
        VEKLOG(VEKLogger::Error).noquote() << "restore failed:" << message;
        if (!stopRequested)
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                tr("The vault could not be restored. It is as it was before.\n%1").arg(message));
    }
    endRestore();
}

void RestoreWizard::endRestore()
{
    emit restoreEnded();
    if (stopRequested)
        QDialog::reject();
}

void RestoreWizard::stop()
{
    if (!restoring) {
        QDialog::reject();
        return;
    }
    stopRequested = true;
    backup->cancel();
}

int RestoreWizard::runWork(const QString &what, const std::function<int()> &work)
{
    return runner ? runner(what, work) : work();
}

int RestoreWizard::percent() const
{
    if (totalBytes < 0)
        return 0;
    // An empty backup folder counts as done.
    if (totalBytes == 0)
        return 100;
    return int(qMin<qint64>(doneBytes * 100 / totalBytes, 100));
}

void RestoreWizard::setProgress(qint64 value)
{
    if (!restoring)
        return;
    doneBytes += value;
    ui->progressBar->setValue(percent());
}

void RestoreWizard::reject()
{
    // Escape and the close button wait while the restore runs.
    if (restoring) {
        VEKLOG(VEKLogger::Debug) << "restore running: the wizard stays open";
        return;
    }
    QDialog::reject();
}

void RestoreWizard::on_btnClose_clicked()
{
    QDialog::reject();
    emit updateRestore();
}
