#include "searchcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "guiwait.h"
#include "vekexception.h"
#include "veklistview.h"
#include "veklogger.h"
#include "veksearchindex.h"
#include "veksearchmodel.h"
#include "vektreeview.h"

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

SearchController::SearchController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void SearchController::textChanged(const QString &text)
{
    MainWindow &w = *m_window;
    // Held before the wait box, so the idle lock cannot fall in the build, not even after a box
    // meanwhile. The lock empties the field after it closed the vaults: the timer stays off then.
    w.holdIdleTimer();
    const auto restart = qScopeGuard([&w] {
        w.releaseIdleTimer();
        if (w.vaultsOpen)
            w.startTimeOut();
    });
    if (!w.vaultsOpen || w.isLocked()) {
        w.restoreVaultModel();
        return;
    }
    // An empty text needs no index: building one would only hold the window up.
    if (!w.searchIndexBuilt && !text.isEmpty()) {
        w.searchIndexBuilt = true;
        buildIndex();
        return;
    }
    try {
        if (text.isEmpty()) {
            w.restoreVaultModel();
            w.ui->qSearchLed->setFocus();
        } else {
            showHits(text);
        }
    } catch (const VEKException &e) {
        w.showEngineError(e);
    }
}

void SearchController::buildIndex()
{
    MainWindow &w = *m_window;
    VEKSearchIndex::getInstance()->clear();
    if (!m_watcher)
        m_watcher = new QFutureWatcher<void>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &SearchController::buildFinished, Qt::UniqueConnection);
    m_buildCancelled = false;
    m_buildPending = true;
    // Vaults come and go only after the build, as they do after a batch; the lock alone
    // stops it.
    w.holdDriveEvents(true);
    const auto release = qScopeGuard([&w] { w.holdDriveEvents(false); });
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), rebuildIndex);
    m_watcher->setFuture(m_future);

    auto *box = new QMessageBox(&w);
    box->setObjectName(QStringLiteral("searchWaitBox"));
    box->setWindowTitle(w.windowTitle());
    box->setText(QCoreApplication::translate("MainWindowClass", "Please wait untill build of search index finished..."));
    // No button, and no automatic OK either: the user cannot end the wait.
    box->setStandardButtons(QMessageBox::NoButton);
    w.prepareDialog(box);
    m_waitBox = box;
    bool timedOut = false;
    // A build that already ended would leave a box that nothing closes. The box closes when
    // the build has ended, or when a lock or termination request rejects it.
    if (!m_future.isFinished()) {
        box->open();
        GuiWait wait(box->text());
        wait.setDialog(box);
        timedOut = wait.forSignal(box, &QDialog::finished) == GuiWait::Result::TimedOut;
    }
    m_waitBox = nullptr;
    delete box;

    if (timedOut) {
        // The build goes on; its end still runs the search.
        VEKLOG(VEKLogger::Warning) << "the search index build goes on after its wait";
        w.showMessage(QMessageBox::Warning, w.windowTitle(),
                      MainWindow::tr("The search index is still being built: the search may not find "
                                     "every item yet."),
                      {MainWindow::okText()});
        return;
    }
    // Closed by a lock or termination request while the build runs: it stops before the
    // vaults go.
    if (!m_future.isFinished())
        cancelBuildAndWait();
    // The watcher's signal may still be on its way: the search runs here instead.
    if (m_buildPending)
        buildFinished();
}

void SearchController::buildFinished()
{
    disconnect(m_watcher, &QFutureWatcherBase::finished, this, &SearchController::buildFinished);
    if (!m_buildPending)
        return;
    m_buildPending = false;
    if (m_waitBox)
        m_waitBox->accept();
    if (m_buildCancelled || m_window->isLocked())
        return;
    textChanged(m_window->ui->qSearchLed->text());
}

bool SearchController::cancelBuildAndWait()
{
    MainWindow &w = *m_window;
    // A rebuild after a change runs in the background and one may wait to start: neither
    // may touch the vaults the lock is about to unload.
    w.searchRebuildQueued = false;
    const bool building = buildRunning();
    const bool rebuilding = w.searchRebuild && w.searchRebuild->isRunning();
    const auto closeBox = qScopeGuard([this] {
        if (m_waitBox)
            m_waitBox->reject();
    });
    if (!building && !rebuilding)
        return true;
    if (building) {
        // Only part of the tree is in the index: the next search builds it again.
        m_buildCancelled = true;
        w.searchIndexBuilt = false;
    }
    VEKSearchIndex::getInstance()->cancel();
    // Both tasks reach only the index, never this frame: one that outlives the wait is harmless
    // to it, but holds items, so whoever unloads them must not go on.
    GuiWait wait(MainWindow::tr("Stopping the search index build..."), MainWindow::StopBound);
    const bool stopped = wait.until([this, &w] {
        return m_future.isFinished() && (!w.searchRebuild || !w.searchRebuild->isRunning());
    }) == GuiWait::Result::Finished;
    if (!stopped)
        VEKLOG(VEKLogger::Warning) << "the search index build did not stop in time";
    return stopped;
}

void SearchController::rebuildNow()
{
    VEKSearchIndex::getInstance()->clear();
    if (!GuiWait::onPool(MainWindow::tr("Building the search index..."), rebuildIndex)) {
        VEKLOG(VEKLogger::Warning) << "the search index build goes on after its wait";
        m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(),
                              MainWindow::tr("The search index is still being built: the search may not find "
                                             "every item yet."),
                              {MainWindow::okText()});
    }
}

void SearchController::showHits(const QString &text)
{
    MainWindow &w = *m_window;
    VEKSearchModel *model = VEKSearchModel::getInstance(&w);
    model->setItems(VEKSearchIndex::getInstance()->lookup(text));
    if (w.ui->treeView->model() != model) {
        w.ui->treeView->setModel(model);
        w.ui->listView->setModel(model);
        w.connectVaultSelection();
    }
    // Hits come from anywhere: there is no one folder to add to or drop into.
    w.setVaultDragDrop(false);
    w.ui->actionAdd_Files->setEnabled(false);
    w.ui->actionNew_Folder->setEnabled(false);
    if (w.pellmorDevice)
        w.ui->actionChange_Password->setEnabled(false);
}
