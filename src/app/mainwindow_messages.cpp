#include "mainwindow.h"

#include "veklogger.h"
#include "vekmessagebox.h"

#include <QCoreApplication>
#include <QPushButton>

QString MainWindow::okText()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

int MainWindow::showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons)
{
    VEKMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::NoButton, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QList<QAbstractButton *> added;
    for (const QString &label : buttons)
        added << box.addButton(label, QMessageBox::ActionRole);
    prepareDialog(&box);
    startTimeOut();
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    box.exec();
    stopIdleTimer();

    const int position = added.indexOf(box.clickedButton());
    if (position >= 0)
        VEKLOG(VEKLogger::Debug) << "showMessage returned " << position;
    return position;
}

int MainWindow::showStandardMessage(int icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    VEKMessageBox box(QMessageBox::Icon(icon), title, text, buttons, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    prepareDialog(&box);
    startTimeOut();
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(tr("Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(tr("No"));
    const int result = box.exec();
    stopIdleTimer();
    return box.clickedButton() ? result : 0;
}
