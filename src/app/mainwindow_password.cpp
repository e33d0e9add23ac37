#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "changepassworddialog.h"
#include "poolwait.h"
#include "processvalues.h"
#include "vekclock.h"
#include "vekexception.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekpasswordchange.h"
#include "veksettings.h"
#include "vekvault.h"

#include <QDir>

#include <functional>

namespace {

// Two key derivations and synced writes: on the pool, while the window (disabled, so no
// command can start meanwhile) keeps drawing.
VEKPasswordChange::Outcome runAside(QWidget *window, const std::function<VEKPasswordChange::Outcome()> &work)
{
    window->setEnabled(false);
    const VEKPasswordChange::Outcome outcome = runOnPoolAndWait(work);
    window->setEnabled(true);
    return outcome;
}

// What the user is told when the change did not happen. In every case the current password
// still opens the drive.
QString failureText(const VEKPasswordChange::Outcome &outcome)
{
    const QString file = QDir::toNativeSeparators(outcome.file);
    switch (outcome.result) {
    case VEKPasswordChange::Unreadable:
        return MainWindow::tr("The password was not changed: %1 cannot be read (err=%2).").arg(file).arg(outcome.code);
    case VEKPasswordChange::KeyChainNotWritten:
    case VEKPasswordChange::ListNotWritten:
        return MainWindow::tr("The password was not changed: %1 cannot be written (err=%2). Your current "
                              "password still opens the drive.")
            .arg(file)
            .arg(outcome.code);
    case VEKPasswordChange::RestorePending:
        return MainWindow::tr("The password was not changed: %1 cannot be written, and the old key files could "
                              "not all be put back yet. Your current password still opens the drive; the old "
                              "files are put back the next time the drive is unlocked.")
            .arg(file);
    default:
        return QString();
    }
}

} // namespace

void MainWindow::on_actionChange_Password_triggered()
{
    IdleGuard idle(this);
    try {
        // The special device keeps a password per vault: without a vault to change there is
        // nothing to type a password for.
        const QString vaultFolder = pellmorDevice ? selectedVaultFolder() : QString();
        if (pellmorDevice && vaultFolder.isEmpty())
            return;

        ChangePasswordDialog dialog(this, pellmorDevice);
        dialog.setWindowTitle(windowTitle() + tr(" - Change password"));
        prepareDialog(&dialog);
        for (;;) {
            startTimeOut();
            const int answer = dialog.exec();
            stopIdleTimer();
            if (answer != QDialog::Accepted)
                return;

            const QString current = dialog.getCurrentPassword();
            const QString next = dialog.getNewPassword();
            const QString folder = pellmorDevice ? vaultFolder : vaultPath;
            const QString settings = settingsPath;
            const QByteArray salt = keySalt;
            const int iterations = keyIterations;
            const bool device = pellmorDevice;
            const VEKPasswordChange::Outcome outcome = runAside(this, [=] {
                return device ? VEKPasswordChange::changeVaultPassword(folder, current, next)
                              : VEKPasswordChange::changeDrivePassword(settings, folder, current, next, salt,
                                                                       iterations);
            });

            if (outcome.result == VEKPasswordChange::WrongPassword) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("The current password entered is invalid. Please try again."), {okText()});
                continue;
            }
            if (outcome.result != VEKPasswordChange::Changed) {
                VEKLOG(VEKLogger::Error) << "password not changed:" << outcome.result << outcome.file << outcome.code;
                showMessage(QMessageBox::Warning, windowTitle(), failureText(outcome), {okText()});
                return;
            }
            // The special device changes one vault's key chain and nothing of the drive.
            if (!pellmorDevice)
                passwordChanged(outcome.newKey, dialog);
            VEKLOG(VEKLogger::Info) << "password changed";
            return;
        }
    } catch (const VEKException &e) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()));
    }
}

void MainWindow::passwordChanged(const VEKKey &newKey, ChangePasswordDialog &dialog)
{
    sessionKey() = newKey;

    if (dialog.getPasswordHint() != storedPasswordHint) {
        storedPasswordHint = dialog.getPasswordHint();
        dialog.savePasswordHint();
        ui->passwordHint->setVisible(!storedPasswordHint.isEmpty());
    }
    expiredDate.setLastChangedDate(VEKClock::now());
    expiredDate.save();
    // A failed write leaves the settings marked changed.
    VEKSettings *settings = VEKSettings::getInstance();
    if (settings->isChanged() && settings->write() != 0)
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password was changed, but the settings file %1 cannot be written: the password "
                       "hint and the date of the change are not stored.")
                        .arg(QDir::toNativeSeparators(settingFilePath)),
                    {okText()});
}

QString MainWindow::selectedVaultFolder()
{
    const QList<VEKItem *> selected = ui->vekViewStackedWidget->currentIndex() != 0 ? ui->listView->selectedItems()
                                                                                   : ui->treeView->selectedItems();
    VEKVault *vault = selected.isEmpty() ? nullptr : dynamic_cast<VEKVault *>(selected.first());
    if (!vault || !vault->isVault()) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("Please select the vault whose password you want to change."), {okText()});
        return QString();
    }
    return vault->getPhysicalPath();
}

void MainWindow::showPasswordHint()
{
    VEKMessageBox box(QMessageBox::Information, appTitle(),
                      QStringLiteral("%1: %2   ").arg(tr("Password Hint"), storedPasswordHint), QMessageBox::Ok);
    // The hint is the user's own text, never markup.
    box.setTextFormat(Qt::PlainText);
    prepareDialog(&box);
    box.exec();
}

void MainWindow::checkPasswordAge()
{
    connect(&expiredDate, &VEKExpiredDate::expired, this, &MainWindow::actionPasswordExpired_triggered,
            Qt::UniqueConnection);
    expiredDate.check();
}

void MainWindow::actionPasswordExpired_triggered()
{
    IdleGuard idle(this);
    const int answer = showStandardMessage(
        QMessageBox::Question, windowTitle(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change your password often "
           "to ensure the highest level of security. Would you like to change it now?")
            .arg(appTitle()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
}
