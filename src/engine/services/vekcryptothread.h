#ifndef VEKCRYPTOTHREAD_H
#define VEKCRYPTOTHREAD_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <functional>
#include <memory>

// Moves files across the vault boundary: encrypt mode stores local files as new or replacing
// vault files of folders; decrypt mode writes vault files' plain content to local paths. One
// job is one file; a batch is a list of jobs that one run works through. Results use the
// VEKException codes (0 = success).
//
// The run works on long-lived pool threads, never on the caller's: small files several at a
// time, a large one piece by piece, read and ciphered ahead by threads of its own move (a
// stalled drive holds up only the move that reads from it). What a batch needs once (its
// folders, their vaults and keys, the free space, the data folders) is looked up once.
//
// Safety, whatever the batch does when it is killed:
// - A new vault file is written under a temporary name beside its final one (a fresh id) and
//   takes that name only once its bytes are on disk, and never from a file that has it: the
//   batch makes the new files durable together (one flush of the file system, or each file for
//   a few), renames them, makes the names durable the same way, then adds their items under one
//   lock per folder and saves the vault. A kill before the rename leaves a temporary that the
//   vault's next load removes; a saved index names only data files that are complete, and at
//   worst a complete data file that nothing names is left behind, for a repair to put back.
// - A replaced vault file, and an existing local file, change only by renaming a complete
//   temporary over them after it reached the disk; the item keeps its id. A temporary that a
//   kill leaves in a vault goes at the vault's next load.
// - A local copy gets its times, then its name, only once it is complete and on disk; until
//   then a new one is an unnamed file where the file system makes them, and otherwise (and a
//   replacing one always) has a hidden unfinished name beside its target. One that does not
//   complete is removed again. A new one never takes the name from a file that appeared there
//   meanwhile.
//
// Cancel and progress work per file: a cancelled batch stores the files it had written
// completely, the files in flight and the rest get 16; the one file of a single-job run stays
// in flight until it is in place. A job that fails for itself (3, 4, 5, 8, 9, 10, 17, 19, 20,
// 21, 22) leaves the batch going; any other failure ends it and the jobs after it are not run (-1).
//
// A local file that changed while it was read (its size, times or the file its path names, as
// against its open, or a write made on this computer that a watch of the file saw) is not
// stored: its job gets 21. The watch is what sees a rewrite within a second where the file
// system keeps whole seconds; a file on a network file system is judged by its times alone.
//
// The object can be destroyed while a run goes on: it asks it to stop, waits at most
// CancelWaitMs, and the run finishes on its own without it.
class VEKCryptoThread : public QObject
{
    Q_OBJECT

public:
    enum Mode { Encrypt = 0, Decrypt = 1 };
    enum { BlockSize = 4 << 20, HeaderSize = 512, ProgressIntervalMs = 100, CancelWaitMs = 1000 };
    // The largest data file FAT32 can hold.
    static constexpr quint64 Fat32MaxFileSize = 0xFFFFFFFFull;
    // New files made durable together: up to this many one by one, more with one flush of the
    // file system.
    enum { SyncEachUpTo = 8 };

    // What the caller fills in for each file.
    struct Job
    {
        QString localPath; // encrypt: the source; decrypt: the destination
        QString itemPath;  // decrypt: the vault file's path from the root; encrypt: not read
        bool isFolder = false; // not read by the run
        qint64 size = 0;   // encrypt: the local file's size in bytes
        // When set, the job replaces only what its caller last saw at the target (a
        // synchronisation's snapshot): decrypt, the local file (size, modification time and
        // inode); encrypt, the vault item (plain size and modification time); or nothing
        // there at all (seenAbsent). Whatever else is there by then, a change made meanwhile,
        // is left alone and the job ends with FileExists.
        bool checkSeen = false;
        bool seenAbsent = false;
        qint64 seenSize = 0;
        qint64 seenModified = 0; // milliseconds since 1970 (0: no valid time)
        quint64 seenInode = 0;
    };

    explicit VEKCryptoThread(QObject *parent = nullptr);
    ~VEKCryptoThread() override;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    // Encrypt mode: the receiving folder's path from the root ("Vault/Docs").
    void setTargetFolder(const QString &path) { m_targetFolder = path; }
    QString targetFolder() const { return m_targetFolder; }
    // Encrypt mode: an item of the same name may be replaced.
    void setReplace(bool replace) { m_replace = replace; }
    bool isReplace() const { return m_replace; }
    // A batch of one file. A new job also clears a cancel of the previous run.
    void setJob(const Job &job) { setJobs({ job }); }
    Job job() const { return m_jobs.value(0); }
    // A batch. Encrypt mode: targetFolders holds each job's receiving folder (path from the
    // root), or is empty when every file goes to the worker's target folder.
    void setJobs(const QList<Job> &jobs, const QStringList &targetFolders = QStringList());
    QList<Job> jobs() const { return m_jobs; }

    // Starts the run; does nothing while one runs.
    void start();
    // Waits for the run to end; false when the time ran out first.
    bool wait(unsigned long milliseconds = ULONG_MAX);
    bool isRunning() const;
    bool isFinished() const;

    // Read after the run has finished. result(): 0, or the result of the first job that failed
    // (16 when a cancel stopped a job; a cancel that came after every job had ended stopped
    // nothing); results(): one per job, -1 for a job not run.
    int result() const;
    QVector<int> results() const;
    // A job met an item of its name in its folder.
    bool existed() const;
    bool isCancelled() const;
    // Whether the run holds a vault key: only while it works on files (ask from a report of the
    // run, or after it); never before a run or after one ended.
    bool holdsKey() const;

    // Test seam: runs on a run's thread just before it asks for the lock of a vault file that a
    // job replaces. Set it while no run goes.
    static void setBeforeFileLock(std::function<void()> hook);
    // Test seam: runs on the thread that reads a moved file, before each read of its content:
    // a large file's piece at its file offset (either way), a small file to be added once at 0.
    // It may change the file or hold the read there. A read it holds may outlast its run.
    static void setBeforeSourceRead(std::function<void(const QString &path, qint64 offset)> hook);
    // Test seam: the cores the large-file ring counts (0: the machine's).
    static void setRingCores(int cores);
    // Test seam: the check of a source after its read finds its times as they were at its open,
    // as a file system that keeps whole seconds shows a rewrite within the second.
    static void setSourceTimesStill(bool still);

signals:
    void started();
    // On the object's thread, after every result can be read.
    void finished();
    // The percentage of the file being worked on, from 0 to 100, for the files handled block
    // by block (a run of one file, files of 4 MiB and more); the small files of a batch, done
    // several at a time, report through jobFinished only.
    void progress(int percentDone);
    void jobFinished(int index, int result);
    void VEKCryptToError(QString msg);
    void VEKFileAccessDeny(QString msg);

public slots:
    // Asks the run to stop after the current block and waits a short while for it; it never
    // blocks the caller for long, whatever the run is waiting for. A cancel that comes before
    // the run starts stops it before it touches anything.
    void progress_canceled();

private:
    struct Run;
    class Batch;
    static std::function<void()> &beforeFileLock();

    // A field of the run, read under its mutex; none before the first run.
    template<class T>
    T runState(T Run::*field, T none) const;

    int m_mode = Encrypt;
    QString m_targetFolder;
    bool m_replace = false;
    QList<Job> m_jobs;
    QStringList m_targetFolders;
    std::shared_ptr<Run> m_run;
};

#endif // VEKCRYPTOTHREAD_H
