#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "optionsdialog.h"
#include "processvalues.h"
#include "productlinks.h"
#include "vekclocktimer.h"
#include "veksettings.h"

#include <QDesktopServices>
#include <QUrl>

void MainWindow::SaveResetConfirmDelete()
{
    resetConfirmDelete = true;
}

void MainWindow::on_actionOptions_triggered()
{
    IdleGuard idle(this);
    resetConfirmDelete = false;

    OptionsDialog dialog(this);
    dialog.setWindowTitle(appTitle() + tr(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);
    prepareDialog(&dialog);

    const VEKSettings *settings = VEKSettings::getInstance();
    encryptionMethod = settings->value(QStringLiteral("encryptionMethod"), 1).toInt();
    dialog.setResetConfirmEnabled(settings->value(QStringLiteral("DoNotAsk"), false).toBool());
    dialog.setPasswordExpireDays(expiredDate.getRemindDays());
    dialog.setTimeout(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    dialog.setSettingsFile(settingFilePath);
    dialog.setStartOnLogin(settings->value(QStringLiteral("StartOnLogin"), 0).toInt());
    dialog.setAES128Checked(encryptionMethod == 1);
    dialog.setAES256Checked(encryptionMethod == 2);
    dialog.setAES512Checked(encryptionMethod == 3);
    dialog.setAES1024Checked(encryptionMethod == 4);
    dialog.setBackupLocation(backupLocation);
    dialog.setRetentionChecked(retentionBackup);
    dialog.setNumberOfBackupsEnabled(retentionBackup);
    dialog.setNumberOfBackups(numberOfBackups);
    dialog.setMountType(mountType);
    // Vaults are made with AES 128 only.
    dialog.setAES1024Enabled(false);
    dialog.setAES1024Checked(false);
    dialog.setAES512Enabled(false);
    dialog.setAES512Checked(false);
    dialog.setAES256Enabled(false);
    dialog.setAES128Checked(true);

    startTimeOut();
    if (dialog.exec() != QDialog::Accepted)
        return;

    // 0 minutes: the timer still runs, and its expiry locks nothing.
    MinuteOfTimeOut = dialog.getTimeout();
    if (idleTimer)
        idleTimer->setInterval(MinuteOfTimeOut * 60000);
    expiredDate.setRemindDays(dialog.getPasswordExpireDays());
    expiredDate.save();
    encryptionMethod = dialog.getEncryptMethod();
    dialog.saveSettings(resetConfirmDelete,
                        {retentionBackup, numberOfBackups, backupLocation, mountType, backupPath});
}

void MainWindow::on_actionAbout_triggered()
{
    IdleGuard idle(this);
    AboutDialog about;
    about.setWindowTitle(windowTitle() + tr(" - About"));
    prepareDialog(&about);
    about.exec();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    IdleGuard idle(this);
    const QUrl page(QString::fromUtf8(ProductLinks::supportUrl), QUrl::TolerantMode);
    setCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(page);
    unsetCursor();
    if (!opened)
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The support page %1 cannot be opened in a web browser.").arg(page.toString()),
                    {okText()});
}
