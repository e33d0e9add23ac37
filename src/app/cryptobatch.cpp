#include "cryptobatch.h"

#include "mainwindow.h"
#include "vekexception.h"
#include "vekprogressdialog.h"

#include <QCoreApplication>
#include <QEventLoop>

CryptoBatch::CryptoBatch(MainWindow *window, bool showDialog)
    : m_window(window)
    , m_dialog(new VEKProgressDialog(window, &window->openProgressDialogs))
{
    // A small file reports 0 and 100 within a millisecond: the dialog hears at most every
    // 100 ms, as painting it costs more than such a file.
    connect(&m_worker, &VEKCryptoThread::progress, this, [this](int percent) {
        if (m_progressClock.isValid() && m_progressClock.elapsed() < 100)
            return;
        m_progressClock.start();
        m_dialog->crypto_progress(percent);
    });
    connect(&m_worker, &VEKCryptoThread::VEKCryptToError, m_window, &MainWindow::crypto_Message);
    connect(&m_worker, &VEKCryptoThread::VEKCryptToError, m_dialog, &VEKProgressDialog::crypto_Message);
    connect(&m_worker, &VEKCryptoThread::VEKFileAccessDeny, m_window, &MainWindow::crypto_AccessDeny_Message);
    connect(&m_worker, &VEKCryptoThread::VEKFileAccessDeny, m_dialog, &VEKProgressDialog::crypto_AccessDeny_Message);
    connect(m_dialog, &VEKProgressDialog::canceled, &m_worker, &VEKCryptoThread::progress_canceled);
    m_dialog->reset();
    if (showDialog)
        m_dialog->show();
    m_window->runningBatches.append(this);
    m_window->copyInProgress = true;
}

CryptoBatch::~CryptoBatch()
{
    m_worker.progress_canceled();
    m_worker.wait();
    m_window->runningBatches.removeAll(this);
    m_window->copyInProgress = !m_window->runningBatches.isEmpty();
    delete m_dialog;
}

int CryptoBatch::encrypt(const QString &targetFolder, const VEKCryptoThread::Job &job, bool replace)
{
    m_worker.setMode(VEKCryptoThread::Encrypt);
    m_worker.setTargetFolder(targetFolder);
    m_worker.setReplace(replace);
    m_worker.setJob(job);
    return run();
}

int CryptoBatch::decrypt(const VEKCryptoThread::Job &job)
{
    m_worker.setMode(VEKCryptoThread::Decrypt);
    m_worker.setJob(job);
    return run();
}

int CryptoBatch::run()
{
    if (m_dialog->isCanceled())
        return VEKException::Cancelled;
    // The worker's end comes as a queued signal, also when it ends before the loop runs.
    QEventLoop loop;
    connect(&m_worker, &QThread::finished, &loop, &QEventLoop::quit);
    m_worker.start(QThread::InheritPriority);
    loop.exec();
    return m_worker.result();
}

void CryptoBatch::cancel()
{
    if (!m_dialog->isCanceled())
        m_dialog->cancel();
    while (!m_worker.wait(50))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CryptoBatch::isCanceled() const
{
    return m_dialog->isCanceled();
}

bool CryptoBatch::errorReported() const
{
    return m_dialog->isErrorReported() || m_dialog->isAccessDenied();
}
