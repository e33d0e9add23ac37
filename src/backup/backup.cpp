#include "backup.h"

#include "diskpools.h"
#include "fileutils.h"
#include "processvalues.h"
#include "vekcrypto.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using Hollin::FileUtils;

namespace {

const quint32 headerVersion = 1;
const quint32 checkMarker = 0xA1B4C3D2u;
const qint64 blockSize = 65536;
const char headerName[] = "vaultinfo.dat";
const char partialPrefix[] = ".partial-";
const char datedFormat[] = "yyyy-MM-dd_hh-mm-ss";

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool isRealFolder(const QString &path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const QString &path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0;
}

QString parentOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

Backup::FolderHook folderHook = nullptr;
Backup::SpaceHook spaceHook = nullptr;

// The test seam's say on a step: false (errno set) when it fails the step.
bool hookAllows(Backup::FolderStep step, const QString &from, const QString &to)
{
    const int error = folderHook ? folderHook(step, from, to) : 0;
    if (error != 0)
        errno = error;
    return error == 0;
}

// rename(2) that never replaces an existing entry; false with errno set.
bool renameNoReplace(const QString &from, const QString &to)
{
    if (!hookAllows(Backup::RenameStep, from, to))
        return false;
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the flag: the check and the rename are not one step, but the
    // names are ours and one copy runs at a time.
    if (exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

// Swaps two entries in one step; false with errno set (EINVAL or ENOSYS: the file system
// cannot).
bool exchange(const QString &a, const QString &b)
{
    if (!hookAllows(Backup::ExchangeStep, a, b))
        return false;
    return ::renameat2(AT_FDCWD, native(a).constData(), AT_FDCWD, native(b).constData(), RENAME_EXCHANGE) == 0;
}

bool hardLink(const QString &from, const QString &to)
{
    if (!hookAllows(Backup::LinkStep, from, to))
        return false;
    return ::link(native(from).constData(), native(to).constData()) == 0;
}

} // namespace

void Backup::setFolderHook(FolderHook hook)
{
    folderHook = hook;
}

void Backup::setSpaceHook(SpaceHook hook)
{
    spaceHook = hook;
}

// What one copy does: the folders to make and the files to copy, relative to the source.
struct Backup::Plan
{
    struct File
    {
        QString folder; // relative, "" for the top
        QString name;
    };
    QStringList folders;
    QVector<File> files;
    quint64 bytes = 0;   // what copying the files writes
    quint64 skipped = 0; // files left out, which count as progress
};

Backup::Backup(QObject *parent) : QObject(parent) {}

QString Backup::errorText() const
{
    QMutexLocker locker(&m_errorLock);
    return m_error;
}

int Backup::fail(int result, const QString &text)
{
    QMutexLocker locker(&m_errorLock);
    // The first failure says what went wrong; those after it follow from it.
    if (m_error.isEmpty())
        m_error = text;
    return result;
}

bool Backup::isDatedName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$"));
    return pattern.match(name).hasMatch()
           && QDateTime::fromString(name, QLatin1String(datedFormat)).isValid();
}

QString Backup::datedName(const QDateTime &time)
{
    return time.toString(QLatin1String(datedFormat));
}

bool Backup::isCopied(const QString &name)
{
    if (name == QLatin1String(headerName))
        return false;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    return suffix.isEmpty() || suffix == QLatin1String("dat");
}

int Backup::planFolder(const QString &source, const QString &relative, Plan &plan)
{
    const QString folder = relative.isEmpty() ? source : source + QLatin1Char('/') + relative;
    QDir dir(folder);
    if (!dir.isReadable())
        return fail(CopyFailed, tr("The folder %1 cannot be read.").arg(QDir::toNativeSeparators(folder)));
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        // Links are never copied, and nothing is read through them.
        if (entry.isSymLink()) {
            VEKLOG(VEKLogger::Debug).noquote() << "skipping link" << path;
            continue;
        }
        if (entry.isDir()) {
            plan.folders.append(path);
            const int result = planFolder(source, path, plan);
            if (result != Ok)
                return result;
        } else if (entry.isFile() && isCopied(name)) {
            plan.files.append({ relative, name });
            plan.bytes += quint64(qMax<qint64>(entry.size(), 0));
        } else {
            VEKLOG(VEKLogger::Debug).noquote() << "skipping" << name;
            if (entry.isFile()) {
                plan.skipped += quint64(qMax<qint64>(entry.size(), 0));
                emit progress(entry.size());
            }
        }
    }
    return Ok;
}

int Backup::copy(const QString &source, const QString &target)
{
    VEKStoredFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error).noquote() << "cannot open file for read" << source << in.errorString();
        fail(CopyFailed, tr("The file %1 cannot be read.").arg(QDir::toNativeSeparators(source)));
        return 1;
    }
    VEKStoredFile out(target);
    return copyOpen(in, out);
}

int Backup::copyOpen(VEKStoredFile &in, VEKStoredFile &out)
{
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        VEKLOG(VEKLogger::Error).noquote() << "cannot open file for write" << out.path() << out.errorString();
        fail(CopyFailed, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(out.path())));
        return 2;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[blockSize]);
    if (!buffer) {
        out.discard();
        fail(CopyFailed, tr("Not enough memory to copy %1.").arg(QDir::toNativeSeparators(in.path())));
        return 3;
    }
    for (;;) {
        if (m_cancel) {
            out.discard();
            fail(Cancelled, tr("The copy was cancelled."));
            return 4;
        }
        const qint64 read = in.read(buffer.get(), blockSize);
        if (read < 0) {
            VEKLOG(VEKLogger::Error).noquote() << "cannot read" << in.path() << in.errorString();
            out.discard();
            fail(CopyFailed, tr("The file %1 cannot be read.").arg(QDir::toNativeSeparators(in.path())));
            return 3;
        }
        if (read == 0)
            break;
        if (out.write(buffer.get(), read) != read) {
            VEKLOG(VEKLogger::Error).noquote() << "error writing" << out.path() << out.errorString();
            const QString reason = out.errorString();
            out.discard();
            fail(CopyFailed, tr("The file %1 cannot be written: %2")
                                 .arg(QDir::toNativeSeparators(out.path()), reason));
            return 3;
        }
        emit progress(read);
    }
    // The caller flushes the whole file system once, after the last file.
    if (out.finish(false) != VEKStoredFile::Ok) {
        VEKLOG(VEKLogger::Error).noquote() << "error writing" << out.path() << out.errorString();
        fail(CopyFailed, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(out.path())));
        return 3;
    }
    return 0;
}

int Backup::copyPlan(const QString &source, const QString &target, const Plan &plan)
{
    for (const QString &folder : plan.folders) {
        if (::mkdir(native(target + QLatin1Char('/') + folder).constData(), 0777) != 0) {
            VEKLOG(VEKLogger::Error).noquote() << "cannot create folder" << folder << errnoText();
            return fail(CopyFailed, tr("The folder %1 cannot be created: %2")
                                        .arg(QDir::toNativeSeparators(target + QLatin1Char('/') + folder),
                                             errnoText()));
        }
    }
    if (plan.files.isEmpty())
        return Ok;

    // Each folder opened once on each side; reads and writes stay below the two roots.
    QHash<QString, VEKStoredFile::Folder> sourceFolders;
    QHash<QString, VEKStoredFile::Folder> targetFolders;
    for (const Plan::File &file : plan.files) {
        if (sourceFolders.contains(file.folder))
            continue;
        const QString suffix = file.folder.isEmpty() ? QString() : QLatin1Char('/') + file.folder;
        sourceFolders.insert(file.folder, VEKStoredFile::Folder(source + suffix, source));
        targetFolders.insert(file.folder, VEKStoredFile::Folder(target + suffix, target));
    }

    std::atomic<int> next{0};
    std::atomic<int> result{Ok};
    auto worker = [&]() {
        while (result == Ok) {
            const int index = next++;
            if (index >= plan.files.size())
                return;
            const Plan::File &file = plan.files.at(index);
            // Read-only lookups: the workers share the two tables.
            const VEKStoredFile::Folder &from = sourceFolders.constFind(file.folder).value();
            const VEKStoredFile::Folder &to = targetFolders.constFind(file.folder).value();
            VEKStoredFile in(from, file.name);
            if (!from.isOpen() || !in.open(QIODevice::ReadOnly)) {
                VEKLOG(VEKLogger::Error).noquote() << "cannot open file for read" << in.path() << in.errorString();
                fail(CopyFailed, tr("The file %1 cannot be read.").arg(QDir::toNativeSeparators(in.path())));
                result = CopyFailed;
                return;
            }
            VEKStoredFile out(to, file.name);
            const int copied = copyOpen(in, out);
            if (copied != 0) {
                int expected = Ok;
                result.compare_exchange_strong(expected, copied == 4 ? int(Cancelled) : int(CopyFailed));
                return;
            }
        }
    };
    QThreadPool *pool = DiskPools::backupCopies();
    const int workers = qMax(1, qMin(pool->maxThreadCount(), plan.files.size()));
    QVector<QFuture<void>> running;
    running.reserve(workers);
    for (int i = 0; i < workers; ++i)
        running.append(QtConcurrent::run(pool, worker));
    for (QFuture<void> &future : running)
        future.waitForFinished();
    return result;
}

int Backup::toFolder(const QString &source, const QString &target)
{
    if (!isRealFolder(source)) {
        VEKLOG(VEKLogger::Error).noquote() << "source folder" << source << "does not exist";
        return fail(SourceMissing, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(source)));
    }
    Plan plan;
    const int planned = planFolder(source, QString(), plan);
    if (planned != Ok)
        return planned;
    return copyPlan(source, target, plan);
}

quint32 makeCheckValue(const QByteArray &iv, const VEKKey &key)
{
    uchar bytes[4];
    qToLittleEndian(checkMarker, bytes);
    VEKCrypto::cryptAt(reinterpret_cast<char *>(bytes), 4, 0, iv.constData(), 1, key);
    return qFromLittleEndian<quint32>(bytes);
}

bool verifyCheckValue(quint32 checkValue, const QByteArray &iv, const VEKKey &key)
{
    if (iv.size() < VEKCrypto::NonceSize)
        return true;
    uchar bytes[4];
    qToLittleEndian(checkValue, bytes);
    VEKCrypto::decryptAt(reinterpret_cast<char *>(bytes), 4, 0, iv.constData(), 1, key);
    return qFromLittleEndian<quint32>(bytes) != checkMarker;
}

int Backup::writeHeader(const QString &folder, const QString &vaultName, qint64 vaultSize, const VEKKey &key)
{
    QByteArray iv;
    if (VEKCrypto::generateIV(iv) != 0)
        return fail(NoRandom, tr("The random number generator failed."));
    const QString path = folder + QLatin1Char('/') + QLatin1String(headerName);
    VEKStoredFile file(path, folder);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        VEKLOG(VEKLogger::Error).noquote() << "error opening" << path << file.errorString();
        return fail(HeaderFailed, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(path)));
    }
    VEKKey wrapped = key;
    if (wrapped.encryptKey(sessionKey()) != 0)
        return fail(HeaderFailed, tr("The vault key cannot be stored in the backup."));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << headerVersion << iv << makeCheckValue(iv, key) << wrapped << vaultName << vaultSize;
    if (out.status() != QDataStream::Ok || file.finish(false) != VEKStoredFile::Ok) {
        VEKLOG(VEKLogger::Error).noquote() << "error writing" << path << file.errorString();
        file.discard();
        return fail(HeaderFailed, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(path)));
    }
    return Ok;
}

int Backup::folderToFolder(const QString &source, const QString &target, const QString &vaultName, qint64 vaultSize,
                           VEKKey key)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FoldertoFolder backup" << source << target;
    m_written.clear();
    if (!isRealFolder(source)) {
        VEKLOG(VEKLogger::Error).noquote() << "source folder" << source << "does not exist";
        return fail(SourceMissing, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(source)));
    }
    const QString parent = parentOf(target);
    if (!FileUtils::mkpath(parent))
        return fail(CopyFailed, tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(parent)));
    removePartialBackups(parent);

    // Everything goes into a hidden folder first: a dated folder is always a whole backup.
    const QString hidden = parent + QLatin1Char('/') + QLatin1String(partialPrefix) + QFileInfo(target).fileName();
    if (::mkdir(native(hidden).constData(), 0777) != 0) {
        VEKLOG(VEKLogger::Error).noquote() << "cannot create folder" << hidden << errnoText();
        return fail(CopyFailed, tr("The folder %1 cannot be created: %2")
                                    .arg(QDir::toNativeSeparators(hidden), errnoText()));
    }
    int result = writeHeader(hidden, vaultName, vaultSize, key);
    if (result == Ok)
        result = toFolder(source, hidden);
    if (result == Ok && m_cancel)
        result = fail(Cancelled, tr("The copy was cancelled."));
    if (result == Ok && !VEKStoredFile::syncFileSystem(hidden))
        result = fail(CopyFailed, tr("The backup cannot be written to disk."));
    if (result == Ok && !publish(hidden, target))
        result = CopyFailed;
    if (result != Ok && exists(hidden) && !FileUtils::removeDir(hidden, false))
        VEKLOG(VEKLogger::Error).noquote() << "cannot remove the partial backup" << hidden;
    return result;
}

bool Backup::publish(const QString &hidden, const QString &target)
{
    const QString parent = parentOf(target);
    QString name = QFileInfo(target).fileName();
    // A second backup within the same second takes the next free one.
    for (int attempt = 0; attempt < 3600; ++attempt) {
        const QString candidate = parent + QLatin1Char('/') + name;
        if (renameNoReplace(hidden, candidate)) {
            if (!VEKStoredFile::syncFolder(parent)) {
                fail(CopyFailed, tr("The backup cannot be written to disk."));
                if (!FileUtils::removeDir(candidate, false))
                    VEKLOG(VEKLogger::Error).noquote() << "cannot remove the unsynced backup" << candidate;
                return false;
            }
            m_written = candidate;
            return true;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            break;
        if (!isDatedName(name))
            break;
        name = datedName(QDateTime::fromString(name, QLatin1String(datedFormat)).addSecs(1));
    }
    VEKLOG(VEKLogger::Error).noquote() << "cannot rename" << hidden << errnoText();
    fail(CopyFailed, tr("The folder %1 cannot be created: %2").arg(QDir::toNativeSeparators(target), errnoText()));
    return false;
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FoldertoFolder restore" << source << target;
    if (!isRealFolder(source)) {
        VEKLOG(VEKLogger::Error).noquote() << "source folder" << source << "does not exist";
        return fail(SourceMissing, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(source)));
    }
    if (!FileUtils::mkpath(parentOf(target)) || ::mkdir(native(target).constData(), 0777) != 0) {
        VEKLOG(VEKLogger::Error).noquote() << "cannot create folder" << target << errnoText();
        return fail(CopyFailed, tr("The folder %1 cannot be created: %2")
                                    .arg(QDir::toNativeSeparators(target), errnoText()));
    }
    int result = toFolder(source, target);
    if (result == Ok && m_cancel)
        result = fail(Cancelled, tr("The copy was cancelled."));
    if (result != Ok && !FileUtils::removeDir(target, false))
        VEKLOG(VEKLogger::Error).noquote() << "cannot remove" << target;
    return result;
}

int readHeader(const QString &folder, quint32 &version, QByteArray &iv, quint32 &checkValue, VEKKey &key,
               QString &vaultName)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(headerName);
    VEKStoredFile file(path, folder);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error).noquote() << "unable to open file" << path << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 readVersion = 0;
    in >> readVersion;
    if (in.status() != QDataStream::Ok) {
        VEKLOG(VEKLogger::Error).noquote() << "error reading datastream header" << path;
        return 3;
    }
    if (readVersion != headerVersion) {
        VEKLOG(VEKLogger::Error).noquote() << "file is not the right version" << path;
        return 2;
    }
    QByteArray readIv;
    quint32 readCheck = 0;
    VEKKey readKey = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, '\0'));
    QString readName;
    // A wrapped key of any other length than 128 bytes fails the stream: it is never unwrapped.
    in >> readIv >> readCheck >> readKey >> readName;
    if (in.status() != QDataStream::Ok) {
        VEKLOG(VEKLogger::Error).noquote() << "error reading datastream header" << path;
        return 3;
    }
    if (readIv.size() != 16) {
        VEKLOG(VEKLogger::Error).noquote() << "invalid iv in header" << path;
        return 4;
    }
    version = readVersion;
    iv = readIv;
    checkValue = readCheck;
    key = readKey;
    vaultName = readName;
    return 0;
}

int Backup::getVaultNameFromFile(const QString &folder, QString &name)
{
    quint32 version = 0;
    QByteArray iv;
    quint32 check = 0;
    VEKKey key = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, '\0'));
    QString read;
    // The whole header must be sound before its name is shown.
    const int result = readHeader(folder, version, iv, check, key, read);
    if (result == 0)
        name = read;
    return result;
}

namespace {

// The check value, IV and the still wrapped key of a backup's header; false when unreadable.
bool readKeyCheck(const QString &folder, QByteArray &iv, quint32 &check, VEKKey &stored)
{
    quint32 version = 0;
    QString name;
    stored = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, '\0'));
    if (readHeader(folder, version, iv, check, stored, name) != 0) {
        VEKLOG(VEKLogger::Error) << "readHeader failed";
        return false;
    }
    return true;
}

bool unwrapsWith(VEKKey &stored, const VEKKey &passwordKey, quint32 check, const QByteArray &iv)
{
    if (stored.decryptKey(passwordKey) != 0 || verifyCheckValue(check, iv, stored))
        return false;
    VEKLOG(VEKLogger::Debug) << "the password is correct";
    return true;
}

} // namespace

int Backup::checkKey(const QString &folder, VEKKey passwordKey, VEKKey &out)
{
    QByteArray iv;
    quint32 check = 0;
    VEKKey stored;
    if (!readKeyCheck(folder, iv, check, stored))
        return 1;
    if (!unwrapsWith(stored, passwordKey, check, iv))
        return 3;
    out = stored;
    return 0;
}

int Backup::checkKey(const QString &folder, VEKKey passwordKey, VEKKey vaultKey, VEKKey &out)
{
    QByteArray iv;
    quint32 check = 0;
    VEKKey stored;
    if (!readKeyCheck(folder, iv, check, stored))
        return 1;
    if (!verifyCheckValue(check, iv, vaultKey)) {
        VEKLOG(VEKLogger::Debug) << "the key is correct";
        out = vaultKey;
        return 0;
    }
    if (unwrapsWith(stored, passwordKey, check, iv)) {
        out = stored;
        return 0;
    }
    VEKLOG(VEKLogger::Debug) << "Ask user password";
    return 2;
}

int Backup::removeBackup(const QString &folder, int keep)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList dated;
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && isDatedName(entry.fileName()))
            dated.append(entry.absoluteFilePath());
    }
    // Dated names sort by time; the newest come first.
    std::sort(dated.begin(), dated.end(), std::greater<QString>());
    int failed = 0;
    for (int i = qMax(keep, 1); i < dated.size(); ++i) {
        VEKLOG(VEKLogger::Info).noquote() << "removing backup folder" << dated.at(i);
        if (!FileUtils::removeDir(dated.at(i), false)) {
            VEKLOG(VEKLogger::Error).noquote() << "cannot remove backup folder" << dated.at(i);
            ++failed;
        }
    }
    return failed;
}

void Backup::removePartialBackups(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().startsWith(QLatin1String(partialPrefix)))
            continue;
        VEKLOG(VEKLogger::Info).noquote() << "removing partial backup" << entry.absoluteFilePath();
        if (!FileUtils::removeDir(entry.absoluteFilePath(), false))
            VEKLOG(VEKLogger::Error).noquote() << "cannot remove partial backup" << entry.absoluteFilePath();
    }
}

// ---- Restore of a vault folder ----
//
// Beside the vault folder V (in its parent P): the staging folder ".V.restore" (S), a second
// name ".V.replaced" (R) for file systems without an exchange of two folders, and the intent
// ".V.restore-intent" (I). The copy made from the backup carries a marker file with the
// intent's random token, so wherever a kill, an I/O error or a file system without exchange
// left the two folders, the copy is told from the vault's own content by what it holds, not
// by its name. I says how far the restore got:
// - staging: S is being filled; V is untouched. S (when marked) is a throw-away copy.
// - swapping: the folders are being swapped or swapped back; V's old content is wherever the
//   unmarked folder lies. Recovery puts it back in V, unless the copy in V was changed since
//   (then it is the user's, and nothing is touched).
// - done: the restored copy holds; the unmarked old content is a throw-away.
// Moves never replace an entry; only a marked copy, or the old content once done, is removed.

namespace {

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
            moved = exchange(p.staging, p.vault);
            // No exchange on this file system (FAT): the old content goes aside first.
            if (!moved && (errno == EINVAL || errno == ENOSYS))
                moved = renameNoReplace(p.vault, p.replaced);
        } else if (l.copy == AtStaging && (l.old == AtReplaced || l.old == Nowhere)) {
            moved = renameNoReplace(p.staging, p.vault);
        } else if (l.copy == AtVault && l.old == AtReplaced) {
            moved = renameNoReplace(p.replaced, p.staging);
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
            moved = exchange(p.staging, p.vault);
            if (!moved && (errno == EINVAL || errno == ENOSYS))
                moved = renameNoReplace(p.vault, p.replaced);
        } else if (l.copy == AtReplaced && l.old == AtStaging) {
            moved = renameNoReplace(p.staging, p.vault);
        } else if (l.copy == AtReplaced) {
            moved = renameNoReplace(p.replaced, p.staging);
        } else if (l.copy == AtVault) {
            moved = renameNoReplace(p.vault, p.staging);
        } else if (l.old == AtReplaced || l.old == AtStaging) {
            moved = renameNoReplace(pathAt(p, l.old), p.vault);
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

int Backup::settleRestore(const QString &vaultFolder, QString *left)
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
        if (!exists(p.vault) && isRealFolder(p.replaced)) {
            VEKLOG(VEKLogger::Warning).noquote() << "putting back" << p.vault;
            renameNoReplace(p.replaced, p.vault);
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

    const Layout layout = locate(p, intent.token);
    bool ok = false;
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
        ok = !inUse && putBack(p, intent.token) && (!isMarked(p.staging, intent.token) || dropCopy(p.staging));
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
        return Settled;
    const QString where = oldContentAt(p, intent.token);
    VEKLOG(VEKLogger::Error).noquote() << "an earlier restore of" << p.vault << "is left as it is; the vault's content lies in" << where;
    if (left)
        *left = where;
    return Unresolved;
}

void Backup::settleRestoreLater(const QString &vaultFolder)
{
    const QString folder = Places(vaultFolder).vault;
    PendingSettles &settles = pendingSettles();
    QMutexLocker locker(&settles.lock);
    // One at a time per vault folder: an earlier one is waited for first.
    QFuture<void> earlier = settles.running.take(folder);
    settles.running.insert(folder, QtConcurrent::run(QThreadPool::globalInstance(), [folder, earlier]() mutable {
        earlier.waitForFinished();
        settleRestore(folder);
    }));
}

QString Backup::stagingFolder(const QString &vaultFolder)
{
    return Places(vaultFolder).staging;
}

void Backup::waitForSettle(const QString &vaultFolder)
{
    waitForSettleOf(Places(vaultFolder).vault);
}

int Backup::carryOver(const QString &vaultFolder, const QString &staging, const QString &relative)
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
quint64 Backup::carriedBytes(const QString &vaultFolder, const QString &relative, const QSet<QString> &planned)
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

int Backup::stageRestore(const QString &backupFolder, const QString &vaultFolder, const VEKKey &restoreKey,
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
    QString left;
    if (settleRestore(p.vault, &left) == Unresolved) {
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

int Backup::commitRestore(const QString &vaultFolder, const QString &staging)
{
    const Places p(vaultFolder);
    Intent intent;
    if (readIntent(p, intent) != IntentRead || intent.state != StagingState || Places(vaultFolder).staging != staging
        || !isMarked(p.staging, intent.token))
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

int Backup::undoRestore(const QString &vaultFolder, const QString &)
{
    const Places p(vaultFolder);
    Intent intent;
    if (readIntent(p, intent) != IntentRead) {
        m_left = p.parent;
        return fail(UndoFailed, tr("The vault folder %1 cannot be put back: its restore record is gone.")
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

int Backup::acceptRestore(const QString &vaultFolder)
{
    const Places p(vaultFolder);
    Intent intent;
    if (readIntent(p, intent) != IntentRead || intent.state != SwappingState || !isMarked(p.vault, intent.token))
        return fail(CopyFailed, tr("The restored vault is not in place."));
    intent.state = DoneState;
    if (!writeIntent(p, intent))
        return fail(CopyFailed, tr("The restore of %1 cannot be recorded.").arg(QDir::toNativeSeparators(p.vault)));
    return Ok;
}
