#ifndef PROGRAMCOPY_H
#define PROGRAMCOPY_H

#include "vekstoredfile.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

// Copies program files onto a drive: a list of files and folder trees collected first, then
// copied in that order on a worker thread. Links are never followed and dot-names stay behind;
// each file reaches its place by a temporary beside it and a rename, flushed to disk, so a file
// that was there is never lost half-way. What the run made is recorded, so it can be taken
// away again.
class ProgramCopy
{
    Q_DECLARE_TR_FUNCTIONS(ProgramCopy)

public:
    enum Result { Copied, Cancelled, Failed };
    enum { ChunkSize = 65536 };

    ProgramCopy() = default;
    Q_DISABLE_COPY_MOVE(ProgramCopy)

    // One file to the target path; executable gives it mode 0755 where the file system keeps
    // modes. False when the source is no regular file.
    bool addFile(const QString &source, const QString &target, bool executable = false);
    // A file or a folder tree into destinationFolder, under the source's name. False when the
    // source is missing or a link.
    bool collect(const QString &source, const QString &destinationFolder);

    qint64 totalBytes() const { return m_total; }
    qint64 copiedBytes() const { return m_copied.load(); }
    int fileCount() const;

    // The copy itself; run it once, on any thread.
    Result run();
    // Stops the copy before its next file (any thread).
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

    QString errorString() const { return m_error; }
    // Files and folders this run made that were not there before, in the order they were made.
    QStringList createdPaths() const { return m_created; }
    // Removes them again, last first. False when one stays.
    bool removeCreated();

private:
    struct Entry
    {
        QString source; // empty for a folder to make
        QString target;
        qint64 size = 0;
        bool executable = false;
    };

    bool copyOne(const Entry &entry);
    void fail(const QString &text);

    QList<Entry> m_entries;
    qint64 m_total = 0;
    std::atomic<qint64> m_copied{0};
    std::atomic<bool> m_cancelled{false};
    QString m_error;
    QStringList m_created;
    QSet<QString> m_changedFolders;
    // The target folder in use, walked and opened once for its files in a row.
    VEKStoredFile::Folder m_folder;
};

#endif // PROGRAMCOPY_H
