#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "processvalues.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"
#include "veltaro_eula.h"
#include "veltaro_howto.h"
#include "veltaroregisterdialog.h"

#include <QFileInfo>

bool MainWindow::firstStart()
{
    if (!showWelcomeDialog())
        return false;

    if (QFileInfo::exists(vaultPath + QStringLiteral("/System Files"))) {
        VEKLOG(VEKLogger::Info) << "old style V2 vault detected on" << vaultPath;
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                            tr("A vault from a previous version was detected.\nPlease check the "
                               "Lockora website for upgrade instructions."));
        return false;
    }

    if (!showLicenceAgreement())
        return false;

    // Connecting an existing vault, or creating the password and the drive's vault, joins
    // here with the unlock. Until then the start goes on to the login page and nothing is
    // stored, so the next start is a first start again.
    VEKLOG(VEKLogger::Info) << "first start: the drive's vault is not set up by this version";
    return true;
}

bool MainWindow::showWelcomeDialog()
{
    VeltaroRegisterDialog welcome(QString(), nullptr);
    welcome.setWindowTitle(appTitle());
    prepareDialog(&welcome);
    return welcome.exec() == QDialog::Accepted;
}

bool MainWindow::showLicenceAgreement()
{
    veltaro_eula eula(this);
    eula.setWindowTitle(appTitle() + tr(" - End User License Agreement"));
    prepareDialog(&eula);
    return eula.exec() == QDialog::Accepted;
}

void MainWindow::showHowTo()
{
    veltaro_howto howTo(this);
    howTo.setWindowTitle(appTitle() + tr(" - How to"));
    howTo.setDoNotShowChecked(doNotShowHowTo);
    if (doNotShowHowTo)
        return;
    prepareDialog(&howTo);
    if (howTo.exec() != QDialog::Accepted)
        return;
    const bool checked = howTo.isDoNotShowChecked();
    if (checked == doNotShowHowTo)
        return;
    doNotShowHowTo = checked;
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("doNotShowHowTo"), doNotShowHowTo);
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settingFilePath;
}
