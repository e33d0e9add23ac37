#include "vekbrowsefolderdialog.h"
#include "ui_vekbrowsefolderdialog.h"

#include "mainwindowbase.h"
#include "uiresources.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"

#include <QEvent>
#include <QPushButton>

VEKBrowseFolderDialog::VEKBrowseFolderDialog(MainWindowBase *mainWindow)
    : VEKDialog(mainWindow)
    , ui(std::make_unique<Ui::VEKBrowseFolderDialog>())
    , m_mainWindow(mainWindow)
{
    ensureUiResources();
    ui->setupUi(this);
    setFixedSize(392, 303);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QString());
}

VEKBrowseFolderDialog::~VEKBrowseFolderDialog() = default;

void VEKBrowseFolderDialog::setVault(VEKItemContainer *vault)
{
    m_vault = vault;
    ui->folderTreeView->clear();
    if (!vault)
        return;
    auto *top = new QTreeWidgetItem;
    top->setText(0, vault->getFullPath());
    top->setData(0, Qt::UserRole, vault->getPath());
    top->setIcon(0, QIcon(QStringLiteral(":/res/vltr_vault.png")));
    ui->folderTreeView->addTopLevelItem(top);
    addSubFolders(top, vault);
}

QTreeWidgetItem *VEKBrowseFolderDialog::addFolderItem(QTreeWidgetItem *parent, const QString &name,
                                                      const QString &path)
{
    auto *item = new QTreeWidgetItem(parent);
    item->setText(0, name);
    item->setData(0, Qt::UserRole, path);
    item->setIcon(0, QIcon(QStringLiteral(":/res/closedfolder.png")));
    return item;
}

void VEKBrowseFolderDialog::addSubFolders(QTreeWidgetItem *item, VEKItemContainer *container)
{
    // Each level stays read-locked while its folders are listed, so no reload frees them.
    VEKItemTryLocker locker(container, false, VEKItem::LockTimeout);
    container->ensureLoaded();
    for (VEKItem *child : container->getChildren()) {
        if (child->className() != VEKItem::FolderClass)
            continue;
        auto *folder = static_cast<VEKItemContainer *>(child);
        addSubFolders(addFolderItem(item, folder->getName(), folder->getPath()), folder);
    }
}

QString VEKBrowseFolderDialog::getSelectedPath() const
{
    const QTreeWidgetItem *current = ui->folderTreeView->currentItem();
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}

void VEKBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void VEKBrowseFolderDialog::on_buttonBox_accepted()
{
    accept();
}

void VEKBrowseFolderDialog::on_buttonBox_rejected()
{
    reject();
}

void VEKBrowseFolderDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->label->setText(QCoreApplication::translate("VEKBrowseFolderDialog", "Select a target folder:"));
        setWindowTitle(QString());
    }
    VEKDialog::changeEvent(event);
}
