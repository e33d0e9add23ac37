#include "updatecontroller.h"

#include "foldercompressor.h"
#include "guiwait.h"
#include "httphelper.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "programversion.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfigdialog.h"
#include "updatedownload.h"
#include "updateoutcome.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QString appTitle()
{
    return QStringLiteral("Lockora") + QChar(0x2122);
}

} // namespace

UpdateController::UpdateController(MainWindow *window, const Services &services)
    : QObject(window)
    , window(window)
    , services(services)
{
}

int UpdateController::unpackCommandLinePackage(QWidget *parent, const QString &package)
{
    const QString target = QDir::currentPath() + QStringLiteral("/update");
    // The user's own folder of that name is never emptied to make room.
    const QDir existing(target);
    if (existing.exists() && !existing.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        VEKLOG(VEKLogger::Error) << "-unbin: target folder is not empty" << target;
        VEKMessageBox::show(parent, QMessageBox::Warning, appTitle(),
                            tr("The folder %1 is not empty. Nothing was unpacked.").arg(target));
        return 1;
    }
    FolderCompressor compressor;
    if (!compressor.decompressFolder(package, target)) {
        const QString why = compressor.isDiskFull() ? VEKException::diskFullMessage(target) : compressor.errorString();
        VEKMessageBox::show(parent, QMessageBox::Critical, appTitle(),
                            tr("The package %1 could not be unpacked:\n%2").arg(package, why));
        return 1;
    }
    VEKMessageBox::show(parent, QMessageBox::Information, appTitle(),
                        tr("Binfile was unpacked to %1").arg(target));
    return 0;
}

void UpdateController::removeLeftovers(const QString &tempBase)
{
    UpdateDownload::removeLeftovers(tempBase);
}

QString UpdateController::reasonText(UpdateOutcome::Reason reason)
{
    switch (reason) {
    case UpdateOutcome::Reason::ProgramRunning:
        return tr("the running program did not end");
    case UpdateOutcome::Reason::PackageUnreadable:
        return tr("the update package could not be read");
    case UpdateOutcome::Reason::PackageDamaged:
        return tr("the update package is damaged or incomplete");
    case UpdateOutcome::Reason::PackageRefused:
        return tr("the update package would replace files that are not part of the program");
    case UpdateOutcome::Reason::ProgramNotFile:
        return tr("a file of the program on the drive is not a plain file");
    case UpdateOutcome::Reason::DriveWrite:
        return tr("the drive could not be written");
    case UpdateOutcome::Reason::DriveFull:
        return tr("the drive is full");
    case UpdateOutcome::Reason::Interrupted:
        return tr("the update was interrupted");
    case UpdateOutcome::Reason::None:
    case UpdateOutcome::Reason::Unknown:
        break;
    }
    // A record without a reason, or with one of a later updater.
    return tr("the reason is not known");
}

void UpdateController::reportLastUpdate(UpdateOutcome::Reason recoverFailure, bool finished)
{
    const QString root = VEKFileSystem::getInstance()->driveFolder();
    if (recoverFailure != UpdateOutcome::Reason::None) {
        VEKMessageBox::show(window, QMessageBox::Warning, appTitle(),
                            tr("An interrupted update could not be finished: %1").arg(reasonText(recoverFailure)));
    }
    UpdateOutcome outcome;
    QString error;
    const bool found = UpdateOutcome::take(root, outcome, &error);
    if (!error.isEmpty())
        VEKLOG(VEKLogger::Error) << "update outcome:" << error;
    const QString running = ProgramVersion::text();
    if (!found) {
        // A record was there but could not be read: the user still learns which program runs.
        if (!error.isEmpty()) {
            VEKMessageBox::show(window, QMessageBox::Warning, appTitle(),
                                tr("What came of the last update could not be read. %1 on this drive is version %2.")
                                    .arg(QStringLiteral("Lockora"), running));
        }
        return;
    }
    VEKLOG(VEKLogger::Info) << "last update to version" << outcome.version << "state" << int(outcome.state)
                            << "reason" << int(outcome.reason) << outcome.detail << "running version" << running
                            << "finished now" << finished;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    if (outcome.state == UpdateOutcome::Failed) {
        icon = QMessageBox::Warning;
        text = tr("The update to version %1 was not installed: %2").arg(outcome.version, reasonText(outcome.reason));
    } else if (outcome.state == UpdateOutcome::Started && finished) {
        // The updater was stopped after its files were on the drive; this start put them in place.
        text = tr("An interrupted update to version %1 was finished.").arg(outcome.version);
        if (running != outcome.version)
            text += QLatin1Char(' ') + tr("Start %1 again to use the new version.").arg(QStringLiteral("Lockora"));
    } else if (running == outcome.version) {
        // Installed, or the updater was stopped only after the files were in place.
        text = tr("%1 was updated to version %2.").arg(QStringLiteral("Lockora"), running);
    } else if (outcome.state == UpdateOutcome::Installed) {
        // The package named another version than the program in it reports.
        icon = QMessageBox::Warning;
        text = tr("The update to version %1 was installed, but the program on the drive reports version %2.")
                   .arg(outcome.version, running);
    } else {
        icon = QMessageBox::Warning;
        text = tr("The update to version %1 was interrupted and not installed.").arg(outcome.version);
    }
    VEKLOG(VEKLogger::Info).noquote() << "update outcome told:" << text;
    VEKMessageBox::show(window, icon, appTitle(), text);
}

bool UpdateController::autoCheckUpdate()
{
    VEKSettings *settings = VEKSettings::getInstance();
    const int interval = settings->value(key("CheckUpdate"), 0).toInt();
    const QDate last = settings->value(key("DateCheckUpdate")).toDate();
    const QDate today = VEKClock::today();
    const qint64 days = UpdateCheck::daysSince(last, today);
    VEKLOG(VEKLogger::Info) << "Update interval" << interval << "Last check for updates was on" << last.toString()
                            << "Days since last check for updates" << days;
    if (services.updateServer.isEmpty()) {
        VEKLOG(VEKLogger::Info) << "no update server configured";
        return false;
    }
    if (!UpdateCheck::isDue(interval, days))
        return false;
    // A check a logout cut short stays due; one the user cancelled was skipped and counts.
    return autoUpdate([=] {
        settings->setValue(key("DateCheckUpdate"), today);
        if (interval == UpdateCheck::AtNextStart)
            settings->setValue(key("CheckUpdate"), 1); // written with the other settings at shut-down
        else if (settings->write() != 0)
            VEKLOG(VEKLogger::Error) << "cannot write settings" << settings->fileName();
    });
}

bool UpdateController::autoUpdate(const std::function<void()> &checked)
{
    VEKLOG(VEKLogger::Info) << "Checking for updates";
    UpdateCheck check(services.updateServer);
    if (timeout > 0)
        check.setTimeout(timeout);
    QProgressDialog waiting(tr("Checking for updates... please wait"),
                            QCoreApplication::translate("MainWindowClass", "Cancel"), 0, 0, nullptr,
                            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    waiting.setObjectName(QStringLiteral("updateCheckProgress"));
    waiting.setMinimumWidth(380);
    waiting.setMinimumDuration(0);
    // Cancel (or Escape) ends the check, and the start goes on at once.
    connect(&waiting, &QProgressDialog::canceled, &check, &UpdateCheck::abort);
    waiting.show();
    check.start(currentLanguage);
    {
        RunningCommand command(window->commands(), tr("Checking for updates"), [&check] { check.abort(); });
        GuiWait wait(tr("Checking for updates"), HttpHelper::DefaultTimeout + 5000);
        wait.setDialog(&waiting);
        if (wait.forSignal(&check, &UpdateCheck::finished, [&check] { return !check.isRunning(); })
            == GuiWait::Result::TimedOut)
            check.abort();
    }
    waiting.close();
    if (window->isTerminationRequested()) {
        VEKLOG(VEKLogger::Info) << "update check ended: termination requested";
        return false;
    }
    if (checked)
        checked();
    if (check.result() != UpdateCheck::Offered) {
        VEKLOG(VEKLogger::Info) << "No update available";
        return false;
    }
    VEKLOG(VEKLogger::Info) << "Yes there is an update available";
    UpdateAvailableDialog dialog(window);
    dialog.setWindowTitle(appTitle() + tr(" - New Version Available"));
    dialog.setReleaseNote(updateReleaseNote);
    connect(&dialog, &UpdateAvailableDialog::Update, this, &UpdateController::downloadAndInstallUpdate);
    connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
    dialog.exec();
    // Only an updater that really runs ends this start.
    return started;
}

void UpdateController::configure()
{
    // The updater would change nothing on such a drive and only start the old program again.
    if (window->isReadOnlyDrive()) {
        VEKLOG(VEKLogger::Info) << "no update check: the drive cannot be written";
        VEKMessageBox::show(window, QMessageBox::Information, appTitle(),
                            tr("%1 cannot be updated on this drive: the drive cannot be written (it may be "
                               "write-protected or mounted read-only).")
                                .arg(QStringLiteral("Lockora")));
        return;
    }
    UpdateConfigDialog dialog(services.updateServer, currentLanguage, window);
    if (timeout > 0)
        dialog.setCheckTimeout(timeout);
    dialog.setWindowTitle(appTitle() + tr(" - Update Configuration"));
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this, &UpdateController::downloadAndInstallUpdate);
    connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    VEKLOG(VEKLogger::Info) << "Update setting set to" << dialog.updateInterval;
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(key("CheckUpdate"), uint(dialog.updateInterval));
    if (!settings->value(key("DateCheckUpdate")).isValid())
        settings->setValue(key("DateCheckUpdate"), VEKClock::today());
    if (settings->isChanged() && settings->write() != 0) {
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settings->fileName();
        VEKMessageBox::show(window, QMessageBox::Warning, appTitle(),
                            tr("The update setting could not be saved in %1.").arg(settings->fileName()));
    }
}

void UpdateController::downloadAndInstallUpdate()
{
    if (downloading)
        return;
    downloading = true;
    UpdateDownload download(services.tempBase, services.signingKey);
    if (timeout > 0)
        download.setTransferTimeout(timeout);
    download.setVersions(UpdateCheck::version(), updateVersion);
    const QUrl url = QUrl(updateUrl, QUrl::TolerantMode);
    if (!download.start(url)) {
        downloading = false;
        VEKMessageBox::show(window, QMessageBox::Information, appTitle(), download.errorString());
        return;
    }

    QProgressDialog progress(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setObjectName(QStringLiteral("updateDownloadProgress"));
    progress.setMinimumWidth(400);
    progress.setWindowModality(Qt::WindowModal);
    progress.setWindowTitle(appTitle());
    progress.setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    progress.setLabelText(tr("Downloading the update...              "));
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setRange(0, 0);
    int outcome = -1;
    connect(&download, &UpdateDownload::progress, &progress, [&progress](qint64 received, qint64 total) {
        if (received == 0 && total == 0) {
            progress.setRange(0, 0);
            return;
        }
        if (total < 0)
            total = received;
        // The bar counts in KiB so packages beyond 2 GiB still fit an int.
        progress.setRange(0, int(qMax<qint64>(total, received) / 1024));
        progress.setValue(int(received / 1024));
    });
    connect(&download, &UpdateDownload::finished, &progress, [&](int result) {
        outcome = result;
        progress.done(0);
    });
    connect(&progress, &QProgressDialog::canceled, &download, &UpdateDownload::cancel);
    connect(window, &MainWindow::appLocked, &progress, &QProgressDialog::cancel);
    {
        // The stop path (lock, quit, SIGTERM) cancels the download.
        RunningCommand command(window->commands(), tr("Downloading the update"), [&download] { download.cancel(); });
        progress.exec();
    }
    // Closed some other way (a lock, the window closing): the download ends with it.
    if (outcome < 0) {
        download.cancel();
        outcome = UpdateDownload::Cancelled;
    }
    downloading = false;

    const QString title = appTitle();
    switch (outcome) {
    case UpdateDownload::Cancelled:
        return;
    case UpdateDownload::SaveFailed:
        VEKMessageBox::show(window, QMessageBox::Information, title, download.errorString());
        return;
    case UpdateDownload::DownloadFailed:
        VEKMessageBox::show(window, QMessageBox::Information, tr("Download failed"),
                            tr("Failed: %1").arg(download.errorString()));
        return;
    case UpdateDownload::UnpackFailed:
    case UpdateDownload::SignatureFailed:
    case UpdateDownload::WrongVersion: {
        // The first line says what failed, the second why.
        const QString what = outcome == UpdateDownload::SignatureFailed ? tr("Download signature failed.")
                                                                        : tr("The application failed to update.");
        VEKMessageBox::show(window, QMessageBox::Warning, title, what + QLatin1Char('\n') + download.errorString());
        return;
    }
    default:
        break;
    }

    QStringList arguments;
    if (VEKLogger::isFileLoggingEnabled())
        arguments << QStringLiteral("-dd ");
    // Off a USB drive the drive is the program's folder: the updater gets it named.
    arguments << (mountPoint.isEmpty() ? VEKFileSystem::getInstance()->driveFolder() : mountPoint);
    VEKMessageBox::show(window, QMessageBox::Information, title, tr("The application will now apply the update and restart."));
    if (!download.startUpdater(arguments)) {
        VEKLOG(VEKLogger::Error) << "updater not started:" << download.errorString();
        VEKMessageBox::show(window, QMessageBox::Warning, title,
                            tr("The update could not be started:\n%1").arg(download.errorString()));
        return;
    }
    started = true;
    // While the window runs, it closes the way a termination request closes it.
    if (window->isVisible())
        window->requestTermination();
}
