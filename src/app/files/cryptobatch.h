#ifndef CRYPTOBATCH_H
#define CRYPTOBATCH_H

#include "mainwindow.h"
#include "runningcommand.h"
#include "vekcryptothread.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QVector>

#include <functional>

class VEKProgressDialog;

// One batch of the main window's file commands: the crypto worker, its progress dialog and the
// wait for its runs. The window goes on working while a run goes (the dialog's Cancel, boxes,
// the idle lock). The batch is one of the window's running commands while it lives: the lock
// cancels it and follows once it has ended, and the window refuses to close.
class CryptoBatch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CryptoBatch)

public:
    using Job = VEKCryptoThread::Job;

    // The dialog is reset and shown at once unless showDialog is false (show it later).
    CryptoBatch(MainWindow *window, bool showDialog = true);
    ~CryptoBatch() override;

    VEKProgressDialog *dialog() const { return m_dialog; }

    // The jobs as one run of the worker, each file into its folder (a path from the root), and
    // the results once it has ended: one per job, VEKException codes, -1 for a job the run did
    // not reach. A batch cancelled before gives Cancelled for each without a run.
    QVector<int> encrypt(const QList<Job> &jobs, const QStringList &targetFolders, bool replace);
    QVector<int> decrypt(const QList<Job> &jobs);
    // A run of one job: its result.
    int encrypt(const QString &targetFolder, const Job &job, bool replace);
    int decrypt(const Job &job);
    // Hears of each job of a run as it ends: its position in the run and its result.
    void setJobFinished(const std::function<void(int, int)> &handler) { m_jobFinished = handler; }
    // The dialog shows the action ("Encrypting...") with the file in work: the local path when
    // adding, the vault path when extracting. Its time left counts each file off once, as the
    // first run that was not refused ends, and its bar follows the file in work.
    void setAction(const QString &action) { m_action = action; }

    // Cancelled through the dialog or by the lock.
    bool isCanceled() const;
    // The worker's own cancel flag after its last run.
    bool workerCancelled() const { return m_worker.isCancelled(); }
    bool existed() const { return m_worker.existed(); }
    // The worker told of an error through its signals (the user has seen it).
    bool errorReported() const;

signals:
    // The worker's run has ended (seen on this thread).
    void runEnded();

private:
    QVector<int> run(const QList<Job> &jobs);
    void waitForRun();
    void jobEnded(int index, int result);
    // The file the worker reports progress for: a run of one file, else the first large file
    // not done (the small ones go side by side and report only when they end).
    void followProgress(int percent);
    // The first job of the run not done, of the large ones only when largeOnly; -1 for none.
    int fileInWork(bool largeOnly) const;
    void showFileInWork(int index);
    // The dialog's bar and time left, at most every 100 ms: painting them costs more than a
    // small file.
    void showProgress(int percent);

    MainWindow *m_window;
    VEKCryptoThread m_worker;
    VEKProgressDialog *m_dialog;
    QElapsedTimer m_progressClock;
    std::function<void(int, int)> m_jobFinished;
    QList<Job> m_jobs;         // of the run going on
    QVector<bool> m_jobDone;   // of the run going on
    QSet<QString> m_countedOff; // local paths whose bytes left the time left
    QString m_action;
    int m_shownJob = -1;
    QElapsedTimer m_nameClock;
    bool m_runEnded = false;
    quint64 m_signsOfLife = 0; // progress and ended jobs, for the stall check
    // Last: it goes first, after the worker's run has ended.
    RunningCommand m_running;
};

#endif // CRYPTOBATCH_H
