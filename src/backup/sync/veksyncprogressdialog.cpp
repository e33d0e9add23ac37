#include "veksyncprogressdialog.h"
#include "ui_veksyncprogressdialog.h"

#include "fileutils.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekvault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>

using Hollin::FileUtils;

namespace {

QString productTitle()
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}

} // namespace

VEKSyncProgressDialog::VEKSyncProgressDialog(QWidget *parent, int vaultCount)
    : QDialog(parent), ui(new Ui::VEKSyncProgressDialog), vaultCount(vaultCount)
{
    qRegisterMetaType<VEKVault *>("VEKVault*");
    ui->setupUi(this);
    ui->plainTextEdit->moveCursor(QTextCursor::End);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(productTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // However it ends (Cancel, the lock rejecting it, a close), the questions stop with it.
    connect(this, &QDialog::finished, this, &VEKSyncProgressDialog::stop);
    // Polled: a save holds a folder's lock for the time of a flush, and says nothing at its end.
    retryTimer.setInterval(10);
    connect(&retryTimer, &QTimer::timeout, this, &VEKSyncProgressDialog::retryPending);
    updateCounter();
}

VEKSyncProgressDialog::~VEKSyncProgressDialog()
{
    if (mode == 1)
        emit on_Cancel();
    delete ui;
}

void VEKSyncProgressDialog::setOperationTitle(const QString &title)
{
    setWindowTitle(title);
    ui->label->setText(QStringLiteral("%1:").arg(title));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    mode = 0;
    ui->progressBar->hide();
}

void VEKSyncProgressDialog::updateCounter()
{
    if (vaultCount < 2)
        return;
    const QString text = tr("Synchronizing vault %1 of %2").arg(finished + 1).arg(vaultCount);
    setWindowTitle(text);
    ui->label->setText(text);
}

void VEKSyncProgressDialog::addSyncProgress(QString name)
{
    QTextCursor cursor = ui->plainTextEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    if (name.isEmpty())
        cursor.insertText(tr("No items is synced"));
    cursor.insertText(name + QLatin1Char('\n'));
    ui->plainTextEdit->setTextCursor(cursor);
    ui->plainTextEdit->ensureCursorVisible();
}

void VEKSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void VEKSyncProgressDialog::stop()
{
    stopped = true;
    if (question)
        question->reject();
    // A report that waits for its deletions ends now; what they would have deleted stays.
    proceed();
}

void VEKSyncProgressDialog::vaultFinished(VEKVault *, int result)
{
    if (result != 0)
        ++failed;
    progressComplete();
}

void VEKSyncProgressDialog::progressComplete()
{
    ++finished;
    if (finished < vaultCount) {
        updateCounter();
        return;
    }
    ui->btnCancel->setText(tr("Close"));
    // A cancelled synchronisation has nothing to announce.
    if (stopped && mode == 1)
        return;
    if (mode == 1 && failed > 0) {
        // The log says what went wrong; it stays until the user closes it.
        VEKMessageBox::show(this, QMessageBox::Warning, productTitle(),
                            tr("The synchronization did not complete. The progress log shows why."));
        return;
    }
    // Items lost for good are told, never a bare success.
    if (mode == 0 && !repairReport.isEmpty())
        VEKMessageBox::show(this, QMessageBox::Warning, productTitle(),
                            tr("Repair completed.") + QStringLiteral("\n\n") + repairReport);
    else
        VEKMessageBox::show(this, QMessageBox::Information, productTitle(),
                            mode == 1 ? tr("Synchronization completed successfully.")
                                      : tr("Repair completed successfully."));
    close();
}

void VEKSyncProgressDialog::on_btnCancel_clicked()
{
    if (mode == 1)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}

VEKSyncProgressDialog::Answer VEKSyncProgressDialog::ask(const QString &path, Side side, bool folder,
                                                         Remember &remember)
{
    // Once stopped, what is left stays unanswered: the next run offers it again.
    if (stopped)
        return Unanswered;
    if (remember.on)
        return remember.last;
    QString text;
    if (side == FromVault)
        text = folder ? tr("The folder listed below will be permanently deleted from the vault. Do you wish to "
                           "continue?\nYou will not be able to recover this folder if you continue.\n\n %1")
                      : tr("The file listed below will be permanently deleted from the vault. Do you wish to "
                           "continue?\nYou will not be able to recover this file if you continue.\n\n %1");
    else
        text = folder ? tr("The folder listed below will be permanently deleted from the computer. Do you wish to "
                           "continue?\nYou will not be able to recover this folder if you continue.\n\n %1")
                      : tr("The file listed below will be permanently deleted from the computer. Do you wish to "
                           "continue?\nYou will not be able to recover this file if you continue.\n\n %1");
    VEKMessageBox box(QMessageBox::Question, productTitle() + tr(" - File Deletion Verification"), text.arg(path),
                      QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("syncDeleteQuestion"));
    QPushButton *remove = box.addButton(tr("Delete"), QMessageBox::YesRole);
    QPushButton *keep = box.addButton(tr("Don't Delete"), QMessageBox::YesRole);
    box.setDefaultButton(keep);
    auto *rememberBox = new QCheckBox(tr("Remember my choice and don't ask again"), &box);
    box.setCheckBox(rememberBox);
    question = &box;
    box.exec();
    question = nullptr;
    if (stopped)
        return Unanswered;
    remember.last = box.clickedButton() == remove ? Delete : Keep;
    if (rememberBox->isChecked())
        remember.on = true;
    return remember.last;
}

void VEKSyncProgressDialog::advance(qint64 size, qint64 totalSize)
{
    if (totalSize <= 0)
        return;
    const qint64 value = ui->progressBar->value() + size * 100 / totalSize;
    if (value <= ui->progressBar->maximum())
        ui->progressBar->setValue(int(value));
}

bool VEKSyncProgressDialog::removeFromVault(VEKVault *vault, const QString &path, Remember &remember,
                                            qint64 totalSize)
{
    qint64 size = 0;
    bool folder = false;
    bool nonEmptyFolder = false;
    try {
        // Read only: a save, which reads the vault too, never holds it up. Tried once: a copy
        // into the folder holds it for a while, and the window goes on meanwhile.
        VEKItemTryLocker *locker = nullptr;
        try {
            if (!path.isEmpty())
                locker = vault->lockPath(VEKVault::belowVault(path), false, 0, false);
        } catch (const VEKException &e) {
            if (e.code() != VEKException::ItemLocked)
                throw;
            if (lookBusySince < 0) {
                VEKLOG(VEKLogger::Debug) << "a deletion question waits for its item to be free";
                lookBusySince = VEKClock::elapsed();
            }
            if (VEKClock::elapsed() - lookBusySince < VEKItem::LockTimeout)
                return false;
            VEKLOG(VEKLogger::Warning) << "Lock timeout: a deletion question gave up waiting for its item";
            lookBusySince = -1;
            throw;
        }
        lookBusySince = -1;
        if (!locker) {
            // Gone meanwhile: nothing to ask about.
            vault->emitItemSyncProgress(tr("Skipped %1: it is no longer in the vault").arg(path));
            return true;
        }
        VEKItem *item = locker->getItem();
        size = item->getFileSize_imp();
        if (item->className() != VEKItem::FileClass) {
            folder = true;
            auto *container = static_cast<VEKItemContainer *>(item);
            container->ensureLoaded();
            nonEmptyFolder = container->getItemCount_imp() > 0;
        }
        releaseItemLocker(locker);
    } catch (const VEKException &e) {
        vault->emitItemSyncProgress(tr("Skipped %1: %2").arg(path, VEKException::messageFor(e.result())));
        return true;
    }
    if (nonEmptyFolder) {
        // Something below it stays, so the folder stays too.
        VEKLOG(VEKLogger::Info) << "a folder was kept: it is not empty";
        vault->emitItemSyncProgress(tr("Kept folder %1 in the vault: it is not empty").arg(path));
        emit deletionSettled(path, true, false);
        advance(size, totalSize);
        return true;
    }
    const Answer answer = ask(path, FromVault, folder, remember);
    if (answer == Unanswered)
        return true;
    if (answer == Delete) {
        // The answer costs what the delete costs: one whose folder a save holds is made once
        // the save lets go, and the next question comes meanwhile.
        const Removal result = removeVaultItem(vault, path);
        if (result == Removal::Busy) {
            VEKLOG(VEKLogger::Debug) << "a deletion waits for its folder to be saved";
            pending.push_back({vault, path, VEKClock::elapsed()});
            retryTimer.start();
        } else {
            removed(vault, path, result);
        }
    } else {
        vault->emitItemSyncProgress(tr("Don't delete from vault %1").arg(path));
        emit deletionSettled(path, true, false);
    }
    advance(size, totalSize);
    return true;
}

VEKSyncProgressDialog::Removal VEKSyncProgressDialog::removeVaultItem(VEKVault *vault, const QString &path)
{
    try {
        if (vaultRemover)
            return vaultRemover(vault, path);
        return vault->removeItemByPath(path) ? Removal::Removed : Removal::Failed;
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "removing a synchronised item failed:" << e.result();
        return Removal::Failed;
    }
}

void VEKSyncProgressDialog::removed(VEKVault *vault, const QString &path, Removal result)
{
    if (result == Removal::Removed) {
        vault->emitItemSyncProgress(tr("Delete from vault %1").arg(path));
        emit deletionSettled(path, true, true);
    } else {
        vault->emitItemSyncProgress(tr("Failed to delete %1 from the vault").arg(path));
    }
}

void VEKSyncProgressDialog::retryPending()
{
    // A removal may show a box, whose loop runs this timer again.
    if (retrying)
        return;
    retrying = true;
    // By index: the removal's loop may take more answers, which append to the list.
    for (std::size_t i = 0; i < pending.size() && !stopped;) {
        const Pending waiting = pending[i];
        Removal result = removeVaultItem(waiting.vault, waiting.path);
        // The removal's loop may have stopped the dialog, and the stop dropped the list.
        if (stopped)
            break;
        if (result == Removal::Busy) {
            if (VEKClock::elapsed() - waiting.since < VEKItem::LockTimeout) {
                ++i;
                continue;
            }
            VEKLOG(VEKLogger::Warning) << "Lock timeout: a deletion gave up waiting for its folder";
            result = Removal::Failed;
        }
        removed(waiting.vault, waiting.path, result);
        pending.erase(pending.begin() + std::ptrdiff_t(i));
    }
    retrying = false;
    if (pending.empty() || stopped) {
        retryTimer.stop();
        proceed();
    } else if (lookBusySince >= 0) {
        // The next question waits for its item, not for these.
        proceed();
    }
}

bool VEKSyncProgressDialog::pendingBelow(const QString &folder) const
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const Pending &waiting : pending) {
        if (waiting.path.startsWith(prefix))
            return true;
    }
    return false;
}

void VEKSyncProgressDialog::removeFromDisk(VEKVault *vault, const QString &path, Remember &remember,
                                           qint64 totalSize)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        vault->emitItemSyncProgress(tr("Skipped %1: it is no longer on the computer").arg(path));
        return;
    }
    if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
        vault->emitItemSyncProgress(tr("Skipped %1: not a file or folder").arg(path));
        return;
    }
    const qint64 size = info.isFile() ? info.size() : 0;
    if (info.isDir()
        && !QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
        VEKLOG(VEKLogger::Info) << "a folder was kept: it is not empty";
        vault->emitItemSyncProgress(tr("Kept folder %1 on the computer: it is not empty").arg(path));
        emit deletionSettled(path, false, false);
        advance(size, totalSize);
        return;
    }
    const Answer answer = ask(path, FromComputer, info.isDir(), remember);
    if (answer == Unanswered)
        return;
    if (answer == Delete) {
        vault->emitItemSyncProgress(tr("Delete from disk %1").arg(path));
        const bool removed = info.isDir() ? QDir().rmdir(path) : FileUtils::removeFile(path, false);
        if (removed)
            emit deletionSettled(path, false, true);
        else
            vault->emitItemSyncProgress(tr("Failed to delete %1 from the computer").arg(path));
    } else {
        vault->emitItemSyncProgress(tr("Don't delete from disk %1").arg(path));
        emit deletionSettled(path, false, false);
    }
    advance(size, totalSize);
}

void VEKSyncProgressDialog::syncRemoveItem(VEKVault *v, qlonglong totalSize, QStringList fromVault,
                                           QStringList fromDisk)
{
    reports.push_back({v, totalSize, fromVault, fromDisk});
    proceed();
}

void VEKSyncProgressDialog::proceed()
{
    // Questions run loops of their own, in which more reports, a stop or a retry arrive.
    if (asking)
        return;
    asking = true;
    while (!reports.empty()) {
        Report &report = reports.front();
        const int inVault = report.fromVault.size();
        while (!stopped && report.next < inVault + report.fromDisk.size()) {
            if (report.next < inVault) {
                const QString &path = report.fromVault.at(report.next);
                // A folder is looked at once what was deleted below it has gone.
                if (pendingBelow(path)) {
                    asking = false;
                    return;
                }
                if (!removeFromVault(report.vault, path, report.vaultAnswers, report.totalSize)) {
                    // Asked once the item is free; the retries come from the timer.
                    retryTimer.start();
                    asking = false;
                    return;
                }
            } else {
                removeFromDisk(report.vault, report.fromDisk.at(report.next - inVault), report.diskAnswers,
                               report.totalSize);
            }
            ++report.next;
        }
        if (stopped) {
            pending.clear();
            retryTimer.stop();
            lookBusySince = -1;
        } else if (!pending.empty()) {
            // The report ends once its deletions are made.
            asking = false;
            return;
        }
        const Report done = report;
        reports.pop_front();
        endReport(done);
    }
    asking = false;
}

void VEKSyncProgressDialog::endReport(const Report &report)
{
    VEKVault *v = report.vault;
    if (stopped) {
        // The rest stays pending; the next scan counts it and the next run asks again.
        v->emitItemSyncProgress(tr("Synchronization cancelled: the remaining deletions were not made."));
        emit deletionsDone();
        return;
    }
    ui->progressBar->setValue(100);
    v->emitItemSyncProgress(tr("Done"));
    v->clearSyncScan();
    emit deletionsDone();
}
