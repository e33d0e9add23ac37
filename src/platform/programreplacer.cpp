#include "programreplacer.h"

#include "uniquefd.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Reason = UpdateOutcome::Reason;

const QString intentName = QStringLiteral("intent");
const QString stagedFolder = QStringLiteral("new");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why a write to the drive failed, from errno.
UpdateOutcome::Reason writeFailure()
{
    return errno == ENOSPC || errno == EDQUOT ? UpdateOutcome::Reason::DriveFull : UpdateOutcome::Reason::DriveWrite;
}

// A rename or a new name is on the drive only once its folder is flushed.
bool syncFolder(const QString &folder)
{
    UniqueFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

ProgramReplacer::ProgramReplacer(const QString &root)
    : m_root(QDir::cleanPath(root))
    , m_work(m_root + QLatin1Char('/') + workFolderName())
{
}

bool ProgramReplacer::isProgramPath(const QString &relativePath)
{
    if (relativePath.isEmpty() || relativePath.startsWith(QLatin1Char('/')) || relativePath.contains(QChar(0))
        || relativePath.contains(QLatin1Char('\n')))
        return false;
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    // The user's data and our own work are never program files.
    const QString first = parts.first();
    return first.compare(QLatin1String("Lockora Settings"), Qt::CaseInsensitive) != 0
           && first.compare(QLatin1String("Lockora Vault"), Qt::CaseInsensitive) != 0
           && first.compare(workFolderName(), Qt::CaseInsensitive) != 0;
}

bool ProgramReplacer::fail(UpdateOutcome::Reason reason, const QString &detail)
{
    m_failure = reason;
    m_error = detail;
    return false;
}

bool ProgramReplacer::stopAt(Step step)
{
    if (m_stopAt && m_stopAt(step))
        return fail(Reason::Interrupted, QStringLiteral("stopped by the test"));
    return true;
}

bool ProgramReplacer::replace(const QString &source)
{
    m_failure = Reason::None;
    m_error.clear();
    // What an earlier cut left is settled first: its intent must not be mixed with this one.
    if (!recover())
        return false;
    QStringList files;
    if (!stage(source, files)) {
        const Reason reason = m_failure;
        const QString detail = m_error;
        removeWorkFolder();
        return fail(reason, detail);
    }
    if (!stopAt(Step::Staged) || !recordIntent(files) || !stopAt(Step::IntentRecorded))
        return false;
    return swapIn(files) && removeWorkFolder();
}

bool ProgramReplacer::stage(const QString &source, QStringList &files)
{
    const QString staged = m_work + QLatin1Char('/') + stagedFolder;
    if (!QDir().mkpath(staged))
        return fail(Reason::DriveWrite, QStringLiteral("cannot create %1").arg(staged));
    const QDir sourceDir(source);
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = sourceDir.relativeFilePath(path);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return fail(Reason::PackageUnreadable, QStringLiteral("cannot read %1: %2").arg(path, systemError()));
        if (S_ISDIR(st.st_mode))
            continue;
        if (!S_ISREG(st.st_mode))
            return fail(Reason::PackageDamaged, QStringLiteral("%1 is not a plain file").arg(relative));
        if (!isProgramPath(relative))
            return fail(Reason::PackageRefused, QStringLiteral("refused program path \"%1\"").arg(relative));
        struct stat old;
        if (::lstat(QFile::encodeName(m_root + QLatin1Char('/') + relative).constData(), &old) == 0
            && !S_ISREG(old.st_mode))
            return fail(Reason::ProgramNotFile, QStringLiteral("%1 on the drive is not a plain file").arg(relative));

        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return fail(Reason::PackageUnreadable, QStringLiteral("cannot read %1: %2").arg(path, in.errorString()));
        const QString target = staged + QLatin1Char('/') + relative;
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            return fail(Reason::DriveWrite, QStringLiteral("cannot create %1").arg(folder));
        const QByteArray head = in.peek(4);
        // Programs and scripts run; everything else is data.
        const mode_t mode = (head == QByteArray("\x7f" "ELF", 4) || head.startsWith("#!")) ? 0755 : 0644;
        UniqueFd out(::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
        if (out.get() < 0 || ::fchmod(out.get(), mode) != 0)
            return fail(writeFailure(), QStringLiteral("cannot write %1: %2").arg(target, systemError()));
        while (!in.atEnd()) {
            const QByteArray piece = in.read(1024 * 1024);
            if (piece.isEmpty() && in.error() != QFileDevice::NoError)
                return fail(Reason::PackageUnreadable,
                            QStringLiteral("cannot read %1: %2").arg(path, in.errorString()));
            if (!UniqueFd::writeAll(out.get(), piece.constData(), size_t(piece.size())))
                return fail(writeFailure(), QStringLiteral("cannot write %1: %2").arg(target, systemError()));
        }
        if (::fsync(out.get()) != 0 || !out.close())
            return fail(writeFailure(), QStringLiteral("cannot write %1: %2").arg(target, systemError()));
        if (!syncFolder(folder))
            return fail(Reason::DriveWrite, QStringLiteral("cannot flush %1: %2").arg(folder, systemError()));
        files << relative;
    }
    if (files.isEmpty())
        return fail(Reason::PackageDamaged, QStringLiteral("the package holds no program files"));
    return true;
}

bool ProgramReplacer::recordIntent(const QStringList &files)
{
    const QString temporary = m_work + QLatin1Char('/') + intentName + QStringLiteral(".tmp");
    const QByteArray text = files.join(QLatin1Char('\n')).toUtf8() + '\n';
    UniqueFd fd(::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0 || !UniqueFd::writeAll(fd.get(), text.constData(), size_t(text.size())) || ::fsync(fd.get()) != 0
        || !fd.close())
        return fail(writeFailure(), QStringLiteral("cannot write %1: %2").arg(temporary, systemError()));
    if (::rename(QFile::encodeName(temporary).constData(),
                 QFile::encodeName(m_work + QLatin1Char('/') + intentName).constData()) != 0
        || !syncFolder(m_work))
        return fail(Reason::DriveWrite,
                    QStringLiteral("cannot record the update's intent in %1: %2").arg(m_work, systemError()));
    return true;
}

bool ProgramReplacer::swapIn(const QStringList &files)
{
    for (const QString &relative : files) {
        if (!isProgramPath(relative))
            return fail(Reason::PackageRefused, QStringLiteral("refused program path \"%1\"").arg(relative));
        const QString staged = m_work + QLatin1Char('/') + stagedFolder + QLatin1Char('/') + relative;
        const QString target = m_root + QLatin1Char('/') + relative;
        // Renamed in an earlier, interrupted run.
        if (!QFileInfo::exists(staged) && !isLink(staged))
            continue;
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            return fail(Reason::DriveWrite, QStringLiteral("cannot create %1").arg(folder));
        // One rename: the drive holds the old file or the new one, never a part of either.
        if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
            return fail(Reason::DriveWrite, QStringLiteral("cannot put %1 in place: %2").arg(relative, systemError()));
        if (!syncFolder(folder))
            return fail(Reason::DriveWrite, QStringLiteral("cannot flush %1: %2").arg(folder, systemError()));
        if (!stopAt(Step::FileSwapped))
            return false;
    }
    return true;
}

bool ProgramReplacer::removeWorkFolder()
{
    if (isLink(m_work)) {
        if (::unlink(QFile::encodeName(m_work).constData()) != 0)
            return fail(Reason::DriveWrite, QStringLiteral("cannot remove %1: %2").arg(m_work, systemError()));
        return true;
    }
    if (!QFileInfo::exists(m_work))
        return true;
    // The intent goes first: a cut during the removal must not repeat a finished swap.
    const QString intent = m_work + QLatin1Char('/') + intentName;
    if (QFileInfo::exists(intent) && (!QFile::remove(intent) || !syncFolder(m_work)))
        return fail(Reason::DriveWrite, QStringLiteral("cannot remove %1").arg(intent));
    if (!QDir(m_work).removeRecursively())
        return fail(Reason::DriveWrite, QStringLiteral("cannot remove %1").arg(m_work));
    syncFolder(m_root);
    return true;
}

bool ProgramReplacer::recover()
{
    m_finished = false;
    if (!QFileInfo::exists(m_work) && !isLink(m_work))
        return true;
    QFile intent(m_work + QLatin1Char('/') + intentName);
    if (!isLink(m_work) && intent.open(QIODevice::ReadOnly)) {
        // Every new file was on the drive before the intent was: finish the swap.
        const QStringList files = QString::fromUtf8(intent.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        intent.close();
        if (!swapIn(files))
            return false;
        m_finished = true;
    }
    // Without an intent the staging was cut short: the old program is whole, drop the rest.
    return removeWorkFolder();
}
