#include "veksync.h"

#include "utils.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfolder.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

QMutex &syncMutex();
bool takeSyncTurn(const std::atomic<bool> &cancelled);
std::unique_ptr<VEKItemTryLocker> lockVaultForSync(VEKVault *vault, const std::atomic<bool> &cancelled);

namespace {

QStringList shortestFirst(QStringList paths)
{
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    return paths;
}

QStringList longestFirst(QStringList paths)
{
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return paths;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString parentOf(const QString &key)
{
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

bool existsOnDisk(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// One folder in the vault at a "/"-separated path. 0, or 1 when it cannot be made.
int createVaultFolder(VEKVault *vault, const QString &path, const std::atomic<bool> &cancelled)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parentPath = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const auto lock = lockVaultForSync(vault, cancelled);
    VEKItemContainer *parent = VEKSync::findVaultContainerByPath(vault, parentPath);
    if (!parent) {
        VEKLOG(VEKLogger::Error) << "Can't create a directory inside the Vault";
        return 1;
    }
    if (VEKSync::findVaultItemByPath(vault, path)) {
        VEKLOG(VEKLogger::Error) << "Directory already exists";
        return 1;
    }
    if (!parent->canAddFolder() || !VEKItem::isSafeName(name)) {
        VEKLOG(VEKLogger::Error) << "Can't create a directory inside the Vault";
        return 1;
    }
    VEKFolder *folder = parent->addFolder_imp(name);
    folder->setLoaded(true);
    vault->setSaveNeeded_imp();
    vault->emitItemSyncProgress(name);
    return 0;
}

} // namespace

int VEKSync::syncFolders(VEKVault *vault)
{
    int result = 1;
    if (!takeSyncTurn(cancelled)) {
        vault->emitItemSyncProgress(tr("Synchronization cancelled."));
        emit syncFinished(vault, result);
        return result;
    }
    const auto turn = qScopeGuard([] { syncMutex().unlock(); });
    try {
        result = runVault(vault);
    } catch (const VEKException &e) {
        const QString text = tr("Synchronization stopped: %1").arg(VEKException::messageFor(e.result()));
        VEKLOG(VEKLogger::Error) << text;
        vault->emitItemSyncProgress(text);
    }
    emit syncFinished(vault, result);
    return result;
}

int VEKSync::runVault(VEKVault *vault)
{
    vault->emitItemSyncProgress(tr("Starting..."));
    if (cancelled) {
        vault->emitItemSyncProgress(tr("Synchronization cancelled."));
        return 1;
    }
    if (!vault->isLoaded()) {
        vault->emitItemSyncProgress(tr("The vault is not open."));
        return 1;
    }
    QList<SyncPeer> peers;
    if (readSyncList(peers, vault) != 0) {
        VEKLOG(VEKLogger::Error) << "readSyncList failed";
        vault->emitItemSyncProgress(tr("Failed to read the list of synchronization peers."));
        return 1;
    }
    if (peers.isEmpty()) {
        vault->emitItemSyncProgress(tr("No synchronization peers defined."));
        vault->emitItemSyncProgress(tr("Done"));
        return 0;
    }
    const QString host = Utils::getLocalHostName();
    bool handled = false;
    int result = 0;
    for (const SyncPeer &peer : qAsConst(peers)) {
        if (peer.host == host)
            handled = true;
        bool stop = false;
        if (runPeer(vault, peer, stop) != 0)
            result = 1;
        if (stop)
            return result;
    }
    if (!handled) {
        vault->emitItemSyncProgress(tr("No synchronization peers of this computer."));
        vault->emitItemSyncProgress(tr("Done"));
    }
    return result;
}

// One peer's run, step by step. Each step answers Next, Skip (the peer is done, the run goes
// on) or Halt (the run of the vault stops).
class VEKSync::PeerRun
{
public:
    enum Step { Next, Skip, Halt };

    PeerRun(VEKSync &sync, VEKVault *vault, const SyncPeer &peer)
        : sync(sync), vault(vault), peer(peer), vf(withSlash(peer.vaultFolder)),
          df(withSlash(QDir::fromNativeSeparators(peer.diskFolder)))
    {
    }

    Step checkFolder();
    Step readSides();
    Step makeDiskFolders();
    Step makeVaultFolders();
    Step copyToDisk();
    Step copyToVault();
    Step offerDeletions();
    // Something of the peer is not in step, or its state or the index not saved: the run
    // does not count as a success.
    bool failed() const { return failures > 0; }

private:
    QVector<int> runJobs(int mode, const QList<VEKCryptoThread::Job> &jobs, const QStringList &targets);
    QVector<int> runBatch(VEKCryptoThread &worker);
    // failed: a text of the failed copy's source (%1) and error (%2).
    void reportFailure(int result, const QString &key, const QString &target, const QString &failed,
                       const QString &source);
    bool safeOnDisk(const QString &key) const;
    bool saveIndex();
    void writeState(const QHash<QString, bool> &settledInVault, const QHash<QString, bool> &settledOnDisk);
    void report(const QString &text) { vault->emitItemSyncProgress(text); }
    void beforeCopying()
    {
        if (sync.beforeCopies && !copying)
            sync.beforeCopies();
        copying = true;
    }
    bool cancelled() const { return sync.cancelled; }

    VEKSync &sync;
    VEKVault *vault;
    const SyncPeer &peer;
    const QString vf;
    const QString df;
    QString statePath;
    SyncSnapshot disk;
    SyncSnapshot inVault;
    Changes changes;
    // What exists on both sides after the run: the new state.
    QSet<QString> both;
    // Folders on the computer the snapshot listed or this run made.
    QSet<QString> diskFolders;
    qint64 done = 0;
    int shownPercent = -1;
    bool copying = false;
    int failures = 0;
};

int VEKSync::runPeer(VEKVault *vault, const SyncPeer &peer, bool &stop)
{
    using Step = PeerRun::Step;
    PeerRun run(*this, vault, peer);
    const std::initializer_list<Step (PeerRun::*)()> steps = {
        &PeerRun::checkFolder,    &PeerRun::readSides,  &PeerRun::makeDiskFolders, &PeerRun::makeVaultFolders,
        &PeerRun::copyToDisk,     &PeerRun::copyToVault, &PeerRun::offerDeletions};
    stop = false;
    for (auto step : steps) {
        switch ((run.*step)()) {
        case Step::Next:
            break;
        case Step::Skip:
            return run.failed() ? 1 : 0;
        case Step::Halt:
            stop = true;
            return 1;
        }
    }
    return run.failed() ? 1 : 0;
}

VEKSync::PeerRun::Step VEKSync::PeerRun::checkFolder()
{
    bool folderFound = false;
    {
        const auto lock = lockVaultForSync(vault, sync.cancelled);
        try {
            folderFound = findVaultContainerByPath(vault, peer.vaultFolder) != nullptr;
        } catch (const VEKException &e) {
            // An index that cannot be read says nothing about the folder being gone: the peer
            // stays.
            VEKLOG(VEKLogger::Error) << "vault folder" << peer.vaultFolder << "cannot be read:" << e.result();
            if (peer.host == Utils::getLocalHostName()) {
                report(VEKSync::tr("The vault folder %1 cannot be read.").arg(peer.vaultFolder));
                ++failures;
            }
            return Skip;
        }
    }
    if (!folderFound) {
        VEKLOG(VEKLogger::Error) << "vault folder" << peer.vaultFolder << "not found, erasing from syncfile";
        delSyncPeer(vault, peer.host, peer.diskFolder, peer.vaultFolder);
        return Skip;
    }
    return peer.host == Utils::getLocalHostName() ? Next : Skip;
}

VEKSync::PeerRun::Step VEKSync::PeerRun::readSides()
{
    const QString start = VEKSync::tr("Starting synchronization on %1 %2 to %3").arg(peer.host, peer.diskFolder, peer.vaultFolder);
    report(start);
    VEKLOG(VEKLogger::Debug) << start;

    statePath = syncStatePath(vault, peer.id);
    State state;
    if (readSyncDBList(statePath, vault, state) != 0) {
        const QString text = VEKSync::tr("Failed to read sync state file");
        report(text);
        VEKLOG(VEKLogger::Error) << text;
        ++failures;
        return Skip;
    }

    QStringList skipped;
    QString failure;
    const int listed = sync.getFolderInfo(peer.diskFolder, disk, &skipped, &failure);
    if (listed == 2) {
        // Nothing is copied, offered or recorded from a side that was not read whole.
        report(failure);
        report(VEKSync::tr("Done"));
        return Halt;
    }
    // An empty folder where the last run left items is most likely a drive not mounted: taking
    // it at its word would offer every item for deletion.
    if (listed != 0 || (disk.isEmpty() && !state.isEmpty())) {
        VEKLOG(VEKLogger::Debug) << "getFolderInfo failed";
        report(VEKSync::tr("Sync failed: the peer does not exist"));
        report(VEKSync::tr("Done"));
        return Halt;
    }
    for (const QString &path : qAsConst(skipped))
        report(VEKSync::tr("Skipped %1: not a file or folder").arg(path));

    QSet<QString> unchanged;
    {
        VEKItemTryLocker lock(vault, true, VEKItem::LockTimeout);
        VEKItemContainer *folder = findVaultContainerByPath(vault, peer.vaultFolder);
        if (!folder)
            return Skip;
        getFolderInfo(QString(), inVault, disk, folder, &unchanged);
    }

    classify(inVault, disk, state, changes);
    for (const QString &key : qAsConst(changes.clashes))
        report(VEKSync::tr("Skipped %1: another item differs from it in letter case only").arg(key));

    // Folders left out by the unchanged-folder shortcut are on both sides too.
    for (auto it = inVault.constBegin(); it != inVault.constEnd(); ++it)
        both.insert(it.key());
    both.unite(unchanged);
    for (const QString &key : qAsConst(changes.clashes))
        both.remove(key);
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it) {
        if (it->isFolder)
            diskFolders.insert(it.key());
    }
    return Next;
}

// Only inside folders the snapshot listed or this run made, never through a link or onto an
// entry the snapshot left out.
bool VEKSync::PeerRun::safeOnDisk(const QString &key) const
{
    const QString parent = parentOf(key);
    if (!parent.isEmpty() && !diskFolders.contains(parent))
        return false;
    return disk.contains(key) || !existsOnDisk(df + key);
}

// Folders on the computer, parents first.
VEKSync::PeerRun::Step VEKSync::PeerRun::makeDiskFolders()
{
    QStringList newDiskFolders;
    for (auto it = changes.toDisk.constBegin(); it != changes.toDisk.constEnd(); ++it) {
        if (it->isFolder)
            newDiskFolders << it.key();
    }
    for (const QString &key : shortestFirst(newDiskFolders)) {
        VEKLOG(VEKLogger::Debug) << "need to make a folder on disk";
        if (safeOnDisk(key) && !existsOnDisk(df + key) && QDir().mkdir(df + key)) {
            diskFolders.insert(key);
        } else {
            report(VEKSync::tr("Failed to create the folder %1").arg(df + key));
            both.remove(key);
            ++failures;
        }
    }
    return Next;
}

// Folders in the vault, parents first.
VEKSync::PeerRun::Step VEKSync::PeerRun::makeVaultFolders()
{
    QStringList newVaultFolders;
    for (auto it = changes.toVault.constBegin(); it != changes.toVault.constEnd(); ++it) {
        if (cancelled())
            return Halt;
        if (it->isFolder)
            newVaultFolders << it.key();
    }
    for (const QString &key : shortestFirst(newVaultFolders)) {
        if (cancelled())
            return Halt;
        VEKLOG(VEKLogger::Debug) << "need to make a folder in the vault";
        int made = 1;
        try {
            made = createVaultFolder(vault, vf + key, sync.cancelled);
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "Can't create a directory inside the Vault" << e.result();
        }
        if (made == 0) {
            both.insert(key);
        } else {
            report(VEKSync::tr("Failed to create the folder %1 in the vault").arg(vf + key));
            ++failures;
        }
    }
    return Next;
}

// Small files go in batches of a few megabytes and a large one alone: a batch tells of its files
// as it commits them, a file alone block by block, so the progress moves with the copies.
QVector<int> VEKSync::PeerRun::runJobs(int mode, const QList<VEKCryptoThread::Job> &jobs, const QStringList &targets)
{
    const qint64 batchBytes = qint64(32) << 20;
    QVector<int> results;
    results.reserve(jobs.size());
    int first = 0;
    int failure = 0;
    while (first < jobs.size() && failure == 0 && !cancelled()) {
        int end = first + 1;
        if (jobs.at(first).size < VEKCryptoThread::BlockSize) {
            qint64 bytes = jobs.at(first).size;
            while (end < jobs.size() && jobs.at(end).size < VEKCryptoThread::BlockSize
                   && bytes + jobs.at(end).size <= batchBytes)
                bytes += jobs.at(end++).size;
        }
        VEKCryptoThread worker;
        worker.setMode(mode);
        worker.setReplace(true);
        worker.setJobs(jobs.mid(first, end - first), targets.isEmpty() ? QStringList() : targets.mid(first, end - first));
        const QVector<int> batch = runBatch(worker);
        for (int i = 0; i < end - first; ++i) {
            int result = batch.value(i, -1);
            // A job the worker never came to: it failed outright (a write error, a target or a
            // drive gone), and the next batches would only start the same failing work.
            if (result < 0)
                result = failure = worker.result() > 0 ? worker.result() : int(VEKException::GeneralError);
            results << result;
        }
        first = end;
    }
    while (results.size() < jobs.size())
        results << (failure != 0 ? failure : int(VEKException::Cancelled));
    return results;
}

QVector<int> VEKSync::PeerRun::runBatch(VEKCryptoThread &worker)
{
    const qint64 total = changes.total;
    const QList<VEKCryptoThread::Job> jobs = worker.jobs();
    qint64 batchDone = 0;
    // Told on the worker's threads, one at a time.
    auto show = [&](qint64 inWork) {
        if (total <= 0)
            return;
        const int percent = int(qMin<qint64>(100, (done + batchDone + inWork) * 100 / total));
        if (percent == shownPercent)
            return;
        shownPercent = percent;
        emit sync.syncProgress(percent);
    };
    QObject::connect(&worker, &VEKCryptoThread::jobFinished, &worker,
                     [&](int index, int) {
                         batchDone += jobs.value(index).size;
                         show(0);
                     },
                     Qt::DirectConnection);
    if (jobs.size() == 1) {
        const qint64 size = jobs.first().size;
        QObject::connect(&worker, &VEKCryptoThread::progress, &worker,
                         [&show, size](int percent) { show(size * qBound(0, percent, 100) / 100); },
                         Qt::DirectConnection);
    }
    worker.start();
    while (!worker.wait(100)) {
        if (cancelled())
            worker.progress_canceled();
    }
    done += batchDone;
    return worker.results();
}

void VEKSync::PeerRun::reportFailure(int result, const QString &key, const QString &target, const QString &failed,
                                     const QString &source)
{
    // Either way the item is not known on both sides: the next run looks at it afresh. A change
    // made meanwhile is the user's own and no failure.
    both.remove(key);
    if (result == VEKException::FileExists || result == VEKException::SourceChanged) {
        // FileExists: the target changed; SourceChanged: the computer's file, as it was read.
        report(VEKSync::tr("%1 changed during the synchronization; it is left for the next run")
                   .arg(result == VEKException::SourceChanged ? source : target));
    } else {
        report(failed.arg(source, VEKException::messageFor(result)));
        ++failures;
    }
}

// Files to the computer.
VEKSync::PeerRun::Step VEKSync::PeerRun::copyToDisk()
{
    const QString vaultRoot = vault->getFullPath();
    QList<VEKCryptoThread::Job> jobs;
    QStringList jobKeys;
    QStringList toDiskKeys = changes.toDisk.keys();
    std::sort(toDiskKeys.begin(), toDiskKeys.end());
    for (const QString &key : qAsConst(toDiskKeys)) {
        const SyncFileInfo &entry = changes.toDisk[key];
        if (entry.isFolder)
            continue;
        if (cancelled())
            return Halt;
        if (!safeOnDisk(key)) {
            report(VEKSync::tr("Skipped %1: the place on the computer is not a plain folder").arg(df + key));
            both.remove(key);
            ++failures;
            continue;
        }
        VEKLOG(VEKLogger::Debug) << "need to copy a file to disk";
        report(VEKSync::tr("Copy %1 from vault to disk %2").arg(vf + key, df + key));
        VEKCryptoThread::Job job{df + key, vaultRoot + vf + key, false, entry.size};
        // Replaced only as the snapshot saw it: a save on the computer since then stays.
        job.checkSeen = true;
        const auto seen = disk.constFind(key);
        job.seenAbsent = seen == disk.constEnd();
        if (!job.seenAbsent) {
            job.seenSize = seen->size;
            job.seenModified = seen->modified.toMSecsSinceEpoch();
            job.seenInode = seen->inode;
        }
        jobs.append(job);
        jobKeys.append(key);
    }
    if (jobs.isEmpty())
        return Next;
    beforeCopying();
    const QVector<int> results = runJobs(VEKCryptoThread::Decrypt, jobs, QStringList());
    if (cancelled())
        return Halt;
    for (int i = 0; i < jobKeys.size(); ++i) {
        if (results.value(i, -1) != 0)
            reportFailure(results.value(i, -1), jobKeys.at(i), df + jobKeys.at(i),
                          VEKSync::tr("Failed to copy %1 to the computer: %2"), vf + jobKeys.at(i));
    }
    return Next;
}

// Files to the vault, in path order.
VEKSync::PeerRun::Step VEKSync::PeerRun::copyToVault()
{
    const QString vaultRoot = vault->getFullPath();
    QList<VEKCryptoThread::Job> jobs;
    QStringList jobKeys;
    QStringList targets;
    QStringList toVaultKeys = changes.toVault.keys();
    std::sort(toVaultKeys.begin(), toVaultKeys.end());
    const QString vaultBase = vf.size() > 1 ? vaultRoot + vf.left(vf.size() - 1) : vaultRoot;
    for (const QString &key : qAsConst(toVaultKeys)) {
        const SyncFileInfo &entry = changes.toVault[key];
        if (entry.isFolder)
            continue;
        if (cancelled())
            return Halt;
        VEKLOG(VEKLogger::Debug) << "need to copy a file to the vault";
        report(VEKSync::tr("Copy %1 from disk to vault %2").arg(df + key, vf + key));
        const QString parent = parentOf(key);
        VEKCryptoThread::Job job{df + key, QString(), false, entry.size};
        // Replaced only as the snapshot saw it: a write-back since then stays.
        job.checkSeen = true;
        const auto seen = inVault.constFind(key);
        job.seenAbsent = seen == inVault.constEnd();
        if (!job.seenAbsent) {
            job.seenSize = seen->size;
            job.seenModified = seen->modified.isValid() ? seen->modified.toMSecsSinceEpoch() : 0;
        }
        jobs.append(job);
        targets.append(parent.isEmpty() ? vaultBase : vaultBase + QLatin1Char('/') + parent);
        jobKeys.append(key);
    }
    if (jobs.isEmpty())
        return Next;
    beforeCopying();
    const QVector<int> results = runJobs(VEKCryptoThread::Encrypt, jobs, targets);
    if (cancelled())
        return Halt;
    for (int i = 0; i < jobKeys.size(); ++i) {
        if (results.value(i, -1) == 0)
            both.insert(jobKeys.at(i));
        else
            reportFailure(results.value(i, -1), jobKeys.at(i), vf + jobKeys.at(i),
                          VEKSync::tr("Failed to copy %1 into the vault: %2"), df + jobKeys.at(i));
    }
    return Next;
}

// The index that lists the vault's side goes to disk before the deletions are offered, the
// state only once they are over: a kill meanwhile leaves the old state, against which every
// copy made is simply present on both sides.
bool VEKSync::PeerRun::saveIndex()
{
    const int saved = vault->save();
    if (saved == 0)
        return true;
    report(VEKSync::tr("Failed to save the vault's index (error %1)").arg(saved));
    ++failures;
    return false;
}

// A deletion nobody answered stays pending: its key stays in the state, so that the next run
// offers it again rather than copying the item back. An item kept leaves the state (the next
// run copies it to the other side), and so does one deleted, from the vault once the index
// that no longer lists it is saved.
void VEKSync::PeerRun::writeState(const QHash<QString, bool> &settledInVault, const QHash<QString, bool> &settledOnDisk)
{
    const bool deletedInVault = std::any_of(settledInVault.cbegin(), settledInVault.cend(),
                                            [](bool deleted) { return deleted; });
    const bool vaultSaved = !deletedInVault || saveIndex();
    QSet<QString> keys = both;
    for (auto it = changes.delFromVault.constBegin(); it != changes.delFromVault.constEnd(); ++it) {
        const auto settled = settledInVault.constFind(vf + it.key());
        if (settled == settledInVault.constEnd() || (settled.value() && !vaultSaved))
            keys.insert(it.key());
    }
    for (auto it = changes.delFromDisk.constBegin(); it != changes.delFromDisk.constEnd(); ++it) {
        if (!settledOnDisk.contains(df + it.key()))
            keys.insert(it.key());
    }
    State newState;
    newState.reserve(keys.size());
    for (const QString &key : qAsConst(keys))
        newState.insert(key, 0);
    if (writeSyncDBList(statePath, vault, newState) != 0) {
        const QString text = VEKSync::tr("Failed to write sync state file");
        report(text);
        VEKLOG(VEKLogger::Error) << text;
        ++failures;
    }
}

// Deletions are only offered; the user answers them one by one.
VEKSync::PeerRun::Step VEKSync::PeerRun::offerDeletions()
{
    QStringList fromVault;
    for (auto it = changes.delFromVault.constBegin(); it != changes.delFromVault.constEnd(); ++it) {
        if (cancelled())
            return Halt;
        both.remove(it.key());
        fromVault << vf + it.key();
    }
    fromVault = longestFirst(fromVault);
    QStringList fromDisk;
    for (auto it = changes.delFromDisk.constBegin(); it != changes.delFromDisk.constEnd(); ++it) {
        if (cancelled())
            return Halt;
        fromDisk << df + it.key();
    }
    fromDisk = longestFirst(fromDisk);
    VEKLOG(VEKLogger::Debug) << "to delete from vault:" << fromVault.size() << "from disk:" << fromDisk.size();

    const bool indexSaved = saveIndex();
    QHash<QString, bool> settledInVault;
    QHash<QString, bool> settledOnDisk;
    // Word of an earlier report's questions counts for nothing here.
    sync.takeSettled(settledInVault, settledOnDisk);
    emit sync.syncItemRemove(vault, changes.total, fromVault, fromDisk);
    // A stop during the questions ends the wait; what was settled until then is written.
    const bool stopped = sync.waitForAnswers && !sync.waitAnswers();
    sync.takeSettled(settledInVault, settledOnDisk);
    if (indexSaved)
        writeState(settledInVault, settledOnDisk);
    return stopped ? Halt : Next;
}
