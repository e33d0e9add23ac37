#include "restorewizard.h"
#include "ui_restorewizard.h"

#include "columnfitter.h"
#include "fileutils.h"
#include "iconprovider.h"
#include "processvalues.h"
#include "uiresources.h"
#include "utils.h"
#include "vaultrestore.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "vekitem.h"
#include "vekitemreaper.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksync.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QEvent>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent>

using Hollin::FileUtils;

namespace {

// What the user learns of a swap or put-back that ended after its wait, checked on the disk.
QString lateOutcome(const QString &name, const QString &vaultFolder, bool undone, const QString &left)
{
    if (undone && VaultRestore::holdsItsOwnContent(vaultFolder))
        return RestoreWizard::tr("The restore of the vault %1 ended after its wait and was undone. The vault is as it "
                                 "was before.")
            .arg(name);
    return RestoreWizard::tr("The restore of the vault %1 ended after its wait and could not be undone. The vault's "
                             "earlier content lies in %2.")
        .arg(name, QDir::toNativeSeparators(left.isEmpty() ? QFileInfo(vaultFolder).absolutePath() : left));
}

QString lateTreeText()
{
    return RestoreWizard::tr("An earlier restore is still ending. Close the wizard and start this restore again in "
                             "a moment.");
}

QString productTitle()
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}

// The Age column's text for a backup made that many days ago.
QString ageText(qint64 days)
{
    if (days == 1)
        return RestoreWizard::tr("Yesterday");
    if (days <= 0)
        return RestoreWizard::tr("Today");
    return RestoreWizard::tr("%n Days ago", nullptr, int(days));
}

QString dateText(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd/MM/yyyy HH mm ss AP"));
}

// A new engine object per restore: its cancel flag and error belong to that run. It goes on the
// GUI thread, whichever thread lets it go last.
std::shared_ptr<VaultRestore> makeEngine()
{
    return std::shared_ptr<VaultRestore>(new VaultRestore, [](VaultRestore *engine) { engine->deleteLater(); });
}

} // namespace

RestoreWizard::RestoreWizard(QWidget *parent, bool readOnlyDevice)
    : QDialog(parent)
    , ui(new Ui::RestoreWizard)
    , backup(makeEngine())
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
    connect(backup.get(), &Backup::progress, this, &RestoreWizard::setProgress);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    for (QPushButton *cancel : { ui->btnIntroCancel, ui->btnSelectVaultCancel, ui->btnPasswordCancel,
                                 ui->btnIncorrectPasswordCancel, ui->btnRestoreCancel, ui->btnRestoreErrorCancel })
        connect(cancel, &QPushButton::clicked, this, &RestoreWizard::cancelClicked);
    connect(&stagingWatcher, &QFutureWatcher<int>::finished, this, &RestoreWizard::stagingFinished);
    connect(&loadWatcher, &QFutureWatcher<int>::finished, this, &RestoreWizard::loadFinished);
    // Rows of the backup list join it as the pool measures them.
    rowTimer.setInterval(30);
    connect(&rowTimer, &QTimer::timeout, this, &RestoreWizard::addRows);

    ui->btnIntroNext->setEnabled(false);
    ui->lblPairedNote->hide();
    columnFitter = new ColumnFitter(ui->restoreTreeWidget);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Restore Wizard").arg(productTitle()));
}

RestoreWizard::~RestoreWizard()
{
    // The stop path waits for a running restore before the window goes. Work still running
    // holds nothing of the wizard: it is told to stop and handed to the window, never waited
    // for here.
    if (stagingWatcher.isRunning()) {
        backup->cancel();
        if (adopter)
            adopter(tr("Restoring a vault"), stagingWatcher.future());
    }
    if (loadWatcher.isRunning() && adopter)
        adopter(tr("Opening the restored vault"), loadWatcher.future());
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

    // Wide enough from the start for the rows these vaults' backups make: the vault names,
    // every kind of age, a large size and a date.
    QTreeWidget *tree = ui->restoreTreeWidget;
    const int listed = tree->topLevelItemCount();
    const QStringList ages{ageText(0), ageText(1), ageText(999)};
    for (int i = 0; i < qMax(ages.size(), vaultList.size()); ++i) {
        auto *row = new QTreeWidgetItem(tree);
        row->setIcon(0, icon);
        row->setText(0, i < vaultList.size() ? vaultList.at(i).name : QString());
        row->setText(1, ages.value(i));
        row->setText(2, FileUtils::formatSize(quint64(1023) << 30));
        row->setText(3, dateText(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58))));
    }
    widenForBackupList();
    while (tree->topLevelItemCount() > listed)
        delete tree->takeTopLevelItem(listed);
}

void RestoreWizard::widenForBackupList()
{
    QTreeWidget *tree = ui->restoreTreeWidget;
    // With room for a vertical scroll bar: a long list brings one.
    int list = columnFitter->neededWidth() + 2 * tree->frameWidth()
               + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    // Never past the screen: a list narrower than its texts scrolls sideways instead.
    if (const QScreen *shownOn = screen())
        list = qMin(list, shownOn->availableGeometry().width() / 2);
    if (list <= tree->minimumWidth())
        return;
    tree->setMinimumWidth(list);
    // The form's own minimum size keeps the layout from widening the wizard by itself.
    layout()->invalidate();
    const int wizard = layout()->totalMinimumSize().width();
    if (wizard > minimumWidth())
        setMinimumWidth(wizard);
    if (width() < wizard)
        resize(wizard, height());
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
    QStringList listed;
    for (const VEKFileSystemEntry &entry : qAsConst(vaultList)) {
        listed << entry.id.toString();
        if (!id.isNull() && entry.id == id) {
            vaultKey = entry.key;
            vaultId = entry.id;
            unlistedVault = false;
        }
    }
    if (unlistedVault)
        VEKLOG(VEKLogger::Error) << "vault not found in filesystem";
    // Every backup's header read and its files measured on the pool; the rows join the list
    // as they come.
    const QString root = backupPath;
    const QString perVault = unlistedVault ? QString() : vaultId.toString();
    const auto queue = std::make_shared<RowQueue>();
    rowQueue = queue;
    rowTimer.start();
    const std::optional<int> listedResult = runWork(tr("Listing the backups"), [root, perVault, listed, queue](const std::atomic_bool &stop) {
        return listBackups(root, perVault, listed, *queue, stop);
    });
    rowTimer.stop();
    addRows();
    rowQueue.reset();
    widenForBackupList();
    if (!listedResult) {
        // The drive did not answer in time: the list would be incomplete.
        ui->restoreTreeWidget->clear();
        return;
    }
    showPage(ui->restoreTreeWidget->topLevelItemCount() > 0 ? SelectBackupPage : NoBackupPage);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

int RestoreWizard::listBackups(const QString &root, const QString &perVault, const QStringList &listed,
                               RowQueue &queue, const std::atomic_bool &stop)
{
    QStringList folders;
    if (!perVault.isEmpty()) {
        folders << perVault;
    } else {
        // The backups of every per-vault folder that belongs to no vault of the drive's list.
        QMap<QString, QString> unlisted;
        const QFileInfoList entries = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries)
            unlisted.insert(entry.baseName(), entry.fileName());
        for (const QString &id : listed)
            unlisted.remove(id);
        folders = unlisted.values();
    }
    for (const QString &name : qAsConst(folders)) {
        const QFileInfoList backups = QDir(root + QLatin1Char('/') + name)
                                          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
        for (const QFileInfo &folder : backups) {
            if (stop)
                return 1;
            if (folder.isSymLink())
                continue;
            if (folder.baseName() == QLatin1String("archive")) {
                VEKLOG(VEKLogger::Debug) << "skip archive folder";
                continue;
            }
            Row row;
            row.folder = folder.absoluteFilePath();
            Backup::getVaultNameFromFile(row.folder, row.name);
            row.size = FileUtils::getDirSize(row.folder);
            row.modified = folder.lastModified();
            QMutexLocker locker(&queue.lock);
            queue.rows.append(row);
        }
    }
    return 0;
}

void RestoreWizard::addRows()
{
    if (!rowQueue)
        return;
    QVector<Row> rows;
    {
        QMutexLocker locker(&rowQueue->lock);
        rows.swap(rowQueue->rows);
    }
    const QIcon icon = IconProvider::loadPixmap(QStringLiteral(":/res/vault.png"));
    for (const Row &backupRow : qAsConst(rows)) {
        auto *row = new QTreeWidgetItem(ui->restoreTreeWidget);
        row->setIcon(0, icon);
        row->setText(0, backupRow.name);
        row->setData(0, Qt::UserRole, backupRow.folder);
        row->setToolTip(0, backupRow.folder);
        row->setText(1, ageText(backupRow.modified.date().daysTo(VEKClock::today())));
        row->setText(2, FileUtils::formatSize(backupRow.size));
        row->setText(3, dateText(backupRow.modified));
    }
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
    const bool unlisted = unlistedVault;
    const auto out = std::make_shared<VEKKey>();
    const std::optional<int> checked =
        runWork(tr("Checking the key of the backup"), [folder, passwordKey, listedKey, unlisted, out](const std::atomic_bool &) {
            Backup checker;
            return unlisted ? checker.checkKey(folder, passwordKey, *out)
                            : checker.checkKey(folder, passwordKey, listedKey, *out);
        });
    // The drive did not answer in time: the user picks again.
    if (!checked)
        return;
    const int result = *checked;
    const VEKKey found = *out;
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
    const auto out = std::make_shared<VEKKey>();
    // The password key of the backup's time, derived in memory (the backup folder is never
    // written) and off the GUI thread: each derivation takes a good part of a second. The
    // backup's own key file first, then the drive's derivation, then the older one.
    const std::optional<int> checked = runWork(tr("Checking the password"), [password, folder, driveSalt, driveIterations,
                                                                             out](const std::atomic_bool &stop) {
        int version = 0;
        QByteArray salt;
        int iterations = 0;
        QList<std::function<VEKKey()>> candidates;
        if (!VEKKey::readVEKKeyMetaData(folder, version, salt, iterations) && version == 1
            && salt.size() == VEKKey::SaltSize && iterations > 0 && iterations <= VEKKey::MaxIterations)
            candidates.append([=] { return VEKKey(password, iterations, salt, true); });
        else if (VEKKey::hasVEKKeyMetaData(folder))
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        if (!driveSalt.isEmpty() && (driveSalt != salt || driveIterations != iterations))
            candidates.append([=] { return VEKKey(password, driveIterations, driveSalt, true); });
        candidates.append([=] { return VEKKey(password, 0, QByteArray(), false); });
        Backup checker;
        for (const auto &candidate : qAsConst(candidates)) {
            if (stop)
                return 1;
            if (checker.checkKey(folder, candidate(), *out) == 0)
                return 0;
        }
        return 1;
    });
    if (!checked)
        return;
    const int result = *checked;
    const VEKKey found = *out;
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
    base = QDir::cleanPath(base);
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The folder is one level below the drive's, never anywhere else.
    if (QFileInfo(folder).absolutePath() != QFileInfo(base).absoluteFilePath())
        return QString();
    return folder;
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
    if (lateTreePending()) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), lateTreeText());
        return;
    }
    doneBytes = 0;
    replaced = Replaced();
    restoredVault = nullptr;
    staging.clear();
    failureAsBefore = true;
    settledClosed = false;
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
        // A new vault beside the drive's vaults; no vault of the drive is replaced. Its name
        // comes from the backup's header, which anyone may have written: it must be a name an
        // item may have, and no hidden one, before any path is made of it.
        const QString wanted = vaultName.isEmpty() ? tr("Restored Vault") : vaultName;
        if (!FileUtils::isValidFileName(wanted) || !VEKItem::isSafeName(wanted) || wanted.startsWith(QLatin1Char('.'))) {
            VEKLOG(VEKLogger::Error) << "unusable vault name in the backup";
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                tr("This backup names its vault “%1”, which cannot be the name of a vault. It cannot "
                                   "be restored as a new vault.")
                                    .arg(wanted));
            return;
        }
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

    backup = makeEngine();
    connect(backup.get(), &Backup::progress, this, &RestoreWizard::setProgress);
    connect(backup.get(), &Backup::measured, this, [this](qint64 total) { totalBytes = total; });
    // Unknown until the worker has measured the backup.
    totalBytes = -1;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    showPage(ProgressPage);
    restoring = true;
    stopRequested = false;
    emit restoreStarted();

    // Everything the copy needs is copied here: it runs on without the wizard.
    const std::shared_ptr<VaultRestore> engine = backup;
    const QString from = backupFolder;
    const QString to = vaultFolder;
    const VEKKey key = restoreKey;
    const VEKKey wrapping = sessionKey();
    const QByteArray salt = keySalt;
    const int iterations = keyIterations;
    staging = VaultRestore::stagingFolder(to);
    stagingWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [=]() {
        QString staged;
        return engine->stageRestore(from, to, key, wrapping, salt, iterations, staged);
    }));
}

void RestoreWizard::stagingFinished()
{
    const int result = stagingWatcher.result();
    if (result == Backup::Leftover && backup->swapPending() && !unlistedVault && !settledClosed && !stopRequested) {
        staging.clear();
        settleWithVaultClosed();
        return;
    }
    if (result != Backup::Ok) {
        staging.clear();
        // A leftover of an earlier restore names where the vault's earlier content lies.
        finishWithError(result == Backup::Cancelled ? QString() : backup->errorText(), result != Backup::Leftover);
        return;
    }
    if (stopRequested) {
        VaultRestore::settleRestoreLater(vaultFolder);
        staging.clear();
        finishWithError(QString());
        return;
    }
    swapIn();
}

void RestoreWizard::settleWithVaultClosed()
{
    settledClosed = true;
    if (lateTreePending()) {
        finishWithError(lateTreeText());
        return;
    }
    if (scanStopper && !scanStopper(vaultId)) {
        finishWithError(tr("The synchronisation of the vault %1 did not stop in time.").arg(vaultName));
        return;
    }
    VEKVault *vault = listedVault();
    if (!vault) {
        finishWithError(tr("The vault %1 is no longer on this drive.").arg(vaultName));
        return;
    }
    if (!VEKFileWatcher::beforeItemsLeave({ vault })) {
        finishWithError(QString());
        return;
    }
    replaced = Replaced();
    replaced.name = vault->getName();
    replaced.folder = vault->getPhysicalPath();
    replaced.cipherId = vault->getCipherType();
    replaced.key = vault->getKey();
    replaced.wasLoaded = vault->isLoaded();
    const QString target = vaultFolder;
    const QString name = vaultName;
    const auto left = std::make_shared<QString>();
    const auto unloadError = std::make_shared<QString>();
    const auto released = std::make_shared<std::atomic_bool>(false);
    const auto takenOut = std::make_shared<bool>(false);
    // Stopped after the unload, before anything moved.
    constexpr int Stopped = -2;
    const auto told = [name, left](int settled) {
        if (settled == VaultRestore::PutBack || settled == VaultRestore::Settled)
            return tr("An earlier restore of the vault %1 was cut short. It was undone: the vault is as it was "
                      "before that restore. Start this restore again.")
                .arg(name);
        return tr("An earlier restore of the vault %1 did not finish and is left as it is. The vault's earlier "
                  "content lies in %2.")
            .arg(name, QDir::toNativeSeparators(*left));
    };
    // Past its wait the vault is out of the tree while its folder may move; it comes back,
    // unloaded, once the settle has ended.
    const Replaced lateOld = replaced;
    const QUuid id = vaultId;
    const std::optional<int> settled = runHandedOff(
        tr("Settling an earlier restore"),
        [vault, target, left, unloadError, released](const std::atomic_bool &stop) {
            try {
                vault->unload();
            } catch (const VEKException &e) {
                *unloadError = e.message();
                return -1;
            }
            *released = true;
            if (stop)
                return Stopped;
            return VaultRestore::settleRestore(target, VaultRestore::VaultClosed, left.get());
        },
        [told](int settled) { return settled < 0 ? QString() : told(settled); },
        [lateOld, id, takenOut] {
            if (*takenOut)
                returnToTree(lateOld, id, true);
        },
        [this, vault, released, takenOut] { takeOutWhileMoved(vault, *released, *takenOut); });
    if (!settled) {
        finishWithError(QString(), false);
        return;
    }
    if (*settled == Stopped) {
        failure.clear();
        emit fileSystemChanged(VEKFileSystem::getInstance());
        if (replaced.wasLoaded) {
            reloadOld(vault);
            return;
        }
        finishWithError(QString());
        return;
    }
    if (*settled < 0) {
        VEKFileWatcher::itemsStayed();
        finishWithError(tr("The vault %1 could not be closed: %2").arg(name, *unloadError), false);
        return;
    }
    failure = told(*settled);
    failureAsBefore = false;
    emit fileSystemChanged(VEKFileSystem::getInstance());
    if (replaced.wasLoaded) {
        reloadOld(vault);
        return;
    }
    finishWithError(failure, false);
}

void RestoreWizard::swapIn()
{
    // The vault's synchronisation scans end before it is unloaded (bounded; a scan past the
    // bound keeps the vault from being freed under it).
    if (scanStopper && !scanStopper(vaultId)) {
        VaultRestore::settleRestoreLater(vaultFolder);
        staging.clear();
        finishWithError(tr("The synchronisation of the vault %1 did not stop in time.").arg(vaultName));
        return;
    }
    if (lateTreePending()) {
        VaultRestore::settleRestoreLater(vaultFolder);
        staging.clear();
        finishWithError(lateTreeText());
        return;
    }
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = nullptr;
    if (!unlistedVault) {
        vault = listedVault();
        if (!vault) {
            VaultRestore::settleRestoreLater(vaultFolder);
            staging.clear();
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
    }
    // Opened copies of the vault's files keep their latest edit in the vault that goes; a store
    // past its bound still holds the vault, which stays as it is (the user was told).
    if (vault && !VEKFileWatcher::beforeItemsLeave({vault})) {
        VaultRestore::settleRestoreLater(vaultFolder);
        staging.clear();
        finishWithError(QString());
        return;
    }
    // The unload (it may wait for an item lock), the renames and the folder's flush: on the
    // pool, the window painting meanwhile. Told to stop past its wait, the work puts
    // everything back itself.
    const std::shared_ptr<VaultRestore> engine = backup;
    const QString target = vaultFolder;
    const QString staged = staging;
    const auto unloadError = std::make_shared<QString>();
    const QString swappedName = vaultName;
    const auto released = std::make_shared<std::atomic_bool>(false);
    const auto takenOut = std::make_shared<bool>(false);
    const auto backInPlace = std::make_shared<std::atomic_bool>(false);
    // Nobody takes over a swap that ends after the wizard gave up on it: it is undone.
    const auto lateSwap = [engine, target, staged, name = swappedName, backInPlace](int result) {
        bool undone = result != Backup::UndoFailed;
        if (result == Backup::Ok)
            undone = engine->undoRestore(target, staged) == Backup::Ok;
        if (undone)
            VaultRestore::settleRestore(target, VaultRestore::VaultMayBeOpen);
        *backInPlace = undone && VaultRestore::holdsItsOwnContent(target);
        return lateOutcome(name, target, undone, engine->leftContent());
    };
    // Past its wait the vault is out of the tree while its folder moves. It comes back, unloaded,
    // on its own content; else it stays on the drive's list only, and the next unlock settles
    // the swap.
    const Replaced lateOld = replaced;
    const QUuid id = vaultId;
    const auto lateTree = [lateOld, id, takenOut, backInPlace] {
        if (*takenOut && *backInPlace)
            returnToTree(lateOld, id, true);
    };
    const std::optional<int> swapped = runHandedOff(
        tr("Putting the restored vault in place"), [engine, vault, target, staged, unloadError, released](const std::atomic_bool &stop) {
            if (vault) {
                try {
                    vault->unload();
                } catch (const VEKException &e) {
                    *unloadError = e.message();
                    VaultRestore::settleRestore(target, VaultRestore::VaultMayBeOpen);
                    return int(Backup::CopyFailed);
                }
            }
            // The object is not used again: the wizard may take it out of the tree. Whatever it
            // sees released after the stop was set stops here.
            *released = true;
            if (stop) {
                VaultRestore::settleRestore(target, VaultRestore::VaultClosed);
                return int(Backup::Cancelled);
            }
            const int result = engine->commitRestore(target, staged);
            if (result == Backup::Ok && stop) {
                if (engine->undoRestore(target, staged) != Backup::Ok)
                    return int(Backup::UndoFailed);
                VaultRestore::settleRestore(target, VaultRestore::VaultClosed);
                return int(Backup::Cancelled);
            }
            return result;
        },
        lateSwap, lateTree, [this, vault, released, takenOut] { takeOutWhileMoved(vault, *released, *takenOut); });
    if (!swapped) {
        // It ends in the background, putting back what it moved, and says so; the vault stays
        // in the drive's list.
        staging.clear();
        failureAsBefore = false;
        finishWithError(QString());
        return;
    }
    if (*swapped != Backup::Ok) {
        const QString reason = unloadError->isEmpty() ? backup->errorText() : *unloadError;
        staging.clear();
        if (*swapped == Backup::UndoFailed) {
            // The vault stays listed, unloaded; the user learns where its content is.
            finishWithError(reason + QLatin1Char('\n')
                                + tr("The vault's earlier content lies in %1.")
                                      .arg(QDir::toNativeSeparators(backup->leftContent())),
                            false);
            return;
        }
        // The same vault with the same items stays: its opened files store into it again.
        VEKFileWatcher::itemsStayed();
        if (!unloadError->isEmpty()) {
            // The vault was never closed: it is still open, with all its work.
            finishWithError(tr("The vault %1 could not be closed: %2").arg(replaced.name, reason));
            return;
        }
        if (*swapped == Backup::CopyFailed)
            VaultRestore::settleRestoreLater(vaultFolder);
        // Nothing was swapped: the old vault is as it was, opened again when it was open.
        failure = reason;
        if (vault && replaced.wasLoaded) {
            reloadOld(vault);
            return;
        }
        finishWithError(failure);
        return;
    }
    if (vault) {
        root->detachChild(replaced.name);
        // Its own entry, by id: another entry may carry the same name.
        VEKFileSystemEntryList &list = root->getVaultList();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).id == vaultId) {
                list.removeAt(i);
                break;
            }
        }
        replaced.present = true;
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
    VEKVault *restored = restoredVault;
    const QString name = vaultName;
    const auto saved = restoredSave;
    *saved = 0;
    loadWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [restored, name, saved]() {
        try {
            const int loaded = restored->load();
            if (loaded == 0) {
                // The vault's name as the drive lists it, in its index too.
                restored->setName(name);
                *saved = restored->save();
            }
            return loaded;
        } catch (const VEKException &e) {
            return qMax(e.code(), 1);
        }
    }));
}

void RestoreWizard::reloadOld(VEKVault *vault)
{
    loadWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [vault]() {
        try {
            return vault->load();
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
    // The restore holds from here: recorded beside the vault, then the new key in the drive's
    // list, so closing the wizard any other way loses nothing.
    const std::shared_ptr<VaultRestore> engine = backup;
    const QString target = vaultFolder;
    const QString listPath = vaultListPath;
    const VEKKey listKey = sessionKey();
    const auto accepted = std::make_shared<int>(Backup::CopyFailed);
    // Whether the restored vault pairs folders with computers; the pin keeps it from being
    // freed under work that outlives its wait.
    const auto paired = std::make_shared<bool>(false);
    const auto restored = std::make_shared<VEKItemPin>(restoredVault);
    const std::optional<int> written =
        runWork(tr("Writing the list of vaults"), [engine, target, root, listPath, listKey, accepted, paired,
                                                   restored](const std::atomic_bool &) {
            *accepted = engine->acceptRestore(target);
            QList<SyncPeer> peers;
            *paired = VEKSync::readSyncList(peers, static_cast<VEKVault *>(restored->item())) == 0 && !peers.isEmpty();
            return listPath.isEmpty() ? 0 : root->saveToFile(listPath, listKey);
        });
    if (written && *accepted == Backup::Ok)
        VaultRestore::settleRestoreLater(vaultFolder);
    else if (written)
        VEKLOG(VEKLogger::Error).noquote() << "the restore is not recorded:" << backup->errorText();
    if (written && *written != 0)
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("The list of vaults cannot be written. The restored vault may be missing after a "
                               "restart."));
    if (*restoredSave > 0)
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("Unable to write vault structure. This program cannot continue."));
    staging.clear();
    restoring = false;
    ui->progressBar->setValue(100);
    // The synchronisation state stays out of a restore (a state newer than the backup would
    // offer to delete newer work): the user learns what the next run does instead.
    ui->lblPairedNote->setVisible(written && *paired);
    showPage(DonePage);
    emit fileSystemChanged(root);
    endRestore();
}

void RestoreWizard::rollback(const QString &message)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    failure = message;
    bool backInPlace = true;
    VEKVault *restored = restoredVault;
    const bool swapped = !staging.isEmpty();
    if (restored || swapped) {
        // The restored vault unloaded (it may wait for an item lock) and the folders swapped
        // back: on the pool.
        const std::shared_ptr<VaultRestore> engine = backup;
        const QString target = vaultFolder;
        const QString staged = staging;
        const QString name = replaced.present ? replaced.name : vaultName;
        // Whoever comes first, the unload ending or the wizard giving up, decides whether the
        // restored vault leaves the tree while its folder moves. Kept in the tree (given up on
        // during the unload), it could be opened and saved into as the folders move: nothing
        // moves then, and the next unlock settles the swap with the vault closed.
        enum { Unloading, Released, Kept };
        const auto vaultHandoff = std::make_shared<std::atomic_int>(Unloading);
        constexpr int LeftInPlace = -3;
        const auto lateInPlace = std::make_shared<std::atomic_bool>(false);
        const auto latePutBack = [engine, swapped, target, name, lateInPlace](int result) {
            if (result == LeftInPlace) {
                QString left;
                VaultRestore::settleRestore(target, VaultRestore::VaultMayBeOpen, &left);
                return tr("The restore of the vault %1 ended after its wait, with the vault still open, and was not "
                          "undone. The vault's earlier content lies in %2.")
                    .arg(name, QDir::toNativeSeparators(left.isEmpty() ? QFileInfo(target).absolutePath() : left));
            }
            const bool undone = result == Backup::Ok;
            if (undone && swapped)
                VaultRestore::settleRestore(target, VaultRestore::VaultMayBeOpen);
            *lateInPlace = undone && VaultRestore::holdsItsOwnContent(target);
            return lateOutcome(name, target, undone, engine->leftContent());
        };
        // Past its wait the restored vault is out of the tree while its folder moves, so that
        // nothing loads and saves it meanwhile; then the old vault takes its place on its own
        // content. When the put-back failed it stays on the drive's list only: the next unlock
        // settles the swap, and the user learns where its content lies.
        const QPointer<VEKVault> lateRestored = restored;
        const Replaced lateReplaced = replaced;
        const QUuid id = vaultId;
        const auto lateTree = [lateRestored, lateReplaced, id, lateInPlace, vaultHandoff]() {
            VEKFileSystem *root = VEKFileSystem::getInstance();
            // A vault kept in the tree stays the one object on its folder: the user may have
            // opened it and work in it. Only its entry goes back to the drive's list.
            const bool kept = *vaultHandoff == Kept;
            if (!kept && lateRestored && root->getChildren().contains(lateRestored.data()))
                root->detachChild(lateRestored->getName());
            if (lateReplaced.present)
                returnToTree(lateReplaced, id, !kept && *lateInPlace);
        };
        const std::optional<int> undone = runHandedOff(
            tr("Putting the vault back"),
            [engine, restored, swapped, target, staged, vaultHandoff](const std::atomic_bool &) {
                if (restored) {
                    try {
                        restored->unload();
                    } catch (const VEKException &e) {
                        VEKLOG(VEKLogger::Error) << "cannot unload the restored vault:" << e.message();
                    }
                    int unloading = Unloading;
                    if (!vaultHandoff->compare_exchange_strong(unloading, Released) && swapped)
                        return LeftInPlace;
                }
                return swapped ? engine->undoRestore(target, staged) : int(Backup::Ok);
            },
            latePutBack, lateTree, [this, restored, vaultHandoff] {
                int unloading = Unloading;
                const bool released = !vaultHandoff->compare_exchange_strong(unloading, Kept);
                // The tree step finds it gone by itself.
                bool takenOut = false;
                takeOutWhileMoved(restored, released, takenOut);
            });
        // Past its wait the unload may still hold the vault: it stays where it is then.
        if (restored && undone) {
            try {
                root->detachChild(restored->getName());
            } catch (const VEKException &e) {
                VEKLOG(VEKLogger::Error) << "cannot detach the restored vault:" << e.message();
            }
        }
        restoredVault = nullptr;
        if (!undone) {
            // It goes on in the background and says how it ended; the window said the drive
            // did not answer. The old vault comes back only then, never beside the restored one.
            failureAsBefore = false;
            replaced.present = false;
            failure += QLatin1Char('\n')
                       + (*vaultHandoff == Kept
                              ? tr("The vault stays as restored for now. The restore is settled the next time the "
                                   "vaults are unlocked.")
                              : tr("The vault is being put back; you are told when that has ended."));
        } else if (swapped && *undone == Backup::Ok) {
            // The restored copy goes in the background.
            VaultRestore::settleRestoreLater(vaultFolder);
        } else if (swapped) {
            // Nothing is removed that could be the only copy: the user learns where it is.
            backInPlace = false;
            failureAsBefore = false;
            failure += QLatin1Char('\n') + backup->errorText() + QLatin1Char('\n')
                       + tr("The vault's earlier content lies in %1.")
                             .arg(QDir::toNativeSeparators(backup->leftContent()));
        }
        staging.clear();
    }
    if (!replaced.present) {
        finishWithError(failure, failureAsBefore);
        return;
    }
    try {
        VEKVault *old = root->addVault(replaced.name, replaced.folder, replaced.cipherId, replaced.key);
        returnToTree(replaced, vaultId, false);
        replaced.present = false;
        if (backInPlace && old->readVaultVersion() == 0 && replaced.wasLoaded) {
            reloadOld(old);
            return;
        }
    } catch (const VEKException &e) {
        failure += QLatin1Char('\n') + e.message();
    }
    finishWithError(failure, failureAsBefore);
}

void RestoreWizard::rollbackLoadFinished()
{
    if (loadWatcher.result() != 0)
        failure += QLatin1Char('\n') + tr("The vault %1 could not be opened again.").arg(replaced.name);
    emit fileSystemChanged(VEKFileSystem::getInstance());
    finishWithError(failure, failureAsBefore);
}

void RestoreWizard::finishWithError(const QString &message, bool asBefore)
{
    restoring = false;
    doneBytes = 0;
    ui->progressBar->setValue(0);
    showPage(ConfirmPage);
    if (!message.isEmpty()) {
        VEKLOG(VEKLogger::Error).noquote() << "restore failed:" << message;
        // Said only when the folder shows it: no copy in the vault's place, no swap under way.
        if (asBefore && !vaultFolder.isEmpty() && !VaultRestore::holdsItsOwnContent(vaultFolder))
            asBefore = false;
        if (!stopRequested)
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                asBefore ? tr("The vault could not be restored. It is as it was before.\n%1").arg(message)
                                         : tr("The vault could not be restored.\n%1").arg(message));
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

std::optional<int> RestoreWizard::runWork(const QString &what, Work work)
{
    const std::optional<int> result = runOnce(what, std::move(work));
    if (!result && timeoutNotice)
        timeoutNotice();
    return result;
}

std::optional<int> RestoreWizard::runOnce(const QString &what, Work work)
{
    if (runner)
        return runner(what, std::move(work));
    const std::atomic_bool stop{false};
    try {
        return work(stop);
    } catch (const VEKException &e) {
        return qMax(e.code(), 1);
    }
}

std::optional<int> RestoreWizard::runHandedOff(const QString &what, Work work, LateEnd lateEnd, LateTree lateTree,
                                               const std::function<void()> &givenUp)
{
    // Who comes second, the work ending or the wizard giving up, learns so from the first.
    enum { Waiting, Delivered, GivenUp };
    struct Handoff
    {
        std::atomic<int> state{Waiting};
        int result = 0;
    };
    const auto handoff = std::make_shared<Handoff>();
    const QPointer<QWidget> window = parentWidget();
    const QString title = windowTitle();
    const LateHandler handler = lateHandler;
    // A later restore of the folder waits until this work and what it leaves have ended.
    const auto hold = VaultRestore::holdFolder(vaultFolder);
    const std::optional<int> result =
        runOnce(what, [work, lateEnd, lateTree, handoff, window, title, handler, hold](const std::atomic_bool &stop) {
            int ended = 0;
            try {
                ended = work(stop);
            } catch (const VEKException &e) {
                ended = qMax(e.code(), 1);
            }
            handoff->result = ended;
            int waiting = Waiting;
            if (handoff->state.compare_exchange_strong(waiting, Delivered)) {
                hold->release();
                return ended;
            }
            // Counted before the hold goes: a restore that waited for it finds the step pending.
            if (lateTree)
                ++lateTreeSteps;
            const QString told = lateEnd(ended);
            hold->release();
            VEKLOG(VEKLogger::Info).noquote() << "restore work ended after its wait:" << told;
            QMetaObject::invokeMethod(
                qApp,
                [window, title, told, lateTree, handler]() {
                    const std::function<void()> treeStep = [lateTree]() {
                        if (!lateTree)
                            return;
                        --lateTreeSteps;
                        try {
                            lateTree();
                        } catch (const VEKException &e) {
                            VEKLOG(VEKLogger::Error) << "cannot put the vault tree in step:" << e.message();
                        }
                    };
                    if (handler) {
                        handler(treeStep, told);
                        return;
                    }
                    treeStep();
                    if (!told.isEmpty())
                        VEKMessageBox::show(window, QMessageBox::Warning, title, told);
                },
                Qt::QueuedConnection);
            return ended;
        });
    if (result)
        return result;
    // Decided before the user hears of the wait: work that ended until here counts as on time.
    int waiting = Waiting;
    if (!handoff->state.compare_exchange_strong(waiting, GivenUp))
        return handoff->result;
    if (givenUp)
        givenUp();
    if (timeoutNotice)
        timeoutNotice();
    return std::nullopt;
}

bool RestoreWizard::lateTreePending()
{
    if (lateTreeSteps == 0)
        return false;
    VEKLOG(VEKLogger::Info) << "a tree step of an earlier restore has not run yet";
    return true;
}

void RestoreWizard::takeOutWhileMoved(VEKVault *vault, bool released, bool &takenOut)
{
    // Not released: the work learns so (it sees the stop, or that the vault stays) and moves nothing.
    if (!vault || !released)
        return;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (!root->getChildren().contains(vault))
        return;
    try {
        root->detachChild(vault->getName());
        takenOut = true;
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "cannot take the vault out of the tree:" << e.message();
        return;
    }
    emit fileSystemChanged(root);
}

void RestoreWizard::returnToTree(const Replaced &old, const QUuid &id, bool withItem)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (old.position >= 0 && old.position < old.list.size()) {
        VEKFileSystemEntryList &list = root->getVaultList();
        const VEKFileSystemEntry entry = old.list.at(old.position);
        int at = -1;
        for (int i = 0; i < list.size() && at < 0; ++i) {
            if (list.at(i).id == id)
                at = i;
        }
        if (at >= 0)
            list[at] = entry;
        else
            list.insert(qMin(old.position, list.size()), entry);
    }
    if (!withItem)
        return;
    for (VEKItem *child : root->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        if (vault && (vault->getId() == id || vault->getPhysicalPath() == old.folder))
            return;
    }
    VEKVault *back = root->addVault(old.name, old.folder, old.cipherId, old.key);
    if (back->readVaultVersion() != 0)
        VEKLOG(VEKLogger::Error) << "cannot read the version file of the vault put back";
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
