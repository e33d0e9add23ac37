#include "mainwindow.h"
#include "itemscontroller.h"
#include "guiwait.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "guiitemlocker.h"
#include "localfilesystemmodel.h"
#include "processvalues.h"
#include "vekcheck.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "vekfolder.h"
#include "vekinputdialog.h"
#include "veklogger.h"
#include "vekvault.h"
#include "viewhelpers.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHash>
#include <QPointer>

#include <algorithm>

using Hollin::FileUtils;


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

bool MainWindow::removeChildItem(VEKItemContainer *container, const QString &name, int lockBoundMs)
{
    return removeChildItems(container, { name }, lockBoundMs) > 0;
}

int MainWindow::removeChildItems(VEKItemContainer *container, const QStringList &names, int lockBoundMs)
{
    bool noted = false;
    if (fileWatcher && fileWatcher->hasCopies()) {
        // Opened copies of what goes keep their changes; the user is told they stay open.
        const QPointer<VEKItemContainer> guard(container);
        QList<VEKItem *> leaving;
        {
            GuiItemLocker lock(container, false, lockBoundMs);
            for (const QString &name : names) {
                if (VEKItem *child = container->childByName(name))
                    leaving << child;
            }
        }
        if (!VEKFileWatcher::beforeItemsLeave(leaving) || !guard)
            return 0;
        noted = !leaving.isEmpty();
    }
    try {
        GuiItemLocker lock(container, true, lockBoundMs);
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
    } catch (const VEKException &e) {
        // The items are still there (busy folder, failed index write): their opened copies go on
        // storing into them.
        if (noted && e.code() != VEKException::InvalidPointer)
            VEKFileWatcher::itemsStayed();
        throw;
    }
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

// ---- New folder, rename and delete (ItemsController) ----

ItemsController *MainWindow::items()
{
    if (!itemsController)
        itemsController = new ItemsController(this);
    return itemsController;
}

void MainWindow::on_actionNew_Folder_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    if (activeModelPointer && activeModelPointer->objectName() == QLatin1String("LocalFileSystemModel"))
        newLocalFolder();
    else
        items()->newFolder();
}

void MainWindow::on_actionRenameItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    items()->renameCurrent();
}

void MainWindow::on_actionDeleteItem_triggered()
{
    IdleGuard idle(this);
    items()->deleteSelection();
}
