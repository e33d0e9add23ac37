#ifndef VAULTREFRESHCONTROLLER_H
#define VAULTREFRESHCONTROLLER_H

#include <QObject>
#include <QStringList>

class MainWindow;
class QDialog;
class VEKVault;
class VEKFileSystemEntry;

// Changes from outside the window's commands: drives that come and go (their vaults are
// loaded and unloaded; the program ends when its own drive went) and folders a vault reports
// changed on disk.
class VaultRefreshController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VaultRefreshController)

public:
    explicit VaultRefreshController(MainWindow *window);

    // While held, drive events are kept and handled once the last hold is released.
    void holdDriveEvents(bool hold);
    void drivesChanged(const QStringList &arrived, const QStringList &removed);
    // 1 when an entry of the vault list has no vault in the tree.
    int refreshVaults();
    void vaultRefresh(QString folderPath);

    // The folder the dialog works on: the dialog closes when the drive that holds it goes. A
    // file dialog works on the folder it shows; other dialogs stay open through drive changes.
    static void setDialogFolder(QDialog *dialog, const QString &folder);

private:
    // Rejects the dialogs whose folder was on one of the removed mount points.
    void closeDialogsOnDrives(const QStringList &removed);
    // Brings a minimised window back as it was (maximised stays maximised).
    void restoreMinimized();
    VEKVault *afterStores(VEKVault *gone);
    bool followDrive(VEKVault *vault, const VEKFileSystemEntry &entry);
    // After vaults came or went: the container shown before when it is still open, else the root.
    void showAfterDriveChange(const QString &shownPath);

    MainWindow *m_window;
    // The program's drive went: the program is ending.
    bool m_ownDriveGone = false;
    QStringList m_heldArrivals;
    QStringList m_heldRemovals;
    int m_driveEventHolds = 0;
};

#endif // VAULTREFRESHCONTROLLER_H
