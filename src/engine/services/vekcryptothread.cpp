#include "vekcryptothread_batch.h"

#include "vekexception.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

using namespace VEKCryptoRun;

std::function<void()> &VEKCryptoThread::beforeFileLock()
{
    static std::function<void()> hook;
    return hook;
}

void VEKCryptoThread::setBeforeFileLock(std::function<void()> hook)
{
    beforeFileLock() = std::move(hook);
}

void VEKCryptoThread::setBeforeSourceRead(std::function<void(const QString &, qint64)> hook)
{
    setSourceReadHook(std::move(hook));
}

void VEKCryptoThread::setRingCores(int cores)
{
    VEKCryptoRun::setRingCores(cores);
}

void VEKCryptoThread::setSourceTimesStill(bool still)
{
    VEKCryptoRun::setSourceTimesStill(still);
}

VEKCryptoThread::VEKCryptoThread(QObject *parent)
    : QObject(parent)
{
}

VEKCryptoThread::~VEKCryptoThread()
{
    if (!m_run)
        return;
    // The run ends on its own after a short wait; it tells no one any more.
    m_run->requestCancel();
    wait(CancelWaitMs);
    QMutexLocker lock(&m_run->mutex);
    m_run->owner = nullptr;
}

void VEKCryptoThread::setJobs(const QList<Job> &jobs, const QStringList &targetFolders)
{
    m_jobs = jobs;
    m_targetFolders = targetFolders;
    if (m_run && !isRunning())
        m_run.reset();
}

void VEKCryptoThread::start()
{
    if (isRunning())
        return;
    const bool cancelledEarly = m_run && m_run->cancel && !m_run->running && !m_run->finished;
    m_run = std::make_shared<Run>();
    m_run->mode = m_mode;
    m_run->targetFolder = m_targetFolder;
    m_run->targetFolders = m_targetFolders;
    m_run->replace = m_replace;
    m_run->jobs = m_jobs;
    m_run->cancel = cancelledEarly;
    m_run->running = true;
    m_run->owner = this;
    const std::shared_ptr<Run> run = m_run;
    emit started();
    // QtConcurrent rather than a bare runnable: the future carries the hand-over, which thread
    // checkers see.
    QtConcurrent::run(batchPool(), [run] {
        try {
            Batch batch(run);
            batch.execute();
        } catch (const VEKException &e) {
            // Nothing may keep the run from ending: its waiters would wait for ever.
            QMutexLocker lock(&run->mutex);
            run->result = e.result();
        } catch (...) {
            QMutexLocker lock(&run->mutex);
            run->result = VEKException::GeneralError;
        }
        QMutexLocker lock(&run->mutex);
        run->running = false;
        run->finished = true;
        run->ended.wakeAll();
        if (VEKCryptoThread *owner = run->owner)
            QMetaObject::invokeMethod(owner, "finished", Qt::QueuedConnection);
    });
}

bool VEKCryptoThread::wait(unsigned long milliseconds)
{
    if (!m_run)
        return true;
    QDeadlineTimer deadline(milliseconds == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(qint64(milliseconds)));
    QMutexLocker lock(&m_run->mutex);
    while (m_run->running) {
        if (!m_run->ended.wait(&m_run->mutex, deadline))
            return !m_run->running;
    }
    return true;
}

template<class T>
T VEKCryptoThread::runState(T Run::*field, T none) const
{
    if (!m_run)
        return none;
    QMutexLocker lock(&m_run->mutex);
    return (*m_run).*field;
}

bool VEKCryptoThread::isRunning() const
{
    return runState(&Run::running, false);
}

bool VEKCryptoThread::isFinished() const
{
    return runState(&Run::finished, false);
}

int VEKCryptoThread::result() const
{
    return runState(&Run::result, int(VEKException::NoError));
}

QVector<int> VEKCryptoThread::results() const
{
    return runState(&Run::results, QVector<int>(m_jobs.size(), -1));
}

bool VEKCryptoThread::existed() const
{
    return runState(&Run::existed, false);
}

bool VEKCryptoThread::holdsKey() const
{
    return m_run && m_run->keysHeld > 0;
}

bool VEKCryptoThread::isCancelled() const
{
    return m_run && m_run->cancel;
}

void VEKCryptoThread::progress_canceled()
{
    if (!m_run) {
        // Before the start: the run stops before it touches anything.
        m_run = std::make_shared<Run>();
        m_run->jobs = m_jobs;
    }
    m_run->requestCancel();
    // The run stops after its current block; but it may be waiting on a lock or a stalled
    // drive, so the caller is not held for long.
    if (QThread::currentThread() == thread())
        wait(CancelWaitMs);
}
