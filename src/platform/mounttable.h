#ifndef MOUNTTABLE_H
#define MOUNTTABLE_H

#include "systemroots.h"

#include <QString>
#include <QVector>

// One line of the kernel's mount table (mountinfo format).
struct MountEntry
{
    quint32 major = 0;
    quint32 minor = 0;
    QString root;           // the folder of the file system that is mounted, "/" for all of it
    QString mountPoint;     // without a trailing "/" (except "/" itself)
    QString fileSystemType; // "ext4", "vfat", "nfs4", "fuse.sshfs", ...
    QString source;         // "/dev/sdb1", "server:/export", ...

    // Network and virtual file systems have no device of their own (major 0).
    bool hasBlockDevice() const { return major != 0; }
};

// The mount table read once from a mountinfo file; the file is a parameter so tests can
// hand in a fixture.
class MountTable
{
public:
    explicit MountTable(const QString &mountInfoPath = SystemRoots::mountInfoPath());

    // False when the file could not be read.
    bool isValid() const { return m_valid; }
    const QVector<MountEntry> &entries() const { return m_entries; }

    // The mount that holds an absolute path: the longest mount point that is the path or
    // one of its folders; of two mounts on one point the later (visible) one. Null when
    // nothing matches.
    const MountEntry *entryFor(const QString &absolutePath) const;

    // Parses mountinfo text; lines that do not have the format are skipped.
    static QVector<MountEntry> parse(const QByteArray &text);
    static bool isNetworkFileSystem(const QString &type);

    // The path made absolute and clean, with symbolic links resolved as far as it exists,
    // so that it can be compared with mount points.
    static QString physicalPath(const QString &path);

private:
    QVector<MountEntry> m_entries;
    bool m_valid = false;
};

#endif // MOUNTTABLE_H
