#include "filescontroller.h"

#include "mainwindow.h"

#include "cryptobatch.h"
#include "fileutils.h"
#include "guiitemlocker.h"
#include "guiwait.h"
#include "processvalues.h"
#include "runningcommands.h"
#include "utils.h"
#include "vekcheck.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekfiledialog.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilewatcher.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekprogressdialog.h"
#include "vekvault.h"
#include "windowsutils.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <memory>
#include <numeric>
#include <utility>

#include <sys/stat.h>

using Hollin::FileUtils;

namespace {

// Folders first, shallow before deep, so a folder exists before anything inside it; then the
// files in descending order of their relative paths.
bool addsBefore(const DirTreeEntry &a, const DirTreeEntry &b)
{
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    if (a.isFolder)
        return a.targetPath.size() < b.targetPath.size();
    return b.targetPath < a.targetPath;
}

// Tells when the progress texts and the window are due for a refresh: the first time, then at
// most every 100 ms. Painting them for each of a thousand small files would cost more than
// the files.
class RefreshTicker
{
public:
    bool due()
    {
        if (m_clock.isValid() && m_clock.elapsed() < 100)
            return false;
        m_clock.start();
        return true;
    }

private:
    QElapsedTimer m_clock;
};

struct ExtractEntry
{
    VEKItemContainer::ExtractRecord record;
    int given = 0;
};

// What a local target held when the user was asked about it: nothing, or the file as lstat()
// saw it. The worker replaces only that; anything else there by then is asked about anew.
struct SeenTarget
{
    bool absent = true;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since 1970
    quint64 inode = 0;

    static SeenTarget of(const QString &path)
    {
        SeenTarget seen;
        // Anything there, a link too, even a broken one, takes the name.
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return seen;
        seen.absent = false;
        seen.size = qint64(info.st_size);
        seen.modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        seen.inode = quint64(info.st_ino);
        return seen;
    }
};

// The buttons of the replace question; the answers 0, 1 and 2.
QStringList replaceAnswers()
{
    return {QCoreApplication::translate("MainWindowClass", " Yes "),
            QCoreApplication::translate("MainWindowClass", "Yes to All"),
            QCoreApplication::translate("MainWindowClass", " No ")};
}

QString folderPart(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString withPath(const QString &text, const QString &path)
{
    return text + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

// The given paths all of whose entries are done.
QStringList completedPaths(const QStringList &given, const QVector<int> &entryGiven, const QVector<bool> &done)
{
    QVector<bool> complete(given.size(), false);
    for (int i = 0; i < entryGiven.size(); ++i)
        complete[entryGiven.at(i)] = true;
    for (int i = 0; i < entryGiven.size(); ++i) {
        if (!done.at(i))
            complete[entryGiven.at(i)] = false;
    }
    QStringList paths;
    for (int i = 0; i < given.size(); ++i) {
        if (complete.at(i))
            paths << given.at(i);
    }
    return paths;
}

// The folder that holds a local path; "/" for one at the top.
QString parentOf(const QString &local)
{
    const int slash = local.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? local.left(slash) : slash == 0 && local.size() > 1 ? QStringLiteral("/") : QString();
}

// True when the path, links followed, stays in the folder: its deepest part that exists (for
// a file, from its folder up) resolves to the folder or below it. What does not exist yet is
// made of names that cannot leave their folder.
bool resolvesBelow(const QString &path, const QString &canonicalFolder, bool pathIsFolder)
{
    QString probe = pathIsFolder ? path : parentOf(path);
    while (!probe.isEmpty() && !QFileInfo(probe).exists() && !QFileInfo(probe).isSymLink())
        probe = parentOf(probe);
    const QString resolved = probe.isEmpty() ? QString() : QFileInfo(probe).canonicalFilePath();
    if (resolved.isEmpty() || canonicalFolder.isEmpty())
        return false;
    if (resolved == canonicalFolder)
        return true;
    const QString prefix = canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder
                                                                      : canonicalFolder + QLatin1Char('/');
    return resolved.startsWith(prefix);
}

bool isSameOrBelow(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// Creates the folders of the copy's path below the private base, each private to the user.
bool makePrivatePath(const QString &base, const QString &folder)
{
    if (!folder.startsWith(base + QLatin1Char('/')))
        return false;
    QString path = base;
    const QStringList parts = folder.mid(base.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        if (!FileUtils::makePrivateFolder(path))
            return false;
    }
    return true;
}

// Removes the copy's folders that became empty, up to the base.
void removeEmptyFolders(const QString &base, QString folder)
{
    while (folder.size() > base.size() && folder.startsWith(base + QLatin1Char('/')) && QDir().rmdir(folder))
        folder = folder.left(folder.lastIndexOf(QLatin1Char('/')));
}

// Work on local paths or a vault tree for every entry of a large batch (thousands of stat calls)
// runs on the pool while the batch's dialog stays up and its Cancel is heard. The work owns
// copies of what it reads. Nothing when it outlived its wait: it is told to stop, and until it
// has, it is one of the running commands, so the stop path waits for it.
template<class Work>
auto onPoolWithDialog(RunningCommands &commands, const QString &what, VEKProgressDialog *dialog, Work work)
{
    using R = decltype(work(std::declval<const std::atomic_bool &>()));
    const auto cancelled = std::make_shared<std::atomic_bool>(dialog->isCanceled());
    const QMetaObject::Connection heard =
        QObject::connect(dialog, &VEKProgressDialog::canceled, [cancelled] { *cancelled = true; });
    const QFuture<R> task = QtConcurrent::run(QThreadPool::globalInstance(),
                                              [work = std::move(work), cancelled] { return work(*cancelled); });
    GuiWait wait(what);
    wait.setDialog(dialog);
    std::optional<R> result;
    if (wait.forFuture(task) == GuiWait::Result::Finished) {
        result = task.result();
    } else {
        *cancelled = true;
        commands.adopt(what, task);
    }
    QObject::disconnect(heard);
    return result;
}

// What the local side holds for an entry of an extract, in the order of the entries; the
// first refused name or failed folder ends the pass, as a cancel does.
enum class ExtractTarget : char { NotReached, Refused, FolderFailed, FolderMade, FileTaken, FileFree };

// Disables the window while an opened file is decrypted; its own windows stay usable.
class WindowDisabled
{
public:
    explicit WindowDisabled(QWidget *window)
        : m_window(window)
        , m_wasEnabled(window->isEnabled())
    {
        m_window->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WindowDisabled()
    {
        QApplication::restoreOverrideCursor();
        m_window->setEnabled(m_wasEnabled);
    }
    Q_DISABLE_COPY_MOVE(WindowDisabled)

private:
    QWidget *m_window;
    bool m_wasEnabled;
};

} // namespace

// One add: the listed entries, what is done, and what the questions answered so far.
struct FilesController::AddRun
{
    AddRun(CryptoBatch &batch, const QString &vaultPath)
        : batch(batch)
        , dialog(batch.dialog())
        , vaultPath(vaultPath)
    {
    }

    const DirTreeEntry &entry(int n) const { return listing.entries.at(n); }
    QString containerPathOf(int n) const { return folderPart(vaultPath + entry(n).targetPath); }
    VEKCryptoThread::Job jobOf(int n) const
    {
        return VEKCryptoThread::Job{entry(n).sourcePath, entry(n).targetPath, false, entry(n).size};
    }
    // The folder at a path from the root, looked up once; a folder may go while the window works.
    VEKItemContainer *folderAt(const QString &path)
    {
        const auto found = folders.constFind(path);
        if (found != folders.constEnd() && found.value())
            return found.value();
        VEKItemContainer *container = MainWindow::containerOf(VEKFileSystem::getInstance()->findContainer(path));
        folders.insert(path, container);
        return container;
    }

    CryptoBatch &batch;
    VEKProgressDialog *dialog;
    QString vaultPath;
    LocalTree::Listing listing;
    QVector<bool> done;
    // Files that failed or were skipped: the room still needed leaves them out.
    QVector<bool> leftOut;
    bool result = true;
    bool replaceAll = false;
    RefreshTicker stats;
    // Files that need no question, waiting to go to the worker together.
    QList<int> pending;
    QHash<QString, QPointer<VEKItemContainer>> folders;
};

// One extract: the records of the items, what is done, and the answers so far.
struct FilesController::ExtractRun
{
    explicit ExtractRun(CryptoBatch &batch)
        : batch(batch)
        , dialog(batch.dialog())
    {
    }

    const VEKItemContainer::ExtractRecord &record(int n) const { return entries.at(n).record; }
    VEKCryptoThread::Job jobOf(int n) const
    {
        VEKCryptoThread::Job job{record(n).target, record(n).itemPath, false, record(n).size};
        const SeenTarget target = seen.value(n);
        job.checkSeen = true;
        job.seenAbsent = target.absent;
        job.seenSize = target.size;
        job.seenModified = target.modified;
        job.seenInode = target.inode;
        return job;
    }

    CryptoBatch &batch;
    VEKProgressDialog *dialog;
    QString base;
    QString canonicalBase;
    QList<ExtractEntry> entries;
    QStringList givenPaths;
    QVector<int> entryGiven;
    QVector<bool> done;
    qint64 total = 0;
    bool incomplete = false;
    bool failed = false;
    bool replaceAll = false;
    // Yes to All for a target that changed during the run: the next such targets are replaced
    // too, as they are then.
    bool replaceChangedAll = false;
    // Files past their questions, for the worker.
    QList<int> queued;
    // Each entry's target as the user was asked about it.
    QVector<SeenTarget> seen;
};

FilesController::FilesController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

FilesController::~FilesController() = default;

// ---- The batches' shared parts ----

void FilesController::refreshLocalListThrottled(bool force)
{
    // Re-reading a big folder after every file would make a batch quadratic.
    const qint64 now = VEKClock::elapsed();
    if (!force && m_lastLocalRefresh >= 0 && now - m_lastLocalRefresh < 200)
        return;
    m_lastLocalRefresh = now;
    m_window->refreshLocalFileList(QString());
}

LocalTree::Listing FilesController::listLocalPaths(const QStringList &paths, const QString &targetFolder,
                                                   VEKProgressDialog *dialog)
{
    // A large tree takes a while to list: the window goes on painting meanwhile.
    GuiWait wait(tr("Listing the files"));
    wait.setDialog(dialog);
    const QFuture<LocalTree::Listing> listed =
        QtConcurrent::run([paths, targetFolder] { return LocalTree::list(paths, targetFolder); });
    LocalTree::Listing listing;
    if (wait.forFuture(listed) == GuiWait::Result::Finished) {
        listing = listed.result();
    } else {
        // Nothing of a listing that did not end is added.
        listing.refused = QVector<bool>(paths.size(), true);
    }
    qint64 total = 0;
    for (const DirTreeEntry &entry : listing.entries)
        total += entry.size;
    dialog->setTotalSize(total);
    dialog->setRemainingSize(total);
    dialog->setShowPercent(!(listing.entries.size() == 1 && !listing.entries.first().isFolder));

    for (int i = 0; i < paths.size(); ++i) {
        if (!listing.refused.at(i))
            continue;
        m_window->okMessage(QMessageBox::Warning,
                            tr("%1 is neither a directory nor a file. This app encrypts a directory or a file "
                               "only. Please try again.")
                                .arg(QDir::toNativeSeparators(paths.at(i))));
    }
    return listing;
}

void FilesController::reportLeftOutLinks(const QStringList &links)
{
    if (links.isEmpty())
        return;
    QStringList shown;
    for (const QString &link : links)
        shown << QDir::toNativeSeparators(link);
    m_window->okMessage(QMessageBox::Information,
                        tr("These links were left out:\n%1").arg(shown.join(QLatin1Char('\n'))));
}

void FilesController::reportLeftOutHidden(const QStringList &hidden)
{
    if (hidden.isEmpty())
        return;
    // The folders they lie in, each once and in the order met; a long list is cut short.
    QStringList folders;
    for (const QString &path : hidden) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).path());
        if (!folders.contains(folder))
            folders << folder;
    }
    const int shownFolders = 10;
    if (folders.size() > shownFolders) {
        folders = folders.mid(0, shownFolders);
        folders << QStringLiteral("...");
    }
    m_window->okMessage(QMessageBox::Information,
                        tr("Hidden files and folders are not added to the vault. Left out: %1, in:\n%2")
                            .arg(QLocale().toString(hidden.size()), folders.join(QLatin1Char('\n'))));
}

// ---- Adding files ----

bool FilesController::followCipherOf(VEKItemContainer *container)
{
    VEKItem *vault = nullptr;
    if (getVault(container, vault) != 0 || !vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return false;
    }
    currentCipherType = static_cast<VEKVault *>(vault)->getCipherType();
    return true;
}

bool FilesController::encryptItems(const QString &vaultPath, const QStringList &localPaths,
                                   QStringList *addedTopLevel, QVector<LocalTree::Entry> *addedEntries)
{
    // The timer stays stopped while the batch runs; only its boxes arm it.
    MainWindow::IdleGuard idle(m_window);
    if (addedTopLevel)
        addedTopLevel->clear();
    if (addedEntries)
        addedEntries->clear();
    CryptoBatch batch(m_window);
    AddRun run(batch, vaultPath);
    run.listing = listLocalPaths(localPaths, QString(), run.dialog);
    run.result = !run.listing.refused.contains(true);
    run.done = QVector<bool>(run.listing.entries.size(), false);
    run.leftOut = run.done;
    const auto report = qScopeGuard([&] {
        if (addedTopLevel)
            *addedTopLevel = completedPaths(localPaths, run.listing.given, run.done);
        for (int n = 0; addedEntries && n < run.listing.entries.size(); ++n) {
            if (run.done.at(n))
                *addedEntries << LocalTree::Entry{run.entry(n).sourcePath, run.listing.stamps.at(n)};
        }
    });
    batch.setAction(tr("Encrypting..."));

    try {
        if (!addEntries(run))
            return false;
        if (batch.errorReported())
            run.result = false;
    } catch (const VEKException &e) {
        m_window->showStandardMessage(QMessageBox::Warning, m_window->windowTitle(), QString::fromUtf8(e.what()),
                                      QMessageBox::Ok);
        run.dialog->setValue(100);
        return false;
    }
    if (batch.isCanceled())
        return false;
    run.dialog->setValue(100);
    reportLeftOutLinks(run.listing.links);
    reportLeftOutHidden(run.listing.hidden);
    return run.result;
}

bool FilesController::addEntries(AddRun &run)
{
    const QList<DirTreeEntry> &entries = run.listing.entries;
    QVector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&entries](int a, int b) { return addsBefore(entries.at(a), entries.at(b)); });

    // Which files are still there, looked at on the pool: a stat each adds up to a stall.
    const std::optional<QVector<bool>> looked = onPoolWithDialog(
        m_window->commands(), tr("Looking at the files"), run.dialog, [entries](const std::atomic_bool &cancelled) {
            QVector<bool> found(entries.size(), false);
            for (int n = 0; n < entries.size() && !cancelled; ++n)
                found[n] = !entries.at(n).isFolder && QFileInfo(entries.at(n).sourcePath).isFile();
            return found;
        });
    if (!looked) {
        m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
        return false;
    }
    const QVector<bool> &present = *looked;

    // The files whose names their folders hold already, once the folders are made: each folder
    // locked once, not once per file. A name taken by a file of this batch meanwhile comes back
    // from the worker and is asked about then.
    QVector<bool> taken;
    const auto namesTaken = [&] {
        QVector<bool> found(entries.size(), false);
        QHash<QString, QVector<int>> byFolder;
        for (int n = 0; n < entries.size(); ++n) {
            if (!entries.at(n).isFolder)
                byFolder[run.containerPathOf(n)] << n;
        }
        for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
            VEKItemContainer *container = run.folderAt(it.key());
            if (!container)
                continue;
            GuiItemLocker lock(container, false);
            for (const int n : it.value())
                found[n] = container->childByName(FileUtils::getFileName(entries.at(n).targetPath)) != nullptr;
        }
        return found;
    };

    // Files that need no question go to the worker together; a file that does (its name is
    // taken, or it is gone) waits until those before it are in, so the questions come in order.
    for (const int n : qAsConst(order)) {
        if (run.batch.errorReported()) {
            run.result = false;
            break;
        }
        if (run.batch.isCanceled())
            return false;
        if (m_window->windowClosing)
            run.dialog->cancel();
        if (run.entry(n).isFolder) {
            addFolder(run, n);
            continue;
        }
        if (taken.isEmpty())
            taken = namesTaken();
        const QString containerPath = run.containerPathOf(n);
        const bool asks = !present.at(n) || (!run.replaceAll && taken.at(n));
        if (!asks) {
            run.pending << n;
            continue;
        }
        if (!runPendingAdds(run))
            return false;
        if (!settleAdded(run, n, run.batch.encrypt(containerPath, run.jobOf(n), run.replaceAll)))
            return false;
    }
    return runPendingAdds(run);
}

bool FilesController::addFolder(AddRun &run, int n)
{
    const DirTreeEntry &entry = run.entry(n);
    run.dialog->setInformation(tr("Encrypting..."), entry.targetPath);
    VEKItemContainer *container = run.folderAt(run.containerPathOf(n));
    if (!container)
        return false;
    GuiItemLocker lock(container, true);
    const QString name = FileUtils::getFileName(entry.targetPath);
    VEKItem *existing = container->childByName(name);
    if (!existing)
        existing = container->addFolder_imp(name);
    run.done[n] = MainWindow::containerOf(existing) != nullptr;
    return run.done.at(n);
}

bool FilesController::runPendingAdds(AddRun &run)
{
    if (run.pending.isEmpty())
        return true;
    const QList<int> files = std::exchange(run.pending, {});
    QList<VEKCryptoThread::Job> jobs;
    QStringList folders;
    for (int n : files) {
        jobs << run.jobOf(n);
        folders << run.containerPathOf(n);
    }
    const QVector<int> results = run.batch.encrypt(jobs, folders, run.replaceAll);
    for (int k = 0; k < files.size(); ++k) {
        // A job the run did not reach: the one that ended it speaks for the batch.
        if (results.value(k, -1) < 0)
            continue;
        if (!settleAdded(run, files.at(k), results.at(k)))
            return false;
    }
    return true;
}

bool FilesController::settleAdded(AddRun &run, int n, int code)
{
    // Acts on a file's result, asking the user where the result calls for it and trying the file
    // again alone as asked. False when the batch ends with this file.
    const DirTreeEntry &entry = run.entry(n);
    const QString title = m_window->windowTitle();
    bool replaceThis = false;
    for (;;) {
        bool tryAgain = false;
        switch (code) {
        case VEKException::NoError:
            run.done[n] = true;
            if (run.stats.due()) {
                VEKItem *folder = VEKFileSystem::getInstance()->findContainer(run.containerPathOf(n));
                if (VEKItemContainer *container = MainWindow::containerOf(folder))
                    m_window->updateVaultStats(container);
                m_window->update();
            }
            break;
        case VEKException::DiskFull: {
            // The room the files still to go in take, with the header of each data file.
            qint64 needed = 0;
            for (int k = 0; k < run.listing.entries.size(); ++k) {
                if (!run.done.value(k) && !run.leftOut.value(k) && !run.entry(k).isFolder)
                    needed += run.entry(k).size + VEKCryptoThread::HeaderSize;
            }
            VEKItem *vault = nullptr;
            VEKItem *folder = VEKFileSystem::getInstance()->findContainer(run.containerPathOf(n));
            const QString drive = folder && getVault(folder, vault) == 0 && vault
                                      ? static_cast<VEKVault *>(vault)->getPhysicalPath_imp()
                                      : VEKFileSystem::getInstance()->driveFolder();
            m_window->okMessage(QMessageBox::Warning,
                                tr("The files cannot all be added.") + QLatin1Char(' ')
                                    + VEKException::diskFullMessage(drive, needed));
            run.dialog->cancel();
            return false;
        }
        case VEKException::BadFileName:
            m_window->showStandardMessage(
                QMessageBox::Information, title,
                tr("The filename %1 contains characters that are not allowed on all platforms.").arg(entry.targetPath),
                QMessageBox::Ok);
            run.result = false;
            break;
        case VEKException::FileExists: {
            // The item as the vault shows it ("/Work/data/Read me.txt"), in one text.
            const QString text =
                tr("%1 already contains a file named '%2'. Would you like to replace the existing file?")
                    .arg(MainWindow::appTitle(), QLatin1Char('/') + run.vaultPath + entry.targetPath);
            const int answer = m_window->showMessage(QMessageBox::Question, title, text, replaceAnswers());
            // A box the lock closed ends the batch as " No " does.
            if (answer == 2 || answer < 0) {
                run.dialog->cancel();
                return false;
            }
            run.replaceAll = answer == 1;
            replaceThis = answer == 0;
            tryAgain = true;
            break;
        }
        case VEKException::CannotEncrypt:
            m_window->showStandardMessage(QMessageBox::Information, title,
                                          tr("It is not possible to encrypt the selected file. This may be due "
                                             "to a restriction of the USB flash drive file system or the drive "
                                             "is full."),
                                          QMessageBox::Ok);
            run.result = false;
            break;
        case VEKException::SourceChanged:
            // The item keeps what it held; the other files go on.
            m_window->okMessage(QMessageBox::Warning,
                                tr("The file %1 changed while it was being added, so it was not stored. Add it "
                                   "again once it no longer changes.")
                                    .arg(QDir::toNativeSeparators(entry.sourcePath)));
            run.result = false;
            break;
        case VEKException::FileNotFound: {
            const int answer = m_window->showMessage(QMessageBox::Information, title,
                                                     QCoreApplication::translate("VEKFile", "File %1 does not exist")
                                                         .arg(QDir::toNativeSeparators(entry.sourcePath)),
                                                     {QCoreApplication::translate("MainWindowClass", "Try Again"),
                                                      QCoreApplication::translate("MainWindowClass", "Ignore"),
                                                      QCoreApplication::translate("MainWindowClass", "Cancel")});
            if (answer == 2) {
                run.dialog->cancel();
                return false;
            }
            tryAgain = answer == 0;
            if (!tryAgain)
                run.result = false;
            break;
        }
        default:
            VEKLOG(VEKLogger::Debug) << "Unhandled error while encrypting items " << code;
            // The worker's own message has been shown already.
            if (code != VEKException::Cancelled && !run.batch.errorReported())
                m_window->okMessage(QMessageBox::Warning, withPath(VEKException::messageFor(code), entry.sourcePath));
            run.dialog->cancel();
            return false;
        }
        if (run.batch.workerCancelled())
            run.result = false;
        if (!tryAgain) {
            run.leftOut[n] = code != VEKException::NoError;
            return true;
        }
        code = run.batch.encrypt(run.containerPathOf(n), run.jobOf(n), replaceThis || run.replaceAll);
    }
}

int FilesController::chooseFiles(VEKFileDialog &dialog)
{
    m_window->prepareDialog(&dialog);
    m_window->startTimeOut();
    const int result = dialog.exec();
    m_window->stopIdleTimer();
    return result;
}

void FilesController::addFiles()
{
    MainWindow::IdleGuard idle(m_window);
    if (m_window->refuseOnReadOnlyDevice())
        return;
    VEKItemContainer *container = m_window->currentContainer();
    VEK_CHECK(container);
    QString targetPath;
    bool acceptsFiles = false;
    try {
        GuiItemLocker lock(container, false);
        if (!followCipherOf(container))
            return;
        acceptsFiles = container->canAddFile();
        targetPath = container->getFullPath();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
        return;
    }
    if (!acceptsFiles) {
        m_window->okMessage(QMessageBox::Warning, tr("Cannot add files here."));
        return;
    }

    VEKFileDialog dialog(m_window, MainWindow::appTitle() + tr(" - Select Files to Encrypt"));
    dialog.setObjectName(QStringLiteral("addFilesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (chooseFiles(dialog) != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;

    // A lock meanwhile unloaded the vaults, also after the batch.
    encryptItems(targetPath, files, nullptr, nullptr);
    if (m_window->isLocked())
        return;
    m_window->refreshFolder(targetPath);
    m_window->selectCurrentDirViewItem();
}

// ---- Extracting files ----

bool FilesController::decryptItems(const QList<VEKItem *> &items, const QString &localFolder,
                                   QStringList *extractedVaultPaths)
{
    VEKLOG(VEKLogger::Debug) << "decryptItems to " << localFolder;
    MainWindow::IdleGuard idle(m_window);
    if (extractedVaultPaths)
        extractedVaultPaths->clear();
    CryptoBatch batch(m_window);
    ExtractRun run(batch);
    m_lastLocalRefresh = VEKClock::elapsed();

    QString folder = localFolder;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    run.base = folder == QLatin1String("/") ? QString() : folder;
    collectExtract(run, items);
    run.dialog->setTotalSize(run.total);
    run.dialog->setRemainingSize(run.total);
    run.entryGiven.resize(run.entries.size());
    run.done = QVector<bool>(run.entries.size(), false);
    for (int i = 0; i < run.entries.size(); ++i)
        run.entryGiven[i] = run.entries.at(i).given;

    const QString shownBase = run.base.isEmpty() ? QStringLiteral("/") : run.base;
    FileUtils::mkpath(shownBase);
    run.canonicalBase = QFileInfo(shownBase).canonicalFilePath();
    try {
        prepareExtract(run);
        runExtract(run);
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
        run.failed = true;
    }

    run.dialog->setValue(100);
    run.dialog->close();
    refreshLocalListThrottled(true);
    if (extractedVaultPaths)
        *extractedVaultPaths = completedPaths(run.givenPaths, run.entryGiven, run.done);

    bool result = !run.failed && !run.incomplete;
    if (batch.isCanceled())
        result = false;
    else if (result)
        m_window->okMessage(QMessageBox::Information, tr("Selected files are extracted to: [%1]")
                                                          .arg(QDir::toNativeSeparators(localFolder)));
    return result;
}

void FilesController::collectExtract(ExtractRun &run, const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return;
    // The window works while the batch waits: an item may go meanwhile.
    QList<VEKItem *> present;
    for (VEKItem *item : items)
        present << QPointer<VEKItem>(item).data();
    run.dialog->setShowPercent(!(items.size() == 1 && items.first()->className() != VEKItem::FolderClass));
    VEKItemContainer *parent = present.first() ? present.first()->getParent() : nullptr;
    // A large tree takes a while to walk, and folders not read yet load on the way: on the pool,
    // under the parent's read lock. The wait keeps the items from being freed meanwhile; past
    // it, the read lock the walk holds keeps removals waiting.
    struct Listed
    {
        QList<ExtractEntry> entries;
        QStringList givenPaths;
        qint64 total = 0;
        bool incomplete = false;
    };
    const QString base = run.base;
    const std::optional<Listed> listed = onPoolWithDialog(
        m_window->commands(), tr("Listing the items"), run.dialog,
        [present, parent, base](const std::atomic_bool &) {
            Listed out;
            try {
                if (!parent)
                    throw VEKException(VEKException::ItemNotFound);
                const VEKItemTryLocker lock(parent, false, VEKItem::LockTimeout);
                for (int given = 0; given < present.size(); ++given) {
                    VEKItem *item = present.at(given);
                    const bool inPlace = item && item->getParent() == parent;
                    out.givenPaths << (inPlace ? item->getFullPath() : QString());
                    QList<VEKItemContainer::ExtractRecord> records;
                    if (!inPlace || !parent->collectExtractItems({item}, records, base, out.total))
                        out.incomplete = true;
                    for (const auto &record : qAsConst(records))
                        out.entries.append(ExtractEntry{record, given});
                }
            } catch (const VEKException &e) {
                VEKLOG(VEKLogger::Error) << "collecting the items to extract failed" << e.code();
                out.incomplete = true;
            }
            return out;
        });
    if (!listed) {
        m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
        run.failed = true;
        return;
    }
    run.entries = listed->entries;
    run.givenPaths = listed->givenPaths;
    run.total += listed->total;
    run.incomplete = run.incomplete || listed->incomplete;
    if (run.incomplete)
        m_window->okMessage(QMessageBox::Warning, tr("The %1 can not extract some of the selected items.")
                                                      .arg(MainWindow::appTitle()));
}

void FilesController::refuseExtractName(const QString &itemPath)
{
    m_window->showStandardMessage(QMessageBox::Information, MainWindow::appTitle(),
                                  tr("The filename %1 contains characters that are not allowed on all "
                                     "platforms and cannot be copied.")
                                      .arg(itemPath),
                                  QMessageBox::Ok);
}

int FilesController::askReplaceLocal(const QString &target)
{
    return m_window->showMessage(
        QMessageBox::Question, MainWindow::appTitle(),
        tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
            .arg(QDir::toNativeSeparators(target)),
        replaceAnswers());
}

void FilesController::prepareExtract(ExtractRun &run)
{
    // The names' checks and the folders run on the pool in the entries' order; the questions
    // come after, in the same order. Then the files go to the worker together.
    const QList<ExtractEntry> entries = run.entries;
    const QString canonicalBase = run.canonicalBase;
    struct Checked
    {
        QVector<ExtractTarget> targets;
        QVector<SeenTarget> seen;
    };
    const std::optional<Checked> checked = onPoolWithDialog(
        m_window->commands(), tr("Preparing the folders"), run.dialog,
        [entries, canonicalBase](const std::atomic_bool &cancelled) {
            Checked out{QVector<ExtractTarget>(entries.size(), ExtractTarget::NotReached),
                        QVector<SeenTarget>(entries.size())};
            QVector<ExtractTarget> &targets = out.targets;
            // The files of a folder come one after another: its answer is looked up once.
            QString checkedFolder;
            for (int n = 0; n < entries.size() && !cancelled; ++n) {
                const VEKItemContainer::ExtractRecord &record = entries.at(n).record;
                const QString folder = record.isFolder ? QString() : parentOf(record.target);
                // A link in the chosen folder could lead a name elsewhere.
                if ((folder.isEmpty() || folder != checkedFolder)
                    && !resolvesBelow(record.target, canonicalBase, record.isFolder)) {
                    targets[n] = ExtractTarget::Refused;
                    break;
                }
                if (record.isFolder) {
                    targets[n] = FileUtils::mkpath(record.target) ? ExtractTarget::FolderMade
                                                                   : ExtractTarget::FolderFailed;
                    if (targets.at(n) == ExtractTarget::FolderFailed)
                        break;
                    continue;
                }
                checkedFolder = folder;
                out.seen[n] = SeenTarget::of(record.target);
                targets[n] = out.seen.at(n).absent ? ExtractTarget::FileFree : ExtractTarget::FileTaken;
            }
            return out;
        });
    if (!checked) {
        m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
        run.failed = true;
        return;
    }
    const QVector<ExtractTarget> &targets = checked->targets;
    run.seen = checked->seen;

    for (int n = 0; n < run.entries.size() && !run.failed && !run.batch.isCanceled(); ++n) {
        const VEKItemContainer::ExtractRecord &record = run.record(n);
        switch (targets.at(n)) {
        case ExtractTarget::NotReached:
            return;
        case ExtractTarget::Refused:
            refuseExtractName(record.itemPath);
            run.failed = true;
            break;
        case ExtractTarget::FolderFailed:
            run.failed = true;
            m_window->okMessage(QMessageBox::Warning, tr("The %1 can not create a directory on your path.")
                                                          .arg(MainWindow::appTitle()));
            break;
        case ExtractTarget::FolderMade:
            run.done[n] = true;
            break;
        case ExtractTarget::FileTaken:
            if (!run.replaceAll) {
                const int answer = askReplaceLocal(record.target);
                // Only a Yes replaces: a box closed by the lock counts as No, as when adding.
                if (answer != 0 && answer != 1)
                    continue;
                run.replaceAll = run.replaceAll || answer == 1;
            }
            run.queued << n;
            break;
        case ExtractTarget::FileFree:
            run.queued << n;
            break;
        }
    }
}

void FilesController::runExtract(ExtractRun &run)
{
    run.batch.setAction(tr("Decrypting..."));
    run.batch.setJobFinished([this](int, int) { refreshLocalListThrottled(false); });
    // A run ends at its first failure; once a retry of that file succeeded, the files the run
    // had not reached go on in a run of their own.
    QList<int> remaining = run.failed ? QList<int>() : run.queued;
    while (!remaining.isEmpty() && !run.failed) {
        QList<VEKCryptoThread::Job> jobs;
        for (int n : qAsConst(remaining))
            jobs << run.jobOf(n);
        const QVector<int> results = run.batch.decrypt(jobs);
        QList<int> notReached;
        for (int k = 0; k < remaining.size(); ++k) {
            const int n = remaining.at(k);
            int code = results.value(k, -1);
            if (code < 0) {
                notReached << n;
                continue;
            }
            // The first file that fails ends the batch unless its retry succeeds. A target that
            // changed since its question is asked about again; one left as it is fails nothing.
            if (code > 0 && !run.failed)
                code = settleExtracted(run, n, code);
            run.done[n] = code == VEKException::NoError;
            run.failed = run.failed || (code != VEKException::NoError && code != VEKException::FileExists);
        }
        if (notReached.size() == remaining.size())
            run.failed = true;
        remaining = notReached;
    }
    run.batch.setJobFinished({});
    if (run.batch.errorReported())
        run.failed = true;
}

int FilesController::settleExtracted(ExtractRun &run, int n, int code)
{
    // Acts on a file's result; a data file that cannot be read is offered for another try or
    // for removal. The result it ends with.
    const VEKItemContainer::ExtractRecord &record = run.record(n);
    for (;;) {
        bool tryAgain = false;
        switch (code) {
        case VEKException::NoError:
        case VEKException::Cancelled:
            break;
        case VEKException::BadFileName:
            refuseExtractName(record.itemPath);
            break;
        case VEKException::FileExists: {
            // The target is no longer what the user was asked about (a file appeared there, or
            // the one to replace changed or went): what is there now is asked about, and only
            // that is replaced. A No, or a cancelled run, leaves it as it is.
            if (run.batch.isCanceled() || m_window->isLocked())
                break;
            // Looked at on the pool: the target's drive may stall.
            const QString target = record.target;
            const std::optional<SeenTarget> looked = onPoolWithDialog(
                m_window->commands(), tr("Preparing the folders"), run.dialog,
                [target](const std::atomic_bool &) { return SeenTarget::of(target); });
            if (!looked)
                break;
            const SeenTarget now = *looked;
            if (!now.absent && !run.replaceChangedAll) {
                const int answer = askReplaceLocal(record.target);
                if (answer != 0 && answer != 1)
                    break;
                run.replaceChangedAll = answer == 1;
            }
            run.seen[n] = now;
            tryAgain = true;
            break;
        }
        case VEKException::FileNotFound:
        case VEKException::ReadError: {
            // The data file is gone or cannot be read as one of ours.
            const int answer = m_window->showMessage(
                QMessageBox::Question, m_window->windowTitle(),
                QCoreApplication::translate(
                    "VEKFile",
                    "The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                    "tampered with or belongs to another license.\nYou can either delete the file reference "
                    "or check if the drive is connected and try again.")
                    .arg(record.itemPath),
                {QCoreApplication::translate("MainWindowClass", "Try Again"),
                 QCoreApplication::translate("MainWindowClass", "Ignore"),
                 QCoreApplication::translate("MainWindowClass", "Cancel"),
                 QCoreApplication::translate("MainWindowClass", "Delete file reference")});
            tryAgain = answer == 0;
            if (answer == 3) {
                VEKItem *folder = VEKFileSystem::getInstance()->findContainer(folderPart(record.itemPath));
                if (VEKItemContainer *container = MainWindow::containerOf(folder)) {
                    m_window->removeChildItem(container, FileUtils::getFileName(record.itemPath));
                    m_window->commitAndShow(container);
                }
            }
            break;
        }
        case VEKException::DiskFull: {
            // The room the files still to be written take: one the user chose not to replace is
            // not queued.
            qint64 needed = 0;
            for (const int k : qAsConst(run.queued)) {
                if (!run.done.value(k))
                    needed += run.record(k).size;
            }
            m_window->okMessage(QMessageBox::Warning,
                                withPath(tr("The file cannot be extracted.") + QLatin1Char(' ')
                                             + VEKException::diskFullMessage(run.base.isEmpty() ? QStringLiteral("/") : run.base, needed),
                                         record.itemPath));
            break;
        }
        default:
            if (!run.batch.errorReported())
                m_window->okMessage(QMessageBox::Warning, withPath(VEKException::messageFor(code), record.itemPath));
            break;
        }
        if (!tryAgain)
            return code;
        code = run.batch.decrypt(run.jobOf(n));
    }
}

void FilesController::extractSelection()
{
    MainWindow::IdleGuard idle(m_window);
    VEKFileDialog dialog(m_window, tr("Please choose a folder to extract the file(s) to:"));
    dialog.setObjectName(QStringLiteral("extractFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    if (chooseFiles(dialog) != QDialog::Accepted)
        return;
    const QString folder = dialog.selectedFiles().value(0);
    if (!folder.isEmpty())
        decryptItems(m_window->selectedItems(), folder, nullptr);
}

// ---- Copying on the computer ----

bool FilesController::copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move)
{
    MainWindow::IdleGuard idle(m_window);
    CryptoBatch batch(m_window);
    VEKProgressDialog *dialog = batch.dialog();
    m_lastLocalRefresh = VEKClock::elapsed();
    const LocalTree::Listing listing = listLocalPaths(localPaths, targetFolder, dialog);
    const QList<DirTreeEntry> &entries = listing.entries;
    const QVector<int> &given = listing.given;
    bool result = !listing.refused.contains(true);

    // A folder into itself would copy without end, and a move would then delete the only copy.
    const QString canonicalTarget = QFileInfo(targetFolder).canonicalFilePath();
    QVector<bool> refused(localPaths.size(), false);
    for (int i = 0; i < localPaths.size(); ++i) {
        const QFileInfo source(localPaths.at(i));
        if (source.isDir() && !source.isSymLink() && isSameOrBelow(canonicalTarget, source.canonicalFilePath())) {
            refused[i] = true;
            result = false;
            m_window->okMessage(QMessageBox::Warning, tr("The folder %1 cannot be copied into itself.")
                                                          .arg(QDir::toNativeSeparators(localPaths.at(i))));
        }
    }

    QStringList failed;
    QStringList movedFolders;
    const QString action = move ? tr("Moving file...") : tr("Copying file...");
    try {
        for (int n = 0; n < entries.size(); ++n) {
            if (batch.isCanceled()) {
                result = false;
                break;
            }
            const DirTreeEntry &entry = entries.at(n);
            if (refused.at(given.at(n)))
                continue;
            const QFileInfo source(entry.sourcePath);
            if (!source.exists() && !source.isSymLink())
                continue;
            // Onto itself: nothing to copy, and nothing to delete.
            if (QFileInfo(entry.targetPath).canonicalFilePath() == source.canonicalFilePath())
                continue;
            if (entry.isFolder) {
                if (!FileUtils::mkpath(entry.targetPath)) {
                    failed << entry.sourcePath;
                    result = false;
                } else if (move) {
                    movedFolders.prepend(entry.sourcePath);
                }
                continue;
            }
            dialog->setCurrentFileSize(entry.size);
            dialog->setInformation(action, entry.sourcePath);
            // On the pool, while the window goes on painting; the dialog keeps its Cancel.
            const QString from = entry.sourcePath;
            const QString to = entry.targetPath;
            GuiWait wait(action);
            wait.setDialog(dialog);
            const QFuture<bool> copy = QtConcurrent::run([from, to] { return FileUtils::copyFile(from, to); });
            const bool copied = wait.forFuture(copy) == GuiWait::Result::Finished && copy.result();
            if (!copy.isFinished())
                m_window->commands().adopt(action, copy);
            dialog->setRemainingSize(qMax<qint64>(0, dialog->remainingSize() - entry.size));
            if (!copied || (move && !FileUtils::removeFile(entry.sourcePath, false))) {
                failed << entry.sourcePath;
                result = false;
            }
            refreshLocalListThrottled(false);
        }
    } catch (const VEKException &e) {
        m_window->showStandardMessage(QMessageBox::Warning, m_window->windowTitle(), QString::fromUtf8(e.what()),
                                      QMessageBox::Ok);
        result = false;
    }
    // A moved folder goes once everything in it has gone; what stayed keeps it.
    for (const QString &folder : qAsConst(movedFolders))
        QDir().rmdir(folder);

    dialog->setValue(100);
    dialog->close();
    refreshLocalListThrottled(true);
    reportLeftOutLinks(listing.links);
    if (!failed.isEmpty()) {
        QStringList shown = failed.mid(0, 10);
        if (failed.size() > shown.size())
            shown << QStringLiteral("...");
        for (QString &path : shown)
            path = QDir::toNativeSeparators(path);
        m_window->okMessage(QMessageBox::Warning,
                            (move ? tr("These files could not be moved:") : tr("These files could not be copied:"))
                                + QLatin1Char('\n') + shown.join(QLatin1Char('\n')));
    }
    return result;
}

// ---- Opening a file in its program ----

QString FilesController::tempPathForItem(const QString &base, VEKItem *item)
{
    VEKItem *vault = nullptr;
    if (!item || getVault(item, vault) != 0 || !vault)
        return base;
    return base + QLatin1Char('/') + vault->getId().toString() + QLatin1Char('/') + item->getPath_imp();
}

bool FilesController::openInProgram(const QString &path, bool logPath)
{
    // Asking the desktop for the program can take a while: the window goes on painting.
    const QFuture<bool> opening = QtConcurrent::run(
        QThreadPool::globalInstance(), [path, logPath] { return WindowsUtils::openFileInEditor(path, logPath); });
    GuiWait wait(tr("Opening the file in its program"));
    if (wait.forFuture(opening) == GuiWait::Result::Finished)
        return opening.result();
    // The copy stays watched: the program may still come, and an edit in it goes back.
    m_window->commands().adopt(tr("Opening the file in its program"), opening);
    m_window->okMessage(QMessageBox::Information,
                        tr("The program for %1 has not started yet. The file opens when it does.")
                            .arg(QFileInfo(path).fileName()));
    return true;
}

void FilesController::openedCopyStored(const QString &copyPath)
{
    // The copy lies at {temporary folder}/{vault id}/{path from the root}.
    const QString prefix = tempCopiesPath + QLatin1Char('/');
    if (tempCopiesPath.isEmpty() || !copyPath.startsWith(prefix))
        return;
    const QString relative = copyPath.mid(prefix.size());
    VEKVault *vault = m_window->vaultWithId(QUuid(relative.section(QLatin1Char('/'), 0, 0)));
    if (!vault || !vault->isLoaded())
        return;
    try {
        VEKItem *item = VEKFileSystem::getInstance()->findContainer(relative.section(QLatin1Char('/'), 1));
        VEKItem *itemVault = nullptr;
        if (!item || getVault(item, itemVault) != 0 || itemVault != vault)
            return;
        m_window->vaultModel->refreshItem(item);
        m_window->updateVaultStats(vault);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "the stored copy's item could not be shown again" << e.code();
    }
}

namespace {

// The ids of the item and of everything loaded below it: a file that was opened was loaded.
// Each folder stays read-locked while its subtree is read, so nothing is freed under the walk.
void collectItemIds(VEKItem *item, QSet<QUuid> &ids)
{
    ids.insert(item->getId());
    if (item->className() == VEKItem::FileClass)
        return;
    auto *container = static_cast<VEKItemContainer *>(item);
    GuiItemLocker lock(container, false);
    if (!container->isLoaded())
        return;
    const QList<VEKItem *> children = container->getChildren();
    for (VEKItem *child : children)
        collectItemIds(child, ids);
}

} // namespace

QStringList FilesController::storeOpenedChangesOf(const QList<VEKItem *> &items, bool *ended)
{
    VEKFileWatcher *watcher = m_window->fileWatcher;
    if (!watcher || !watcher->hasCopies())
        return {};
    QSet<QUuid> ids;
    for (VEKItem *item : items) {
        try {
            if (item)
                collectItemIds(item, ids);
        } catch (const VEKException &e) {
            // Its opened copies, if any, are found gone by their next store and kept.
            VEKLOG(VEKLogger::Warning) << "the items below a leaving item were not all read" << e.code();
        }
    }
    const QStringList copies = watcher->copiesOf(ids);
    if (copies.isEmpty())
        return {};
    for (const QString &copy : copies)
        watcher->storeChanges(copy);
    GuiWait wait(tr("Storing the opened files in their vaults..."), MainWindow::StopBound);
    const bool finished = wait.until([watcher, copies] {
        return std::none_of(copies.cbegin(), copies.cend(),
                            [watcher](const QString &copy) { return watcher->storesPending(copy); });
    }) == GuiWait::Result::Finished;
    if (ended)
        *ended = finished;
    return copies;
}

void FilesController::beforeItemsLeave(const QList<VEKItem *> &items, bool *stored)
{
    bool ended = true;
    const QStringList copies = storeOpenedChangesOf(items, &ended);
    if (!ended) {
        // The store still holds the file and its vault: the items stay until it ends.
        *stored = false;
        m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
        return;
    }
    if (copies.isEmpty())
        return;
    // A change that could not be stored stays in the copy: the lock offers to put it back.
    const QStringList untold = m_window->fileWatcher->noteLeaving(copies);
    if (untold.isEmpty())
        return;
    QStringList names;
    for (const QString &copy : untold)
        names << QFileInfo(copy).fileName();
    m_window->okMessage(QMessageBox::Information,
                        tr("%1 is still open in its program. Changes saved there from now on are not stored in "
                           "the vault; when you lock or quit, you are asked whether to put the file back.")
                            .arg(names.join(QStringLiteral(", "))));
}

void FilesController::openedCopyLeftVault(const QString &copyPath)
{
    m_window->okMessage(QMessageBox::Warning,
                        tr("%1 is no longer in its vault, so the changes saved in its program were not stored. "
                           "When you lock or quit, you are asked whether to put the file back.")
                            .arg(QFileInfo(copyPath).fileName()));
}

bool FilesController::storeOpenedCopy(const QString &path, const QString &name)
{
    VEKFileWatcher *watcher = m_window->fileWatcher;
    watcher->storeChanges(path);
    GuiWait wait(tr("Storing the opened file in its vault..."), MainWindow::StopBound);
    const bool ended = wait.until([watcher, path] { return !watcher->storesPending(path); }) == GuiWait::Result::Finished;
    if (ended && !watcher->unstoredCopies().contains(path))
        return true;
    m_window->okMessage(QMessageBox::Warning, tr("The changes to %1 are not in the vault yet, so the file is "
                                                 "not opened again: the copy that is open keeps them.")
                                                  .arg(name));
    return false;
}

void FilesController::openFileInEditor(VEKFile *file)
{
    if (!file)
        return;
    if (tempCopiesPath.isEmpty()) {
        m_window->okMessage(QMessageBox::Warning, tr("The temporary folder %1 cannot be used, so vault files "
                                                     "cannot be opened in their programs.")
                                                      .arg(QDir::toNativeSeparators(m_window->environment.tempBase)));
        return;
    }
    VEKFileWatcher *watcher = m_window->fileWatcher;
    connect(watcher, &VEKFileWatcher::watchError, m_window, &MainWindow::fileWatcherError, Qt::UniqueConnection);
    connect(watcher, &VEKFileWatcher::fileStored, this, &FilesController::openedCopyStored, Qt::UniqueConnection);
    connect(watcher, &VEKFileWatcher::itemGone, this, &FilesController::openedCopyLeftVault, Qt::UniqueConnection);
    connect(watcher, &VEKFileWatcher::itemsLeaving, this, &FilesController::beforeItemsLeave,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    const QPointer<VEKFile> guard(file);
    QString path;
    QString itemPath;
    QString name;
    QString vaultFolder;
    qint64 size = 0;
    try {
        GuiItemLocker lock(file, false);
        VEKItem *vault = nullptr;
        if (getVault(file, vault) != 0 || !vault) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        path = tempPathForItem(tempCopiesPath, file);
        itemPath = file->getFullPath();
        name = file->getName();
        vaultFolder = static_cast<VEKVault *>(vault)->getPhysicalPath_imp();
        size = file->getSize_imp();
        // Ids only: names would reach the log in the clear.
        VEKLOG(VEKLogger::Debug) << "opening vault file" << vault->getId() << file->getId();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
        return;
    }

    if (watcher->isWatched(path)) {
        if (!storeOpenedCopy(path, name))
            return;
        watcher->removeFile(path);
        // The store may have changed the item.
        try {
            if (!guard)
                return;
            GuiItemLocker lock(guard, false);
            size = guard->getSize_imp();
        } catch (const VEKException &e) {
            m_window->showEngineError(e);
            return;
        }
    }
    bool errorShown = false;
    const int code = decryptForOpening(path, itemPath, size, &errorShown);
    if (code == VEKException::NoError) {
        openDecryptedCopy(path, guard);
        return;
    }
    if (code == VEKException::Cancelled)
        return;
    VEKLOG(VEKLogger::Error) << "opening vault file failed" << code;

    // Only a data file that is there and cannot be read as ours is offered for deletion; a
    // drive that went away for a moment is not.
    const bool undecryptable = (code == VEKException::FileNotFound || code == VEKException::ReadError)
                               && QFileInfo(vaultFolder).isDir();
    if (undecryptable)
        offerRemovalOfUndecryptable(guard, name);
    else if (!errorShown)
        m_window->okMessage(QMessageBox::Warning, VEKException::messageFor(code));
}

int FilesController::decryptForOpening(const QString &path, const QString &itemPath, qint64 size, bool *errorShown)
{
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    if (!makePrivatePath(tempCopiesPath, folder))
        return VEKException::WriteError;
    WindowDisabled disabled(m_window);
    CryptoBatch batch(m_window, false);
    VEKProgressDialog *dialog = batch.dialog();
    dialog->setTotalSize(size);
    dialog->setRemainingSize(size);
    dialog->setCurrentFileSize(size);
    batch.setAction(tr("Decrypting..."));
    // Only a long decryption shows its progress.
    QTimer::singleShot(500, dialog, [dialog] {
        dialog->show();
        dialog->setEnabled(true);
    });
    const int code = batch.decrypt(VEKCryptoThread::Job{path, itemPath, false, size});
    *errorShown = batch.errorReported();
    return code;
}

void FilesController::openDecryptedCopy(const QString &path, VEKFile *file)
{
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    const QString name = QFileInfo(path).fileName();
    // Never executable; readable by the user alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFileInfo(path).isFile()) {
        m_window->okMessage(QMessageBox::Warning,
                            tr("The file %1 could not be decrypted into the temporary folder.").arg(name));
        return;
    }
    if (!file) {
        // The item went while it was decrypted: an edit could never go back.
        FileUtils::deleteFile(path, true);
        removeEmptyFolders(tempCopiesPath, folder);
        return;
    }
    VEKFileWatcher *watcher = m_window->fileWatcher;
    // Watched before the program starts: a change it makes at once is not missed.
    watcher->addFile(path, file);
    if (openInProgram(path, false))
        return;
    if (watcher->isWatched(path))
        watcher->removeFile(path);
    FileUtils::deleteFile(path, true);
    removeEmptyFolders(tempCopiesPath, folder);
    m_window->okMessage(QMessageBox::Information, tr("The application can not open it because it can not find "
                                                     "any editors for this type of file."));
}

void FilesController::offerRemovalOfUndecryptable(const QPointer<VEKFile> &file, const QString &name)
{
    // The box lets the window work: the item may go meanwhile.
    const int answer = m_window->showMessage(
        QMessageBox::Question, m_window->windowTitle(),
        tr("The file [%1] is invalid and cannot be opened or decrypted.").arg(name),
        {QCoreApplication::translate("MainWindowClass", " Yes "), QCoreApplication::translate("MainWindowClass", " No ")});
    if (answer != 0 || !file)
        return;
    try {
        VEKItemContainer *parent = file->getParent();
        if (!parent || !m_window->removeChildItem(parent, name))
            return;
        m_window->commitAndShow(parent);
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}
