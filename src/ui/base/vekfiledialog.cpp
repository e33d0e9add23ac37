#include "vekfiledialog.h"

#include "useractivity.h"

#include <QListView>
#include <QTreeView>

VEKFileDialog::VEKFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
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
    return QFileDialog::event(event);
}
