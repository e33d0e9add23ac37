#include "localcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "veksearchindex.h"
#include "veksearchmodel.h"

#include <QDir>
#include <QFileSystemModel>

using Hollin::FileUtils;

LocalController::LocalController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

LocalController::~LocalController() = default;

void LocalController::newFolder()
{
    const QString name =
        m_window->askItemName(m_window->windowTitle(),
                              tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' ')), QString())
            .trimmed();
    if (name.isEmpty())
        return;
    QString parent = m_window->localDirModel->filePath(m_window->ui->fsDirView->currentIndex());
    if (parent.isEmpty())
        parent = m_window->localFileModel->rootPath();
    // One folder inside the one shown, nothing else.
    const bool oneName = !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
    if (parent.isEmpty() || !oneName || !QDir(parent).mkdir(name)) {
        m_window->okMessage(QMessageBox::Warning, tr("Failed to create the '%1' directory").arg(name));
        return;
    }
    m_window->refreshLocalFileList(QString());
}

void LocalController::renameSelection()
{
    // Each rename re-lists the folder, so the entries are taken first.
    QList<QFileInfo> entries;
    for (const QModelIndex &index : m_window->ui->fsTreeView->selectionModel()->selectedRows(0)) {
        if (index.isValid())
            entries << m_window->localFileModel->getFileInfo(index);
    }
    for (const QFileInfo &info : qAsConst(entries)) {
        const QString path = info.absoluteFilePath();
        const QString name =
            m_window->askItemName(MainWindow::appTitle(), tr("Please enter a new name:") + QString(40, QLatin1Char(' ')),
                                  FileUtils::getFileName(path));
        if (name.isEmpty())
            continue;
        const QString newPath = info.absolutePath() + QLatin1Char('/') + name;
        // The name of one entry in the same folder, nothing else.
        const bool oneName = !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
        if (oneName && (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())) {
            m_window->okMessage(QMessageBox::Information,
                                tr("An item with the name you specified already exists. Please try again."),
                                MainWindow::appTitle());
        } else if (!oneName || !QDir().rename(path, newPath)) {
            m_window->okMessage(QMessageBox::Information, tr("The application can not rename a file"),
                                MainWindow::appTitle());
        }
    }
}

void LocalController::deleteSelection()
{
    QStringList paths;
    for (const QModelIndex &index : m_window->ui->fsTreeView->selectionModel()->selectedRows(0)) {
        const QFileInfo info = m_window->localFileModel->getFileInfo(index);
        if (!info.filePath().isEmpty())
            paths << info.absoluteFilePath();
    }
    if (paths.isEmpty())
        return;
    if (m_window->showStandardMessage(QMessageBox::Question, m_window->windowTitle(),
                                      tr("Do you really want to delete the selected item(s)?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    VEKSearchModel *search = VEKSearchModel::getInstance(m_window);
    search->setItems({});
    // In the background; the list follows the folder as the entries go.
    for (const QString &path : qAsConst(paths))
        FileUtils::removeDelayed(path, false);
    search->setItems(VEKSearchIndex::getInstance()->lookup(m_window->ui->qSearchLed->text()));
}
