#include "updateoutcome.h"

#include "uniquefd.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char *const stateNames[] = {"started", "installed", "failed"};
// In the order of UpdateOutcome::Reason.
const char *const reasonNames[] = {"",          "program-running", "package-unreadable", "package-damaged",
                                   "package-refused", "program-not-file", "drive-write", "interrupted", "drive-full",
                                   "unknown"};
static_assert(sizeof(reasonNames) / sizeof(reasonNames[0]) == int(UpdateOutcome::Reason::Unknown) + 1,
              "a name for every reason");
// A record is a few short lines; anything longer is not one.
const qint64 maxRecordSize = 8192;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString settingsFolder(const QString &root)
{
    return root + QStringLiteral("/Lockora Settings");
}

// Only the drive's own settings folder, never one a link leads elsewhere.
bool isPlainFolder(const QString &folder)
{
    struct stat st;
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

QString UpdateOutcome::pathFor(const QString &root)
{
    return settingsFolder(root) + QStringLiteral("/update-outcome");
}

bool UpdateOutcome::write(const QString &root, QString *error) const
{
    const QString folder = settingsFolder(root);
    if (!isPlainFolder(folder)) {
        *error = QStringLiteral("%1 is not a folder").arg(folder);
        return false;
    }
    const QByteArray text = QByteArray(stateNames[state]) + '\n' + oneLine(version).toUtf8() + '\n'
                            + reasonNames[int(reason)] + '\n' + oneLine(detail).toUtf8() + '\n';
    const QString path = pathFor(root);
    const QString temporary = path + QStringLiteral(".tmp");
    ::unlink(QFile::encodeName(temporary).constData());
    UniqueFd fd(::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0 || !UniqueFd::writeAll(fd.get(), text.constData(), size_t(text.size())) || ::fsync(fd.get()) != 0
        || !fd.close()) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary, systemError());
        ::unlink(QFile::encodeName(temporary).constData());
        return false;
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("cannot rename %1: %2").arg(temporary, systemError());
        ::unlink(QFile::encodeName(temporary).constData());
        return false;
    }
    UniqueFd folderFd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0 || ::fsync(folderFd.get()) != 0) {
        *error = QStringLiteral("cannot flush %1: %2").arg(folder, systemError());
        return false;
    }
    return true;
}

bool UpdateOutcome::take(const QString &root, UpdateOutcome &outcome, QString *error)
{
    const QString path = pathFor(root);
    if (!isPlainFolder(settingsFolder(root)))
        return false;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QByteArray text;
    if (S_ISREG(st.st_mode) && st.st_size <= maxRecordSize) {
        UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        text.resize(int(maxRecordSize) + 1);
        const ssize_t size = fd.get() < 0 ? -1 : ::read(fd.get(), text.data(), size_t(text.size()));
        text.resize(size < 0 ? 0 : int(size));
    }
    // Told once: whatever it held, it goes.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        *error = QStringLiteral("cannot remove %1: %2").arg(path, systemError());
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    const int state = lines.size() >= 3 ? QStringList{stateNames[0], stateNames[1], stateNames[2]}.indexOf(lines.at(0)) : -1;
    if (state < 0) {
        if (error->isEmpty())
            *error = QStringLiteral("%1 is damaged").arg(path);
        return false;
    }
    outcome.state = State(state);
    outcome.version = lines.at(1);
    outcome.reason = Reason::None;
    const QString reason = lines.at(2);
    if (!reason.isEmpty()) {
        // A name this program does not know (a newer updater's, or a damaged one) still fails it.
        outcome.reason = Reason::Unknown;
        for (int i = 0; i <= int(Reason::Unknown); ++i) {
            if (reason == QLatin1String(reasonNames[i]))
                outcome.reason = Reason(i);
        }
    }
    outcome.detail = lines.size() > 3 ? lines.at(3) : QString();
    return true;
}
