#include "optionscontroller.h"

#include "mainwindow.h"

#include "aboutdialog.h"
#include "linkopener.h"
#include "optionsdialog.h"
#include "processvalues.h"
#include "productlinks.h"
#include "vekclocktimer.h"
#include "veksettings.h"

#include <QUrl>

OptionsController::OptionsController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void OptionsController::showOptions()
{
    MainWindow &w = *m_window;
    MainWindow::IdleGuard idle(&w);
    m_resetConfirmDelete = false;

    OptionsDialog dialog(&w);
    dialog.setWindowTitle(MainWindow::appTitle() + MainWindow::tr(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, &w, &MainWindow::SaveResetConfirmDelete);
    w.prepareDialog(&dialog);

    const VEKSettings *settings = VEKSettings::getInstance();
    w.encryptionMethod = settings->value(QStringLiteral("encryptionMethod"), 1).toInt();
    dialog.setResetConfirmEnabled(settings->value(QStringLiteral("DoNotAsk"), false).toBool());
    dialog.setPasswordExpireDays(w.expiredDate.getRemindDays());
    dialog.setTimeout(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    dialog.setSettingsFile(w.settingFilePath);
    dialog.setStartOnLogin(settings->value(QStringLiteral("StartOnLogin"), 0).toInt());
    dialog.setAES128Checked(w.encryptionMethod == 1);
    dialog.setAES256Checked(w.encryptionMethod == 2);
    dialog.setAES512Checked(w.encryptionMethod == 3);
    dialog.setAES1024Checked(w.encryptionMethod == 4);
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

    w.startTimeOut();
    if (dialog.exec() != QDialog::Accepted)
        return;

    // 0 minutes: the timer still runs, and its expiry locks nothing.
    w.MinuteOfTimeOut = dialog.getTimeout();
    if (w.idleTimer)
        w.idleTimer->setInterval(w.MinuteOfTimeOut * 60000);
    w.expiredDate.setRemindDays(dialog.getPasswordExpireDays());
    w.expiredDate.save();
    w.encryptionMethod = dialog.getEncryptMethod();
    dialog.saveSettings(m_resetConfirmDelete,
                        {retentionBackup, numberOfBackups, backupLocation, mountType, backupPath});
}

void OptionsController::showAbout()
{
    MainWindow::IdleGuard idle(m_window);
    AboutDialog about;
    about.setWindowTitle(m_window->windowTitle() + MainWindow::tr(" - About"));
    m_window->prepareDialog(&about);
    about.exec();
}

void OptionsController::openSupportPage()
{
    MainWindow &w = *m_window;
    MainWindow::IdleGuard idle(&w);
    const QUrl page(QString::fromUtf8(ProductLinks::supportUrl), QUrl::TolerantMode);
    w.setCursor(Qt::WaitCursor);
    const bool opened = LinkOpener::tryOpen(page);
    w.unsetCursor();
    if (!opened)
        LinkOpener::tellNoBrowser(&w, page);
}
