#ifndef FILETIMES_H
#define FILETIMES_H

#include <QString>

// Access and modification times of a file, in milliseconds since 1970 (UTC). Linux has
// no way to set a creation time; callers keep that in their own records.
class FileTimes
{
public:
    // errno in error on failure.
    static bool setTimes(const QString &path, qint64 accessMsecs, qint64 modificationMsecs,
                         int &error);
    // The same for an open file.
    static bool setTimes(int fd, qint64 accessMsecs, qint64 modificationMsecs, int &error);
    static bool modificationTime(const QString &path, qint64 &msecs);
};

#endif // FILETIMES_H
