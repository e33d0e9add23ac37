#ifndef NEWDEVICEWIZARD_H
#define NEWDEVICEWIZARD_H

#include "vekfilesystementry.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class ProgramCopy;
class VEKKey;
class VEKVault;

namespace Ui {
class NewDeviceWizard;
}

// Puts the program onto another USB stick and gives that stick a vault of its own, opened
// with the running drive's password: the user picks a stick, the package is downloaded and
// checked elsewhere (vekDownload), then copyAppToFlash copies the programs and sets the stick
// up. The program's own stick and a stick that holds a vault are never written. A failure or
// a cancel takes away what the run made, on the stick and in the running vault tree.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        QString ownDriveRoot;    // the running program's drive: never offered
        QString settingsFolder;  // the running drive's settings (its vekkey.dat is copied)
        QString linuxProgram;    // the program file this build runs, copied as "lockora"
        // Saves the running program's vault list after the tree changed: true when the list on
        // the drive is the list in memory.
        std::function<bool()> saveRunningList;
    };
    enum Page { DrivePage, DownloadPage, DonePage, MessagePage };

    NewDeviceWizard(const Services &services, QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    static QUrl packageUrl(const QUrl &server);
    void setDownloadServer(const QUrl &server) { m_server = server; }

    // Cancel, Escape and the title bar's close: during the download the download is cancelled;
    // during the copy and set-up the wizard closes once the work stopped and was taken back.
    void reject() override;
    // The copy or set-up runs: the stop path waits for it.
    bool isWorking() const { return m_state == State::Copying || m_state == State::SettingUp; }
    // The stick was set up, however the wizard was closed afterwards.
    bool isSetUp() const { return m_setUp; }

signals:
    void vekDownload(const QUrl &thelink);
    void copyFileCancel();

public slots:
    void updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    // The package is unpacked and checked in packageFolder: copies and sets up the stick.
    void copyAppToFlash(const QString &packageFolder);
    void copyFileDone();
    void downloadFail(const QString &error);
    void handleURLDropped(const QUrl &url);

private slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnCopyCancel_clicked();
    void on_btnCompleteClose_clicked();
    void on_btnWarningClose_clicked();

private:
    enum class State { Choosing, Downloading, Copying, SettingUp, Done, Failed, Closed };

    void addDeviceItems();
    void chooseDrive(const QString &hardwareId, const QString &driveRoot);
    // The stick holds this program's or the earlier edition's folders.
    static bool holdsVault(const QString &driveRoot);
    void copyFinished();
    // The set-up steps; false with the cause in m_failure.
    bool setUpDrive();
    bool newFlashVault(const QString &name, const QString &vaultFolder, const VEKKey &key);
    void takeBack();
    void showFailure(const QString &text);
    void showPage(Page page);
    void startSpinner(QWidget *label);
    void stopSpinner(QWidget *label, bool done);

    Ui::NewDeviceWizard *ui;
    Services m_services;
    QUrl m_server;
    State m_state = State::Choosing;
    bool m_closeRequested = false;
    bool m_setUp = false;

    QString m_hardwareId;
    QString m_settingsFolder;
    QString m_settingsFile;
    QString m_driveRoot;
    QString m_vaultFolder;
    QList<VEKFileSystemEntry> m_newDriveList;

    std::unique_ptr<ProgramCopy> m_copy;
    QFutureWatcher<int> m_copyWatcher;
    QTimer m_progressTimer;
    QTimer m_spinTimer;
    QPixmap m_spinPixmap;
    QWidget *m_spinning = nullptr;
    int m_spinAngle = 0;

    // What the set-up made, for taking it back.
    bool m_madeSettingsFolder = false;
    bool m_madeVaultFolder = false;
    QString m_vaultName;
    bool m_vaultInTree = false;
    QString m_failure;
};

#endif // NEWDEVICEWIZARD_H
