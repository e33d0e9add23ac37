#ifndef STARTUPCONTROLLER_H
#define STARTUPCONTROLLER_H

#include "mainwindow.h"

#include <QObject>

// The start-up after the window is built, step by step: the environment, the command line, the
// drive and its folders, the instance lock and the settings (and the first start on a new
// drive), then the first page and the window's connections.
class StartupController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupController)

public:
    explicit StartupController(MainWindow *window);

    // 0 shows the window, 1 ends the program.
    int run(const MainWindow::StartupEnvironment &startup);

private:
    void prepare(const MainWindow::StartupEnvironment &startup);
    // Logging, the language and a package to unpack; false when the program ends.
    bool readCommandLine();
    // The program's drive, its folders and whether it takes writes; false when the program ends.
    bool findDrive();
    // The settings, the instance lock, the update check and the first start; false when the
    // program ends.
    bool takeDrive();
    void showFirstPage();
    void connectWindow();
    // A logout (SIGTERM, SIGINT, SIGHUP) came during a box or a step: the start-up takes no
    // further step.
    bool stopRequested() const;

    // The run's private folder for opened files and transfers, made anew.
    void setUpTempFolder();
    void setUpLogFile();
    void logStart();
    void migrateBackupFolder();
    void migrateSettingsFolder();
    bool takeSingleInstanceLock();
    // A drive that takes no writes keeps its instance lock in the user's runtime folder.
    QString readOnlyDriveLockPath() const;
    // On a read-only drive the commands that would write to it stay disabled.
    void keepWriteCommandsOff();

    MainWindow *m_window;
    // Found before anything is made on the drive: a first start that stops removes only what
    // it made.
    bool m_settingsFolderExisted = false;
};

#endif // STARTUPCONTROLLER_H
