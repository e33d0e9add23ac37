#include "programcopy.h"

#include "veklogger.h"
#include "vekstoredfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ProgramCopy::addFile(const QString &source, const QString &target, bool executable)
{
    const QFileInfo info(source);
    if (info.isSymLink() || !info.isFile())
        return false;
    m_entries.append({source, target, info.size(), executable});
    m_total += info.size();
    return true;
}

bool ProgramCopy::collect(const QString &source, const QString &destinationFolder)
{
    const QFileInfo info(source);
    if (info.isSymLink() || !info.exists())
        return false;
    const QString target = destinationFolder + (destinationFolder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                           + info.fileName();
    if (info.isFile())
        return addFile(source, target);
    if (!info.isDir())
        return false;
    m_entries.append({QString(), target, 0, false});
    // Hidden entries (dot-names) and links stay behind; the order is the file system's.
    const QFileInfoList children = QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &child : children) {
        if (child.isSymLink()) {
            VEKLOG(VEKLogger::Info) << "link left out of the copy:" << child.filePath();
            continue;
        }
        collect(child.filePath(), target);
    }
    return true;
}

int ProgramCopy::fileCount() const
{
    int count = 0;
    for (const Entry &entry : m_entries)
        count += entry.source.isEmpty() ? 0 : 1;
    return count;
}

ProgramCopy::Result ProgramCopy::run()
{
    m_error.clear();
    m_changedFolders.clear();
    m_folder = VEKStoredFile::Folder();
    for (const Entry &entry : qAsConst(m_entries)) {
        if (m_cancelled.load())
            return Cancelled;
        if (entry.source.isEmpty()) {
            const QFileInfo existing(entry.target);
            if (existing.isDir() && !existing.isSymLink())
                continue;
            if (existing.exists() || existing.isSymLink() || !QDir().mkdir(entry.target)) {
                fail(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(entry.target)));
                return Failed;
            }
            m_created.append(entry.target);
            m_changedFolders.insert(QFileInfo(entry.target).absolutePath());
            continue;
        }
        if (!copyOne(entry))
            return Failed;
    }
    m_folder = VEKStoredFile::Folder();
    // The renames reach the disk once per folder.
    for (const QString &folder : qAsConst(m_changedFolders)) {
        if (!VEKStoredFile::syncFolder(folder)) {
            fail(tr("The folder %1 cannot be flushed to the drive.").arg(QDir::toNativeSeparators(folder)));
            return Failed;
        }
    }
    return Copied;
}

bool ProgramCopy::copyOne(const Entry &entry)
{
    QFile source(entry.source);
    if (QFileInfo(entry.source).isSymLink() || !source.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "error opening" << entry.source << source.errorString();
        fail(tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(entry.source), source.errorString()));
        return false;
    }
    const QFileInfo targetInfo(entry.target);
    const bool existed = targetInfo.exists() || targetInfo.isSymLink();
    const QString folderPath = targetInfo.absolutePath();
    if (m_folder.path() != folderPath || !m_folder.isOpen())
        m_folder = VEKStoredFile::Folder(folderPath);
    VEKStoredFile target(m_folder, targetInfo.fileName());
    if (!target.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "error opening" << entry.target << target.errorString();
        fail(tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(entry.target), target.errorString()));
        return false;
    }
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        if (read < 0) {
            VEKLOG(VEKLogger::Error) << "error reading" << entry.source << source.errorString();
            fail(tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(entry.source), source.errorString()));
            return false;
        }
        if (read == 0)
            break;
        if (target.write(buffer.constData(), read) != read) {
            VEKLOG(VEKLogger::Error) << "error writing" << entry.target << target.errorString();
            fail(tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(entry.target), target.errorString()));
            return false;
        }
        m_copied.fetch_add(read);
    }
    // The folder is synced once for all its files after the copy.
    if (target.finish(true) != VEKStoredFile::Ok || !VEKStoredFile::replaced(target.replace())) {
        VEKLOG(VEKLogger::Error) << "error writing" << entry.target << target.errorString();
        fail(tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(entry.target), target.errorString()));
        return false;
    }
    if (!existed)
        m_created.append(entry.target);
    m_changedFolders.insert(folderPath);
    if (entry.executable) {
        const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // FAT keeps no modes: its mount options decide.
        if (!QFile::setPermissions(entry.target, mode))
            VEKLOG(VEKLogger::Info) << "mode not kept on" << entry.target;
    }
    return true;
}

void ProgramCopy::fail(const QString &text)
{
    m_error = text;
}

bool ProgramCopy::removeCreated()
{
    bool removed = true;
    for (int i = m_created.size() - 1; i >= 0; --i) {
        const QString &path = m_created.at(i);
        const QFileInfo info(path);
        const bool ok = info.isDir() && !info.isSymLink() ? QDir().rmdir(path) : QFile::remove(path);
        if (!ok && (info.exists() || info.isSymLink())) {
            VEKLOG(VEKLogger::Warning) << "cannot remove" << path;
            removed = false;
        }
    }
    m_created.clear();
    return removed;
}
