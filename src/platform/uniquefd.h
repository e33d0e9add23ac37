#ifndef UNIQUEFD_H
#define UNIQUEFD_H

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// An open file descriptor, closed when it goes unless closed (and checked) before.
class UniqueFd final
{
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return m_fd; }
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

    // Every byte, through short writes and interruptions.
    static bool writeAll(int fd, const char *data, size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += written;
            size -= size_t(written);
        }
        return true;
    }

private:
    int m_fd;
};

#endif // UNIQUEFD_H
