#include "fileattributes.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opening without following a link and without blocking on a FIFO.
class Descriptor
{
public:
    explicit Descriptor(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

constexpr quint32 fatAttributeMask = ATTR_RO | ATTR_HIDDEN | ATTR_SYS | ATTR_DIR | ATTR_ARCH;

} // namespace

bool FileAttributes::read(const QString &path, quint32 &attributes)
{
    const Descriptor file(path);
    if (file.fd() < 0)
        return false;

    __u32 fat = 0;
    if (::ioctl(file.fd(), FAT_IOCTL_GET_ATTRIBUTES, &fat) == 0) {
        attributes = fat & fatAttributeMask;
        return true;
    }

    struct stat info = {};
    if (::fstat(file.fd(), &info) != 0)
        return false;
    attributes = 0;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attributes |= ReadOnly;
    if (S_ISDIR(info.st_mode))
        attributes |= Directory;
    if (QFileInfo(path).fileName().startsWith(QLatin1Char('.')))
        attributes |= Hidden;
    return true;
}

bool FileAttributes::write(const QString &path, quint32 attributes)
{
    const Descriptor file(path);
    if (file.fd() < 0)
        return false;

    struct stat info = {};
    if (::fstat(file.fd(), &info) != 0)
        return false;

    __u32 current = 0;
    if (::ioctl(file.fd(), FAT_IOCTL_GET_ATTRIBUTES, &current) == 0) {
        // The directory bit follows the file's type; the kernel insists on that.
        __u32 fat = attributes & (ATTR_RO | ATTR_HIDDEN | ATTR_SYS | ATTR_ARCH);
        if (S_ISDIR(info.st_mode))
            fat |= ATTR_DIR;
        return ::ioctl(file.fd(), FAT_IOCTL_SET_ATTRIBUTES, &fat) == 0;
    }

    mode_t mode = info.st_mode & 07777;
    if (attributes & ReadOnly)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (mode == (info.st_mode & 07777))
        return true;
    return ::fchmod(file.fd(), mode) == 0;
}
