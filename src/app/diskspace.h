#ifndef DISKSPACE_H
#define DISKSPACE_H

#include <QString>

// Free and total bytes of the disk that holds a path. The status bar asks through this, so
// tests can give it disks of any size.
class DiskSpace
{
public:
    virtual ~DiskSpace() = default;

    // False when the disk cannot be asked.
    virtual bool freeBytes(const QString &path, quint64 &bytes) const;
    virtual bool totalBytes(const QString &path, quint64 &bytes) const;
};

#endif // DISKSPACE_H
