#include "filetimes.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct timespec toTimespec(qint64 msecs)
{
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    struct timespec t = {};
    t.tv_sec = time_t(seconds);
    t.tv_nsec = long(rest * 1000000);
    return t;
}

} // namespace

bool FileTimes::setTimes(const QString &path, qint64 accessMsecs, qint64 modificationMsecs,
                         int &error)
{
    const struct timespec times[2] = {toTimespec(accessMsecs), toTimespec(modificationMsecs)};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) {
        error = errno;
        return false;
    }
    error = 0;
    return true;
}

bool FileTimes::setTimes(int fd, qint64 accessMsecs, qint64 modificationMsecs, int &error)
{
    const struct timespec times[2] = {toTimespec(accessMsecs), toTimespec(modificationMsecs)};
    if (::futimens(fd, times) != 0) {
        error = errno;
        return false;
    }
    error = 0;
    return true;
}

bool FileTimes::modificationTime(const QString &path, qint64 &msecs)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    msecs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return true;
}
