#include "passwordcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "changepassworddialog.h"
#include "guiwait.h"
#include "processvalues.h"
#include "vekclock.h"
#include "vekexception.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"
#include "vekvault.h"

#include <QDir>
#include <QtConcurrent>

namespace {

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

PasswordController::PasswordController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void PasswordController::changePassword()
{
    MainWindow &w = *m_window;
    MainWindow::IdleGuard idle(&w);
    try {
        // The special device keeps a password per vault: without a vault to change there is
        // nothing to type a password for.
        const QString vaultFolder = w.pellmorDevice ? selectedVaultFolder() : QString();
        if (w.pellmorDevice && vaultFolder.isEmpty())
            return;

        ChangePasswordDialog dialog(&w, w.pellmorDevice);
        dialog.setWindowTitle(w.windowTitle() + MainWindow::tr(" - Change password"));
        w.prepareDialog(&dialog);
        for (;;) {
            w.startTimeOut();
            const int answer = dialog.exec();
            w.stopIdleTimer();
            if (answer != QDialog::Accepted)
                return;

            // The change rewrites the vault list: a write of it still going on ends first, or
            // it would put the list back under the old key.
            if (!w.pellmorDevice && !w.waitForVaultListSave()) {
                w.showMessage(QMessageBox::Warning, w.windowTitle(),
                              MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut), {MainWindow::okText()});
                return;
            }
            const QString current = dialog.getCurrentPassword();
            const QString next = dialog.getNewPassword();
            const QString hint = dialog.getPasswordHint();
            const QString folder = w.pellmorDevice ? vaultFolder : w.vaultPath;
            const QString settings = w.settingsPath;
            const QByteArray salt = keySalt;
            const int iterations = keyIterations;
            const bool device = w.pellmorDevice;
            // Two key derivations and synced writes on the pool, with everything they need
            // copied in, while the window (disabled, so no command can start meanwhile) keeps
            // drawing.
            const QFuture<VEKPasswordChange::Outcome> change = QtConcurrent::run(QThreadPool::globalInstance(), [=] {
                return device ? VEKPasswordChange::changeVaultPassword(folder, current, next)
                              : VEKPasswordChange::changeDrivePassword(settings, folder, current, next, salt,
                                                                       iterations);
            });
            w.setEnabled(false);
            bool timedOut = false;
            {
                // Ended before any box below is shown.
                GuiWait wait(MainWindow::tr("Changing the password..."));
                timedOut = wait.forFuture(change) == GuiWait::Result::TimedOut;
            }
            if (timedOut) {
                // The drive's key files are being rewritten: the window stays off until that
                // has ended, and then takes the new key.
                VEKLOG(VEKLogger::Warning) << "the password change goes on after its wait";
                m_lateChange = new QFutureWatcher<VEKPasswordChange::Outcome>(this);
                connect(m_lateChange, &QFutureWatcherBase::finished, this, [this, hint] {
                    const VEKPasswordChange::Outcome outcome = m_lateChange->result();
                    m_lateChange->deleteLater();
                    m_lateChange = nullptr;
                    m_window->setEnabled(true);
                    if (outcome.result == VEKPasswordChange::WrongPassword)
                        m_window->showMessage(QMessageBox::Information, m_window->windowTitle(),
                                              MainWindow::tr("The current password entered is invalid. Please try again."),
                                              {MainWindow::okText()});
                    else
                        finishChange(outcome, hint);
                });
                m_lateChange->setFuture(change);
                w.showMessage(QMessageBox::Warning, w.windowTitle(),
                              MainWindow::tr("The password change is taking longer than expected, as the drive "
                                             "is slow to write. The window is ready again once it has ended."),
                              {MainWindow::okText()});
                return;
            }
            w.setEnabled(true);
            const VEKPasswordChange::Outcome outcome = change.result();
            if (outcome.result == VEKPasswordChange::WrongPassword) {
                w.showMessage(QMessageBox::Information, w.windowTitle(),
                              MainWindow::tr("The current password entered is invalid. Please try again."),
                              {MainWindow::okText()});
                continue;
            }
            finishChange(outcome, hint);
            return;
        }
    } catch (const VEKException &e) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), QString::fromUtf8(e.what()));
    }
}

bool PasswordController::finishChange(const VEKPasswordChange::Outcome &outcome, const QString &hint)
{
    if (outcome.result != VEKPasswordChange::Changed) {
        VEKLOG(VEKLogger::Error) << "password not changed:" << outcome.result << outcome.file << outcome.code;
        m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(), failureText(outcome),
                              {MainWindow::okText()});
        return false;
    }
    // The special device changes one vault's key chain and nothing of the drive.
    if (!m_window->pellmorDevice)
        passwordChanged(outcome.newKey, hint);
    VEKLOG(VEKLogger::Info) << "password changed";
    return true;
}

void PasswordController::passwordChanged(const VEKKey &newKey, const QString &hint)
{
    MainWindow &w = *m_window;
    sessionKey() = newKey;

    VEKSettings *settings = VEKSettings::getInstance();
    if (hint != w.storedPasswordHint) {
        w.storedPasswordHint = hint;
        settings->setValue(QStringLiteral("passwordhint"), hint);
        w.ui->passwordHint->setVisible(!w.storedPasswordHint.isEmpty());
    }
    w.expiredDate.setLastChangedDate(VEKClock::now());
    w.expiredDate.save();
    // A failed write leaves the settings marked changed.
    if (settings->isChanged() && settings->write() != 0)
        w.showMessage(QMessageBox::Warning, w.windowTitle(),
                      MainWindow::tr("Your password was changed, but the settings file %1 cannot be written: the "
                                     "password hint and the date of the change are not stored.")
                          .arg(QDir::toNativeSeparators(w.settingFilePath)),
                      {MainWindow::okText()});
}

QString PasswordController::selectedVaultFolder()
{
    MainWindow &w = *m_window;
    const QList<VEKItem *> selected = w.ui->vekViewStackedWidget->currentIndex() != 0 ? w.ui->listView->selectedItems()
                                                                                       : w.ui->treeView->selectedItems();
    VEKVault *vault = selected.isEmpty() ? nullptr : dynamic_cast<VEKVault *>(selected.first());
    if (!vault || !vault->isVault()) {
        w.showMessage(QMessageBox::Information, w.windowTitle(),
                      MainWindow::tr("Please select the vault whose password you want to change."),
                      {MainWindow::okText()});
        return QString();
    }
    return vault->getPhysicalPath();
}

void PasswordController::showHint()
{
    VEKMessageBox box(QMessageBox::Information, MainWindow::appTitle(),
                      QStringLiteral("%1: %2   ").arg(MainWindow::tr("Password Hint"), m_window->storedPasswordHint),
                      QMessageBox::Ok);
    // The hint is the user's own text, never markup.
    box.setTextFormat(Qt::PlainText);
    m_window->prepareDialog(&box);
    box.exec();
}

void PasswordController::checkAge()
{
    connect(&m_window->expiredDate, &VEKExpiredDate::expired, m_window, &MainWindow::actionPasswordExpired_triggered,
            Qt::UniqueConnection);
    m_window->expiredDate.check();
}

void PasswordController::passwordExpired()
{
    MainWindow &w = *m_window;
    MainWindow::IdleGuard idle(&w);
    const int answer = w.showStandardMessage(
        QMessageBox::Question, w.windowTitle(),
        MainWindow::tr("Your %1 password has reached it's timeout date. It is recommended that you change your "
                       "password often to ensure the highest level of security. Would you like to change it now?")
            .arg(MainWindow::appTitle()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        w.on_actionChange_Password_triggered();
}
