#include "itemscontroller.h"
#include "navigationcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "guiitemlocker.h"
#include "guiwait.h"
#include "processvalues.h"
#include "runningcommands.h"
#include "vekcheck.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "vekfolder.h"
#include "veklogger.h"
#include "vekvault.h"
#include "viewhelpers.h"

#include <QDir>
#include <QHash>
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

ItemsController::ItemsController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

ItemsController::~ItemsController() = default;

// ---- New folder ----

bool ItemsController::refuseUnsafeName(const QString &title, const QString &name, bool isFile)
{
    if (FileUtils::isValidFileName(name) && VEKItem::isSafeName(name))
        return false;
    m_window->showStandardMessage(
        QMessageBox::Information, title,
        isFile ? tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name)
               : tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name),
        QMessageBox::Ok);
    return true;
}

void ItemsController::newFolder()
{
    VEKItemContainer *container = m_window->currentContainer();
    VEK_CHECK(container);
    const QPointer<VEKItemContainer> guard(container);
    const QString title = m_window->windowTitle();
    try {
        bool acceptsFolders = false;
        {
            GuiItemLocker lock(container, false);
            acceptsFolders = container->canAddFolder();
        }
        if (!acceptsFolders) {
            m_window->okMessage(QMessageBox::Warning, tr("You cannot create a folder here."));
            return;
        }
        // The name first: the container is not held while the user types.
        const QString name =
            m_window->askItemName(title, tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')),
                                  QString())
                .trimmed();
        if (name.isEmpty() || !guard)
            return;
        if (refuseUnsafeName(title, name, false))
            return;
        if (!addNamedFolder(container, name))
            return;
        m_window->commitAndShow(container);
        m_window->selectCurrentDirViewItem();
        selectRowNamed(m_window->activeVaultView(), name);
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

bool ItemsController::addNamedFolder(VEKItemContainer *container, const QString &name)
{
    GuiItemLocker lock(container, true);
    if (container->childByName(name)) {
        lock.release();
        m_window->okMessage(QMessageBox::Information, tr("A folder with the name you specified already exists. "
                                                         "Specify a different folder name and try again."));
        return false;
    }
    if (!container->canAddFolder())
        return false;
    VEKFolder *folder = container->addFolder_imp(name);
    const QString path = folder->getFullPath();
    m_window->navigation()->addToHistory(path);
    const QDateTime now = VEKClock::now();
    folder->setCreated(now);
    folder->setModified(now);
    return true;
}

// ---- Rename ----

void ItemsController::renameCurrent()
{
    VEKItem *item = m_window->currentItem();
    if (!item || item->isRoot())
        return;
    const QPointer<VEKItem> guard(item);
    const QString title = m_window->windowTitle();
    try {
        QString oldName;
        bool isFile = false;
        {
            GuiItemLocker lock(item, false);
            oldName = item->getName();
            isFile = item->className() == VEKItem::FileClass;
        }
        const QString name =
            m_window->askItemName(title, tr("Please enter a new name:") + QString(40, QLatin1Char(' ')), oldName)
                .trimmed();
        if (name.isEmpty() || !guard)
            return;
        if (refuseUnsafeName(title, name, isFile))
            return;
        if (isFile && FileUtils::getSuffix(oldName) != FileUtils::getSuffix(name)
            && m_window->showStandardMessage(
                   QMessageBox::Question, title,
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
        if (!parent || !renameInParent(parent, item, oldName, name))
            return;
        // A vault keeps its name in its version file and its own index; the commit of its
        // parent, the root, writes the vault list. Any other item: the commit saves its vault.
        if (item->isVault()) {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            if (m_window->saveVaultVersionOnPool(vault) != 0)
                VEKLOG(VEKLogger::Error) << "cannot write the version file of the renamed vault";
            // The waits let the window work: the vault may go meanwhile.
            if (guard)
                m_window->reportSave(vault->getName(), m_window->saveVaultOnPool(vault));
            if (guard)
                VEKFileSystem::getInstance()->renameVaultItem(oldName, name);
        }
        if (!parent)
            return;
        m_window->commitAndShow(parent);
        m_window->selectCurrentDirViewItem();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

bool ItemsController::renameInParent(VEKItemContainer *parent, VEKItem *item, const QString &oldName,
                                     const QString &name)
{
    const bool caseOnly = name.compare(oldName, Qt::CaseInsensitive) == 0;
    GuiItemLocker lock(parent, true);
    if (!caseOnly && parent->childByName(name)) {
        lock.release();
        m_window->okMessage(QMessageBox::Information,
                            tr("An item with the name you specified already exists. Please try again."));
        return false;
    }
    if (caseOnly && !item->isVault()) {
        // The container's rename leaves a change of case alone; the user asked for it.
        item->setName(name);
        parent->setChanged_imp();
    } else {
        parent->renameItem_imp(oldName, name);
    }
    item->setModified(VEKClock::now());
    return true;
}

// ---- Delete ----

bool ItemsController::writeVaultListFirst()
{
    // Before the unlock there is no list of this session on the drive to follow.
    if (!sessionKeySet())
        return true;
    if (m_window->saveVaultListOnPool() == 0)
        return true;
    const QString listPath = m_window->settingsPath + QStringLiteral("/filesystem.dat");
    m_window->okMessage(QMessageBox::Warning, tr("The list of vaults could not be saved to %1.")
                                                  .arg(QDir::toNativeSeparators(listPath)));
    return false;
}

bool ItemsController::deleteVault(VEKVault *vault)
{
    const QPointer<VEKVault> guard(vault);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString folder = vault->getPhysicalPath();
    const QString name = vault->getName();
    if (QFileInfo(folder).isDir()
        && m_window->showStandardMessage(QMessageBox::Question, m_window->windowTitle(),
                                         tr("You have choosen to delete the vault titled [%1]. All files within "
                                            "this vault will also be deleted. Do you wish to continue?")
                                             .arg(name),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    if (!guard)
        return false;
    // Its synchronisation scans end before it goes; one that does not in time leaves the vault
    // as it is, to be deleted once the drive answers.
    if (!m_window->stopVaultScans(vault->getId())) {
        m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
        return false;
    }
    // The stop waited with the window working: the vault may have gone meanwhile.
    if (!guard)
        return false;
    if (!VEKFileWatcher::beforeItemsLeave({vault}) || !guard)
        return false;
    // The list without the vault reaches the drive before any file of it goes: cut short or on
    // a full disk, the vault is listed and whole, or not listed at all.
    const VEKFileSystemEntryList listed = root->getVaultList();
    root->removeVaultItem(name);
    if (!writeVaultListFirst()) {
        root->getVaultList() = listed;
        return false;
    }
    if (!guard)
        return false;
    // The unload frees the vault's items: nothing may show them any more.
    m_window->letGoOf(vault);
    VEKFileSystemTreeModel::getInstance()->refresh();
    vault->unload();
    // A large vault has many files: they go on the pool, the lock waits.
    const QFuture<bool> removal = QtConcurrent::run([folder] { return removeVaultFolder(folder); });
    GuiWait wait(tr("Removing the vault's files"));
    const bool removed = wait.forFuture(removal) == GuiWait::Result::Finished && removal.result();
    if (!removal.isFinished())
        m_window->commands().adopt(tr("Removing the vault's files"), removal);
    if (!removed)
        m_window->okMessage(QMessageBox::Warning, tr("Some files of the vault %1 could not be removed from %2.")
                                                      .arg(name, QDir::toNativeSeparators(folder)));
    root->detachChild(name);
    m_window->resetVaultViews();
    root->setModified(VEKClock::now());
    return true;
}

void ItemsController::deleteSelection()
{
    const QList<VEKItem *> selected = m_window->selectedItems();
    if (selected.isEmpty())
        return;
    m_window->setCursor(Qt::WaitCursor);
    VEKLOG(VEKLogger::Debug) << "flush clipboard";
    const QList<QPointer<VEKItem>> items(selected.cbegin(), selected.cend());
    VEKFileSystem *root = VEKFileSystem::getInstance();

    QList<QPair<QPointer<VEKItemContainer>, QString>> removals;
    ContainerList changed;
    bool asked = false;
    bool deleted = false;
    try {
        for (const QPointer<VEKItem> &item : items) {
            if (!item || !item->getParent())
                continue;
            VEKItemContainer *parent = item->getParent();
            if (item->isVault()) {
                if (!deleteVault(static_cast<VEKVault *>(item.data())))
                    continue;
                deleted = true;
                if (!changed.contains(root))
                    changed << root;
                continue;
            }
            if (!asked) {
                asked = true;
                if (m_window->showStandardMessage(QMessageBox::Question, m_window->windowTitle(),
                                                  tr("Do you really want to delete the selected item(s)?"),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes) {
                    m_window->unsetCursor();
                    return;
                }
                if (!item)
                    continue;
            }
            deleted = true;
            removals.append({parent, item->getName()});
            parent->setModified(VEKClock::now());
        }
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }

    // Noted removals take place even after an error above; their opened files are stored first.
    removeNoted(removals, changed);
    m_window->unsetCursor();
    if (deleted)
        finishDelete(changed);
}

void ItemsController::removeNoted(const QList<QPair<QPointer<VEKItemContainer>, QString>> &removals,
                                  ContainerList &changed)
{
    // Each folder's in one go.
    QList<QPair<QPointer<VEKItemContainer>, QStringList>> groups;
    QHash<VEKItemContainer *, int> groupOf;
    for (const auto &removal : removals) {
        if (!removal.first)
            continue;
        int at = groupOf.value(removal.first, -1);
        if (at < 0) {
            at = groups.size();
            groupOf.insert(removal.first, at);
            groups.append({removal.first, {}});
        }
        groups[at].second << removal.second;
    }
    for (const auto &group : qAsConst(groups)) {
        if (!group.first)
            continue;
        try {
            // A folder that lost nothing (an opened copy's store held it) is not saved.
            if (m_window->removeChildItems(group.first, group.second) > 0 && !changed.contains(group.first))
                changed << group.first;
        } catch (const VEKException &e) {
            m_window->showEngineError(e);
        }
    }
}

void ItemsController::finishDelete(const ContainerList &changed)
{
    // The hits may hold what was deleted: they are looked up again in an index without it.
    if (std::any_of(changed.cbegin(), changed.cend(), [](const QPointer<VEKItemContainer> &c) { return !c.isNull(); })) {
        m_window->rebuildSearchIndexNow();
        m_window->showSearchHits(m_window->ui->qSearchLed->text());
    }
    // Every vault that lost items is saved, not only the last one.
    m_window->commitContainerChanges(changed);
    VEKItemContainer *shown = nullptr;
    for (const QPointer<VEKItemContainer> &container : changed) {
        if (container)
            shown = container;
    }
    if (shown) {
        m_window->showContainer(shown);
        m_window->selectCurrentDirViewItem();
    } else {
        m_window->restoreVaultModel();
    }
}
