#ifndef RUNTEMPFOLDER_H
#define RUNTEMPFOLDER_H

#include <QLockFile>
#include <QString>

#include <memory>

// The private temporary folder of one run: "Lockora" below the user's runtime folder (0700,
// ours, never a link), and in it one sub-folder per run with an unpredictable name that holds
// a lock file while the run lives. Creating it wipes the folders of runs that ended without
// cleaning up (their lock is stale); the destructor wipes its own.
class RunTempFolder
{
    Q_DISABLE_COPY_MOVE(RunTempFolder)

public:
    explicit RunTempFolder(const QString &base = defaultBase());
    ~RunTempFolder();

    // False when the base or the run's folder cannot be made private.
    bool create();
    // The run's folder; empty until create() succeeded.
    QString path() const { return m_path; }
    QString base() const { return m_base; }

    static QString defaultBase();

private:
    void wipeStaleRuns();

    QString m_base;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

#endif // RUNTEMPFOLDER_H
