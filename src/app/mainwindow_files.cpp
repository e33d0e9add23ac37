#include "mainwindow.h"
#include "guiwait.h"
#include "ui_mainwindow.h"

#include "cryptobatch.h"
#include "fileutils.h"
#include "guiitemlocker.h"
#include "localtree.h"
#include "processvalues.h"
#include "utils.h"
#include "vekcheck.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfiledialog.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "veklogger.h"
#include "vekprogressdialog.h"
#include "vekvault.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <numeric>
#include <utility>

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

// True when the path, links followed, stays in the folder: its deepest part that exists (for
// a file, from its folder up) resolves to the folder or below it. What does not exist yet is
// made of names that cannot leave their folder.
bool resolvesBelow(const QString &path, const QString &canonicalFolder, bool pathIsFolder)
{
    // The folder that holds a local path; "/" for one at the top.
    const auto parentOf = [](const QString &local) {
        const int slash = local.lastIndexOf(QLatin1Char('/'));
        return slash > 0 ? local.left(slash) : slash == 0 && local.size() > 1 ? QStringLiteral("/") : QString();
    };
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

} // namespace

// ---- Messages and the batches' shared parts ----

void MainWindow::okMessage(int icon, const QString &text, const QString &title)
{
    showMessage(icon, title.isEmpty() ? windowTitle() : title, text,
                {okText()});
}

void MainWindow::crypto_Message(const QString &message)
{
    okMessage(QMessageBox::Warning, message);
}

void MainWindow::crypto_AccessDeny_Message(const QString &message)
{
    okMessage(QMessageBox::Warning, message);
}

void MainWindow::refreshLocalListThrottled(bool force)
{
    // Re-reading a big folder after every file would make a batch quadratic.
    const qint64 now = VEKClock::elapsed();
    if (!force && lastLocalRefresh >= 0 && now - lastLocalRefresh < 200)
        return;
    lastLocalRefresh = now;
    refreshLocalFileList(QString());
}

LocalTree::Listing MainWindow::listLocalPaths(const QStringList &paths, const QString &targetFolder,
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
        okMessage(QMessageBox::Warning,
                  tr("%1 is neither a directory nor a file. This app encrypts a directory or a file only. "
                     "Please try again.")
                      .arg(QDir::toNativeSeparators(paths.at(i))));
    }
    return listing;
}

void MainWindow::reportLeftOutLinks(const QStringList &links)
{
    if (links.isEmpty())
        return;
    QStringList shown;
    for (const QString &link : links)
        shown << QDir::toNativeSeparators(link);
    okMessage(QMessageBox::Information,
              tr("These links were left out:\n%1").arg(shown.join(QLatin1Char('\n'))));
}

// ---- Adding files ----

bool MainWindow::followCipherOf(VEKItemContainer *container)
{
    VEKItem *vault = nullptr;
    if (getVault(container, vault) != 0 || !vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return false;
    }
    currentCipherType = static_cast<VEKVault *>(vault)->getCipherType();
    return true;
}

bool MainWindow::encryptItems(const QString &vaultPath, const QStringList &localPaths, QStringList *addedTopLevel,
                              QVector<LocalTree::Entry> *addedEntries)
{
    // The timer stays stopped while the batch runs; only its boxes arm it.
    IdleGuard idle(this);
    if (addedTopLevel)
        addedTopLevel->clear();
    if (addedEntries)
        addedEntries->clear();
    CryptoBatch batch(this);
    VEKProgressDialog *dialog = batch.dialog();
    const LocalTree::Listing listing = listLocalPaths(localPaths, QString(), dialog);
    const QList<DirTreeEntry> &entries = listing.entries;
    const QVector<int> &entryGiven = listing.given;
    bool result = !listing.refused.contains(true);
    QVector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&entries](int a, int b) { return addsBefore(entries.at(a), entries.at(b)); });

    QVector<bool> done(entries.size(), false);
    const auto report = qScopeGuard([&] {
        if (addedTopLevel)
            *addedTopLevel = completedPaths(localPaths, entryGiven, done);
        for (int n = 0; addedEntries && n < entries.size(); ++n) {
            if (done.at(n))
                *addedEntries << LocalTree::Entry{entries.at(n).sourcePath, listing.stamps.at(n)};
        }
    });

    VEKFileSystem *root = VEKFileSystem::getInstance();
    const auto containerPathOf = [&](int n) { return folderPart(vaultPath + entries.at(n).targetPath); };
    const auto jobOf = [&](int n) {
        const DirTreeEntry &entry = entries.at(n);
        return VEKCryptoThread::Job{entry.sourcePath, entry.targetPath, false, entry.size};
    };
    bool replaceAll = false;
    RefreshTicker stats;
    batch.setAction(tr("Encrypting..."));

    // Acts on a file's result, asking the user where the result calls for it and trying the file
    // again alone as asked. False when the batch ends with this file.
    const auto settle = [&](int n, int code) {
        const DirTreeEntry &entry = entries.at(n);
        bool replaceThis = false;
        for (;;) {
            bool tryAgain = false;
            switch (code) {
            case VEKException::NoError:
                done[n] = true;
                if (stats.due()) {
                    if (VEKItemContainer *container = containerOf(root->findContainer(containerPathOf(n))))
                        updateVaultStats(container);
                    update();
                }
                break;
            case VEKException::DiskFull:
                okMessage(QMessageBox::Information,
                          tr("The application can not add more files because the vault's disk is full."));
                dialog->cancel();
                return false;
            case VEKException::BadFileName:
                showStandardMessage(QMessageBox::Information, windowTitle(),
                                    tr("The filename %1 contains characters that are not allowed on all platforms.")
                                        .arg(entry.targetPath),
                                    QMessageBox::Ok);
                result = false;
                break;
            case VEKException::FileExists: {
                const QString text = tr("%1 already contains a file name '").arg(appTitle()) + entry.targetPath
                                     + tr("'. Would you like to replace the existing file?");
                const int answer = showMessage(QMessageBox::Question, windowTitle(), text,
                                               replaceAnswers());
                // A box the lock closed ends the batch as " No " does.
                if (answer == 2 || answer < 0) {
                    dialog->cancel();
                    return false;
                }
                replaceAll = answer == 1;
                replaceThis = answer == 0;
                tryAgain = true;
                break;
            }
            case VEKException::CannotEncrypt:
                showStandardMessage(QMessageBox::Information, windowTitle(),
                                    tr("It is not possible to encrypt the selected file. This may be due to a "
                                       "restriction of the USB flash drive file system or the drive is full."),
                                    QMessageBox::Ok);
                result = false;
                break;
            case VEKException::FileNotFound: {
                const int answer = showMessage(QMessageBox::Information, windowTitle(),
                                               QCoreApplication::translate("VEKFile", "File %1 does not exist")
                                                   .arg(QDir::toNativeSeparators(entry.sourcePath)),
                                               {QCoreApplication::translate("MainWindowClass", "Try Again"),
                                                QCoreApplication::translate("MainWindowClass", "Ignore"),
                                                QCoreApplication::translate("MainWindowClass", "Cancel")});
                if (answer == 2) {
                    dialog->cancel();
                    return false;
                }
                tryAgain = answer == 0;
                if (!tryAgain)
                    result = false;
                break;
            }
            default:
                VEKLOG(VEKLogger::Debug) << "Unhandled error while encrypting items " << code;
                // The worker's own message has been shown already.
                if (code != VEKException::Cancelled && !batch.errorReported())
                    okMessage(QMessageBox::Warning, withPath(VEKException::messageFor(code), entry.sourcePath));
                dialog->cancel();
                return false;
            }
            if (batch.workerCancelled())
                result = false;
            if (!tryAgain)
                return true;
            code = batch.encrypt(containerPathOf(n), jobOf(n), replaceThis || replaceAll);
        }
    };

    // Files that need no question go to the worker together; a file that does (its name is
    // taken, or it is gone) waits until those before it are in, so the questions come in order.
    QList<int> pending;
    const auto runPending = [&] {
        if (pending.isEmpty())
            return true;
        const QList<int> run = std::exchange(pending, {});
        QList<VEKCryptoThread::Job> jobs;
        QStringList folders;
        for (int n : run) {
            jobs << jobOf(n);
            folders << containerPathOf(n);
        }
        const QVector<int> results = batch.encrypt(jobs, folders, replaceAll);
        for (int k = 0; k < run.size(); ++k) {
            // A job the run did not reach: the one that ended it speaks for the batch.
            if (results.value(k, -1) < 0)
                continue;
            if (!settle(run.at(k), results.at(k)))
                return false;
        }
        return true;
    };

    // The folders looked up for the files, by path; a folder may go while the window works.
    QHash<QString, QPointer<VEKItemContainer>> folders;
    const auto folderAt = [&](const QString &path) -> VEKItemContainer * {
        const auto found = folders.constFind(path);
        if (found != folders.constEnd() && found.value())
            return found.value();
        VEKItemContainer *container = containerOf(root->findContainer(path));
        folders.insert(path, container);
        return container;
    };
    try {
        for (const int n : qAsConst(order)) {
            const DirTreeEntry &entry = entries.at(n);
            if (batch.errorReported()) {
                result = false;
                break;
            }
            if (batch.isCanceled())
                return false;
            if (windowClosing)
                dialog->cancel();

            const QString containerPath = containerPathOf(n);
            const QString name = FileUtils::getFileName(entry.targetPath);
            VEKItemContainer *container = folderAt(containerPath);
            if (entry.isFolder) {
                dialog->setInformation(tr("Encrypting..."), entry.targetPath);
                if (!container)
                    continue;
                GuiItemLocker lock(container, true);
                VEKItem *existing = container->childByName(name);
                if (!existing)
                    existing = container->addFolder_imp(name);
                done[n] = containerOf(existing) != nullptr;
                continue;
            }
            bool asks = !QFileInfo(entry.sourcePath).isFile();
            if (!asks && !replaceAll && container) {
                GuiItemLocker lock(container, false);
                asks = container->childByName(name) != nullptr;
            }
            if (!asks) {
                pending << n;
                continue;
            }
            if (!runPending())
                return false;
            const int code = batch.encrypt(containerPath, jobOf(n), replaceAll);
            if (!settle(n, code))
                return false;
        }
        if (!runPending())
            return false;
        if (batch.errorReported())
            result = false;
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
        dialog->setValue(100);
        return false;
    }
    if (batch.isCanceled())
        return false;
    dialog->setValue(100);
    reportLeftOutLinks(listing.links);
    return result;
}

void MainWindow::on_actionAdd_Files_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    VEKItemContainer *container = currentContainer();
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
        showEngineError(e);
        return;
    }
    if (!acceptsFiles) {
        okMessage(QMessageBox::Warning, tr("Cannot add files here."));
        return;
    }

    VEKFileDialog dialog(this, appTitle() + tr(" - Select Files to Encrypt"));
    dialog.setObjectName(QStringLiteral("addFilesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;

    // A lock meanwhile unloaded the vaults, also after the batch.
    encryptItems(targetPath, files);
    if (isLocked())
        return;
    refreshFolder(targetPath);
    selectCurrentDirViewItem();
}

// ---- Extracting files ----

bool MainWindow::decryptItems(const QList<VEKItem *> &items, const QString &localFolder, QStringList *extractedVaultPaths)
{
    VEKLOG(VEKLogger::Debug) << "decryptItems to " << localFolder;
    IdleGuard idle(this);
    if (extractedVaultPaths)
        extractedVaultPaths->clear();
    // The window works while the batch waits: an item may go meanwhile.
    QList<QPointer<VEKItem>> guarded;
    for (VEKItem *item : items)
        guarded << item;

    CryptoBatch batch(this);
    VEKProgressDialog *dialog = batch.dialog();
    lastLocalRefresh = VEKClock::elapsed();

    QString folder = localFolder;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString base = folder == QLatin1String("/") ? QString() : folder;

    QList<ExtractEntry> entries;
    QStringList givenPaths;
    qint64 total = 0;
    bool incomplete = false;
    if (!items.isEmpty()) {
        dialog->setShowPercent(!(items.size() == 1 && items.first()->className() != VEKItem::FolderClass));
        try {
            VEKItemContainer *parent = guarded.first() ? guarded.first()->getParent() : nullptr;
            if (!parent)
                throw VEKException(VEKException::ItemNotFound);
            GuiItemLocker lock(parent, false);
            for (int given = 0; given < guarded.size(); ++given) {
                VEKItem *item = guarded.at(given);
                givenPaths << (item ? item->getFullPath() : QString());
                QList<VEKItemContainer::ExtractRecord> records;
                if (!item || !parent->collectExtractItems({item}, records, base, total))
                    incomplete = true;
                for (const auto &record : qAsConst(records))
                    entries.append(ExtractEntry{record, given});
            }
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "collecting the items to extract failed" << e.code();
            incomplete = true;
        }
        if (incomplete)
            okMessage(QMessageBox::Warning, tr("The %1 can not extract some of the selected items.").arg(appTitle()));
    }
    dialog->setTotalSize(total);
    dialog->setRemainingSize(total);

    QVector<int> entryGiven(entries.size());
    QVector<bool> done(entries.size(), false);
    for (int i = 0; i < entries.size(); ++i)
        entryGiven[i] = entries.at(i).given;

    FileUtils::mkpath(base.isEmpty() ? QStringLiteral("/") : base);
    const QString canonicalBase = QFileInfo(base.isEmpty() ? QStringLiteral("/") : base).canonicalFilePath();
    const auto refuseName = [this](const QString &itemPath) {
        showStandardMessage(QMessageBox::Information, appTitle(),
                            tr("The filename %1 contains characters that are not allowed on all platforms and cannot "
                               "be copied.")
                                .arg(itemPath),
                            QMessageBox::Ok);
    };
    // Acts on a file's result; a data file that cannot be read is offered for another try or
    // for removal. The result it ends with.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const auto settle = [&](const VEKItemContainer::ExtractRecord &record, int code) {
        for (;;) {
            bool tryAgain = false;
            switch (code) {
            case VEKException::NoError:
            case VEKException::Cancelled:
                break;
            case VEKException::BadFileName:
                refuseName(record.itemPath);
                break;
            case VEKException::FileNotFound:
            case VEKException::ReadError: {
                // The data file is gone or cannot be read as one of ours.
                const int answer = showMessage(
                    QMessageBox::Question, windowTitle(),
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
                    if (VEKItemContainer *container = containerOf(root->findContainer(folderPart(record.itemPath)))) {
                        removeChildItem(container, FileUtils::getFileName(record.itemPath));
                        commitAndShow(container);
                    }
                }
                break;
            }
            default:
                if (!batch.errorReported())
                    okMessage(QMessageBox::Warning, withPath(VEKException::messageFor(code), record.itemPath));
                break;
            }
            if (!tryAgain)
                return code;
            code = batch.decrypt(VEKCryptoThread::Job{record.target, record.itemPath, false, record.size});
        }
    };

    bool failed = false;
    bool replaceAll = false;
    QList<int> queued;
    try {
        // Folders and questions first, in order; then the files go to the worker together.
        for (int n = 0; n < entries.size() && !failed && !batch.isCanceled(); ++n) {
            const VEKItemContainer::ExtractRecord &record = entries.at(n).record;
            // A link in the chosen folder could lead a name elsewhere.
            if (!resolvesBelow(record.target, canonicalBase, record.isFolder)) {
                refuseName(record.itemPath);
                failed = true;
            } else if (record.isFolder) {
                failed = !FileUtils::mkpath(record.target);
                done[n] = !failed;
                if (failed)
                    okMessage(QMessageBox::Warning, tr("The %1 can not create a directory on your path.").arg(appTitle()));
            } else {
                const QFileInfo target(record.target);
                if ((target.exists() || target.isSymLink()) && !replaceAll) {
                    const int answer = showMessage(
                        QMessageBox::Question, appTitle(),
                        tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
                            .arg(QDir::toNativeSeparators(record.target)),
                        replaceAnswers());
                    // Only a Yes replaces: a box closed by the lock counts as No, as when adding.
                    if (answer != 0 && answer != 1)
                        continue;
                    replaceAll = replaceAll || answer == 1;
                }
                queued << n;
            }
        }

        batch.setAction(tr("Decrypting..."));
        batch.setJobFinished([this](int, int) { refreshLocalListThrottled(false); });
        // A run ends at its first failure; once a retry of that file succeeded, the files the
        // run had not reached go on in a run of their own.
        QList<int> remaining = failed ? QList<int>() : queued;
        while (!remaining.isEmpty() && !failed) {
            QList<VEKCryptoThread::Job> jobs;
            for (int n : qAsConst(remaining)) {
                const VEKItemContainer::ExtractRecord &record = entries.at(n).record;
                jobs << VEKCryptoThread::Job{record.target, record.itemPath, false, record.size};
            }
            const QVector<int> results = batch.decrypt(jobs);
            QList<int> notReached;
            for (int k = 0; k < remaining.size(); ++k) {
                const int n = remaining.at(k);
                int code = results.value(k, -1);
                if (code < 0) {
                    notReached << n;
                    continue;
                }
                // The first file that fails ends the batch unless its retry succeeds.
                if (code > 0 && !failed)
                    code = settle(entries.at(n).record, code);
                done[n] = code == VEKException::NoError;
                failed = failed || code != VEKException::NoError;
            }
            if (notReached.size() == remaining.size())
                failed = true;
            remaining = notReached;
        }
        batch.setJobFinished({});
        if (batch.errorReported())
            failed = true;
    } catch (const VEKException &e) {
        showEngineError(e);
        failed = true;
    }

    dialog->setValue(100);
    dialog->close();
    refreshLocalListThrottled(true);
    if (extractedVaultPaths)
        *extractedVaultPaths = completedPaths(givenPaths, entryGiven, done);

    bool result = !failed && !incomplete;
    if (batch.isCanceled())
        result = false;
    else if (result)
        okMessage(QMessageBox::Information, tr("Selected files are extracted to: [%1]").arg(QDir::toNativeSeparators(localFolder)));
    return result;
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    IdleGuard idle(this);
    VEKFileDialog dialog(this, tr("Please choose a folder to extract the file(s) to:"));
    dialog.setObjectName(QStringLiteral("extractFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.selectedFiles().value(0);
    if (!folder.isEmpty())
        decryptItems(selectedItems(), folder);
}
