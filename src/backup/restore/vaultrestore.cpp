#include "vaultrestore.h"

#include "backupfs.h"
#include "fileutils.h"
#include "vekcrypto.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using Hollin::FileUtils;

// Beside the vault folder V (in its parent P): the staging folder ".V.restore" (S), a second
// name ".V.replaced" (R) for file systems without an exchange of two folders, and the intent
// ".V.restore-intent" (I). The copy made from the backup carries a marker file with the
// intent's random token, so wherever a kill, an I/O error or a file system without exchange
// left the two folders, the copy is told from the vault's own content by what it holds, not
// by its name. I says how far the restore got:
// - staging: S is being filled; V is untouched. S (when marked) is a throw-away copy; so is
//   S holding nothing but a marker cut short.
// - swapping: the folders are being swapped or swapped back; V's old content is wherever the
//   unmarked folder lies. Recovery puts it back in V, unless the copy in V was changed since
//   (then it is the user's, and nothing is touched). That moves V, so it waits for a settle
//   with the vault closed (the unlock before the vaults load, a restore after its unload):
//   a vault loaded meanwhile would save its index over the content put back.
// - done: the restored copy holds; the unmarked old content is a throw-away.
// Moves never replace an entry; only a marked copy, or the old content once done, is removed.
// Each swap or undo takes only the intent of the restore that staged it (its token), and work
// that may outlive its wait holds V, which the next restore and settle wait for.

namespace {

VaultRestore::SpaceHook spaceHook = nullptr;

using namespace BackupFs;


const char markerName[] = ".lockora-restore";
const qint32 restoreIntentVersion = 1;
const int tokenSize = 16;
enum RestoreState : qint32 { StagingState = 0, SwappingState = 1, DoneState = 2 };

QString besideName(const QString &vaultFolder, const char *suffix)
{
    const QFileInfo info(vaultFolder);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1String(suffix);
}

struct Places
{
    explicit Places(const QString &vaultFolder)
        : vault(QDir::cleanPath(QFileInfo(vaultFolder).absoluteFilePath()))
        , staging(besideName(vault, ".restore"))
        , replaced(besideName(vault, ".replaced"))
        , intent(besideName(vault, ".restore-intent"))
        , parent(parentOf(vault))
    {
    }
    QString vault;
    QString staging;
    QString replaced;
    QString intent;
    QString parent;
};

struct Intent
{
    qint32 state = StagingState;
    QByteArray token;
    // The copy's index file when the swap began: a copy in V that was changed since is in use.
    qint64 indexSize = -1;
    qint64 indexTime = -1;
};

enum IntentStatus { NoIntent, IntentRead, IntentDamaged };

IntentStatus readIntent(const Places &places, Intent &intent)
{
    if (!exists(places.intent))
        return NoIntent;
    VEKStoredFile file(places.intent, places.parent);
    if (!file.open(QIODevice::ReadOnly))
        return IntentDamaged;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 version = 0;
    in >> version >> intent.state >> intent.token >> intent.indexSize >> intent.indexTime;
    if (in.status() != QDataStream::Ok || version != restoreIntentVersion || intent.state < StagingState
        || intent.state > DoneState || intent.token.size() != tokenSize || !file.atEnd())
        return IntentDamaged;
    return IntentRead;
}

bool writeIntent(const Places &places, const Intent &intent)
{
    VEKStoredFile file(places.intent, places.parent);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << restoreIntentVersion << intent.state << intent.token << intent.indexSize << intent.indexTime;
    if (out.status() != QDataStream::Ok) {
        file.discard();
        return false;
    }
    return VEKStoredFile::replaced(file.commit());
}

bool removeIntent(const Places &places)
{
    return VEKStoredFile::remove(places.intent, places.parent) && VEKStoredFile::syncFolder(places.parent);
}

QString markerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(markerName);
}

bool isMarked(const QString &folder, const QByteArray &token)
{
    if (!isRealFolder(folder))
        return false;
    VEKStoredFile file(markerPath(folder), folder);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(4 * tokenSize) == token.toHex();
}

// A staging folder that a kill left just after making its marker: the marker is its only entry
// and holds less than the whole token, a start of it or nothing. Nothing was copied into it yet.
bool isUnwrittenStaging(const QString &folder, const QByteArray &token)
{
    if (!isRealFolder(folder))
        return false;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries != QStringList(QLatin1String(markerName)))
        return false;
    struct stat info = {};
    if (::lstat(native(markerPath(folder)).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const QByteArray text = token.toHex();
    if (info.st_size >= text.size())
        return false;
    VEKStoredFile file(markerPath(folder), folder);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray read = file.read(text.size());
    return read.size() == info.st_size && text.startsWith(read);
}

bool writeMarker(const QString &folder, const QByteArray &token)
{
    VEKStoredFile file(markerPath(folder), folder);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray text = token.toHex();
    if (file.write(text) != text.size()) {
        file.discard();
        return false;
    }
    return file.finish(true) == VEKStoredFile::Ok;
}

void indexStamp(const QString &folder, qint64 &size, qint64 &time)
{
    struct stat info = {};
    if (::lstat(native(folder + QStringLiteral("/index.dat")).constData(), &info) != 0) {
        size = -1;
        time = -1;
        return;
    }
    size = qint64(info.st_size);
    time = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

enum Where { Nowhere, AtVault, AtStaging, AtReplaced, Unclear };

struct Layout
{
    Where copy = Nowhere; // the marked copy of the backup
    Where old = Nowhere;  // the vault's own content
};

QString pathAt(const Places &places, Where where)
{
    switch (where) {
    case AtVault:
        return places.vault;
    case AtStaging:
        return places.staging;
    case AtReplaced:
        return places.replaced;
    default:
        return QString();
    }
}

// Where the copy and the old content lie; Unclear when a name holds something the restore
// never makes there (a link, a file, a second unmarked folder).
Layout locate(const Places &places, const QByteArray &token)
{
    Layout layout;
    for (Where where : { AtVault, AtStaging, AtReplaced }) {
        const QString path = pathAt(places, where);
        if (!exists(path))
            continue;
        if (!isRealFolder(path)) {
            layout.copy = Unclear;
            return layout;
        }
        Where &slot = isMarked(path, token) ? layout.copy : layout.old;
        slot = slot == Nowhere ? where : Unclear;
    }
    return layout;
}

// Moves until the copy is in V and the old content in S (or nowhere, for a new vault folder).
bool putForward(const Places &p, const QByteArray &token)
{
    for (int step = 0; step < 6; ++step) {
        const Layout l = locate(p, token);
        if (l.copy == Unclear || l.old == Unclear) {
            errno = EEXIST;
            return false;
        }
        if (l.copy == AtVault && (l.old == AtStaging || l.old == Nowhere))
            return true;
        bool moved = false;
        if (l.copy == AtStaging && l.old == AtVault) {
            moved = Backup::exchange(p.staging, p.vault);
            // No exchange on this file system (FAT): the old content goes aside first.
            if (!moved && (errno == EINVAL || errno == ENOSYS))
                moved = Backup::renameNoReplace(p.vault, p.replaced);
        } else if (l.copy == AtStaging && (l.old == AtReplaced || l.old == Nowhere)) {
            moved = Backup::renameNoReplace(p.staging, p.vault);
        } else if (l.copy == AtVault && l.old == AtReplaced) {
            moved = Backup::renameNoReplace(p.replaced, p.staging);
        } else {
            errno = ENOENT;
        }
        if (!moved)
            return false;
    }
    return false;
}

// Moves until the old content is in V (or nowhere) and the copy in S (or nowhere).
bool putBack(const Places &p, const QByteArray &token)
{
    for (int step = 0; step < 6; ++step) {
        const Layout l = locate(p, token);
        if (l.copy == Unclear || l.old == Unclear) {
            errno = EEXIST;
            return false;
        }
        if ((l.copy == Nowhere || l.copy == AtStaging) && (l.old == Nowhere || l.old == AtVault))
            return true;
        bool moved = false;
        if (l.copy == AtVault && l.old == AtStaging) {
            moved = Backup::exchange(p.staging, p.vault);
            if (!moved && (errno == EINVAL || errno == ENOSYS))
                moved = Backup::renameNoReplace(p.vault, p.replaced);
        } else if (l.copy == AtReplaced && l.old == AtStaging) {
            moved = Backup::renameNoReplace(p.staging, p.vault);
        } else if (l.copy == AtReplaced) {
            moved = Backup::renameNoReplace(p.replaced, p.staging);
        } else if (l.copy == AtVault) {
            moved = Backup::renameNoReplace(p.vault, p.staging);
        } else if (l.old == AtReplaced || l.old == AtStaging) {
            moved = Backup::renameNoReplace(pathAt(p, l.old), p.vault);
        } else {
            errno = ENOENT;
        }
        if (!moved)
            return false;
    }
    return false;
}

// Where the vault's own content lies now, for the user.
QString oldContentAt(const Places &places, const QByteArray &token)
{
    const Layout layout = locate(places, token);
    if (layout.old == AtStaging || layout.old == AtReplaced)
        return pathAt(places, layout.old);
    if (layout.old == Unclear)
        return places.parent;
    return places.vault;
}

// Removes a marked copy: its marker last, so a removal cut short still shows whose it is.
bool dropCopy(const QString &folder)
{
    bool ok = true;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == QLatin1String(markerName))
            continue;
        if (entry.isDir() && !entry.isSymLink())
            ok = FileUtils::removeDir(entry.absoluteFilePath(), false) && ok;
        else
            ok = (::unlink(native(entry.absoluteFilePath()).constData()) == 0 || errno == ENOENT) && ok;
    }
    if (!ok)
        return false;
    if (::unlink(native(markerPath(folder)).constData()) != 0 && errno != ENOENT)
        return false;
    return ::rmdir(native(folder).constData()) == 0 || errno == ENOENT;
}

// Restore folders being settled on the pool, by vault folder.
struct PendingSettles
{
    QMutex lock;
    QHash<QString, QFuture<void>> running;
};

PendingSettles &pendingSettles()
{
    static PendingSettles settles;
    return settles;
}

// Work on vault folders that may outlive its wait (a swap, a put-back), by vault folder.
struct FolderHolds
{
    QMutex lock;
    QWaitCondition released;
    QHash<QString, int> count;
};

FolderHolds &folderHolds()
{
    static FolderHolds holds;
    return holds;
}

VaultRestore::FolderWaitHook folderWaitHook = nullptr;

// Until no work holds the vault folder; false when cancel was set first.
bool waitForHolds(const QString &vaultFolder, const std::atomic<bool> *cancel = nullptr)
{
    FolderHolds &holds = folderHolds();
    QMutexLocker locker(&holds.lock);
    if (holds.count.value(vaultFolder) == 0)
        return true;
    locker.unlock();
    VEKLOG(VEKLogger::Info).noquote() << "waiting for the work on" << vaultFolder;
    if (folderWaitHook)
        folderWaitHook(vaultFolder);
    locker.relock();
    while (holds.count.value(vaultFolder) > 0) {
        if (cancel && *cancel)
            return false;
        holds.released.wait(&holds.lock, 200);
    }
    return true;
}

void waitForSettleOf(const QString &vaultFolder)
{
    PendingSettles &settles = pendingSettles();
    QFuture<void> running;
    {
        QMutexLocker locker(&settles.lock);
        running = settles.running.take(vaultFolder);
    }
    running.waitForFinished();
}

} // namespace

VaultRestore::VaultRestore(QObject *parent) : Backup(parent) {}

void VaultRestore::setSpaceHook(SpaceHook hook)
{
    spaceHook = hook;
}

int VaultRestore::settleRestore(const QString &vaultFolder, VaultState vaultState, QString *left)
{
    const Places p(vaultFolder);
    // Empty folders hold nothing: a kill between making one and marking it. Nor do the
    // temporaries of an intent being written when the program ended.
    ::rmdir(native(p.staging).constData());
    ::rmdir(native(p.replaced).constData());
    const QString intentName = QFileInfo(p.intent).fileName();
    for (const QString &name :
         QDir(p.parent).entryList({ intentName + QStringLiteral(".*.tmp") }, QDir::Files | QDir::Hidden | QDir::System))
    {
        struct stat info = {};
        const QByteArray path = native(p.parent + QLatin1Char('/') + name);
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.constData()) != 0)
            VEKLOG(VEKLogger::Error).noquote() << "cannot remove" << name << errnoText();
    }
    Intent intent;
    switch (readIntent(p, intent)) {
    case NoIntent:
        // An earlier program's restore: its old content goes back in place; nothing is removed.
        if (vaultState == VaultClosed && !exists(p.vault) && isRealFolder(p.replaced)) {
            VEKLOG(VEKLogger::Warning).noquote() << "putting back" << p.vault;
            Backup::renameNoReplace(p.replaced, p.vault);
        }
        for (const QString &folder : { p.staging, p.replaced }) {
            if (exists(folder)) {
                if (left)
                    *left = folder;
                return Unresolved;
            }
        }
        return Clean;
    case IntentDamaged:
        VEKLOG(VEKLogger::Error).noquote() << "damaged restore intent" << p.intent;
        if (left)
            *left = p.intent;
        return Unresolved;
    case IntentRead:
        break;
    }

    if (intent.state == StagingState && isUnwrittenStaging(p.staging, intent.token)) {
        VEKLOG(VEKLogger::Warning).noquote() << "removing the unwritten staging folder" << p.staging;
        if (::unlink(native(markerPath(p.staging)).constData()) != 0 || ::rmdir(native(p.staging).constData()) != 0)
            VEKLOG(VEKLogger::Error).noquote() << "cannot remove" << p.staging << errnoText();
    }
    const Layout layout = locate(p, intent.token);
    bool ok = false;
    bool putBackDone = false;
    switch (intent.state) {
    case StagingState:
        ok = (layout.copy == AtStaging || layout.copy == Nowhere) && (layout.old == AtVault || layout.old == Nowhere)
             && (layout.copy == Nowhere || dropCopy(p.staging));
        break;
    case SwappingState: {
        qint64 size = -1;
        qint64 time = -1;
        indexStamp(p.vault, size, time);
        // A copy in the vault's place that was opened and changed since holds the user's work.
        const bool inUse = layout.copy == AtVault && (size != intent.indexSize || time != intent.indexTime);
        const bool inPlace = (layout.copy == AtStaging || layout.copy == Nowhere)
                             && (layout.old == AtVault || layout.old == Nowhere);
        // A loaded vault holds the index of whatever its folder holds: its next save would
        // write that index over the content put back. Only a closed vault's folder is moved.
        if (!inUse && !inPlace && vaultState == VaultMayBeOpen) {
            if (left)
                *left = oldContentAt(p, intent.token);
            return Pending;
        }
        ok = !inUse && putBack(p, intent.token) && (!isMarked(p.staging, intent.token) || dropCopy(p.staging));
        if (ok && !inPlace)
            putBackDone = true;
        break;
    }
    case DoneState:
        if (layout.copy == AtVault) {
            const QString old = pathAt(p, layout.old);
            ok = (layout.old == AtStaging || layout.old == AtReplaced || layout.old == Nowhere)
                 && (old.isEmpty() || FileUtils::removeDir(old, false))
                 && VEKStoredFile::remove(markerPath(p.vault), p.vault);
        } else {
            // The marker went last: only the intent is left.
            ok = layout.copy == Nowhere && layout.old == AtVault && !exists(p.staging) && !exists(p.replaced);
        }
        break;
    }
    if (ok && removeIntent(p))
        return putBackDone ? PutBack : Settled;
    const QString where = oldContentAt(p, intent.token);
    VEKLOG(VEKLogger::Error).noquote() << "an earlier restore of" << p.vault << "is left as it is; the vault's content lies in" << where;
    if (left)
        *left = where;
    return Unresolved;
}

void VaultRestore::settleRestoreLater(const QString &vaultFolder)
{
    const QString folder = Places(vaultFolder).vault;
    PendingSettles &settles = pendingSettles();
    QMutexLocker locker(&settles.lock);
    // One at a time per vault folder: an earlier one is waited for first.
    QFuture<void> earlier = settles.running.take(folder);
    settles.running.insert(folder, QtConcurrent::run(QThreadPool::globalInstance(), [folder, earlier]() mutable {
        earlier.waitForFinished();
        settleRestore(folder, VaultMayBeOpen);
    }));
}

VaultRestore::FolderHold::FolderHold(const QString &vaultFolder) : m_folder(Places(vaultFolder).vault)
{
    FolderHolds &holds = folderHolds();
    QMutexLocker locker(&holds.lock);
    ++holds.count[m_folder];
}

VaultRestore::FolderHold::~FolderHold()
{
    release();
}

void VaultRestore::FolderHold::release()
{
    if (m_released.exchange(true))
        return;
    FolderHolds &holds = folderHolds();
    QMutexLocker locker(&holds.lock);
    if (--holds.count[m_folder] <= 0)
        holds.count.remove(m_folder);
    holds.released.wakeAll();
}

std::shared_ptr<VaultRestore::FolderHold> VaultRestore::holdFolder(const QString &vaultFolder)
{
    return std::make_shared<FolderHold>(vaultFolder);
}

void VaultRestore::setFolderWaitHook(FolderWaitHook hook)
{
    folderWaitHook = hook;
}

QFuture<QVector<VaultRestore::Outcome>> VaultRestore::settleClosed(const QStringList &vaultFolders)
{
    QStringList folders;
    for (const QString &folder : vaultFolders)
        folders << Places(folder).vault;
    folders.removeDuplicates();
    PendingSettles &settles = pendingSettles();
    QMutexLocker locker(&settles.lock);
    QVector<QFuture<void>> earlier;
    for (const QString &folder : qAsConst(folders))
        earlier << settles.running.take(folder);
    const QFuture<QVector<Outcome>> settling =
        QtConcurrent::run(QThreadPool::globalInstance(), [folders, earlier]() mutable {
            for (QFuture<void> &running : earlier)
                running.waitForFinished();
            for (const QString &folder : folders)
                waitForHolds(folder);
            QVector<Outcome> outcomes;
            for (const QString &folder : folders) {
                Outcome outcome;
                outcome.vaultFolder = folder;
                outcome.settlement = settleRestore(folder, VaultClosed, &outcome.left);
                outcomes << outcome;
            }
            return outcomes;
        });
    for (const QString &folder : qAsConst(folders))
        settles.running.insert(folder, QFuture<void>(settling));
    return settling;
}

bool VaultRestore::holdsItsOwnContent(const QString &vaultFolder)
{
    const Places p(vaultFolder);
    Intent intent;
    const IntentStatus status = readIntent(p, intent);
    if (status == IntentDamaged || (status == IntentRead && intent.state != StagingState))
        return false;
    return !exists(markerPath(p.vault)) && !exists(p.replaced);
}

QString VaultRestore::stagingFolder(const QString &vaultFolder)
{
    return Places(vaultFolder).staging;
}

void VaultRestore::waitForSettle(const QString &vaultFolder)
{
    waitForSettleOf(Places(vaultFolder).vault);
}

int VaultRestore::carryOver(const QString &vaultFolder, const QString &staging, const QString &relative)
{
    const QString from = relative.isEmpty() ? vaultFolder : vaultFolder + QLatin1Char('/') + relative;
    const QString to = relative.isEmpty() ? staging : staging + QLatin1Char('/') + relative;
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        const QString target = to + QLatin1Char('/') + name;
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            if (!exists(target) && ::mkdir(native(target).constData(), 0777) != 0)
                return fail(CopyFailed, tr("The folder %1 cannot be created: %2")
                                            .arg(QDir::toNativeSeparators(target), errnoText()));
            if (!isRealFolder(target))
                continue;
            const int result = carryOver(vaultFolder, staging, path);
            if (result != Ok)
                return result;
            continue;
        }
        // Synchronisation state newer than the backup would offer to delete the newer work.
        if (!entry.isFile() || name.endsWith(QLatin1String(".sync")) || exists(target))
            continue;
        // A second name for the same file costs nothing and leaves the vault as it is.
        if (hardLink(entry.absoluteFilePath(), target))
            continue;
        VEKStoredFile in(entry.absoluteFilePath(), vaultFolder);
        if (!in.open(QIODevice::ReadOnly))
            return fail(CopyFailed, tr("The file %1 cannot be read.").arg(QDir::toNativeSeparators(in.path())));
        VEKStoredFile out(target, staging);
        if (copyOpen(in, out) != 0)
            return m_cancel ? int(Cancelled) : int(CopyFailed);
    }
    return Ok;
}

// The bytes carryOver() copies when it cannot link: the vault's files the backup lacks.
quint64 VaultRestore::carriedBytes(const QString &vaultFolder, const QString &relative, const QSet<QString> &planned)
{
    quint64 total = 0;
    const QString from = relative.isEmpty() ? vaultFolder : vaultFolder + QLatin1Char('/') + relative;
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = relative.isEmpty() ? entry.fileName() : relative + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            total += carriedBytes(vaultFolder, path, planned);
        else if (entry.isFile() && !entry.fileName().endsWith(QLatin1String(".sync")) && !planned.contains(path))
            total += quint64(qMax<qint64>(entry.size(), 0));
    }
    return total;
}

int VaultRestore::stageRestore(const QString &backupFolder, const QString &vaultFolder, const VEKKey &restoreKey,
                         const VEKKey &wrappingKey, const QByteArray &salt, int iterations, QString &staging)
{
    staging.clear();
    m_left.clear();
    if (!isRealFolder(backupFolder)) {
        VEKLOG(VEKLogger::Error).noquote() << "source folder" << backupFolder << "does not exist";
        return fail(SourceMissing, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(backupFolder)));
    }
    const Places p(vaultFolder);
    // A settle of this vault's last restore still running would take the new copy's name.
    waitForSettleOf(p.vault);
    // So would a swap or put-back of an earlier restore that outlived its wait.
    if (!waitForHolds(p.vault, &m_cancel))
        return fail(Cancelled, tr("The copy was cancelled."));
    // The vault may be loaded meanwhile: only what cannot be its folder is settled here.
    QString left;
    const int settled = settleRestore(p.vault, VaultMayBeOpen, &left);
    m_pending = settled == Pending;
    if (settled == Pending) {
        m_left = left;
        return fail(Leftover, tr("An earlier restore of this vault was cut short. It is undone the next time the "
                                 "vaults are unlocked: lock them, unlock them and restore again. The vault's "
                                 "earlier content lies in %1.")
                                  .arg(QDir::toNativeSeparators(left)));
    }
    if (settled == Unresolved) {
        m_left = left;
        return fail(Leftover, tr("An earlier restore of this vault did not finish, and its folders are left as they "
                                 "are. The vault's earlier content lies in %1.")
                                  .arg(QDir::toNativeSeparators(left)));
    }
    if (!FileUtils::mkpath(p.parent))
        return fail(CopyFailed, tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(p.parent)));
    Plan plan;
    int result = planFolder(backupFolder, QString(), plan);
    if (result != Ok)
        return result;

    Intent intent;
    intent.token.resize(tokenSize);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(intent.token.data()), tokenSize / 4);
    // The intent first: from here on a folder beside the vault is known for what it is.
    if (!writeIntent(p, intent))
        return fail(CopyFailed, tr("The restore cannot be prepared beside %1.").arg(QDir::toNativeSeparators(p.vault)));
    m_token = intent.token;
    const auto abandon = [&]() {
        if ((!exists(p.staging) || (isMarked(p.staging, intent.token) && dropCopy(p.staging))) && removeIntent(p))
            return;
        VEKLOG(VEKLogger::Error).noquote() << "cannot remove" << p.staging << "; it goes at the next restore";
    };
    if (::mkdir(native(p.staging).constData(), 0777) != 0) {
        const QString reason = errnoText();
        removeIntent(p);
        return fail(CopyFailed, tr("The folder %1 cannot be created: %2").arg(QDir::toNativeSeparators(p.staging), reason));
    }
    if (!writeMarker(p.staging, intent.token)) {
        abandon();
        return fail(CopyFailed, tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(p.staging)));
    }

    // What the copy writes: the backup's files, hidden ones included, and the vault's own
    // files the backup lacks where the file system cannot give them a second name (FAT).
    QSet<QString> planned;
    for (const Plan::File &file : qAsConst(plan.files))
        planned.insert(file.folder.isEmpty() ? file.name : file.folder + QLatin1Char('/') + file.name);
    const QString probe = p.staging + QStringLiteral("/.lockora-link");
    const bool links = hardLink(markerPath(p.staging), probe);
    if (links)
        ::unlink(native(probe).constData());
    const quint64 carried = isRealFolder(p.vault) ? carriedBytes(p.vault, QString(), planned) : 0;
    const quint64 needed = plan.bytes + (links ? 0 : carried) + 1024 * 1024;
    const qint64 available = spaceHook ? spaceHook(p.parent) : [&] {
        const QStorageInfo storage(p.parent);
        return storage.isValid() ? storage.bytesAvailable() : qint64(-1);
    }();
    if (available >= 0 && quint64(available) < needed) {
        abandon();
        return fail(NoSpace, tr("There is not enough free space to restore this backup: %1 are needed, %2 are free.")
                                 .arg(FileUtils::formatSize(needed), FileUtils::formatSize(quint64(available))));
    }
    emit measured(qint64(plan.bytes + plan.skipped + (links ? 0 : carried)));

    result = copyPlan(backupFolder, p.staging, plan);
    // The vault's key files as the drive has them now: the restore key under the drive's
    // password key, the drive's key derivation.
    VEKKey wrapped = restoreKey;
    if (result == Ok
        && (wrapped.encryptKey(wrappingKey) != 0
            || !VEKStoredFile::removeIfRegular(p.staging + QStringLiteral("/keychain.dat"), p.staging)
            || VEKKeyChain(p.staging + QStringLiteral("/keychain.dat")).setKey(QString(), wrapped) != 0))
        result = fail(CopyFailed, tr("The key file of the restored vault cannot be written."));
    if (result == Ok && !salt.isEmpty() && !VEKKey::saveVEKKeyMetaData(p.staging, 1, salt, iterations))
        result = fail(CopyFailed, tr("The key file of the restored vault cannot be written."));
    if (result == Ok && VEKCrypto::checkFileKey(p.staging + QStringLiteral("/index.dat"), restoreKey) != 0)
        result = fail(NotVerified, tr("The vault index of this backup cannot be opened with its key."));
    if (result == Ok && isRealFolder(p.vault))
        result = carryOver(p.vault, p.staging, QString());
    if (result == Ok && m_cancel)
        result = fail(Cancelled, tr("The copy was cancelled."));
    if (result == Ok && !VEKStoredFile::syncFileSystem(p.staging))
        result = fail(CopyFailed, tr("The restored vault cannot be written to disk."));
    if (result != Ok) {
        abandon();
        return result;
    }
    staging = p.staging;
    return Ok;
}

int VaultRestore::commitRestore(const QString &vaultFolder, const QString &staging)
{
    const Places p(vaultFolder);
    Intent intent;
    // Only the copy this restore staged: a later restore's staging has a token of its own.
    if (readIntent(p, intent) != IntentRead || intent.state != StagingState || Places(vaultFolder).staging != staging
        || m_token.isEmpty() || intent.token != m_token || !isMarked(p.staging, intent.token))
        return fail(CopyFailed, tr("The restored copy of the vault is not ready."));
    indexStamp(p.staging, intent.indexSize, intent.indexTime);
    intent.state = SwappingState;
    if (!writeIntent(p, intent))
        return fail(CopyFailed, tr("The vault folder %1 cannot be replaced.").arg(QDir::toNativeSeparators(p.vault)));
    if (!putForward(p, intent.token)) {
        const QString reason = errnoText();
        VEKLOG(VEKLogger::Error).noquote() << "cannot swap" << p.vault << reason;
        if (!putBack(p, intent.token)) {
            m_left = oldContentAt(p, intent.token);
            return fail(UndoFailed, tr("The vault folder %1 cannot be put back: %2")
                                        .arg(QDir::toNativeSeparators(p.vault), errnoText()));
        }
        return fail(CopyFailed, tr("The vault folder %1 cannot be replaced: %2")
                                    .arg(QDir::toNativeSeparators(p.vault), reason));
    }
    if (!VEKStoredFile::syncFolder(p.parent))
        VEKLOG(VEKLogger::Error).noquote() << "cannot sync" << p.parent;
    return Ok;
}

int VaultRestore::undoRestore(const QString &vaultFolder, const QString &)
{
    const Places p(vaultFolder);
    Intent intent;
    if (readIntent(p, intent) != IntentRead) {
        m_left = p.parent;
        return fail(UndoFailed, tr("The vault folder %1 cannot be put back: its restore record is gone.")
                                    .arg(QDir::toNativeSeparators(p.vault)));
    }
    if (intent.token != m_token) {
        m_left = p.vault;
        return fail(UndoFailed, tr("The vault folder %1 cannot be put back: another restore of it has begun since.")
                                    .arg(QDir::toNativeSeparators(p.vault)));
    }
    if (!putBack(p, intent.token)) {
        const QString reason = errnoText();
        m_left = oldContentAt(p, intent.token);
        return fail(UndoFailed, tr("The vault folder %1 cannot be put back: %2")
                                    .arg(QDir::toNativeSeparators(p.vault), reason));
    }
    if (!VEKStoredFile::syncFolder(p.parent))
        VEKLOG(VEKLogger::Error).noquote() << "cannot sync" << p.parent;
    // The copy is a throw-away again; should this not reach the disk, the swap's record says
    // the same once the copy is found beside the vault.
    intent.state = StagingState;
    if (!writeIntent(p, intent))
        VEKLOG(VEKLogger::Error).noquote() << "cannot record the undone restore of" << p.vault;
    return Ok;
}

int VaultRestore::acceptRestore(const QString &vaultFolder)
{
    const Places p(vaultFolder);
    Intent intent;
    if (readIntent(p, intent) != IntentRead || intent.state != SwappingState || intent.token != m_token
        || !isMarked(p.vault, intent.token))
        return fail(CopyFailed, tr("The restored vault is not in place."));
    intent.state = DoneState;
    if (!writeIntent(p, intent))
        return fail(CopyFailed, tr("The restore of %1 cannot be recorded.").arg(QDir::toNativeSeparators(p.vault)));
    return Ok;
}
