#include "mainwindow.h"
#include "guiwait.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "guiitemlocker.h"
#include "localfilesystemmodel.h"
#include "poolwait.h"
#include "processvalues.h"
#include "vekcheck.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "vekinputdialog.h"
#include "veklogger.h"
#include "vekvault.h"
#include "viewhelpers.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

using Hollin::FileUtils;

namespace {

bool isHexName(const QString &name, int length)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    return name.size() == length && hex.match(name).hasMatch();
}

// A data or index file (32 hexadecimal digits), or the temporary name one is written under.
bool isStoredFileName(const QString &name)
{
    if (isHexName(name, 32))
        return true;
    const QStringList parts = name.split(QLatin1Char('.'));
    return parts.size() == 3 && isHexName(parts.at(0), 32) && parts.at(2) == QLatin1String("tmp");
}

bool isVaultFileName(const QString &name)
{
    static const QStringList own = {QStringLiteral("version.dat"), QStringLiteral("index.dat"),
                                    QStringLiteral("keychain.dat"), QStringLiteral("vekkey.dat"),
                                    QStringLiteral("synclist.dat"), QStringLiteral("desktop.ini"),
                                    QStringLiteral("vault.ico")};
    if (own.contains(name) || isStoredFileName(name))
        return true;
    // A synchronisation peer's state.
    return name.endsWith(QLatin1String(".sync")) && isHexName(name.left(name.size() - 5), 32);
}

bool removeRegularFile(const QFileInfo &entry)
{
    return !entry.isFile() || entry.isSymLink() || QFile::remove(entry.filePath());
}

// Removes what a vault keeps in its folder, and the folder when nothing else is left in it; a
// file of the user's that shares the folder stays, and so does the folder then. A drive's root
// and the home folder are never removed. Links are never followed. False when a file of the
// vault could not be removed.
bool removeVaultFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink())
        return true;
    bool ok = true;
    // What makes the folder a vault goes first: a removal cut short leaves no half vault that
    // loads, or that a vault search lists again.
    for (const QString &name : {QStringLiteral("version.dat"), QStringLiteral("index.dat")})
        ok = removeRegularFile(QFileInfo(folder + QLatin1Char('/') + name)) && ok;
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QFileInfoList entries = QDir(folder).entryInfoList(all);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isSymLink())
            continue;
        if (entry.isDir() && (name == QLatin1String("idx") || isHexName(name, 2))) {
            for (const QFileInfo &stored : QDir(entry.filePath()).entryInfoList(all)) {
                if (isStoredFileName(stored.fileName()))
                    ok = removeRegularFile(stored) && ok;
            }
            QDir().rmdir(entry.filePath());
        } else if (entry.isFile() && isVaultFileName(name)) {
            ok = removeRegularFile(entry) && ok;
        }
    }
    const QString canonical = info.canonicalFilePath();
    const bool protectedFolder = canonical == QStorageInfo(canonical).rootPath()
                                 || canonical == QFileInfo(QDir::homePath()).canonicalFilePath();
    if (!protectedFolder)
        QDir().rmdir(folder);
    return ok;
}

} // namespace

// ---- Items leaving the tree ----

void MainWindow::letGoOf(VEKItem *doomed)
{
    if (!doomed)
        return;
    for (VEKItem *shown = vaultModel->container(); shown; shown = shown->getParent()) {
        if (shown == doomed) {
            restoreVaultModel();
            vaultModel->setContainer(doomed->getParent() ? doomed->getParent() : VEKFileSystem::getInstance());
            return;
        }
    }
}

void MainWindow::resetVaultViews()
{
    vaultModel->setContainer(vaultModel->container());
    VEKFileSystemTreeModel::getInstance()->refresh();
}

bool MainWindow::removeChildItem(VEKItemContainer *container, const QString &name)
{
    return removeChildItems(container, { name }) > 0;
}

int MainWindow::removeChildItems(VEKItemContainer *container, const QStringList &names)
{
    GuiItemLocker lock(container, true);
    QStringList found;
    for (const QString &name : names) {
        if (VEKItem *child = container->childByName(name)) {
            letGoOf(child);
            found << child->getName();
        }
    }
    if (found.isEmpty())
        return 0;
    // One pass over the folder and one reset of the views, whatever the number of items.
    const int removed = container->removeItems_imp(found);
    resetVaultViews();
    return removed;
}

bool MainWindow::refuseOnReadOnlyDevice()
{
    if (readOnlyDrive) {
        okMessage(QMessageBox::Warning, tr("The drive cannot be written: %1 is in read-only mode.")
                                            .arg(QStringLiteral("Lockora")));
        return true;
    }
    if (!pellmorDevice)
        return false;
    okMessage(QMessageBox::Warning, tr("This app is running on a Pellmor device and is in read-only mode."));
    return true;
}

// ---- The item a command acts on ----

VEKItem *MainWindow::currentItem()
{
    if (ui->dirView->hasFocus())
        return vaultModel->container();
    const QList<VEKItem *> selected = selectedItems();
    return selected.size() == 1 ? selected.first() : vaultModel->container();
}

QString MainWindow::askItemName(const QString &title, const QString &label, const QString &initial)
{
    VEKInputDialog dialog(this, title, label);
    dialog.setObjectName(QStringLiteral("itemNameDialog"));
    dialog.setTextValue(initial);
    prepareDialog(&dialog);
    startTimeOut();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString text = dialog.textValue();
    // Accepted with nothing typed: an empty, not a null, text.
    return text.isNull() ? QStringLiteral("") : text;
}

// ---- New folder ----

void MainWindow::on_actionNew_Folder_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    if (activeModelPointer && activeModelPointer->objectName() == QLatin1String("LocalFileSystemModel")) {
        newLocalFolder();
        return;
    }
    VEKItemContainer *container = currentContainer();
    VEK_CHECK(container);
    const QPointer<VEKItemContainer> guard(container);
    try {
        bool acceptsFolders = false;
        {
            GuiItemLocker lock(container, false);
            acceptsFolders = container->canAddFolder();
        }
        if (!acceptsFolders) {
            okMessage(QMessageBox::Warning, tr("You cannot create a folder here."));
            return;
        }
        // The name first: the container is not held while the user types.
        const QString name = askItemName(windowTitle(), tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')),
                                         QString())
                                 .trimmed();
        if (name.isEmpty() || !guard)
            return;
        if (!FileUtils::isValidFileName(name) || !VEKItem::isSafeName(name)) {
            showStandardMessage(QMessageBox::Information, windowTitle(),
                                tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name),
                                QMessageBox::Ok);
            return;
        }
        {
            GuiItemLocker lock(container, true);
            if (container->childByName(name)) {
                lock.release();
                okMessage(QMessageBox::Information, tr("A folder with the name you specified already exists. Specify a "
                                                       "different folder name and try again."));
                return;
            }
            if (!container->canAddFolder())
                return;
            VEKFolder *folder = container->addFolder_imp(name);
            const QString path = folder->getFullPath();
            if (!navigationHistory.contains(path)) {
                navigationHistory.append(path);
                historyPosition = navigationHistory.size();
            }
            const QDateTime now = VEKClock::now();
            folder->setCreated(now);
            folder->setModified(now);
        }
        commitAndShow(container);
        selectCurrentDirViewItem();
        selectRowNamed(activeVaultView(), name);
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::newLocalFolder()
{
    const QString name = askItemName(windowTitle(), tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')),
                                     QString())
                             .trimmed();
    if (name.isEmpty())
        return;
    QString parent = localDirModel->filePath(ui->fsDirView->currentIndex());
    if (parent.isEmpty())
        parent = localFileModel->rootPath();
    // One folder inside the one shown, nothing else.
    const bool oneName = !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
    if (parent.isEmpty() || !oneName || !QDir(parent).mkdir(name)) {
        okMessage(QMessageBox::Warning, tr("Failed to create the '%1' directory").arg(name));
        return;
    }
    refreshLocalFileList(QString());
}

// ---- Rename ----

void MainWindow::on_actionRenameItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    VEKItem *item = currentItem();
    if (!item || item->isRoot())
        return;
    const QPointer<VEKItem> guard(item);
    try {
        QString oldName;
        bool isFile = false;
        {
            GuiItemLocker lock(item, false);
            oldName = item->getName();
            isFile = item->className() == VEKItem::FileClass;
        }
        const QString name = askItemName(windowTitle(), tr("Please enter a new name:") + QString(40, QLatin1Char(' ')), oldName)
                                 .trimmed();
        if (name.isEmpty() || !guard)
            return;
        if (!FileUtils::isValidFileName(name) || !VEKItem::isSafeName(name)) {
            showStandardMessage(QMessageBox::Information, windowTitle(),
                                isFile ? tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name)
                                       : tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name),
                                QMessageBox::Ok);
            return;
        }
        if (isFile && FileUtils::getSuffix(oldName) != FileUtils::getSuffix(name)
            && showStandardMessage(QMessageBox::Question, windowTitle(),
                                   tr("The file name extension is going to be changed. Do you really want to rename it?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return;
        if (!guard)
            return;

        VEKItem *vaultItem = nullptr;
        if (getVault(item, vaultItem) != 0 || !vaultItem) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        // Our clipboard names items by path: a paste skips what no longer resolves.
        VEKLOG(VEKLogger::Debug) << "flush clipboard";
        const QPointer<VEKItemContainer> parent = item->getParent();
        if (!parent)
            return;
        const bool isVault = item->isVault();
        const bool caseOnly = name.compare(oldName, Qt::CaseInsensitive) == 0;
        {
            GuiItemLocker lock(parent, true);
            if (!caseOnly && parent->childByName(name)) {
                lock.release();
                okMessage(QMessageBox::Information, tr("An item with the name you specified already exists. Please try again."));
                return;
            }
            if (caseOnly && !isVault) {
                // The container's rename leaves a change of case alone; the user asked for it.
                item->setName(name);
                parent->setChanged_imp();
            } else {
                parent->renameItem_imp(oldName, name);
            }
            item->setModified(VEKClock::now());
        }
        // A vault keeps its name in its version file and its own index; the commit of its
        // parent, the root, writes the vault list. Any other item: the commit saves its vault.
        if (isVault) {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            if (saveVaultVersionOnPool(vault) != 0)
                VEKLOG(VEKLogger::Error) << "cannot write the version file of the renamed vault";
            // The waits let the window work: the vault may go meanwhile.
            if (guard)
                reportSave(vault->getName(), saveVaultOnPool(vault));
            if (guard)
                VEKFileSystem::getInstance()->renameVaultItem(oldName, name);
        }
        if (!parent)
            return;
        commitAndShow(parent);
        selectCurrentDirViewItem();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

// ---- Delete ----

bool MainWindow::writeVaultListFirst()
{
    // Before the unlock there is no list of this session on the drive to follow.
    if (!sessionKeySet())
        return true;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    const int written = runOnPoolAndWait([root, listPath] { return root->saveToFile(listPath, sessionKey()); });
    if (written == 0)
        return true;
    okMessage(QMessageBox::Warning,
              tr("The list of vaults could not be saved to %1.").arg(QDir::toNativeSeparators(listPath)));
    return false;
}

void MainWindow::on_actionDeleteItem_triggered()
{
    IdleGuard idle(this);
    const QList<VEKItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    VEKLOG(VEKLogger::Debug) << "flush clipboard";
    const QList<QPointer<VEKItem>> items(selected.cbegin(), selected.cend());
    VEKFileSystem *root = VEKFileSystem::getInstance();

    struct Removal
    {
        QPointer<VEKItemContainer> parent;
        QString name;
    };
    QList<Removal> removals;
    QList<QPointer<VEKItemContainer>> changed;
    bool asked = false;
    bool deleted = false;
    try {
        for (const QPointer<VEKItem> &item : items) {
            if (!item || !item->getParent())
                continue;
            VEKItemContainer *parent = item->getParent();
            if (item->isVault()) {
                auto *vault = static_cast<VEKVault *>(item.data());
                const QString folder = vault->getPhysicalPath();
                const QString name = vault->getName();
                if (QFileInfo(folder).isDir()
                    && showStandardMessage(QMessageBox::Question, windowTitle(),
                                           tr("You have choosen to delete the vault titled [%1]. All files within this "
                                              "vault will also be deleted. Do you wish to continue?")
                                               .arg(name),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                           != QMessageBox::Yes)
                    continue;
                if (!item)
                    continue;
                // The list without the vault reaches the drive before any file of it goes: cut
                // short or on a full disk, the vault is listed and whole, or not listed at all.
                const VEKFileSystemEntryList listed = root->getVaultList();
                root->removeVaultItem(name);
                if (!writeVaultListFirst()) {
                    root->getVaultList() = listed;
                    continue;
                }
                if (!item)
                    continue;
                // The unload frees the vault's items: nothing may show them any more.
                letGoOf(vault);
                VEKFileSystemTreeModel::getInstance()->refresh();
                vault->unload();
                // A large vault has many files: they go on the pool, the lock waits.
                const bool removed = GuiWait::onPool(tr("Removing the vault's files"), [folder] {
                                         return removeVaultFolder(folder);
                                     }).value_or(false);
                if (!removed)
                    okMessage(QMessageBox::Warning,
                              tr("Some files of the vault %1 could not be removed from %2.")
                                  .arg(name, QDir::toNativeSeparators(folder)));
                root->detachChild(name);
                resetVaultViews();
                root->setModified(VEKClock::now());
                deleted = true;
                if (!changed.contains(root))
                    changed << root;
                continue;
            }
            if (!asked) {
                asked = true;
                if (showStandardMessage(QMessageBox::Question, windowTitle(),
                                        tr("Do you really want to delete the selected item(s)?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes) {
                    unsetCursor();
                    return;
                }
                if (!item)
                    continue;
            }
            deleted = true;
            removals.append(Removal{parent, item->getName()});
            parent->setModified(VEKClock::now());
        }
    } catch (const VEKException &e) {
        showEngineError(e);
    }

    // Noted removals take place even after an error above; each folder's in one go.
    QList<QPair<QPointer<VEKItemContainer>, QStringList>> groups;
    QHash<VEKItemContainer *, int> groupOf;
    for (const Removal &removal : qAsConst(removals)) {
        if (!removal.parent)
            continue;
        int at = groupOf.value(removal.parent, -1);
        if (at < 0) {
            at = groups.size();
            groupOf.insert(removal.parent, at);
            groups.append({ removal.parent, {} });
        }
        groups[at].second << removal.name;
    }
    for (const auto &group : qAsConst(groups)) {
        if (!group.first)
            continue;
        try {
            removeChildItems(group.first, group.second);
            if (!changed.contains(group.first))
                changed << group.first;
        } catch (const VEKException &e) {
            showEngineError(e);
        }
    }
    unsetCursor();
    if (!deleted)
        return;
    // The hits may hold what was deleted: they are looked up again in an index without it.
    if (std::any_of(changed.cbegin(), changed.cend(), [](const QPointer<VEKItemContainer> &c) { return !c.isNull(); })) {
        rebuildSearchIndexNow();
        showSearchHits(ui->qSearchLed->text());
    }
    // Every vault that lost items is saved, not only the last one.
    commitContainerChanges(changed);
    VEKItemContainer *shown = nullptr;
    for (const QPointer<VEKItemContainer> &container : qAsConst(changed)) {
        if (container)
            shown = container;
    }
    if (shown) {
        showContainer(shown);
        selectCurrentDirViewItem();
    } else {
        restoreVaultModel();
    }
}
