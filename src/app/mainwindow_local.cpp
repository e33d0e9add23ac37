#include "mainwindow.h"
#include "guiwait.h"
#include "ui_mainwindow.h"

#include "confirmfiledeletedialog.h"
#include "cryptobatch.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekprogressdialog.h"
#include "veksearchindex.h"
#include "veksearchmodel.h"

#include <QDir>

using Hollin::FileUtils;

namespace {

bool isSameOrBelow(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

} // namespace

bool MainWindow::confirmFileDelete()
{
    return ConfirmFileDeleteDialog::confirm(
        this, [this](ConfirmFileDeleteDialog *dialog) { prepareDialog(static_cast<QDialog *>(dialog)); });
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    IdleGuard idle(this);
    QStringList paths;
    for (const QModelIndex &index : ui->fsTreeView->selectionModel()->selectedRows(0)) {
        const QFileInfo info = localFileModel->getFileInfo(index);
        if (!info.filePath().isEmpty())
            paths << info.absoluteFilePath();
    }
    if (paths.isEmpty())
        return;
    if (showStandardMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to delete the selected item(s)?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    VEKSearchModel *search = VEKSearchModel::getInstance(this);
    search->setItems({});
    // In the background; the list follows the folder as the entries go.
    for (const QString &path : qAsConst(paths))
        FileUtils::removeDelayed(path, false);
    search->setItems(VEKSearchIndex::getInstance()->lookup(ui->qSearchLed->text()));
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
    IdleGuard idle(this);
    // Each rename re-lists the folder, so the entries are taken first.
    QList<QFileInfo> entries;
    for (const QModelIndex &index : ui->fsTreeView->selectionModel()->selectedRows(0)) {
        if (index.isValid())
            entries << localFileModel->getFileInfo(index);
    }
    for (const QFileInfo &info : qAsConst(entries)) {
        const QString path = info.absoluteFilePath();
        const QString name = askItemName(appTitle(), tr("Please enter a new name:") + QString(40, QLatin1Char(' ')),
                                         FileUtils::getFileName(path));
        if (name.isEmpty())
            continue;
        const QString newPath = info.absolutePath() + QLatin1Char('/') + name;
        // The name of one entry in the same folder, nothing else.
        const bool oneName = !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
        if (oneName && (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())) {
            okMessage(QMessageBox::Information, tr("An item with the name you specified already exists. Please try again."),
                      appTitle());
        } else if (!oneName || !QDir().rename(path, newPath)) {
            okMessage(QMessageBox::Information, tr("The application can not rename a file"), appTitle());
        }
    }
}

bool MainWindow::copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move)
{
    IdleGuard idle(this);
    CryptoBatch batch(this);
    VEKProgressDialog *dialog = batch.dialog();
    lastLocalRefresh = VEKClock::elapsed();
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
            okMessage(QMessageBox::Warning, tr("The folder %1 cannot be copied into itself.")
                                                .arg(QDir::toNativeSeparators(localPaths.at(i))));
        }
    }

    QStringList failed;
    QStringList movedFolders;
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
            dialog->setInformation(move ? tr("Moving file...") : tr("Copying file..."), entry.sourcePath);
            // On the pool, while the window goes on painting; the dialog keeps its Cancel.
            const QString from = entry.sourcePath;
            const QString to = entry.targetPath;
            GuiWait wait(move ? tr("Moving file...") : tr("Copying file..."));
            wait.setDialog(dialog);
            const QFuture<bool> copy = QtConcurrent::run([from, to] { return FileUtils::copyFile(from, to); });
            const bool copied = wait.forFuture(copy) == GuiWait::Result::Finished && copy.result();
            dialog->setRemainingSize(qMax<qint64>(0, dialog->remainingSize() - entry.size));
            if (!copied) {
                failed << entry.sourcePath;
                result = false;
            } else if (move && !FileUtils::removeFile(entry.sourcePath, false)) {
                failed << entry.sourcePath;
                result = false;
            }
            refreshLocalListThrottled(false);
        }
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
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
        okMessage(QMessageBox::Warning, (move ? tr("These files could not be moved:") : tr("These files could not be copied:"))
                                            + QLatin1Char('\n') + shown.join(QLatin1Char('\n')));
    }
    return result;
}
