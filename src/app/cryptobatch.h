#ifndef CRYPTOBATCH_H
#define CRYPTOBATCH_H

#include "vekcryptothread.h"

#include <QElapsedTimer>
#include <QObject>

class MainWindow;
class VEKProgressDialog;

// One batch of the main window's file commands: the crypto worker, its progress dialog and the
// wait for each job. The window goes on working while a job runs (the dialog's Cancel, boxes,
// the idle lock), and the lock can cancel every running batch at once. While a batch lives the
// window counts as copying and refuses to close.
class CryptoBatch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CryptoBatch)

public:
    // The dialog is reset and shown at once unless showDialog is false (show it later).
    CryptoBatch(MainWindow *window, bool showDialog = true);
    ~CryptoBatch() override;

    VEKProgressDialog *dialog() const { return m_dialog; }

    // One job on the worker; returns its result code (VEKException codes, 0 = success) once it
    // has finished. A batch cancelled before the job runs gives Cancelled without a run.
    int encrypt(const QString &targetFolder, const VEKCryptoThread::Job &job, bool replace);
    int decrypt(const VEKCryptoThread::Job &job);

    // Cancels the batch and waits until the worker stopped; the window keeps painting meanwhile.
    void cancel();
    // Cancelled through the dialog or by cancel().
    bool isCanceled() const;
    // The worker's own cancel flag after its last run.
    bool workerCancelled() const { return m_worker.isCancelled(); }
    bool existed() const { return m_worker.existed(); }
    // The worker told of an error through its signals (the user has seen it).
    bool errorReported() const;

private:
    int run();

    MainWindow *m_window;
    VEKCryptoThread m_worker;
    VEKProgressDialog *m_dialog;
    QElapsedTimer m_progressClock;
};

#endif // CRYPTOBATCH_H
