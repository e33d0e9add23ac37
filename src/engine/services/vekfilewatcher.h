#ifndef VEKFILEWATCHER_H
#define VEKFILEWATCHER_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

class QFileSystemWatcher;
class VEKFile;

// Watches the decrypted copies of vault files that the user opened in their programs and
// encrypts a changed copy back into its vault file, then saves the vault's index.
//
// A copy is tied to its item by id and path, never by pointer: a reload or a lock may free
// the item while the copy stays open, so the item is looked up again at each change. A
// program that saves by writing a new file and renaming it over the copy is followed: the
// copy's folder is watched too, and a copy that is gone is waited for (ten rounds of 100 ms,
// on a timer, so the window keeps running). Re-encryption goes through a temporary data
// file, so a failure leaves both the vault's copy and the user's edited copy as they were.
// Lives on the GUI thread.
class VEKFileWatcher : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKFileWatcher)

public:
    enum { MissingRounds = 10, MissingRoundMs = 100 };

    explicit VEKFileWatcher(QObject *parent = nullptr);
    // Wipes every copy that is still watched.
    ~VEKFileWatcher() override;

    // The folder under which the copies lie (private to the user); emptied folders below it
    // are removed with the copies, the folder itself is not.
    void setTempFolder(const QString &folder);
    QString tempFolder() const { return m_tempFolder; }

    void addFile(const QString &copyPath, VEKFile *item);
    bool isWatched(const QString &copyPath) const;
    // Stops watching; the copy stays on disk.
    void removeFile(const QString &copyPath);
    // Wipes and deletes every copy and the folders that held only copies. Called on lock
    // and shut-down.
    void removeAllWatchedFiles();

signals:
    // A change could not be put into the vault; the window shows it in a warning titled
    // "FileWatcher error". The vault's copy and the user's copy are both unchanged.
    void watchError(const QString &message);
    // A changed copy was encrypted into its vault file and the vault index saved.
    void fileStored(const QString &copyPath);

public slots:
    void on_fileChanged(const QString &path);

private slots:
    void on_directoryChanged(const QString &folder);

private:
    struct Watch
    {
        QUuid id;
        QString itemPath; // VEKItem::getPath: vault name, folders and file name
        int missingRounds = 0;
        bool retryPending = false;
    };

    VEKFile *findItem(Watch &watch) const;
    void storeCopy(const QString &path, Watch &watch);
    void rewatch(const QString &path);
    void watchFolderOf(const QString &path);
    void unwatchFolderOf(const QString &path);
    void removeEmptyFoldersAbove(const QString &path);

    QFileSystemWatcher *m_watcher;
    QHash<QString, Watch> m_watches;
    QHash<QString, int> m_folderUse; // folder -> number of watched copies in it
    QString m_tempFolder;
};

#endif // VEKFILEWATCHER_H
