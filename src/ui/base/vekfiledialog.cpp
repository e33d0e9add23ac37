#include "vekfiledialog.h"

#include "useractivity.h"

#include <QDir>
#include <QEvent>
#include <QHash>
#include <QListView>
#include <QTreeView>

namespace {

// The folder each kind of dialog (by object name) was last accepted in, for this run only.
QHash<QString, QString> &lastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

VEKFileDialog::VEKFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory.isEmpty() ? QDir::homePath() : directory, filter)
    , m_startWhereLeft(directory.isEmpty())
{
    // Qt's widgets exist only without the native dialog; the selection modes below need them.
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

void VEKFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    lastFolders().insert(objectName(), fileMode() == QFileDialog::Directory ? files.first()
                                                                          : directory().absolutePath());
    emit filesSelected(files);
    QDialog::accept();
}

void VEKFileDialog::On_UserAction()
{
    emit userAction();
}

bool VEKFileDialog::event(QEvent *event)
{
    if (isUserActivity(event))
        emit userAction();
    if (event->type() == QEvent::Show && m_startWhereLeft) {
        m_startWhereLeft = false;
        const QString last = lastFolders().value(objectName());
        if (!last.isEmpty() && QDir(last).exists())
            setDirectory(last);
    }
    return QFileDialog::event(event);
}
