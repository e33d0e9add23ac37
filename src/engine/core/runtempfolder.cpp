#include "runtempfolder.h"

#include "fileutils.h"
#include "veklogger.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

using Hollin::FileUtils;

namespace {

const QString runPrefix = QStringLiteral("run-");
const QString lockName = QStringLiteral("lock");
// A run's folder exists a moment before its lock file: leave young folders alone.
constexpr qint64 lockGraceSeconds = 60;

} // namespace

RunTempFolder::RunTempFolder(const QString &base)
    : m_base(QDir::cleanPath(base))
{
}

RunTempFolder::~RunTempFolder()
{
    if (m_path.isEmpty())
        return;
    m_lock->unlock();
    m_lock.reset();
    if (!FileUtils::removeDir(m_path, true))
        VEKLOG(VEKLogger::Warning) << "cannot remove temporary folder" << m_path;
}

QString RunTempFolder::defaultBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
           + QStringLiteral("/Lockora");
}

bool RunTempFolder::create()
{
    if (!m_path.isEmpty())
        return true;
    if (!FileUtils::makePrivateFolder(m_base)) {
        VEKLOG(VEKLogger::Error) << "temporary folder is not private:" << m_base;
        return false;
    }
    wipeStaleRuns();

    for (int attempt = 0; attempt < 8; ++attempt) {
        const quint64 token = QRandomGenerator::system()->generate64();
        const QString folder =
            m_base + QLatin1Char('/') + runPrefix + QString::number(token, 16).rightJustified(16, QLatin1Char('0'));
        if (!FileUtils::makePrivateFolder(folder, true))
            continue;
        auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + lockName);
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            FileUtils::removeDir(folder, false);
            continue;
        }
        m_lock = std::move(lock);
        m_path = folder;
        return true;
    }
    VEKLOG(VEKLogger::Error) << "cannot create a temporary folder in" << m_base;
    return false;
}

void RunTempFolder::wipeStaleRuns()
{
    const QFileInfoList runs = QDir(m_base).entryInfoList(
        {runPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &run : runs) {
        const QString lockPath = run.absoluteFilePath() + QLatin1Char('/') + lockName;
        if (!QFileInfo::exists(lockPath)
            && run.lastModified().toUTC().secsTo(now) < lockGraceSeconds)
            continue;
        QLockFile lock(lockPath);
        // Only a lock whose process is gone is stale, however long a run lasts.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // another run lives
        lock.unlock();
        VEKLOG(VEKLogger::Info) << "removing temporary folder of an earlier run" << run.absoluteFilePath();
        if (!FileUtils::removeDir(run.absoluteFilePath(), true))
            VEKLOG(VEKLogger::Warning) << "cannot remove" << run.absoluteFilePath();
    }
}
