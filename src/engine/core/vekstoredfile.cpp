#include "vekstoredfile.h"

#include "filetimes.h"
#include "systeminfo.h"
#include "veklogger.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QMutex privateFoldersMutex;
QStringList privateFolders;

// A file descriptor closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd; }
    int release()
    {
        const int out = fd;
        fd = -1;
        return out;
    }
    void reset(int other)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }

private:
    int fd;
};

// Opens the folder that holds path and gives the file's name in it. The boundary and the
// folders above it are opened as they are; every folder between the boundary and the file
// must be a real folder. -1 with errno set on failure.
int openFolderOf(const QString &path, const QString &boundary, QByteArray &leaf)
{
    const QString clean = QDir::cleanPath(path);
    QString base = boundary.isEmpty() ? QString() : QDir::cleanPath(boundary);
    QStringList parts;
    if (!base.isEmpty() && base != clean && clean.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'))) {
        parts = clean.mid(base == QLatin1String("/") ? 1 : base.size() + 1).split(QLatin1Char('/'));
    } else {
        const int slash = clean.lastIndexOf(QLatin1Char('/'));
        base = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : clean.left(slash));
        parts = QStringList{ clean.mid(slash + 1) };
    }
    if (parts.isEmpty() || parts.last().isEmpty() || parts.contains(QStringLiteral(".."))) {
        errno = EINVAL;
        return -1;
    }
    int folder = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
        const int next = ::openat(folder, QFile::encodeName(parts.at(i)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(folder);
        folder = next;
        errno = error;
    }
    if (folder < 0)
        return -1;
    leaf = QFile::encodeName(parts.last());
    return folder;
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A vault's own files carry random names; a file outside any vault may be a decrypted copy
// whose path names the user's items, and the log can end up on the drive in the clear.
QString logName(const QString &path, const QString &boundary)
{
    return boundary.isEmpty() ? QStringLiteral("a file outside the vaults") : path;
}

std::atomic<VEKStoredFile::StepHook> stepHook{nullptr};
std::atomic<int> permissionFailure{0};

// Gives an open file the permission bits; name is what the log may call it. A file system
// that cannot keep them leaves the file as it was made: logged, not a failure. false with
// errno set for any other failure.
bool setFileMode(int fd, mode_t mode, const QString &name)
{
    const int injected = permissionFailure.load();
    if (injected == 0 && ::fchmod(fd, mode) == 0)
        return true;
    const int error = injected != 0 ? injected : errno;
    errno = error;
    // EOPNOTSUPP is ENOTSUP on Linux.
    if (error == ENOSYS || error == EPERM || error == EACCES || error == EOPNOTSUPP) {
        VEKLOG(VEKLogger::Warning) << "the file system keeps no permissions of" << name << ":" << errnoText();
        return true;
    }
    VEKLOG(VEKLogger::Error) << "cannot set the permissions of" << name << ":" << errnoText();
    errno = error;
    return false;
}

QMutex walkedMutex;
QList<QPair<QString, QString>> walkedFolders; // folder, root; cleaned paths

bool atOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

// The boundary a path is walked from: a walked folder's root, unless the writer's own boundary
// is stricter already (lies above the walked folder).
QString effectiveBoundary(const QString &path, const QString &boundary)
{
    const QMutexLocker lock(&walkedMutex);
    if (walkedFolders.isEmpty())
        return boundary;
    const QString clean = QDir::cleanPath(path);
    for (const auto &walked : qAsConst(walkedFolders)) {
        if (atOrBelow(clean, walked.first) && (boundary.isEmpty() || atOrBelow(QDir::cleanPath(boundary), walked.first)))
            return walked.second;
    }
    return boundary;
}

// false with errno set when the test seam fails the step.
bool stepAllowed(VEKStoredFile::Step step)
{
    const VEKStoredFile::StepHook hook = stepHook.load();
    const int error = hook ? hook(step) : 0;
    errno = error;
    return error == 0;
}

int renameStep(int folder, const char *from, const char *to)
{
    return stepAllowed(VEKStoredFile::RenameStep) ? ::renameat(folder, from, folder, to) : -1;
}

int unlinkStep(int folder, const char *name)
{
    return stepAllowed(VEKStoredFile::RemoveStep) ? ::unlinkat(folder, name, 0) : -1;
}

int fsyncStep(int fd)
{
    return stepAllowed(VEKStoredFile::SyncStep) ? ::fsync(fd) : -1;
}

bool syncDescriptor(int fd)
{
    // Some file systems cannot flush a folder by itself; their renames are as safe as they get.
    return fsyncStep(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The temporaries that a writer of this process holds, by device and name: what a kill left is
// told from what running work still writes. Not by the folder's inode: FAT and exFAT number a
// folder anew once it falls out of the cache. The names carry random digits of their own.
QMutex ownedMutex;
QSet<QByteArray> ownedTemporaries;

// false with errno set when the folder cannot be asked.
bool temporaryKey(int folder, const QByteArray &name, QByteArray &key)
{
    struct stat info = {};
    if (::fstat(folder, &info) != 0)
        return false;
    key = QByteArray::number(quint64(info.st_dev)) + '/' + name;
    return true;
}

// A name of at most 255 bytes: a long file name gives up its end, never inside a character.
QByteArray temporaryName(const QByteArray &prefix, const QByteArray &leaf, const QByteArray &suffix)
{
    const int room = 255 - prefix.size() - suffix.size();
    int keep = qMin(leaf.size(), room);
    while (keep > 0 && keep < leaf.size() && (uchar(leaf.at(keep)) & 0xC0) == 0x80)
        --keep;
    return prefix + leaf.left(keep) + suffix;
}

// The base of a name "<base>.<random hex>.tmp" as open() makes it, or empty for any other name.
QByteArray temporaryBase(const QByteArray &name)
{
    static const QByteArray tail(".tmp");
    if (!name.endsWith(tail))
        return QByteArray();
    const int end = name.size() - tail.size();
    const int dot = name.lastIndexOf('.', end - 1);
    if (dot <= 0 || end - dot - 1 < 1 || end - dot - 1 > 8)
        return QByteArray();
    for (int i = dot + 1; i < end; ++i) {
        const char c = name.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QByteArray();
    }
    return name.left(dot);
}

std::atomic<VEKStoredFile::NewNameWay> newNameWay{VEKStoredFile::Unnamed};

// An unnamed file stays open until it has its name: a batch holds one descriptor for each copy
// of the groups it wrote and has not yet committed. They take at most half of what work may
// keep open; past that a copy takes the named way.
std::atomic<int> unnamedOpen{0};

int unnamedBudget()
{
    return SystemInfo::descriptorsForWork() / 2;
}

// Gives an unnamed file its name, never one that is taken (EEXIST). Before Linux 6.10 only a
// process with CAP_DAC_READ_SEARCH links from the descriptor itself; /proc serves any user.
int linkUnnamedStep(int file, int folder, const char *to)
{
    if (!stepAllowed(VEKStoredFile::RenameStep))
        return -1;
    if (newNameWay.load() != VEKStoredFile::UnnamedByProc) {
        if (::linkat(file, "", folder, to, AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM)
            return -1;
    }
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file);
    return ::linkat(AT_FDCWD, path, folder, to, AT_SYMLINK_FOLLOW);
}

// Renames within the folder only while nothing has the new name. File systems without an
// atomic way (some network shares and FUSE ones) link, or check first and rename then.
int renameNewStep(int folder, const char *from, const char *to)
{
    if (!stepAllowed(VEKStoredFile::RenameStep))
        return -1;
    const VEKStoredFile::NewNameWay way = newNameWay.load();
    const bool atomic = way == VEKStoredFile::Unnamed || way == VEKStoredFile::UnnamedByProc
                        || way == VEKStoredFile::AtomicRename;
    if (atomic && ::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (atomic && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
    if (way != VEKStoredFile::ByCheck && ::linkat(folder, from, folder, to, 0) == 0) {
        // The file is in place; the second name costs no room, and what a later failure leaves
        // is whole.
        if (::unlinkat(folder, from, 0) != 0)
            VEKLOG(VEKLogger::Warning) << "a finished copy keeps its temporary name beside its own:" << errnoText();
        return 0;
    }
    if (way != VEKStoredFile::ByCheck && errno == EEXIST)
        return -1;
    struct stat info = {};
    if (::fstatat(folder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(folder, from, folder, to);
}

} // namespace

VEKStoredFile::Folder::Folder(const QString &path, const QString &boundary)
    : m_path(path), m_boundary(effectiveBoundary(path + QStringLiteral("/entry"), boundary))
{
    QByteArray leaf;
    const int fd = openFolderOf(path + QStringLiteral("/entry"), m_boundary, leaf);
    m_fd = std::shared_ptr<int>(new int(fd), [](int *owned) {
        if (*owned >= 0)
            ::close(*owned);
        delete owned;
    });
}

void VEKStoredFile::addPrivateFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QMutexLocker locker(&privateFoldersMutex);
    if (!privateFolders.contains(absolute))
        privateFolders.append(absolute);
}

bool VEKStoredFile::isPrivate() const
{
    if (!m_boundary.isEmpty())
        return true;
    const QString absolute = QDir::cleanPath(QFileInfo(m_path).absoluteFilePath());
    QMutexLocker locker(&privateFoldersMutex);
    for (const QString &folder : qAsConst(privateFolders)) {
        if (absolute.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

VEKStoredFile::VEKStoredFile(const QString &path, const QString &boundary)
    : QFile(path), m_path(path), m_boundary(effectiveBoundary(path, boundary))
{
}

VEKStoredFile::VEKStoredFile(const Folder &folder, const QString &name)
    : QFile(folder.path() + QLatin1Char('/') + name), m_path(folder.path() + QLatin1Char('/') + name),
      m_boundary(folder.boundary()), m_folder(folder)
{
}

int VEKStoredFile::folderFd(QByteArray &leaf, int &owned) const
{
    owned = -1;
    if (m_folder.m_fd) {
        leaf = QFile::encodeName(m_path.mid(m_folder.path().size() + 1));
        if (*m_folder.m_fd < 0 || leaf.isEmpty() || leaf.contains('/')) {
            errno = *m_folder.m_fd < 0 ? ENOENT : EINVAL;
            return -1;
        }
        return *m_folder.m_fd;
    }
    owned = openFolderOf(m_path, m_boundary, leaf);
    return owned;
}

VEKStoredFile::~VEKStoredFile()
{
    if (isOpen())
        QFile::close();
    if (!m_temporaryName.isEmpty() || (m_created && !m_finished) || m_unnamed >= 0)
        discard();
}

bool VEKStoredFile::open(OpenMode mode)
{
    if (isOpen()) {
        setErrorString(QStringLiteral("already open"));
        return false;
    }
    m_finished = false;
    m_full = false;
    m_existed = false;
    m_openedSize = -1;
    QByteArray leaf;
    int ownedFolder = -1;
    const int folderDescriptor = folderFd(leaf, ownedFolder);
    const Descriptor folderGuard(ownedFolder);
    if (folderDescriptor < 0) {
        setErrorString(errnoText());
        return false;
    }
    const bool writing = mode & QIODevice::WriteOnly;
    const bool inPlace = writing && (mode & QIODevice::ReadOnly);
    const bool fresh = writing && !inPlace && (mode & QIODevice::NewOnly);
    const bool keepPrivate = writing && isPrivate();
    const mode_t createMode = keepPrivate ? 0600 : 0666;
    m_created = false;
    m_newName = fresh && (m_userCopy || m_namedWhenWhole);
    Descriptor file;
    if (m_newName) {
        struct stat info = {};
        const bool there = ::fstatat(folderDescriptor, leaf.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        if (there || errno != ENOENT) {
            m_existed = there;
            if (there)
                errno = EEXIST;
            setErrorString(errnoText());
            return false;
        }
    }
    // A vault's new data file keeps its named temporary: the batch names many of them at its
    // commit, more than the descriptors a process may hold open.
    if (m_newName && m_userCopy && openUnnamed(folderDescriptor, createMode) >= 0) {
        // Held by m_unnamed until it has its name.
        file.reset(m_unnamed);
    } else if (fresh && !m_newName) {
        file.reset(::openat(folderDescriptor, leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode));
        if (file.get() < 0) {
            m_existed = errno == EEXIST;
            setErrorString(errnoText());
            return false;
        }
        m_created = true;
    } else if (writing && !inPlace) {
        // A new name of our own beside the file: nothing planted there can be written through.
        // It is owned before it exists, so a vault load never takes it for a kill's leftover.
        // A user's copy is hidden until it is whole: a synchronisation never takes it for a file.
        const QByteArray prefix = m_userCopy ? QByteArrayLiteral(".") : QByteArray();
        const QByteArray suffix = m_userCopy ? QByteArrayLiteral(".unfinished") : QByteArrayLiteral(".tmp");
        for (int attempt = 0; attempt < 16 && file.get() < 0; ++attempt) {
            const QByteArray name = temporaryName(
                prefix, leaf, '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + suffix);
            const int owned = ownTemporary(folderDescriptor, name);
            errno = owned;
            if (owned == EEXIST)
                continue;
            if (owned != 0)
                break;
            file.reset(::openat(folderDescriptor, m_temporaryName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode));
            if (file.get() < 0) {
                const int error = errno;
                dropTemporary();
                errno = error;
                if (error != EEXIST)
                    break;
            }
        }
        if (file.get() < 0) {
            dropTemporary();
            setErrorString(errnoText());
            return false;
        }
        // Inside a vault a link or a special file in place of the file is damage, not
        // something to replace; elsewhere the rename replaces the entry, never writes through
        // it. The new file keeps the permissions of the one it replaces.
        struct stat old = {};
        if (::fstatat(folderDescriptor, leaf.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(old.st_mode) && !m_boundary.isEmpty()) {
                VEKLOG(VEKLogger::Error) << "not a regular file:" << logName(m_path, m_boundary);
                ::unlinkat(folderDescriptor, m_temporaryName.constData(), 0);
                dropTemporary();
                setErrorString(QStringLiteral("not a regular file"));
                return false;
            }
            if (S_ISREG(old.st_mode))
                setFileMode(file.get(), old.st_mode & (keepPrivate ? 0700 : 07777), logName(m_path, m_boundary));
        }
    } else {
        const int flags = (inPlace ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        file.reset(::openat(folderDescriptor, leaf.constData(), flags, createMode));
        struct stat info = {};
        if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
            setErrorString(errnoText());
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            VEKLOG(VEKLogger::Error) << "not a regular file:" << logName(m_path, m_boundary);
            setErrorString(QStringLiteral("not a regular file"));
            return false;
        }
        // Of the status flags only O_NONBLOCK was set, so clearing all is clearing it.
        ::fcntl(file.get(), F_SETFL, 0);
        m_openedSize = qint64(info.st_size);
    }
    const bool unnamed = m_unnamed >= 0;
    if (!QFile::open(file.get(), mode & ~(QIODevice::Truncate | QIODevice::NewOnly),
                     unnamed ? QFileDevice::DontCloseHandle : QFileDevice::AutoCloseHandle)) {
        if (!m_temporaryName.isEmpty())
            ::unlinkat(folderDescriptor, m_temporaryName.constData(), 0);
        if (m_created)
            ::unlinkat(folderDescriptor, leaf.constData(), 0);
        dropTemporary();
        if (unnamed)
            file.release();
        closeUnnamed();
        m_created = false;
        return false;
    }
    file.release();
    return true;
}

void VEKStoredFile::close()
{
    if (!isOpen())
        return;
    QFile::close();
    // Opened from a descriptor, the file forgot its name.
    setFileName(m_path);
}

VEKStoredFile::Result VEKStoredFile::finish(bool sync)
{
    if ((m_temporaryName.isEmpty() && !m_created && m_unnamed < 0) || !isOpen()) {
        discard();
        return WriteFailed;
    }
    bool ok = flush() && error() == QFileDevice::NoError;
    bool full = isFull() || (!ok && noRoomLeft(int(handle())));
    QString reason = errorString();
    if (ok && sync && fsyncStep(handle()) != 0) {
        full = full || errno == ENOSPC || errno == EDQUOT;
        reason = errnoText();
        VEKLOG(VEKLogger::Error) << "cannot flush" << logName(m_path, m_boundary) << "to disk:" << reason;
        ok = false;
    }

    close();
    if (!ok || error() != QFileDevice::NoError) {
        if (ok)
            reason = errorString();
        full = full || error() == QFileDevice::ResourceError;
        VEKLOG(VEKLogger::Error) << "cannot write" << logName(m_path, m_boundary) << ":" << reason;
        discard();
        m_full = full;
        return WriteFailed;
    }
    m_finished = true;
    return Ok;
}

VEKStoredFile::Result VEKStoredFile::replace()
{
    if (m_finished && m_created)
        return Ok;
    if (!m_finished || (m_temporaryName.isEmpty() && m_unnamed < 0)) {
        discard();
        return WriteFailed;
    }
    QByteArray leaf;
    int ownedFolder = -1;
    const int folderDescriptor = folderFd(leaf, ownedFolder);
    const Descriptor folderGuard(ownedFolder);
    m_existed = false;
    if (folderDescriptor < 0
        || (m_unnamed >= 0 ? linkUnnamedStep(m_unnamed, folderDescriptor, leaf.constData())
            : m_newName    ? renameNewStep(folderDescriptor, m_temporaryName.constData(), leaf.constData())
                           : renameStep(folderDescriptor, m_temporaryName.constData(), leaf.constData()))
            != 0) {
        m_existed = m_newName && errno == EEXIST;
        VEKLOG(VEKLogger::Error) << "cannot put" << logName(m_path, m_boundary) << "in place:" << errnoText();
        discard();
        return RenameFailed;
    }
    closeUnnamed();
    dropTemporary();
    // A new file named once whole stays the caller's to remove until it has joined what names it.
    m_created = m_newName && !m_userCopy;
    m_finished = m_created;
    return Ok;
}

VEKStoredFile::Result VEKStoredFile::commit()
{
    Result result = finish(true);
    if (result == Ok)
        result = replace();
    if (result == Ok && !syncFolder(QFileInfo(m_path).path(), m_boundary)) {
        VEKLOG(VEKLogger::Error) << "cannot flush the folder of" << logName(m_path, m_boundary) << "to disk";
        result = NotDurable;
    }
    return result;
}

qint64 VEKStoredFile::writeData(const char *data, qint64 length)
{
    const qint64 written = QFile::writeData(data, length);
    if (written != length)
        m_full = isFull() || noRoomLeft(int(handle()));
    return written;
}

bool VEKStoredFile::noRoomLeft(int fd)
{
    // Qt tells ENOSPC as a ResourceError only when a write wrote nothing at all.
    struct statvfs room {};
    return fd >= 0 && ::fstatvfs(fd, &room) == 0 && room.f_bavail == 0;
}

void VEKStoredFile::discard()
{
    // The close forgets a failed write's error; a full drive is still told.
    m_full = isFull();
    if (isOpen())
        close();
    m_finished = false;
    // An unnamed file goes with its last descriptor.
    closeUnnamed();
    if (m_temporaryName.isEmpty() && !m_created)
        return;
    QByteArray leaf;
    int ownedFolder = -1;
    const int folderDescriptor = folderFd(leaf, ownedFolder);
    const Descriptor folderGuard(ownedFolder);
    if (folderDescriptor >= 0)
        ::unlinkat(folderDescriptor, m_created ? leaf.constData() : m_temporaryName.constData(), 0);
    dropTemporary();
    m_created = false;
}

int VEKStoredFile::ownTemporary(int folder, const QByteArray &name)
{
    QByteArray key;
    if (!temporaryKey(folder, name, key))
        return errno;
    const QMutexLocker lock(&ownedMutex);
    if (ownedTemporaries.contains(key))
        return EEXIST;
    ownedTemporaries.insert(key);
    m_temporaryName = name;
    m_temporaryKey = key;
    return 0;
}

int VEKStoredFile::openUnnamed(int folder, mode_t mode)
{
    const NewNameWay way = newNameWay.load();
    if (way != Unnamed && way != UnnamedByProc)
        return -1;
    if (unnamedOpen.fetch_add(1) >= unnamedBudget()) {
        --unnamedOpen;
        return -1;
    }
    // FAT, exFAT and many FUSE file systems make no unnamed files (EOPNOTSUPP, EISDIR on old
    // kernels): the named way serves them.
    m_unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_unnamed < 0)
        --unnamedOpen;
    return m_unnamed;
}

void VEKStoredFile::closeUnnamed()
{
    if (m_unnamed < 0)
        return;
    ::close(m_unnamed);
    m_unnamed = -1;
    --unnamedOpen;
}

bool VEKStoredFile::setTimes(qint64 accessMsecs, qint64 modificationMsecs)
{
    // A write after the times would move them again.
    int error = EBADF;
    if (!isOpen() || !flush() || !FileTimes::setTimes(int(handle()), accessMsecs, modificationMsecs, error)) {
        errno = error;
        return false;
    }
    return true;
}

void VEKStoredFile::dropTemporary()
{
    if (!m_temporaryKey.isEmpty()) {
        const QMutexLocker lock(&ownedMutex);
        ownedTemporaries.remove(m_temporaryKey);
    }
    m_temporaryKey.clear();
    m_temporaryName.clear();
}

QString VEKStoredFile::temporaryPath() const
{
    return m_temporaryName.isEmpty() ? QString()
                                     : QFileInfo(m_path).path() + QLatin1Char('/') + QFile::decodeName(m_temporaryName);
}

QStringList VEKStoredFile::removeLeftTemporaries(const QString &folder, const QString &boundary,
                                                 const std::function<bool(const QByteArray &)> &isStoredName)
{
    QStringList removed;
    const Folder opened(folder, boundary);
    if (!opened.isOpen())
        return removed;
    const int copy = ::fcntl(*opened.m_fd, F_DUPFD_CLOEXEC, 0);
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return removed;
    }
    const auto closeListing = qScopeGuard([listing] { ::closedir(listing); });
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        const QByteArray base = temporaryBase(name);
        struct stat info = {};
        QByteArray key;
        if (base.isEmpty() || !isStoredName(base)
            || ::fstatat(*opened.m_fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || !temporaryKey(*opened.m_fd, name, key))
            continue;
        // Owned while it goes, so no writer takes the name meanwhile.
        {
            const QMutexLocker lock(&ownedMutex);
            if (ownedTemporaries.contains(key))
                continue;
            ownedTemporaries.insert(key);
        }
        const auto release = qScopeGuard([&key] {
            const QMutexLocker lock(&ownedMutex);
            ownedTemporaries.remove(key);
        });
        const QString path = opened.path() + QLatin1Char('/') + QFile::decodeName(name);
        if (unlinkStep(*opened.m_fd, name.constData()) != 0) {
            VEKLOG(VEKLogger::Warning) << "cannot remove the left temporary" << logName(path, opened.boundary()) << ":"
                                       << errnoText();
            continue;
        }
        VEKLOG(VEKLogger::Info) << "removed a temporary file that an earlier run left:"
                                << logName(path, opened.boundary()) << "of" << qint64(info.st_size) << "bytes";
        removed << path;
    }
    return removed;
}

bool VEKStoredFile::syncFolder(const QString &folder, const QString &boundary)
{
    // The walk opens the folder that would hold an entry of it.
    QByteArray leaf;
    const QString entry = folder + QStringLiteral("/entry");
    Descriptor parent(openFolderOf(entry, effectiveBoundary(entry, boundary), leaf));
    if (parent.get() < 0 || !syncDescriptor(parent.get())) {
        VEKLOG(VEKLogger::Error) << "cannot flush the folder" << logName(folder, boundary) << "to disk:" << errnoText();
        return false;
    }
    return true;
}

bool VEKStoredFile::syncFileSystem(const QString &path)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || !stepAllowed(SyncStep) || ::syncfs(fd.get()) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot flush a file system to disk:" << errnoText();
        return false;
    }
    return true;
}

void VEKStoredFile::addWalkedFolder(const QString &folder, const QString &root)
{
    const QMutexLocker lock(&walkedMutex);
    walkedFolders.append(qMakePair(QDir::cleanPath(folder), QDir::cleanPath(root)));
}

void VEKStoredFile::clearWalkedFolders()
{
    const QMutexLocker lock(&walkedMutex);
    walkedFolders.clear();
}

void VEKStoredFile::setStepHook(StepHook hook)
{
    stepHook = hook;
}

void VEKStoredFile::setNewNameWay(NewNameWay way)
{
    newNameWay = way;
}

void VEKStoredFile::setPermissionFailure(int error)
{
    permissionFailure = error;
}

bool VEKStoredFile::setMode(uint mode)
{
    if (!isOpen()) {
        errno = EBADF;
        return false;
    }
    return setFileMode(int(handle()), mode_t(mode), logName(m_path, m_boundary));
}

bool VEKStoredFile::renameInFolder(const QString &path, const QString &newName, const QString &boundary)
{
    QByteArray leaf;
    Descriptor folder(openFolderOf(path, effectiveBoundary(path, boundary), leaf));
    const QByteArray target = QFile::encodeName(newName);
    if (folder.get() < 0 || target.isEmpty() || target.contains('/') || target == ".." || target == "."
        || renameStep(folder.get(), leaf.constData(), target.constData()) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot rename" << logName(path, boundary) << ":" << errnoText();
        return false;
    }
    return true;
}

bool VEKStoredFile::remove(const QString &path, const QString &boundary)
{
    QByteArray leaf;
    Descriptor folder(openFolderOf(path, effectiveBoundary(path, boundary), leaf));
    if (folder.get() < 0 || unlinkStep(folder.get(), leaf.constData()) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot remove" << logName(path, boundary) << ":" << errnoText();
        return false;
    }
    return true;
}

bool VEKStoredFile::isRegularFile(const QString &path, const QString &boundary)
{
    QByteArray leaf;
    Descriptor folder(openFolderOf(path, effectiveBoundary(path, boundary), leaf));
    struct stat info = {};
    return folder.get() >= 0 && ::fstatat(folder.get(), leaf.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(info.st_mode);
}

bool VEKStoredFile::removeIfRegular(const QString &path, const QString &boundary)
{
    QByteArray leaf;
    Descriptor folder(openFolderOf(path, effectiveBoundary(path, boundary), leaf));
    struct stat info = {};
    if (folder.get() < 0 || ::fstatat(folder.get(), leaf.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(info.st_mode))
        return true;
    if (unlinkStep(folder.get(), leaf.constData()) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot remove" << logName(path, boundary) << ":" << errnoText();
        return false;
    }
    return true;
}
