#ifndef FILESCONTROLLER_H
#define FILESCONTROLLER_H

#include "localtree.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class CryptoBatch;
class MainWindow;
class VEKFile;
class VEKItem;
class VEKItemContainer;
class VEKFileDialog;
class VEKProgressDialog;

// The file commands between the computer and the vaults: adding local files (encrypting),
// extracting vault items (decrypting), copying local files, and opening a vault file in its
// program with the edits flowing back. Each runs as a CryptoBatch, one of the window's running
// commands, and waits only through GuiWait.
class FilesController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilesController)

public:
    explicit FilesController(MainWindow *window);
    ~FilesController() override;

    // ---- Adding ----
    // The add command: asks for files and adds them to the current container.
    void addFiles();
    // Adds local files and folders into the container at that path from the root ("Work/Docs").
    // True when every path was added and nothing was cancelled; addedTopLevel gets the given
    // paths that were added completely, addedEntries every entry that went in, as the listing
    // saw it (a move deletes those).
    bool encryptItems(const QString &vaultPath, const QStringList &localPaths, QStringList *addedTopLevel,
                      QVector<LocalTree::Entry> *addedEntries);

    // ---- Extracting and copying ----
    // The extract command: asks for a folder and extracts the selected items into it.
    void extractSelection();
    // Extracts vault items, folders with their contents, into a local folder. True when every
    // entry was extracted or skipped by the user; extractedVaultPaths gets the paths from the
    // root of the given items that were extracted completely.
    bool decryptItems(const QList<VEKItem *> &items, const QString &localFolder, QStringList *extractedVaultPaths);
    // Copies, or moves, local files and folders into a local folder. False when an entry failed
    // (the user was told) or the batch was cancelled; a failed copy keeps its source.
    bool copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move);

    // ---- Opening ----
    // Decrypts a vault file into the private folder and opens it in its program; saving it there
    // puts the change back into the vault.
    void openFileInEditor(VEKFile *file);
    // Before an opened copy is written over: its change stored in the vault, waited for. False,
    // and the user told, when it is not stored.
    bool storeOpenedCopy(const QString &path, const QString &name);
    // Where the copy of an opened item lies below base: base/{vault id}/vault/folders/name.
    static QString tempPathForItem(const QString &base, VEKItem *item);
    // Stores the pending changes of the opened copies of the items and of the files below
    // them, waited for (bounded); the copies, empty when none of them is open. *ended is false
    // when a store went on past the bound.
    QStringList storeOpenedChangesOf(const QList<VEKItem *> &items, bool *ended = nullptr);
    // Before the items leave their vault: their opened copies' changes stored, and the user
    // told that those files stay open (once for each copy). A store past its bound sets
    // *stored to false and the user is told.
    void beforeItemsLeave(const QList<VEKItem *> &items, bool *stored);

    // A batch of these commands runs.
    bool batchRunning() const { return m_batches > 0; }

    // Files added to the container go in its vault's cipher; false (logged) when it has no
    // vault. The caller holds a read lock on the container.
    bool followCipherOf(VEKItemContainer *container);
    // Opens a file in the program the desktop associates with it, without blocking the window;
    // false when there is none (true, and the user told, when the desktop did not answer in
    // time: the file may still open).
    bool openInProgram(const QString &path, bool logPath);

private:
    // Runs the command's file chooser: the idle lock counts while it waits for the user, and the
    // work after it runs with the timer stopped. The dialog's result.
    int chooseFiles(VEKFileDialog &dialog);
    friend class CryptoBatch;
    struct AddRun;
    struct ExtractRun;

    // LocalTree::list on the pool while the window paints. The batch's dialog gets the entries'
    // total size, and a percentage unless one file is given; a path that is neither a file nor
    // a folder is told.
    LocalTree::Listing listLocalPaths(const QStringList &paths, const QString &targetFolder,
                                      VEKProgressDialog *dialog);
    // Links are never followed: one box at the end of a batch names those it left out.
    void reportLeftOutLinks(const QStringList &links);
    // Once per add: how many hidden entries stayed out, and in which folders.
    void reportLeftOutHidden(const QStringList &hidden);
    // Re-reads the local list during a batch at most every 200 ms; force re-reads at once.
    void refreshLocalListThrottled(bool force);
    // The steps of an add: a folder made, a file's result acted on (with the questions and the
    // retries it calls for), the files that need no question run together.
    bool addFolder(AddRun &run, int n);
    bool settleAdded(AddRun &run, int n, int code);
    bool runPendingAdds(AddRun &run);
    // The add's loop over the listed entries; false when the batch ended early.
    bool addEntries(AddRun &run);

    // The steps of an extract: what the items hold, the folders and the replace questions, the
    // files' runs, and one file's result acted on.
    void collectExtract(ExtractRun &run, const QList<VEKItem *> &items);
    void prepareExtract(ExtractRun &run);
    void runExtract(ExtractRun &run);
    int settleExtracted(ExtractRun &run, int n, int code);
    void refuseExtractName(const QString &itemPath);
    // The replace question for a local file: 0 Yes, 1 Yes to All, 2 No, below 0 closed.
    int askReplaceLocal(const QString &target);

    // Opening: the copy decrypted (its result), then opened in its program or cleaned away.
    int decryptForOpening(const QString &path, const QString &itemPath, qint64 size, bool *errorShown);
    void openDecryptedCopy(const QString &path, VEKFile *file);
    void offerRemovalOfUndecryptable(const QPointer<VEKFile> &file, const QString &name);
    // An opened copy's change is in its vault: its row shows the new date and size.
    void openedCopyStored(const QString &copyPath);
    // A store found an opened copy's item gone from its vault.
    void openedCopyLeftVault(const QString &copyPath);

    MainWindow *m_window;
    qint64 m_lastLocalRefresh = -1;
    int m_batches = 0;
};

#endif // FILESCONTROLLER_H
