#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "poolwait.h"
#include "vekexception.h"
#include "veklistview.h"
#include "veklogger.h"
#include "veksearchindex.h"
#include "veksearchmodel.h"
#include "vektreeview.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QtConcurrent>

namespace {

void rebuildIndex()
{
    try {
        VEKSearchIndex::getInstance()->rebuildSearchIndex();
    } catch (const std::exception &e) {
        VEKLOG(VEKLogger::Error) << "search index rebuild failed" << e.what();
    }
}

} // namespace

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    // Stopped before the wait box, so the idle lock cannot fall in the build. The lock empties
    // the field after it closed the vaults: the timer stays off then.
    stopIdleTimer();
    const auto restart = qScopeGuard([this] {
        if (vaultsOpen)
            startTimeOut();
    });
    if (!vaultsOpen || isLocked()) {
        restoreVaultModel();
        return;
    }
    // An empty text needs no index: building one would only hold the window up.
    if (!searchIndexBuilt && !text.isEmpty()) {
        searchIndexBuilt = true;
        buildSearchIndex();
        return;
    }
    try {
        if (text.isEmpty()) {
            restoreVaultModel();
            ui->qSearchLed->setFocus();
        } else {
            showSearchHits(text);
        }
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::buildSearchIndex()
{
    VEKSearchIndex::getInstance()->clear();
    if (!searchWatcher)
        searchWatcher = new QFutureWatcher<void>(this);
    connect(searchWatcher, &QFutureWatcherBase::finished, this, &MainWindow::rebuildSearchIndexFinished,
            Qt::UniqueConnection);
    searchBuildCancelled = false;
    searchBuildPending = true;
    // Vaults come and go only after the build, as they do after a batch; the lock alone
    // stops it.
    holdDriveEvents(true);
    const auto release = qScopeGuard([this] { holdDriveEvents(false); });
    searchFuture = QtConcurrent::run(QThreadPool::globalInstance(), rebuildIndex);
    searchWatcher->setFuture(searchFuture);

    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("searchWaitBox"));
    box->setWindowTitle(windowTitle());
    box->setText(QCoreApplication::translate("MainWindowClass", "Please wait untill build of search index finished..."));
    // No button, and no automatic OK either: the user cannot end the wait.
    box->setStandardButtons(QMessageBox::NoButton);
    prepareDialog(box);
    searchWaitBox = box;
    // A build that already ended would leave a box that nothing closes.
    if (!searchFuture.isFinished())
        box->exec();
    searchWaitBox = nullptr;
    delete box;

    // Closed by a termination request while the build runs: it stops before the window goes.
    if (!searchFuture.isFinished())
        cancelSearchBuildAndWait();
    // The watcher's signal may still be on its way: the search runs here instead.
    if (searchBuildPending)
        rebuildSearchIndexFinished();
}

void MainWindow::rebuildSearchIndexFinished()
{
    disconnect(searchWatcher, &QFutureWatcherBase::finished, this, &MainWindow::rebuildSearchIndexFinished);
    if (!searchBuildPending)
        return;
    searchBuildPending = false;
    if (searchWaitBox)
        searchWaitBox->accept();
    if (searchBuildCancelled || isLocked())
        return;
    on_qSearchLed_textChanged(ui->qSearchLed->text());
}

void MainWindow::cancelSearchBuildAndWait()
{
    // A rebuild after a change runs in the background and one may wait to start: neither
    // may touch the vaults the lock is about to unload.
    searchRebuildQueued = false;
    const bool building = searchFuture.isStarted() && !searchFuture.isFinished();
    const bool rebuilding = searchRebuild && searchRebuild->isRunning();
    if (!building && !rebuilding) {
        if (searchWaitBox)
            searchWaitBox->reject();
        return;
    }
    if (building) {
        // Only part of the tree is in the index: the next search builds it again.
        searchBuildCancelled = true;
        searchIndexBuilt = false;
    }
    VEKSearchIndex::getInstance()->cancel();
    if (building)
        waitForTask(searchFuture);
    if (rebuilding)
        waitForTask(searchRebuild->future());
    if (searchWaitBox)
        searchWaitBox->reject();
}

void MainWindow::rebuildSearchIndexNow()
{
    VEKSearchIndex::getInstance()->clear();
    runOnPoolAndWait(rebuildIndex);
}

void MainWindow::showSearchHits(const QString &text)
{
    VEKSearchModel *model = VEKSearchModel::getInstance(this);
    model->setItems(VEKSearchIndex::getInstance()->lookup(text));
    if (ui->treeView->model() != model) {
        ui->treeView->setModel(model);
        ui->listView->setModel(model);
        connectVaultSelection();
    }
    // Hits come from anywhere: there is no one folder to add to or drop into.
    setVaultDragDrop(false);
    ui->actionAdd_Files->setEnabled(false);
    ui->actionNew_Folder->setEnabled(false);
    if (pellmorDevice)
        ui->actionChange_Password->setEnabled(false);
}

void MainWindow::setVaultDragDrop(bool on)
{
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)}) {
        view->setDragEnabled(on);
        view->setAcceptDrops(on);
        view->viewport()->setAcceptDrops(on);
    }
}
