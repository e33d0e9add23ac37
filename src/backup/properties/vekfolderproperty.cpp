#include "vekfolderproperty.h"
#include "ui_vekfolderproperty.h"

#include "biditext.h"
#include "fileutils.h"
#include "vekexception.h"
#include "vekitemcontainer.h"

#include <QLocale>

using Hollin::FileUtils;

VekFolderProperty::VekFolderProperty(QWidget *mainWindow)
    : VEKDialog(mainWindow), ui(new Ui::VekFolderProperty), mainWindow(mainWindow)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("VekFolderProperty"));
    resize(350, 300);
    connect(ui->btnClose, &QPushButton::released, this, &VekFolderProperty::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VekFolderProperty::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

VekFolderProperty::~VekFolderProperty()
{
    delete ui;
}

void VekFolderProperty::setFolder(VEKItemContainer *item)
{
    folder = item;
    const QString name = folder->getName();
    const QString path = folder->getFullPath();
    ui->lbName->setText(ui->lbName->text() + QLatin1Char(' ') + BidiText::isolate(name));
    ui->lbName->setToolTip(name);
    ui->lbFullPath->setText(ui->lbFullPath->text() + QLatin1Char(' ') + BidiText::path(path));
    ui->lbFullPath->setToolTip(path);
    try {
        ui->lbNumItem->setText(ui->lbNumItem->text() + QLatin1Char(' ')
                               + BidiText::isolate(QLocale().toString(folder->getFileCount())));
        ui->lbTotalSpace->setText(ui->lbTotalSpace->text()
                                  + QLatin1Char(' ')
                                  + BidiText::isolate(FileUtils::formatSize(quint64(qMax<qint64>(0, folder->getSize())))));
    } catch (const VEKException &e) {
        // A folder whose index cannot be read has no count to show.
        ui->lbNumItem->setToolTip(VEKException::messageFor(e.result()));
    }
}

void VekFolderProperty::on_btnClose_clicked()
{
    reject();
}
