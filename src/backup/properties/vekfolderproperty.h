#ifndef VEKFOLDERPROPERTY_H
#define VEKFOLDERPROPERTY_H

#include "vekdialog.h"

class VEKItemContainer;

namespace Ui {
class VekFolderProperty;
}

// Name, path, file count and size of one vault folder.
class VekFolderProperty : public VEKDialog
{
    Q_OBJECT

public:
    explicit VekFolderProperty(QWidget *mainWindow);
    ~VekFolderProperty() override;

    // Appends the folder's values to the captions; once per dialog.
    void setFolder(VEKItemContainer *folder);

private slots:
    void on_btnClose_clicked();

private:
    Ui::VekFolderProperty *ui;
    QWidget *mainWindow;
    VEKItemContainer *folder = nullptr;
};

#endif // VEKFOLDERPROPERTY_H
