#ifndef DISKPOOLS_H
#define DISKPOOLS_H

class QThreadPool;

// Pools of their own for a vault's disk work, sized to the machine (2 to 8 threads): the
// global pool may run a thousand threads, one for each of a thousand folders. Loads and
// saves keep apart, so a save never waits behind a preload.
class DiskPools
{
public:
    // Reads folder indexes (a vault's preload).
    static QThreadPool *folderLoads();
    // Writes the indexes of a vault save.
    static QThreadPool *indexWrites();
    // Copies the files of a backup or a restore side by side.
    static QThreadPool *backupCopies();
};

#endif // DISKPOOLS_H
