#include "diskpools.h"

#include <QThread>
#include <QThreadPool>

namespace {

class SizedPool : public QThreadPool
{
public:
    SizedPool() { setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 8)); }
};

Q_GLOBAL_STATIC(SizedPool, folderLoadPool)
Q_GLOBAL_STATIC(SizedPool, indexWritePool)
Q_GLOBAL_STATIC(SizedPool, backupCopyPool)

} // namespace

QThreadPool *DiskPools::folderLoads()
{
    return folderLoadPool();
}

QThreadPool *DiskPools::indexWrites()
{
    return indexWritePool();
}

QThreadPool *DiskPools::backupCopies()
{
    return backupCopyPool();
}
