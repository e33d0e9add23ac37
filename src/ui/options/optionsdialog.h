#ifndef OPTIONSDIALOG_H
#define OPTIONSDIALOG_H

#include "vekdialog.h"

#include <memory>

namespace Ui {
class OptionsDialog;
}

// The program's options on four tabs. The opener fills the controls through the setters,
// runs the dialog and, after OK, reads the timeout, the reminder days and the cipher back
// and calls saveSettings. Three controls act at once, OK or not: "Restore to default" (the
// delete confirmation comes back), the separate-vault-password box and "reset remembered
// password". Vaults are made with AES 128 only: whatever the opener sets, the dialog shows
// that choice alone.
class OptionsDialog : public VEKDialog
{
    Q_OBJECT

public:
    // The program-wide copies that saveSettings compares its values with and updates; they
    // belong to the main window, the dialog only holds on to them during the call.
    struct ProgramValues
    {
        bool &retentionBackup;
        int &numberOfBackups;
        int &backupLocation;
        int &mountType;
        QString &backupPath;
    };

    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void setAES128Checked(bool checked);
    void setAES256Checked(bool checked);
    void setAES512Checked(bool checked);
    void setAES1024Checked(bool checked);
    void setAES256Enabled(bool enabled);
    void setAES512Enabled(bool enabled);
    void setAES1024Enabled(bool enabled);
    void setPasswordExpireDays(int days);
    void setTimeout(int minutes);
    void setResetConfirmEnabled(bool enabled);
    void setRetentionChecked(bool checked);
    void setNumberOfBackupsEnabled(bool enabled);
    void setNumberOfBackups(int count);
    void setBackupLocation(int location);
    void setMountType(int type);
    // A Qt::CheckState.
    void setStartOnLogin(int state);
    void setSettingsFile(const QString &fileName);

    int getTimeout() const;
    int getPasswordExpireDays() const;
    // 1 to 4 for AES 128 to AES 1024; 1 (logged) when no choice is checked.
    int getEncryptMethod() const;

    // Writes the options into the settings file given by setSettingsFile, updates the
    // program-wide copies (and the backup folder with the location) and tells the user once
    // when a new mount type needs a restart. resetConfirm: "DoNotAsk" goes back to false.
    void saveSettings(bool resetConfirm, ProgramValues current);

    // The backup folder of a location: 0 the application's local data folder, any other the
    // user's documents folder (the home folder when there is none), each with "/Backup".
    static QString backupLocationFolder(int location);

signals:
    void saveReset();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void pushButton_Click();
    void on_cbPassword_stateChanged(int state);

private:
    void updateBackupLocationTip();
    void offerAES128Only();
    // 1 to 4, 0 when no choice is checked.
    int checkedCipherId() const;

    std::unique_ptr<Ui::OptionsDialog> ui;
    QString m_settingsFile;
};

#endif // OPTIONSDIALOG_H
