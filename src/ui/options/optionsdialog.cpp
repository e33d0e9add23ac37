#include "optionsdialog.h"
#include "ui_optionsdialog.h"

#include "formsetup.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"
#include "uiresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// Writes one value at once, for the controls that do not wait for OK.
void storeNow(const QString &key, const QVariant &value)
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(key, value);
    settings->write();
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent)
    : VEKDialog(parent)
    , ui(std::make_unique<Ui::OptionsDialog>())
{
    ensureUiResources();
    ui->setupUi(this);
    propagateFormFont(this);
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));

    connect(ui->spinBoxTimeout, &QSpinBox::editingFinished, this, &OptionsDialog::On_UserAction);
    connect(ui->spinBoxPasswordExpire, &QSpinBox::editingFinished, this, &OptionsDialog::On_UserAction);
    const QList<QAbstractButton *> pressed{ui->radAES128, ui->radAES256, ui->radAES512, ui->radAES1024,
                                           ui->btnResetConfirm};
    for (QAbstractButton *button : pressed)
        connect(button, &QAbstractButton::released, this, &OptionsDialog::On_UserAction);
    connect(ui->chkRetention, &QCheckBox::clicked, this, &OptionsDialog::chkRetention_Click);
    connect(ui->pushButton, &QPushButton::clicked, this, &OptionsDialog::pushButton_Click);

    updateBackupLocationTip();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->gbAutoLogin->hide();
    ui->gbAutoStart->hide();
    ui->tabWidget->setCurrentIndex(0);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::setAES128Checked(bool checked)
{
    ui->radAES128->setChecked(checked);
}

void OptionsDialog::setAES256Checked(bool checked)
{
    ui->radAES256->setChecked(checked);
}

void OptionsDialog::setAES512Checked(bool checked)
{
    ui->radAES512->setChecked(checked);
}

void OptionsDialog::setAES1024Checked(bool checked)
{
    ui->radAES1024->setChecked(checked);
}

void OptionsDialog::setAES256Enabled(bool enabled)
{
    ui->radAES256->setEnabled(enabled);
}

void OptionsDialog::setAES512Enabled(bool enabled)
{
    ui->radAES512->setEnabled(enabled);
}

void OptionsDialog::setAES1024Enabled(bool enabled)
{
    ui->radAES1024->setEnabled(enabled);
}

void OptionsDialog::setPasswordExpireDays(int days)
{
    ui->spinBoxPasswordExpire->setValue(days);
}

void OptionsDialog::setTimeout(int minutes)
{
    ui->spinBoxTimeout->setValue(minutes);
}

void OptionsDialog::setResetConfirmEnabled(bool enabled)
{
    ui->btnResetConfirm->setEnabled(enabled);
}

void OptionsDialog::setRetentionChecked(bool checked)
{
    ui->chkRetention->setChecked(checked);
}

void OptionsDialog::setNumberOfBackupsEnabled(bool enabled)
{
    ui->spinBoxNumOfBackup->setEnabled(enabled);
}

void OptionsDialog::setNumberOfBackups(int count)
{
    ui->spinBoxNumOfBackup->setValue(count);
}

void OptionsDialog::setBackupLocation(int location)
{
    ui->cboBackupLocation->setCurrentIndex(location);
}

void OptionsDialog::setMountType(int type)
{
    ui->cboMountType->setCurrentIndex(type);
}

void OptionsDialog::setStartOnLogin(int state)
{
    ui->checkBox->setCheckState(static_cast<Qt::CheckState>(state));
}

void OptionsDialog::setSettingsFile(const QString &fileName)
{
    m_settingsFile = fileName;
}

int OptionsDialog::getTimeout() const
{
    return ui->spinBoxTimeout->value();
}

int OptionsDialog::getPasswordExpireDays() const
{
    return ui->spinBoxPasswordExpire->value();
}

int OptionsDialog::checkedCipherId() const
{
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    if (ui->radAES512->isChecked())
        return 3;
    if (ui->radAES1024->isChecked())
        return 4;
    return 0;
}

int OptionsDialog::getEncryptMethod() const
{
    const int id = checkedCipherId();
    if (id != 0)
        return id;
    VEKLOG(VEKLogger::Error) << "No encryption method selected, defaulting to AES128";
    return 1;
}

void OptionsDialog::showEvent(QShowEvent *event)
{
    offerAES128Only();
    VEKDialog::showEvent(event);
}

void OptionsDialog::offerAES128Only()
{
    ui->radAES128->setChecked(true);
    ui->radAES256->setEnabled(false);
    ui->radAES512->setEnabled(false);
    ui->radAES1024->setEnabled(false);
}

void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    ui->btnResetConfirm->setEnabled(false);
    storeNow(QStringLiteral("DoNotAsk"), false);
    emit saveReset();
}

void OptionsDialog::chkRetention_Click()
{
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    storeNow(QStringLiteral("vaultpassword"), state != Qt::Unchecked);
}

void OptionsDialog::pushButton_Click()
{
    storeNow(QStringLiteral("PasswordSaved"), false);
    ui->pushButton->setEnabled(false);
    ui->spinBoxTimeout->setEnabled(true);
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int)
{
    updateBackupLocationTip();
}

QString OptionsDialog::backupLocationFolder(int location)
{
    if (location == 0)
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Backup");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("/Backup");
}

void OptionsDialog::updateBackupLocationTip()
{
    const int index = ui->cboBackupLocation->currentIndex();
    ui->BackupOptoins->setToolTip(index == 0 || index == 1 ? backupLocationFolder(index) : QString());
}

void OptionsDialog::saveSettings(bool resetConfirm, ProgramValues current)
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(m_settingsFile);

    if (const int cipherId = checkedCipherId())
        settings->setValue(QStringLiteral("encryptionMethod"), cipherId);
    if (resetConfirm)
        settings->setValue(QStringLiteral("DoNotAsk"), false);
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), ui->spinBoxPasswordExpire->value());
    settings->setValue(QStringLiteral("MinuteOfTimeOut"), ui->spinBoxTimeout->value());

    const bool retention = ui->chkRetention->isChecked();
    settings->setValue(QStringLiteral("RetentionBackup"), retention);
    current.retentionBackup = retention;
    // The number is kept only while retention is on.
    if (retention && ui->spinBoxNumOfBackup->value() != current.numberOfBackups) {
        current.numberOfBackups = ui->spinBoxNumOfBackup->value();
        settings->setValue(QStringLiteral("NumberOfBackups"), current.numberOfBackups);
    }

    const int location = ui->cboBackupLocation->currentIndex();
    if (location != current.backupLocation) {
        current.backupLocation = location;
        settings->setValue(QStringLiteral("BackupLocation"), location);
        // Earlier backups stay where they are.
        current.backupPath = backupLocationFolder(location);
    }

    const int mountType = ui->cboMountType->currentIndex();
    if (mountType != current.mountType) {
        current.mountType = mountType;
        settings->setValue(QStringLiteral("MountType"), mountType);
        VEKMessageBox::show(this, QMessageBox::Information, QCoreApplication::applicationName() + QChar(0x2122),
                            tr("You will need to restart the application for these changes to take effect"),
                            QMessageBox::Ok);
    }

    settings->setValue(QStringLiteral("StartOnLogin"), int(ui->checkBox->checkState()));
    settings->write();
}
