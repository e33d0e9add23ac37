#include "mainwindow.h"

#include "cryptobatch.h"
#include "guiwait.h"
#include "fileutils.h"
#include "guiitemlocker.h"
#include "poolwait.h"
#include "processvalues.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilewatcher.h"
#include "veklogger.h"
#include "vekprogressdialog.h"
#include "vekvault.h"
#include "windowsutils.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

using Hollin::FileUtils;

namespace {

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

QString MainWindow::tempPathForItem(const QString &base, VEKItem *item)
{
    VEKItem *vault = nullptr;
    if (!item || getVault(item, vault) != 0 || !vault)
        return base;
    return base + QLatin1Char('/') + vault->getId().toString() + QLatin1Char('/') + item->getPath_imp();
}

bool MainWindow::openInProgram(const QString &path, bool logPath)
{
    // Asking the desktop for the program can take a while: the window goes on painting.
    return runOnPoolAndWait([path, logPath] { return WindowsUtils::openFileInEditor(path, logPath); });
}

void MainWindow::fileWatcherError(const QString &message)
{
    okMessage(QMessageBox::Warning, message, QStringLiteral("FileWatcher error"));
}

bool MainWindow::storeOpenedCopy(const QString &path, const QString &name)
{
    fileWatcher->storeChanges(path);
    GuiWait wait(tr("Storing %1 in its vault...").arg(name), StopBound);
    const bool ended = wait.until([this, path] { return !fileWatcher->storesPending(path); })
        == GuiWait::Result::Finished;
    if (ended && !fileWatcher->unstoredCopies().contains(path))
        return true;
    okMessage(QMessageBox::Warning, tr("The changes to %1 are not in the vault yet, so the file is not opened again: "
                                       "the copy that is open keeps them.")
                                        .arg(name));
    return false;
}

void MainWindow::openFileInEditor(VEKFile *file)
{
    if (!file)
        return;
    if (tempCopiesPath.isEmpty()) {
        okMessage(QMessageBox::Warning, tr("The temporary folder %1 cannot be used, so vault files cannot be opened "
                                           "in their programs.")
                                            .arg(QDir::toNativeSeparators(environment.tempBase)));
        return;
    }
    connect(fileWatcher, &VEKFileWatcher::watchError, this, &MainWindow::fileWatcherError, Qt::UniqueConnection);

    const QPointer<VEKFile> guard(file);
    QString path;
    QString itemPath;
    QString name;
    QString vaultFolder;
    QUuid vaultId;
    QUuid itemId;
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
        vaultId = vault->getId();
        itemId = file->getId();
        size = file->getSize_imp();
    } catch (const VEKException &e) {
        showEngineError(e);
        return;
    }
    // Ids only: names would reach the log in the clear.
    VEKLOG(VEKLogger::Debug) << "opening vault file" << vaultId << itemId;

    if (fileWatcher->isWatched(path)) {
        if (!storeOpenedCopy(path, name))
            return;
        fileWatcher->removeFile(path);
        // The store may have changed the item.
        try {
            if (!guard)
                return;
            GuiItemLocker lock(guard, false);
            size = guard->getSize_imp();
        } catch (const VEKException &e) {
            showEngineError(e);
            return;
        }
    }
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    int code = VEKException::WriteError;
    bool errorShown = false;
    if (makePrivatePath(tempCopiesPath, folder)) {
        WindowDisabled disabled(this);
        CryptoBatch batch(this, false);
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
        code = batch.decrypt(VEKCryptoThread::Job{path, itemPath, false, size});
        errorShown = batch.errorReported();
    }

    if (code == VEKException::NoError) {
        // Never executable; readable by the user alone.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!QFileInfo(path).isFile()) {
            okMessage(QMessageBox::Warning, tr("The file %1 could not be decrypted into the temporary folder.").arg(name));
            return;
        }
        if (!guard) {
            // The item went while it was decrypted: an edit could never go back.
            FileUtils::deleteFile(path, true);
            removeEmptyFolders(tempCopiesPath, folder);
            return;
        }
        // Watched before the program starts: a change it makes at once is not missed.
        fileWatcher->addFile(path, guard);
        if (openInProgram(path, false))
            return;
        if (fileWatcher->isWatched(path))
            fileWatcher->removeFile(path);
        FileUtils::deleteFile(path, true);
        removeEmptyFolders(tempCopiesPath, folder);
        okMessage(QMessageBox::Information,
                  tr("The application can not open it because it can not find any editors for this type of file."));
        return;
    }
    if (code == VEKException::Cancelled)
        return;
    VEKLOG(VEKLogger::Error) << "opening vault file failed" << code;

    // Only a data file that is there and cannot be read as ours is offered for deletion; a
    // drive that went away for a moment is not.
    const bool undecryptable = (code == VEKException::FileNotFound || code == VEKException::ReadError)
                               && QFileInfo(vaultFolder).isDir();
    if (!undecryptable) {
        if (!errorShown)
            okMessage(QMessageBox::Warning, VEKException::messageFor(code));
        return;
    }
    const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                   QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted.").arg(name),
                                   {QCoreApplication::translate("MainWindowClass", " Yes "),
                                    QCoreApplication::translate("MainWindowClass", " No ")});
    if (answer != 0 || !guard)
        return;
    try {
        VEKItemContainer *parent = guard->getParent();
        if (!parent || !removeChildItem(parent, name))
            return;
        commitAndShow(parent);
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}
