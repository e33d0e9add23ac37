#include "cryptobatch.h"

#include "filescontroller.h"
#include "guiwait.h"
#include "mainwindow.h"
#include "vekexception.h"
#include "veklogger.h"
#include "vekprogressdialog.h"

#include <QCoreApplication>

CryptoBatch::CryptoBatch(MainWindow *window, bool showDialog)
    : m_window(window)
    , m_dialog(new VEKProgressDialog(window, &window->openProgressDialogs))
    , m_running(window->commands(), tr("The file command"), [this] {
        if (!m_dialog->isCanceled())
            m_dialog->cancel();
    })
{
    ++m_window->files()->m_batches;
    connect(&m_worker, &VEKCryptoThread::progress, this, &CryptoBatch::followProgress);
    // Queued to this thread: the run's end is seen once the worker's last notices are in. A
    // notice of a run that ended while the program quit may come during the next one.
    connect(&m_worker, &VEKCryptoThread::finished, this, [this] {
        if (m_worker.isRunning())
            return;
        m_runEnded = true;
        emit runEnded();
    }, Qt::QueuedConnection);
    connect(&m_worker, &VEKCryptoThread::jobFinished, this, &CryptoBatch::jobEnded);
    connect(&m_worker, &VEKCryptoThread::VEKCryptToError, m_window, &MainWindow::crypto_Message);
    connect(&m_worker, &VEKCryptoThread::VEKCryptToError, m_dialog, &VEKProgressDialog::crypto_Message);
    connect(&m_worker, &VEKCryptoThread::VEKFileAccessDeny, m_window, &MainWindow::crypto_AccessDeny_Message);
    connect(&m_worker, &VEKCryptoThread::VEKFileAccessDeny, m_dialog, &VEKProgressDialog::crypto_AccessDeny_Message);
    connect(m_dialog, &VEKProgressDialog::canceled, &m_worker, &VEKCryptoThread::progress_canceled);
    m_dialog->reset();
    // The time left goes by the time the worker takes: its clock runs only while a run goes,
    // never while the user is asked (replace the file?) or the files are listed.
    m_dialog->pauseClock();
    if (showDialog)
        m_dialog->show();
}

CryptoBatch::~CryptoBatch()
{
    --m_window->files()->m_batches;
    if (m_worker.isRunning()) {
        m_worker.progress_canceled();
        m_worker.wait();
    }
    delete m_dialog;
}

QVector<int> CryptoBatch::encrypt(const QList<Job> &jobs, const QStringList &targetFolders, bool replace)
{
    m_worker.setMode(VEKCryptoThread::Encrypt);
    m_worker.setReplace(replace);
    m_worker.setJobs(jobs, targetFolders);
    return run(jobs);
}

QVector<int> CryptoBatch::decrypt(const QList<Job> &jobs)
{
    m_worker.setMode(VEKCryptoThread::Decrypt);
    m_worker.setJobs(jobs);
    return run(jobs);
}

int CryptoBatch::encrypt(const QString &targetFolder, const Job &job, bool replace)
{
    return encrypt({job}, {targetFolder}, replace).value(0);
}

int CryptoBatch::decrypt(const Job &job)
{
    return decrypt(QList<Job>{job}).value(0);
}

QVector<int> CryptoBatch::run(const QList<Job> &jobs)
{
    if (m_dialog->isCanceled() || jobs.isEmpty())
        return QVector<int>(jobs.size(), VEKException::Cancelled);
    m_jobs = jobs;
    m_jobDone = QVector<bool>(jobs.size(), false);
    m_shownJob = -1;
    m_dialog->setCurrentFileSize(jobs.first().size);
    showFileInWork(0);
    m_runEnded = false;
    m_dialog->resumeClock();
    m_worker.start();
    waitForRun();
    m_dialog->pauseClock();
    m_jobs.clear();
    return m_worker.results();
}

void CryptoBatch::waitForRun()
{
    // Each round is bounded: a run goes on while its files make progress; one that made none
    // for a whole round is cancelled, and the wait then goes on until the worker has stopped.
    for (;;) {
        const quint64 before = m_signsOfLife;
        GuiWait wait(m_action.isEmpty() ? tr("Waiting for the files in work") : m_action);
        wait.setDialog(m_dialog);
        // While the program quits no notice comes: the worker's own state tells the run's end.
        wait.setWorkEnded([this] { return m_worker.isFinished(); });
        if (wait.forSignal(this, &CryptoBatch::runEnded, [this] { return m_runEnded; }) == GuiWait::Result::Finished)
            return;
        if (GuiWait::quitting()) {
            // No sign of life can come now: the run is cancelled and given one more round to
            // stop; the batch's end waits for what is left.
            if (m_dialog->isCanceled())
                return;
            VEKLOG(VEKLogger::Warning) << "the crypto worker goes on while the program quits; the batch is cancelled";
            m_dialog->cancel();
            continue;
        }
        if (m_signsOfLife == before && !m_dialog->isCanceled()) {
            VEKLOG(VEKLogger::Warning) << "the crypto worker made no progress; the batch is cancelled";
            m_dialog->cancel();
        }
    }
}

void CryptoBatch::jobEnded(int index, int result)
{
    ++m_signsOfLife;
    if (index >= 0 && index < m_jobs.size()) {
        m_jobDone[index] = true;
        const Job &job = m_jobs.at(index);
        // A refused try (the name is taken, the file is gone or unreadable) is asked about and
        // may run again: its bytes are still to do.
        const bool mayRunAgain = result == VEKException::FileExists || result == VEKException::FileNotFound
                                 || result == VEKException::ReadError;
        if (!mayRunAgain && !m_countedOff.contains(job.localPath)) {
            m_countedOff.insert(job.localPath);
            m_dialog->setRemainingSize(qMax<qint64>(0, m_dialog->remainingSize() - job.size));
        }
    }
    if (m_jobFinished)
        m_jobFinished(index, result);
    // The names of small files change faster than anyone reads them.
    if (!m_nameClock.isValid() || m_nameClock.elapsed() >= 100) {
        m_nameClock.start();
        showFileInWork(fileInWork(false));
    }
    showProgress(0);
}

int CryptoBatch::fileInWork(bool largeOnly) const
{
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (!m_jobDone.at(i) && (!largeOnly || m_jobs.size() == 1 || m_jobs.at(i).size >= VEKCryptoThread::BlockSize))
            return i;
    }
    return -1;
}

void CryptoBatch::showFileInWork(int index)
{
    if (index < 0 || index == m_shownJob || m_action.isEmpty())
        return;
    m_shownJob = index;
    const Job &job = m_jobs.at(index);
    m_dialog->setInformation(m_action, m_worker.mode() == VEKCryptoThread::Encrypt ? job.localPath : job.itemPath);
}

void CryptoBatch::followProgress(int percent)
{
    ++m_signsOfLife;
    const int index = fileInWork(true);
    if (index >= 0) {
        m_dialog->setCurrentFileSize(m_jobs.at(index).size);
        showFileInWork(index);
    }
    showProgress(percent);
}

void CryptoBatch::showProgress(int percent)
{
    if (m_progressClock.isValid() && m_progressClock.elapsed() < 100)
        return;
    m_progressClock.start();
    m_dialog->crypto_progress(percent);
}

bool CryptoBatch::isCanceled() const
{
    return m_dialog->isCanceled();
}

bool CryptoBatch::errorReported() const
{
    return m_dialog->isErrorReported() || m_dialog->isAccessDenied();
}
