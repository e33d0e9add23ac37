#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "mainwindowbase.h"
#include "vekexpireddate.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QMessageBox>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include "dirtreeentry.h"
#include "localtree.h"
#include "vekkey.h"
#include "veltarologinmanager.h"

#include <functional>
#include <memory>
#include <optional>

class ChangePasswordDialog;
class DeviceController;
class PropertiesController;
class SyncController;
class DeviceMonitor;
class QAbstractItemModel;
class QAbstractItemView;
class VEKItem;
class VEKItemContainer;
class VEKVault;
class LocalFileSystemModel;
class QAction;
class QFileSystemModel;
class VEKFileSystemModel;
class QDialog;
class QLabel;
class QLockFile;
class QProgressDialog;
class QTranslator;
class RunTempFolder;
class UpdateController;
class VEKClockTimer;
class VEKDialog;
class VEKFile;
class VEKProgressDialog;
class ClipboardController;
class CryptoBatch;
class FilesController;
class ItemsController;
class LocalController;
class VEKFileDialog;
class VEKFileWatcher;
class VEKInputDialog;
class VEKKey;
class VEKMessageBox;
class VEKVault;
class RunningCommand;
class RunningCommands;
class StartupController;
class SettingsController;
class NavigationController;
class ViewsController;
class ContainerRefreshController;
class VaultRefreshController;
class FirstStartController;
class OptionsController;
class PasswordController;
class SearchController;
class BackupController;
class LockController;
class UnlockController;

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
        // The update service: the server's origin (none: no checks) and the packages' key.
        QUrl updateServer;
        QByteArray signingKey;
        // The special device's cloud account.
        VeltaroLoginManager::Addresses cloud;
        // Whether a folder of the drive takes a new file; none: a real write is tried.
        std::function<bool(const QString &folder)> writeProbe;

        static StartupEnvironment current();
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The whole start-up after construction: 0 shows the window, 1 ends the program.
    int init();
    int init(const StartupEnvironment &environment);

    // True while the login page is shown.
    bool isLocked() const override;

    // A modal box with the caller's buttons: the position of the pressed one, -1 when the
    // box was closed otherwise (the window locked meanwhile).
    int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) override;
    // The translated "OK" of the boxes' single button.
    static QString okText();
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

    QString getVaultPath() const { return vaultPath; }
    QString getTempPath() const;
    bool isPellmorDevice() const override { return pellmorDevice; }
    // The program's drive takes no writes (a write-protected stick, a read-only mount): the
    // vaults can be read, nothing on the drive is changed.
    bool isReadOnlyDrive() const { return readOnlyDrive; }
    bool isTerminationRequested() const { return terminationRequested; }
    // The process's exit code when init returned non-zero.
    int exitCode() const { return startupExitCode; }

    // A SIGTERM, SIGINT or SIGHUP (not one ignored at the start: nohup): open dialogs and boxes
    // are rejected and the window closes as its close button does. During start-up the program
    // ends once start-up has finished.
    void requestTermination();
    // The program's loop has ended. When the window did not close (the application was asked
    // to quit from outside: a session manager's at logout), it stops as on SIGTERM.
    void loopEnded();

    // Set by the entry when init returned non-zero; shut-down then skips the settings.
    bool initAborted = false;
    // Set while a command is on the GUI thread's stack (add, extract, copy, restore...): the
    // window refuses to close.
    bool copyInProgress = false;

    // ---- Running commands, waits and the stop path (guiwait.h, runningcommands.h,
    // lock/lockcontroller.h through mainwindow_lock.cpp) ----
    // The commands running in the window: every long command registers itself here
    // (RunningCommand) for as long as it runs, so the lock, quit and SIGTERM can cancel it and
    // wait for it before its vaults are unloaded.
    RunningCommands &commands() { return *runningCommands; }
    // The one way the window stops its work, for the lock, the idle lock, quit and SIGTERM, in
    // this order: cancel the running commands, wait for them (bounded, shown), store the
    // changes of opened files, end the transfers to other programs, save and unload the
    // vaults. False when work did not stop in time or an opened file's change could not be
    // stored: the user was told (unless terminating) and the vaults stay loaded.
    bool stopWork(bool terminating);
    // How long the stop path waits for work to stop.
    static constexpr int StopBound = 60000;

private:
    friend class LockController;
    friend class UnlockController;
    LockController *lockCommands();
    UnlockController *unlockCommands();
    void watchWaits();

    LockController *lockController = nullptr;
    UnlockController *unlockController = nullptr;

public:
    // ---- end of running commands, waits and the stop path ----

    // ---- Backup and restore (backup/backupcontroller.h, mainwindow_backup.cpp) ----
public slots:
    // The restore wizard replaced a container's content, and was closed with Close.
    void fileSystemChanged(VEKItemContainer *container);
    void updateRestore();

private slots:
    void on_actionBackupVault_triggered();
    void on_actionBackupAllVault_triggered();
    void on_actionRestore_Vault_triggered();
    void on_actionRestoreItem_triggered();

private:
    friend class BackupController;
    BackupController *backupCommands();
    BackupController *backupController = nullptr;

public:
    // ---- end of backup and restore ----
    // ---- Synchronisation and properties (sync/, properties/, mainwindow_sync.cpp) ----
public slots:
    // Synchronises the listed vaults under the synchronisation dialog.
    void syncVaults(QList<VEKVault *> &vaultList);
    // The pending changes of the selected vaults (or the shown one) on the sync icon.
    void updateSyncIcon();
    // Before a vault is deleted or replaced: its synchronisation scans stop, waited for within
    // a bound; false when they did not end in time.
    bool stopVaultScans(const QUuid &vaultId);

private slots:
    void on_actionVaultProperty_triggered();

public:
    // Counts the vault's pending changes on the pool (one running and one queued per vault).
    void scanVault(VEKVault *vault);

private:
    friend class SyncController;
    friend class PropertiesController;
    friend class DeviceController;
    void showSyncCount(int pending);
    SyncController *syncController = nullptr;
    PropertiesController *propertiesController = nullptr;
    DeviceController *deviceController = nullptr;

public:
    // ---- end of synchronisation and properties ----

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
    // The window's close was accepted: the program's event loop ends, whatever other windows
    // are still shown.
    void closeAccepted();

public slots:
    // Restarts the idle timer while a vault page is shown (never on the special device).
    void startTimeOut();
    // Activity in a dialog: restarts the idle timer unless a command has stopped it.
    void userActivity();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_cboLanguage_currentIndexChanged(int index);
    void drivesChanged(const QStringList &arrived, const QStringList &removed);

    // ---- Navigation, views and container refresh (views/: NavigationController,
    // ViewsController, ContainerRefreshController, VaultRefreshController; the window's own
    // slots forward from mainwindow_views.cpp) ----
public:
    // Shows a container on the vault side (the root, a vault or a folder) and brings the
    // location label, the commands and the status bar up to date.
    void showContainer(VEKItemContainer *container) override;
    // The container a command acts on: the selected container, the parent of a selected file
    // or of several items, else the shown one.
    VEKItemContainer *currentContainer();
    // The vault items selected in the vault view in use.
    QList<VEKItem *> selectedItems();
    // Selects the shown container in the vault folder tree.
    void selectCurrentDirViewItem() override;
    // Puts the vault model back into the vault views while search hits are shown.
    void restoreVaultModel();
    // The root is always shown as icons; the user's choice of mode stays checked.
    void updateViewModeActions();
    // Appends an entered container to the history unless it is the last entry already.
    void pushHistory(VEKItemContainer *container);
    // The lock empties the history.
    void clearHistory();

    // Makes a change of the vault tree durable and visible: saves the container's vault (the
    // root: the vault list and every changed vault), refreshes the folder tree and rebuilds
    // the search index. Saves run on the worker pool while the window waits.
    void commitContainerChange(VEKItemContainer *container);
    // commitContainerChange for changes in several containers: one commit per vault (a save
    // writes every changed folder of its vault), and one for the root among them.
    void commitContainerChanges(const QList<QPointer<VEKItemContainer>> &containers);
    // commitContainerChange, then showContainer unless the container went meanwhile.
    void commitAndShow(VEKItemContainer *container);
    // commitAndShow for the container at a path from the root; nothing for a path that leads
    // nowhere.
    void refreshFolder(const QString &path);
    void refreshLocalFileList(const QString &path) override;
    // Opens the first vault after an unlock.
    void showAddFileScreen();
    // The status bar's line about the item's vault and its disk.
    void updateVaultStats(VEKItem *item);
    // The statistics line for a vault (name, cipher id, stored size) on a disk.
    static QString vaultStatisticsText(const QString &vaultName, int cipherId, qint64 storedSize,
                                       bool diskKnown, quint64 freeBytes, quint64 totalBytes);

    // The vault that was last selected alone in a vault view, or null.
    VEKVault *currentVault();
    // The model of the pane used last (vault items or local files); new folders go there.
    QAbstractItemModel *activeModel() const { return activeModelPointer; }

private slots:
    void on_treeView_clicked(const QModelIndex &index);
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsTreeView_doubleClicked(const QModelIndex &index);
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_actionMoveHome_triggered();
    void on_actionBrowseComputer_triggered();
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();

    void on_actionDetails_triggered();
    void on_actionList_triggered();
    void on_actionThumbnail_triggered();
    void on_actionShowDateModified_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowOriginalSize_triggered();
    void showHeaderContextMenu(const QPoint &position);
    void showContextMenu(const QPoint &position);
    void localShowContextMenu(const QPoint &position);
    void on_actionSelectAll_triggered();
    void onModelSorted();
    void on_actionExit_triggered();
    // The update configuration (src/app/update/).
    void on_actionCheckUpdate_triggered();

private:
    friend struct NavigationTestAccess;
    friend class NavigationController;
    friend class ViewsController;
    friend class ContainerRefreshController;
    friend class VaultRefreshController;
    NavigationController *navigation() const { return navigationController; }
    ViewsController *views() const { return viewsController; }
    ContainerRefreshController *containerRefresh() const { return containerRefreshController; }
    VaultRefreshController *vaultRefresh() const { return vaultRefreshController; }
    NavigationController *navigationController = nullptr;
    ViewsController *viewsController = nullptr;
    ContainerRefreshController *containerRefreshController = nullptr;
    VaultRefreshController *vaultRefreshController = nullptr;

    static VEKItemContainer *containerOf(VEKItem *item);
    void connectVaultSelection();
    QAbstractItemView *activeVaultView() const;
    void showEngineError(const std::exception &error);
    VEKVault *vaultWithId(const QUuid &id);

    // Loads or saves a vault on the worker pool while the window waits: 0, or the engine's
    // result; VaultTaskTimedOut when the task outlived its bounded wait and goes on as one of
    // the running commands. Saves of one vault never overlap.
    static constexpr int VaultTaskTimedOut = -1;
    int loadVaultOnPool(VEKVault *vault);
    int saveVaultOnPool(VEKVault *vault);
    int saveVaultVersionOnPool(VEKVault *vault);
    // Writes the vault list (settings folder, session key) on the pool, the same way.
    int saveVaultListOnPool();
    // The text of such a result for the user.
    static QString vaultTaskError(int result);
    // Until a write of the vault list that outlived its wait has ended (bounded): the list is
    // written by one writer at a time. False when it goes on.
    bool waitForVaultListSave();
    // A failed save is shown: the changes are only in memory.
    bool reportSave(const QString &vaultName, int result);
    void followLoadedVault(VEKVault *vault);
    void waitForNavigationTasks();

    QAbstractItemModel *activeModelPointer = nullptr;
    // Cleared when the vault tree changed, so the next search builds the index first.
    bool searchIndexBuilt = false;
    QFutureWatcher<void> *searchRebuild = nullptr;
    bool searchRebuildQueued = false;
    // ---- end of navigation, views and container refresh ----

    // ---- Search field (search/searchcontroller.h, mainwindow_search.cpp) ----
private slots:
    void on_qSearchLed_textChanged(const QString &text);

private:
    friend class SearchController;
    friend struct SearchTestAccess;
    SearchController *search();
    // Forwarded to the search controller for the commands that change what it shows.
    void rebuildSearchIndexNow();
    void showSearchHits(const QString &text);
    // Drags out of and drops onto both vault views.
    void setVaultDragDrop(bool on);

    SearchController *searchController = nullptr;
    // ---- end of search field ----

private:
    friend class IdleGuard;

    friend class StartupController;
    StartupController *startupController = nullptr;
    friend class FirstStartController;
    friend class SettingsController;
    SettingsController *windowSettings() const { return settingsController; }
    SettingsController *settingsController = nullptr;
    FirstStartController *firstStart();
    FirstStartController *firstStartController = nullptr;

    void setUpForm();
    void setUpViews();
    // The how-to page after an unlock, unless the user turned it off.
    void showHowTo();
    void stopIdleTimer();
    // See LockController::holdIdleTimer.
    void holdIdleTimer();
    void releaseIdleTimer();

    // The connections every dialog gets before it runs: the lock closes it, activity in it
    // keeps the idle lock waiting.
    void prepareDialog(QDialog *dialog);
    void prepareDialog(VEKDialog *dialog);
    void prepareDialog(VEKFileDialog *dialog);
    void prepareDialog(VEKInputDialog *dialog);
    void prepareDialog(VEKMessageBox *box);
    // Runs a box prepared as every dialog is, the idle time counting while it is open; its
    // result.
    int execBox(VEKMessageBox &box);

    static QString appTitle();

    Ui::MainWindowClass *ui;
    RunningCommands *runningCommands;

    StartupEnvironment environment;

    // Language.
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
    bool readOnlyDrive = false;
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
    UpdateController *updateController = nullptr;
    DeviceMonitor *deviceMonitor = nullptr;

    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    VEKFileSystemModel *vaultModel = nullptr;

    // Form parts that the form description cannot hold.
    QAction *toolBarSpacerAction = nullptr;
    QLabel *vaultIconLabel = nullptr;
    QLabel *vaultStatisticsLabel = nullptr;

    // ---- File commands: add, extract, open, new folder, rename, delete and the computer
    // side's commands (files/filescontroller.cpp through mainwindow_files.cpp,
    // mainwindow_items.cpp, mainwindow_local.cpp) ----
public:
    // Adds local files and folders into the container at that path from the root ("Work/Docs").
    // True when every path was added and nothing was cancelled; addedTopLevel gets the given
    // paths that were added completely.
    // addedEntries gets every entry that went in, as the listing saw it: a move deletes those.
    bool encryptItems(const QString &vaultPath, const QStringList &localPaths,
                      QStringList *addedTopLevel = nullptr, QVector<LocalTree::Entry> *addedEntries = nullptr);
    // Extracts vault items, folders with their contents, into a local folder. True when every
    // entry was extracted or skipped by the user; extractedVaultPaths gets the paths from the
    // root of the given items that were extracted completely.
    bool decryptItems(const QList<VEKItem *> &items, const QString &localFolder,
                      QStringList *extractedVaultPaths = nullptr) override;
    // Copies, or moves, local files and folders into a local folder. False when an entry
    // failed (the user was told) or the batch was cancelled; a failed copy keeps its source.
    bool copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move) override;
    // Asks before the originals of a move are deleted, unless the user chose not to be asked.
    bool confirmFileDelete() override;
    // After a batch: when the window was locked meanwhile, every vault its command looked up
    // again is unloaded as the lock does.
    void unloadVaultsIfLocked() override;
    // The item the rename and the vault commands act on: the shown container while the folder
    // tree has the focus, else the one selected item, else the shown container.
    VEKItem *currentItem();
    // Decrypts a vault file into the private folder and opens it in its program; saving it there
    // puts the change back into the vault.
    void openFileInEditor(VEKFile *file);
    // Before an opened copy is written over: its change stored in the vault, waited for. False,
    // and the user told, when it is not stored.
    bool storeOpenedCopy(const QString &path, const QString &name);
    // Where the copy of an opened item lies below base: base/{vault id}/vault/folders/name.
    static QString tempPathForItem(const QString &base, VEKItem *item);
    bool fileBatchRunning() const;

public slots:
    // The crypto worker's error texts.
    void crypto_Message(const QString &message);
    void crypto_AccessDeny_Message(const QString &message);

private slots:
    void on_actionAdd_Files_triggered();
    void on_actionDecrypt_File_triggered();
    void on_actionNew_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionLocalDeleteItem_triggered();
    void on_actionLocalRenameItem_triggered();
    void fileWatcherError(const QString &message);

private:
    friend class CryptoBatch;
    friend class FilesController;
    friend class ItemsController;
    friend class LocalController;
    // The computer side's own commands live in LocalController (files/).
    LocalController *local();
    LocalController *localController = nullptr;
    // New folder, rename and delete live in ItemsController (items/).
    ItemsController *items();
    ItemsController *itemsController = nullptr;
    // The file commands live in FilesController (files/); the window's slots reach it here.
    FilesController *files();
    FilesController *filesController = nullptr;
    // Files added to the container go in its vault's cipher; false (logged) when it has no
    // vault. The caller holds a read lock on the container.
    bool followCipherOf(VEKItemContainer *container);
    // Opens a file in the program the desktop associates with it, without blocking the window;
    // false when there is none.
    bool openInProgram(const QString &path, bool logPath);

    // The name input dialog of new folder and rename: the typed text, or a null string when the
    // dialog was rejected.
    QString askItemName(const QString &title, const QString &label, const QString &initial);
    void newLocalFolder();
    // Before an item leaves the tree: a view that shows it, or a container below it, shows its
    // parent instead.
    void letGoOf(VEKItem *doomed);
    // After items left the tree: the views and the folder tree forget what they held. Nothing
    // may paint between the removal and this call.
    void resetVaultViews();
    void okMessage(int icon, const QString &text, const QString &title = QString());
    // On the special device the vault is read-only: true, and the user told, there.
    bool refuseOnReadOnlyDevice();
    // Removes a child of the container with its files, after the views let go of it; false when
    // there is none of that name or the store of an opened copy below it did not end in time
    // (the user is told). The caller commits the change. The folder's lock is waited for up to
    // lockBoundMs (the engine's time-out when -1; 0: not at all), then code 13 is thrown.
    bool removeChildItem(VEKItemContainer *container, const QString &name, int lockBoundMs = -1);
    // The same for many children of one container, in one pass; the number removed.
    int removeChildItems(VEKItemContainer *container, const QStringList &names, int lockBoundMs = -1);

    QList<VEKProgressDialog *> openProgressDialogs;
    // ---- end of file commands ----

    // ---- Clipboard, moving items and drops (mainwindow_clipboard.cpp, forwarding to
    // ClipboardController) ----
public:
    // The clipboard can be pasted into the current item.
    bool canPaste();
    // The selection is not empty and holds no vault and not the root.
    bool canCopySelection();
    bool canCopyItems(const QList<VEKItem *> &items);
    // Not empty and every item open (a vault when it is loaded).
    bool allItemsOpen(const QList<VEKItem *> &items);
    void dropVaultItems(const QStringList &itemPaths, const QString &targetPath, bool move) override;
    void dropLocalFiles(const QStringList &localPaths, const QString &targetPath, bool move) override;
    int removeVaultItems(const VaultItemRefs &refs) override;
    QVector<ItemExtractor::Entry> extractForTransfer(const VaultItemRefs &refs, const QString &folder,
                                                     const std::shared_ptr<std::atomic<bool>> &cancel) override;

private slots:
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();
    void on_actionMoveItem_triggered();

private:
    friend class ClipboardController;
    ClipboardController *clipboard();
    void updateClipboardActions();
    void connectClipboard();

    ClipboardController *clipboardController = nullptr;
    // ---- end of clipboard and moving items ----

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
    friend class PasswordController;
    PasswordController *passwords();

    PasswordController *passwordController = nullptr;
    friend class OptionsController;
    OptionsController *options();
    OptionsController *optionsController = nullptr;

    VEKExpiredDate expiredDate;

    // --- Unlock, lock, first start and drive changes ---
public:
    // The password check and the opening of the drive's vaults: 0 the vaults are open (also
    // after a failed read of the vault list, which was shown), 1 wrong password, 2 another
    // failure, already shown.
    int doUnlock(const QString &password);
    // Loads the drive's salt and iteration count once per process, converting a drive whose
    // vault list still uses the older derivation. False for a wrong password; for any other
    // failure also the reason in failure.
    bool readPasswordVekKeyMetaData(const QString &folder, const QString &password, QString *failure = nullptr);
    void connectVaultSignals(VEKVault *vault);
    // The first start's vaults: their signals and statistics; loads no index.
    void loadVault();
    // Drive arrivals and removals: vaults follow their drives; the program ends when its own
    // drive went. 1 when an entry of the vault list has no vault in the tree.
    int refresh_vaults();
    int loginAttemptCount() const { return loginAttempts; }
    // How the program ends when its drive is removed; tests record it instead.
    void setExitHandler(std::function<void(int)> handler) { exitHandler = std::move(handler); }

public slots:
    void on_actionLock_triggered();
    void timeout_timer();

private slots:
    void on_btnLogin_clicked();
    void on_ledPassword_returnPressed();
    void on_ledPassword_textChanged(const QString &text);
    void vault_refresh(QString folderPath);
    void vault_damaged(VEKVault *v);

private:
    void rebuildToolsMenu();
    // The password's key, derived on the pool while the window waits (bounded): none when the
    // wait timed out.
    static std::optional<VEKKey> deriveKey(const QString &password);
    // What the user is told when the drive did not answer during an unlock or set-up.
    static QString notInTime();
    void showVaultUpgradedMessage();
    // Copies of the key files before a key-derivation upgrade; false, after a message, when a
    // copy could not be made. Nothing to do for a vault that has vekkey.dat already.
    bool backUpKeyFiles(const QString &vaultFolder, bool withSettings);
    // Reads version.dat and loads the index on the pool; a failed load is shown and the vault
    // stays unloaded.
    bool openVault(VEKVault *vault);
    void unloadVault(VEKVault *vault);
    void resetVaultModels();
    void holdDriveEvents(bool hold);

    std::function<void(int)> exitHandler;
    QString createdPassword;
    // A command on the GUI thread's stack: drive events wait, the window refuses to close, and
    // what it loaded again after a lock is unloaded when it ends.
    void followCommandsOnStack();
    bool commandsOnStack = false;
    // Vaults whose load failed and was told since the last showAddFileScreen: it does not try
    // them again.
    QList<QUuid> failedVaultLoads;
};

#endif // MAINWINDOW_H
