#ifndef VEKBROWSEFOLDERDIALOG_H
#define VEKBROWSEFOLDERDIALOG_H

#include "vekdialog.h"

#include <memory>

class MainWindowBase;
class QTreeWidgetItem;
class VEKItemContainer;

namespace Ui {
class VEKBrowseFolderDialog;
}

// The picker of the move command: the folders of one vault as a tree; returns the path of the
// chosen folder (the vault item itself names the vault's root). OK needs a current item.
class VEKBrowseFolderDialog : public VEKDialog
{
    Q_OBJECT

public:
    explicit VEKBrowseFolderDialog(MainWindowBase *mainWindow);
    ~VEKBrowseFolderDialog() override;

    // Lists the vault and its folders, nothing expanded or selected.
    void setVault(VEKItemContainer *vault);
    // The item path of the current folder; read after the dialog was accepted.
    QString getSelectedPath() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_folderTreeView_itemSelectionChanged();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    QTreeWidgetItem *addFolderItem(QTreeWidgetItem *parent, const QString &name, const QString &path);
    void addSubFolders(QTreeWidgetItem *item, VEKItemContainer *container);

    std::unique_ptr<Ui::VEKBrowseFolderDialog> ui;
    MainWindowBase *m_mainWindow;
    VEKItemContainer *m_vault = nullptr;
};

#endif // VEKBROWSEFOLDERDIALOG_H
