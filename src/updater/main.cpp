// The updater of an update package. The program starts it from the package's unpacked folder
// with "-dd " (when it logs to a file) and the drive's root:
//
//     <folder>/vekhollinliteupgrade.exe [-dd ] <drive root>
//
// <folder>/program holds the new program files. The updater waits for the program on that drive
// to end (its single-instance lock), puts the files on the drive (ProgramReplacer: a pulled
// stick leaves the old program or the new one whole), removes the package's folder and starts
// the program from the drive. What came of it (the package's version, installed or not and
// why) it leaves in the drive's settings folder, where the program's next start tells the user.
#include "programreplacer.h"
#include "updateoutcome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTextStream>

#include <cstdio>

namespace {

const QString programName = QStringLiteral("lockora");
// The program ends within seconds of starting us; a program still running after this is left alone.
const int waitForProgramMs = 120000;

QFile logFile;

void log(const QString &line)
{
    const QByteArray text = (QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")) + line + QLatin1Char('\n')).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    if (logFile.isOpen()) {
        logFile.write(text);
        logFile.flush();
    }
}

// The package's folder: the unpacked files and the folder the download made for them.
void removePackage(const QString &filesFolder)
{
    const QString packageFolder = QFileInfo(filesFolder).absolutePath();
    // Only a folder the download made (update-<random>) is removed whole.
    const QString target = QFileInfo(packageFolder).fileName().startsWith(QLatin1String("update-")) ? packageFolder
                                                                                                      : filesFolder;
    if (!QDir(target).removeRecursively())
        log(QStringLiteral("cannot remove %1").arg(target));
}

// The version text the package names in its "version" record.
QString packageVersion(const QString &filesFolder)
{
    QFile file(filesFolder + QStringLiteral("/version"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(64)).trimmed() : QString();
}

void record(const QString &root, UpdateOutcome::State state, const QString &version,
            UpdateOutcome::Reason reason = UpdateOutcome::Reason::None, const QString &detail = QString())
{
    UpdateOutcome outcome;
    outcome.state = state;
    outcome.version = version;
    outcome.reason = reason;
    outcome.detail = detail;
    QString error;
    if (!outcome.write(root, &error))
        log(QStringLiteral("cannot record the outcome: %1").arg(error));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("LockoraUpdater"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    bool fileLogging = false;
    QString root;
    for (const QString &argument : arguments) {
        if (argument.trimmed() == QLatin1String("-dd"))
            fileLogging = true;
        else
            root = argument;
    }
    root = QDir::cleanPath(root);
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        log(QStringLiteral("usage: vekhollinliteupgrade.exe [-dd ] <drive root>"));
        return 2;
    }
    if (fileLogging) {
        logFile.setFileName(root + QStringLiteral("/LockoraUpdater.log"));
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append))
            log(QStringLiteral("cannot write the log file %1").arg(logFile.fileName()));
    }
    const QString filesFolder = QCoreApplication::applicationDirPath();
    const QString newProgram = filesFolder + QStringLiteral("/program");
    const QString version = packageVersion(filesFolder);
    log(QStringLiteral("updating the program on %1 to version %2 from %3").arg(root, version, newProgram));

    int result = 0;
    {
        // The program holds this lock while it runs; holding it here keeps a new start out
        // until the files are in place.
        QLockFile lock(root + QStringLiteral("/Lockora Settings/lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(waitForProgramMs)) {
            log(QStringLiteral("the program on %1 did not end (lock error %2); nothing was changed")
                    .arg(root)
                    .arg(int(lock.error())));
            record(root, UpdateOutcome::Failed, version, UpdateOutcome::Reason::ProgramRunning,
                   QStringLiteral("the running program did not end"));
            result = 1;
        } else {
            // Before anything changes: a killed updater leaves this for the next start.
            record(root, UpdateOutcome::Started, version);
            ProgramReplacer replacer(root);
            if (replacer.replace(newProgram)) {
                log(QStringLiteral("the new program is in place"));
                record(root, UpdateOutcome::Installed, version);
            } else {
                log(QStringLiteral("the update failed: %1").arg(replacer.errorString()));
                record(root, UpdateOutcome::Failed, version, replacer.failure(), replacer.errorString());
                result = 1;
            }
        }
    }
    // Nothing of the package stays behind, this program included (it runs on from memory).
    removePackage(filesFolder);

    const QString program = root + QLatin1Char('/') + programName;
    QStringList programArguments;
    if (fileLogging)
        programArguments << QStringLiteral("-dd");
    qint64 pid = 0;
    if (!QProcess::startDetached(program, programArguments, root, &pid)) {
        log(QStringLiteral("cannot start %1").arg(program));
        return 1;
    }
    log(QStringLiteral("started %1 (process %2)").arg(program).arg(pid));
    return result;
}
