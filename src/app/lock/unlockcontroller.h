#ifndef UNLOCKCONTROLLER_H
#define UNLOCKCONTROLLER_H

#include "vekkey.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <optional>
#include <type_traits>

class MainWindow;
class QAction;
class VEKVault;

// The login page: the password check, the key files' upgrades and the opening of the drive's
// vaults, the block after ten wrong passwords.
class UnlockController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnlockController)

public:
    explicit UnlockController(MainWindow *window);

    // Return in the password field and the login button.
    void submit();
    // See MainWindow::doUnlock.
    int unlock(const QString &password);
    // See MainWindow::readPasswordVekKeyMetaData.
    bool readKeyMetaData(const QString &folder, const QString &password, QString *failure);
    bool backUpKeyFiles(const QString &vaultFolder, bool withSettings);
    bool openVault(VEKVault *vault);
    void connectVaultSignals(VEKVault *vault);
    void loadVault();
    void rebuildToolsMenu();
    void showVaultUpgradedMessage();

    // The password's key, derived on the pool while the window waits (bounded): none when the
    // wait timed out.
    static std::optional<VEKKey> deriveKey(const QString &password);
    // What the user is told when the drive did not answer during an unlock or set-up.
    static QString notInTime();

private:
    void showUnlocked();
    // The part of showUnlocked that follows one turn later.
    void showFirstVault();
    void runLoginBlock();
    // An interrupted change of the key files is finished or undone; false after a message.
    bool recoverKeyFiles();
    // The password checked on the vault list: 0 with its key, 1 wrong, 2 failure (shown).
    int checkPassword(const QString &password, std::optional<VEKKey> &key);
    // Restores that a kill or a lost wait left half done are settled before any vault loads:
    // a vault loaded from a folder that is moved after would save its index over the other
    // content. The user is told what was undone or left. False after a message.
    bool settleRestores();
    // Opens every vault of the list: 0, or 2 after a failure that was shown.
    int openVaults();
    // 0, 1 wrong password, 2 failure (shown).
    int upgradeDriveVault(const QString &password);
    void renameEarlierVaultFolder(const QString &password);
    bool isOwnDriveVault(VEKVault *vault) const;
    // 0 go on, 2 the list could not be written (shown), -1 stop loading (shown).
    int recreateDriveVault(VEKVault *vault);

    // A change of the key files that outlived its wait goes on in the background: one change
    // at a time, and no unlock reads or recovers them before it has ended. False after the
    // wait for it timed out.
    bool waitForKeyFilesChange();
    template<class Task>
    std::optional<std::invoke_result_t<Task>> changeKeyFiles(const QString &what, Task task);

    MainWindow *m_window;
    bool m_running = false;
    QList<QAction *> m_toolMenuSeparators;
    QFuture<void> m_keyFilesChange;
    QString m_keyFilesChangeWhat;
};

#endif // UNLOCKCONTROLLER_H
