#include "mainwindow.h"

#include "lockcontroller.h"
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
    execBox(box);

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
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(tr("Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(tr("No"));
    const int result = execBox(box);
    return box.clickedButton() ? result : 0;
}

int MainWindow::execBox(VEKMessageBox &box)
{
    prepareDialog(&box);
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    // The idle time counts while the box waits for the user.
    const bool timerRan = lockCommands()->idleTimerRunning();
    startTimeOut();
    const int result = box.exec();
    lockCommands()->boxClosed(timerRan);
    return result;
}
