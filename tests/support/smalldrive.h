#ifndef SMALLDRIVE_H
#define SMALLDRIVE_H

#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

// A real drive of a few kilobytes that fills up: a tmpfs mounted at a folder. The mounts live
// in a mount namespace of the test process's own, which enterOwnMounts() makes at the start of
// main, before any thread: every thread of the test then sees them, and they end with it.
class SmallDrive
{
public:
    // False without the rights for a mount namespace (not root).
    static bool enterOwnMounts()
    {
        s_ownMounts = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return s_ownMounts;
    }
    static bool available() { return s_ownMounts; }

    SmallDrive(const QString &folder, qint64 bytes)
        : m_folder(folder)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        m_mounted = s_ownMounts && QDir().mkpath(folder)
                    && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDrive()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDrive(const SmallDrive &) = delete;
    SmallDrive &operator=(const SmallDrive &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    static inline bool s_ownMounts = false;
    QString m_folder;
    bool m_mounted = false;
};

#endif // SMALLDRIVE_H
