#ifndef LOCALDRIVES_H
#define LOCALDRIVES_H

#include <QObject>
#include <QStringList>

class QFile;
class QSocketNotifier;

// The computer's drives as the local browser lists them: "/" and the mount points of the
// block-device volumes (disks, partitions, USB drives). Network shares, virtual file systems,
// package images and bind mounts of a folder are no drives. Read from the mount table, so tests
// hand in a fixture through SystemRoots.
//
// An object of the class reports when the kernel's mount table changes (a drive mounted or
// removed): the table signals a change as an exceptional condition on its open file.
class LocalDrives : public QObject
{
    Q_OBJECT

public:
    explicit LocalDrives(QObject *parent = nullptr);
    ~LocalDrives() override;

    // "/" first, then the other mount points in the table's order, each once.
    static QStringList roots();

signals:
    void changed();

private:
    void watch();

    QFile *m_table = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

#endif // LOCALDRIVES_H
