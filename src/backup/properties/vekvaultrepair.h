#ifndef VEKVAULTREPAIR_H
#define VEKVAULTREPAIR_H

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>

class VEKVault;

// Brings a vault's index back in line with its data files: index entries whose data file is
// gone are dropped, and every orphan (a data file no entry names) whose header names a sound
// place in the vault is put back there, with its old id and its header's time. Nothing on
// disk is deleted or rewritten but the index, which is saved once, and only when something
// changed: a wrong key reads no sound name and so changes nothing.
//
// run() works on the calling thread (the window runs it on the pool); cancel() stops it after
// the folder listing or the entry or orphan in hand, and what was done is saved. One repair
// per vault at a time: the caller sees to it.
class VEKVaultRepair : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Done = 0,
        Cancelled = 1,
        FolderUnreadable = 2, // a folder of the vault cannot be listed: nothing changed
        SaveFailed = 3,
        NotOpen = 4,          // the vault's index exists but is not loaded
        Failed = 5,           // an engine error (a lock that did not come free)
    };

    explicit VEKVaultRepair(VEKVault *vault, QObject *parent = nullptr);

    int run();
    // The folder that could not be listed, or the engine's error text.
    QString failure() const { return failureText; }
    int restoredCount() const { return restored; }
    int droppedCount() const { return int(droppedPaths.size()); }
    // The items dropped because their data files were missing, by their paths in the vault.
    QStringList dropped() const { return droppedPaths; }
    // What the user is told of those items: how many and why, and their paths; empty when none.
    static QString droppedReport(const QStringList &paths);

    // A header name the repair trusts: valid UTF-8, starting with "/", every part a safe name
    // (a folder's ends with "/").
    static bool isSoundStoredName(const QString &name);

    // Test seam: an errno that the listing of a folder fails with (0 lists it as it is), as if
    // opendir or readdir had failed there.
    static void setListingFault(const std::function<int(const QString &folder)> &fault);

public slots:
    void cancel() { cancelled = true; }

signals:
    void progress(QString line);
    // The listing of the data files moved on (a folder, or a stretch of a large one): nothing
    // to show, but the repair is alive.
    void advanced();

private:
    bool listDataFiles(const QString &folder, QHash<QString, QString> &files);
    bool restoreOrphan(const QString &fileName, const QString &path, bool &changed);

    static std::function<int(const QString &)> listingFault;

    VEKVault *vault;
    std::atomic<bool> cancelled{false};
    QSet<QUuid> indexedIds; // the items of the index, and those restored
    QString failureText;
    int restored = 0;
    QStringList droppedPaths;
};

#endif // VEKVAULTREPAIR_H
