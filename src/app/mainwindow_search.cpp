#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "searchcontroller.h"
#include "veklistview.h"
#include "vektreeview.h"

SearchController *MainWindow::search()
{
    if (!searchController)
        searchController = new SearchController(this);
    return searchController;
}

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    search()->textChanged(text);
}

void MainWindow::rebuildSearchIndexNow()
{
    search()->rebuildNow();
}

void MainWindow::showSearchHits(const QString &text)
{
    search()->showHits(text);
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
