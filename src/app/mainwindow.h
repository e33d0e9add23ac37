#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "mainwindowbase.h"
#include "vekexpireddate.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <memory>

class ChangePasswordDialog;
class DeviceMonitor;
class LocalFileSystemModel;
class QAction;
class QFileSystemModel;
class VEKFileSystemModel;
class QDialog;
class QLabel;
class QLockFile;
class QTranslator;
class RunTempFolder;
class VEKClockTimer;
class VEKDialog;
class VEKFileDialog;
class VEKFileWatcher;
class VEKInputDialog;
class VEKKey;
class VEKMessageBox;

namespace Ui {
class MainWindowClass;
}

// The program's only main window: start-up, the login page, the vault and computer panes
// and every command on vaults and files. One class told in slices: each feature keeps its
// definitions in mainwindow_<feature>.cpp.
class MainWindow : public MainWindowBase
{
    Q_OBJECT

public:
    // Where start-up looks: the program file (its drive is the program's drive), the
    // arguments, the kernel's drive tables and the parent of the run's temporary folder.
    // Tests give a drive folder and fixture tables of their own.
    struct StartupEnvironment
    {
        QString programFilePath;
        QStringList arguments;
        QString sysfsRoot;
        QString mountInfoPath;
        QString tempBase;

        static StartupEnvironment current();
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The whole start-up after construction: 0 shows the window, 1 ends the program.
    int init();
    int init(const StartupEnvironment &environment);

    void setTempPath();
    // True while the login page is shown.
    bool isLocked() const;

    // A modal box with the caller's buttons: the position of the pressed one, -1 when the
    // box was closed otherwise (the window locked meanwhile).
    int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons);
    // A modal box with standard buttons: the button pressed, 0 when closed without one.
    int showStandardMessage(int icon, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    void readSettings();
    void writeSettings();
    void setLanguage();
    void installTranslator(const QString &path);
    void setLockVisible(bool visible);
    // The language of the list that a system locale ("pt_BR") stands for; en_US for others.
    static QString languageForLocale(const QString &localeName, const QStringList &languages);

    QString getSettingsPath() const { return settingsPath; }
    QString getSettingFilePath() const { return settingFilePath; }
    QString getVaultPath() const { return vaultPath; }
    QString getTempPath() const;
    bool isPellmorDevice() const { return pellmorDevice; }
    bool isTerminationRequested() const { return terminationRequested; }
    // The process's exit code when init returned non-zero.
    int exitCode() const { return startupExitCode; }

    // A SIGTERM or SIGINT: open dialogs and boxes are rejected and the window closes as its
    // close button does. During start-up the program ends once start-up has finished.
    void requestTermination();

    // Set by the entry when init returned non-zero; shut-down then skips the settings.
    bool initAborted = false;
    // Set by the add and extract commands while they copy: the window refuses to close.
    bool copyInProgress = false;

    // The idle protocol of every command: the idle timer stops while the command runs and
    // restarts (as startTimeOut does) on every way out.
    class IdleGuard
    {
    public:
        explicit IdleGuard(MainWindow *window);
        ~IdleGuard();
        Q_DISABLE_COPY_MOVE(IdleGuard)

    private:
        MainWindow *m_window;
    };

signals:
    void appLocked();
    void on_Cancel();

public slots:
    // Restarts the idle timer while a vault page is shown (never on the special device).
    void startTimeOut();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_cboLanguage_currentIndexChanged(int index);
    void drivesChanged(const QStringList &arrived, const QStringList &removed);

private:
    friend class IdleGuard;

    void setUpForm();
    void setUpViews();
    void logStart();
    void setUpLogFile();
    void migrateBackupFolder();
    void migrateSettingsFolder();
    bool takeSingleInstanceLock();
    // Init's first-start steps; false when the user declined a page or the drive holds a
    // vault of a format this program cannot take (the settings folder is then removed).
    bool firstStart();
    bool showWelcomeDialog();
    bool showLicenceAgreement();
    void showHowTo();
    void stopIdleTimer();
    void rejectOpenDialogs();

    // The connections every dialog gets before it runs: the lock closes it, activity in it
    // keeps the idle lock waiting.
    void prepareDialog(QDialog *dialog);
    void prepareDialog(VEKDialog *dialog);
    void prepareDialog(VEKFileDialog *dialog);
    void prepareDialog(VEKInputDialog *dialog);
    void prepareDialog(VEKMessageBox *box);

    static QString appTitle();

    Ui::MainWindowClass *ui;

    StartupEnvironment environment;

    // Language.
    QTranslator *translator = nullptr;
    QString translatorFile;
    bool languageFromCommandLine = false;
    QStringList languageList;

    // Settings read at start-up.
    QString storedPasswordHint;
    int MinuteOfTimeOut = 10;
    int encryptionMethod = 1;
    bool doNotShowHowTo = false;

    // Drive and state.
    QString settingsPath;
    QString settingFilePath;
    QString vaultPath;
    bool pellmorDevice = false;
    bool vaultsOpen = false;
    bool vaultOpenedFromTree = false;
    bool windowClosing = false;
    bool settingsFolderRenamed = false;
    bool terminationRequested = false;
    int loginAttempts = 0;
    int startupExitCode = 0;

    QLockFile *lockFile = nullptr;
    VEKClockTimer *idleTimer = nullptr;
    VEKFileWatcher *fileWatcher = nullptr;
    std::unique_ptr<RunTempFolder> runTempFolder;
    DeviceMonitor *deviceMonitor = nullptr;

    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    VEKFileSystemModel *vaultModel = nullptr;

    // Form parts that the form description cannot hold.
    QAction *toolBarSpacerAction = nullptr;
    QLabel *vaultIconLabel = nullptr;
    QLabel *vaultStatisticsLabel = nullptr;

    // Password change, password hint, password-age reminder, options, about and support.
public:
    // Run by the unlock after each success: asks once, when the reminder period has passed
    // since the last password change, whether the user wants to change it now.
    void checkPasswordAge();

public slots:
    // The options dialog's "Restore to default": saving the options clears "DoNotAsk" too.
    void SaveResetConfirmDelete();

private slots:
    void on_actionChange_Password_triggered();
    void showPasswordHint();
    void actionPasswordExpired_triggered();
    void on_actionOptions_triggered();
    void on_actionAbout_triggered();
    void on_actionSupport_Center_triggered();

private:
    friend class TestPasswordChange;
    friend class TestOptionsCommands;

    // The special device changes the password of the vault selected in the vault view: its
    // folder, or empty (the user was told) when no vault is selected.
    QString selectedVaultFolder();
    // The new key is in place: the session key, the hint and the date of the change follow.
    void passwordChanged(const VEKKey &newKey, ChangePasswordDialog &dialog);

    VEKExpiredDate expiredDate;
    bool resetConfirmDelete = false;
};

#endif // MAINWINDOW_H
