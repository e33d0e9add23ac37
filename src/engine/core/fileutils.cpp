#include "fileutils.h"

#include "filetimes.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "volumeinfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Hollin {

namespace {

constexpr int wipeBlockSize = 4096;
constexpr qint64 copyBlockSize = 1024 * 1024;
// Thousands of delayed removals queue up here instead of taking the whole global pool.
constexpr int removalThreads = 3;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

bool lstatPath(const QString &path, struct stat &info)
{
    return ::lstat(nativePath(path).constData(), &info) == 0;
}

bool unlinkPath(const QString &path)
{
    return ::unlink(nativePath(path).constData()) == 0;
}

// Removes one entry that is not a real folder: a file (wiped first when asked), a link
// (as a link), or a special file.
bool removeEntry(const QString &path, const struct stat &info, bool wipe)
{
    if (wipe && S_ISREG(info.st_mode))
        FileUtils::wipe(path);
    return unlinkPath(path);
}

QThreadPool *removalPool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(removalThreads);
        return true;
    }();
    Q_UNUSED(configured);
    return &pool;
}

struct TempFolder
{
    QMutex mutex;
    QString path;
};

TempFolder &tempFolder()
{
    static TempFolder folder;
    return folder;
}

} // namespace

QString FileUtils::fileNameFromUuid(const QUuid &id)
{
    return id.toString(QUuid::Id128);
}

QUuid FileUtils::uuidFromFileName(const QString &name)
{
    if (name.size() != 32)
        return QUuid();
    return QUuid(QLatin1Char('{') + name.mid(0, 8) + QLatin1Char('-') + name.mid(8, 4)
                 + QLatin1Char('-') + name.mid(12, 4) + QLatin1Char('-') + name.mid(16, 4)
                 + QLatin1Char('-') + name.mid(20, 12) + QLatin1Char('}'));
}

QString FileUtils::formatSize(quint64 bytes)
{
    constexpr quint64 kib = 1024;
    constexpr quint64 mib = 1024 * 1024;
    constexpr quint64 gib = 1024 * 1024 * 1024;
    if (bytes == 0)
        return tr("0 KB");
    if (bytes <= kib)
        return tr("1 KB");
    // Single precision, as the texts have always been computed; written as the language writes
    // numbers (its decimal sign and digits), without grouping, as the dates are.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes <= mib)
        return tr("%1 KB").arg(locale.toString(double(float(bytes) / float(kib)), 'f', 2));
    if (bytes <= gib)
        return tr("%1 MB").arg(locale.toString(double(float(bytes) / float(mib)), 'f', 2));
    return tr("%1 GB").arg(locale.toString(double(float(bytes) / float(gib)), 'f', 2));
}

bool FileUtils::isValidFileName(const QString &name)
{
    QString rest = name;
    rest.remove(QLatin1Char('.'));
    if (rest.isEmpty() || rest.size() > 255)
        return false;
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    for (const QChar c : qAsConst(rest)) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

QString FileUtils::getSuffix(const QString &path)
{
    return QFileInfo(path).suffix();
}

QString FileUtils::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString FileUtils::getAbsolutePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QDateTime FileUtils::getCreationTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

QDateTime FileUtils::getModificationTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

qint64 FileUtils::modificationStamp(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

qint64 FileUtils::getFileSize(const QString &path)
{
    return QFileInfo(path).size();
}

bool FileUtils::isRealDir(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

bool FileUtils::isFileOrLink(const QFileInfo &info)
{
    return info.isFile() || info.isSymLink();
}

quint64 FileUtils::getDirSize(const QString &folder)
{
    quint64 total = 0;
    // The iterator does not descend into linked folders.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += quint64(qMax<qint64>(it.fileInfo().size(), 0));
    }
    return total;
}

quint64 FileUtils::getTotalSize(const QStringList &paths)
{
    quint64 total = 0;
    for (const QString &path : paths) {
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        const QFileInfo info(path);
        if (isRealDir(info))
            total += getDirSize(path);
        else if (info.exists() && isFileOrLink(info))
            total += quint64(qMax<qint64>(info.size(), 0));
    }
    return total;
}

int FileUtils::getFileSystemType(const QString &path, int &notFat32)
{
    MountEntry volume;
    int error = 0;
    if (!VolumeInfo::volumeFor(path, volume, error)) {
        VEKLOG(VEKLogger::Error).noquote() << "GetVolumePathName failed with error" << error;
        return 3;
    }
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    if (!VolumeInfo::diskSpace(volume.mountPoint, freeBytes, totalBytes, error)) {
        VEKLOG(VEKLogger::Debug).noquote() << "GetVolumeInformation error" << error;
        return 2;
    }
    // The FAT driver does not tell FAT16 from FAT32; both end files below 4 GiB. A type
    // nobody could name counts as FAT too: refusing a 4 GiB file beats cutting it.
    notFat32 = VolumeInfo::holdsLargeFiles(volume.fileSystemType) ? 1 : 0;
    return 0;
}

bool FileUtils::isDirWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QFile probe(folder + QLatin1Char('/') + QUuid::createUuid().toString());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

bool FileUtils::copyFile(const QString &source, const QString &target)
{
    VEKStoredFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    VEKStoredFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer;
    buffer.resize(int(copyBlockSize));
    for (;;) {
        const qint64 got = in.read(buffer.data(), copyBlockSize);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            return false;
    }
    struct stat sourceInfo = {};
    if (::fstat(int(in.handle()), &sourceInfo) != 0 || !out.setMode(sourceInfo.st_mode & 0777))
        return false;
    return VEKStoredFile::replaced(out.commit());
}

bool FileUtils::renameFile(const QString &source, const QString &target)
{
    if (::rename(nativePath(source).constData(), nativePath(target).constData()) == 0)
        return VEKStoredFile::syncFolder(QFileInfo(target).path());
    // Across file systems there is no single step: copy safely, then drop the source.
    if (errno == EXDEV && copyFile(source, target))
        return unlinkPath(source);
    return false;
}

bool FileUtils::mkpath(const QString &folder)
{
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

bool FileUtils::restrictToOwner(const QString &folder)
{
    struct stat info = {};
    if (!lstatPath(folder, info) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) == 0)
        return true;
    return ::chmod(nativePath(folder).constData(), info.st_mode & 07700) == 0 && lstatPath(folder, info)
           && (info.st_mode & 077) == 0;
}

bool FileUtils::makePrivateFolder(const QString &folder, bool mustBeNew)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!mkpath(QFileInfo(clean).absolutePath()))
        return false;
    if (::mkdir(nativePath(clean).constData(), 0700) != 0 && (mustBeNew || errno != EEXIST))
        return false;

    // Decrypted copies go here: refuse a folder (or a link) that someone else prepared.
    struct stat info = {};
    if (!lstatPath(clean, info) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(nativePath(clean).constData(), 0700) == 0;
}

bool FileUtils::setTempPath(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!makePrivateFolder(clean))
        return false;

    TempFolder &temp = tempFolder();
    QMutexLocker locker(&temp.mutex);
    temp.path = clean;
    return true;
}

QString FileUtils::tempPath()
{
    TempFolder &temp = tempFolder();
    QMutexLocker locker(&temp.mutex);
    return temp.path;
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    if (!time.isValid())
        return -1;
    // To the millisecond: the watcher of opened copies tells edits apart by it.
    const qint64 msecs = time.toMSecsSinceEpoch();
    const qint64 seconds = time.toSecsSinceEpoch();
    int error = 0;
    if (!FileTimes::setTimes(path, msecs, msecs, error))
        return -1;

    // A volume that stores local times (FAT) can shift what it keeps; set it again
    // corrected by the difference.
    qint64 readBack = 0;
    if (!FileTimes::modificationTime(path, readBack))
        return 0;
    const qint64 readSeconds = readBack >= 0 ? readBack / 1000 : (readBack - 999) / 1000;
    if (readSeconds == seconds)
        return 0;
    const qint64 corrected = msecs + (seconds - readSeconds) * 1000;
    return FileTimes::setTimes(path, corrected, corrected, error) ? 0 : -1;
}

bool FileUtils::removeFile(const QString &path, bool wipe)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FileUtils::removeFile";
    struct stat info = {};
    if (lstatPath(path, info) && !S_ISDIR(info.st_mode))
        return removeEntry(path, info, wipe);
    // Folders are removed without wiping, whatever the caller asked.
    return removeDir(path, false);
}

bool FileUtils::removeDir(const QString &folder, bool wipe)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FileUtils::removeDir";
    struct stat info = {};
    if (!lstatPath(folder, info))
        return false;
    if (S_ISLNK(info.st_mode))
        return unlinkPath(folder);
    if (!S_ISDIR(info.st_mode))
        return false;

    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList others;
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        struct stat entryInfo = {};
        if (!lstatPath(path, entryInfo))
            continue;
        if (S_ISDIR(entryInfo.st_mode))
            removeDir(path, wipe);
        else
            others.append(path);
    }
    for (const QString &path : qAsConst(others)) {
        struct stat entryInfo = {};
        if (lstatPath(path, entryInfo) && !S_ISDIR(entryInfo.st_mode))
            removeEntry(path, entryInfo, wipe);
    }
    return ::rmdir(nativePath(folder).constData()) == 0;
}

void FileUtils::removeList(const QStringList &paths, bool wipe)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FileUtils::removeList" << paths.size() << "paths";
    for (const QString &path : paths)
        removeFile(path, wipe);
}

bool FileUtils::wipe(const QString &path)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FileUtils::wipeFile";
    // O_NOFOLLOW: a link is never wiped through; O_NONBLOCK: a FIFO never blocks us.
    const int fd = ::open(nativePath(path).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return true;
    }

    char pattern[wipeBlockSize];
    QRandomGenerator *random = QRandomGenerator::global();
    for (char &byte : pattern)
        byte = char(random->bounded(255u));

    const qint64 size = info.st_size;
    qint64 done = 0;
    if (::lseek(fd, 0, SEEK_SET) == 0) {
        while (done < size) {
            const size_t piece = size_t(qMin<qint64>(wipeBlockSize, size - done));
            const ssize_t written = ::write(fd, pattern, piece);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            done += written;
        }
    }
    // The overwrite must reach the device before the name goes away.
    ::fsync(fd);
    ::close(fd);
    return true;
}

bool FileUtils::deleteFile(QString path, bool wipe)
{
    return removeFile(path, wipe);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    VEKLOG(VEKLogger::Debug).noquote() << "FileUtils::removeDelayed";
    QtConcurrent::run(removalPool(), &FileUtils::removeFile, path, wipe);
}

void FileUtils::removeListDelayed(const QStringList &paths, bool wipe)
{
    QtConcurrent::run(removalPool(), &FileUtils::removeList, paths, wipe);
}

} // namespace Hollin
