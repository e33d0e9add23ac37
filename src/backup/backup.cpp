#include "backup.h"

#include "backupfs.h"
#include "diskpools.h"
#include "fileutils.h"
#include "processvalues.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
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

using namespace BackupFs;

Backup::FolderHook folderHook = nullptr;

// The test seam's say on a step: false (errno set) when it fails the step.
bool hookAllows(Backup::FolderStep step, const QString &from, const QString &to)
{
    const int error = folderHook ? folderHook(step, from, to) : 0;
    if (error != 0)
        errno = error;
    return error == 0;
}

} // namespace

void Backup::setFolderHook(FolderHook hook)
{
    folderHook = hook;
}

bool Backup::renameNoReplace(const QString &from, const QString &to)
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

bool Backup::exchange(const QString &a, const QString &b)
{
    if (!hookAllows(Backup::ExchangeStep, a, b))
        return false;
    return ::renameat2(AT_FDCWD, native(a).constData(), AT_FDCWD, native(b).constData(), RENAME_EXCHANGE) == 0;
}

bool Backup::hardLink(const QString &from, const QString &to)
{
    if (!hookAllows(Backup::LinkStep, from, to))
        return false;
    return ::link(native(from).constData(), native(to).constData()) == 0;
}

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
    m_room = parentOf(target);
    m_needed = in.size();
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
            const bool full = VEKException::writeFailure(out) == VEKException::DiskFull;
            out.discard();
            if (full)
                failFull(out.path());
            fail(CopyFailed, tr("The file %1 cannot be written: %2")
                                 .arg(QDir::toNativeSeparators(out.path()), reason));
            return 3;
        }
        emit progress(read);
    }
    // The caller flushes the whole file system once, after the last file.
    if (out.finish(false) != VEKStoredFile::Ok) {
        VEKLOG(VEKLogger::Error).noquote() << "error writing" << out.path() << out.errorString();
        if (VEKException::writeFailure(out) == VEKException::DiskFull)
            failFull(out.path());
        fail(CopyFailed, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(out.path())));
        return 3;
    }
    return 0;
}

void Backup::failFull(const QString &written)
{
    fail(CopyFailed, VEKException::diskFullMessage(m_room.isEmpty() ? parentOf(written) : m_room, m_needed));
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
    // A full drive is told with what the whole copy needs, beside the folder it goes into.
    m_room = parentOf(target);
    m_needed = qint64(plan.bytes);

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
