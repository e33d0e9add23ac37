#ifndef VEKFILEDIALOG_H
#define VEKFILEDIALOG_H

#include <QFileDialog>

// The program's file dialog: Qt's own widgets (never the desktop's), several files at once,
// and the user's activity reported for the idle lock.
class VEKFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    VEKFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                  const QString &directory = QString(), const QString &filter = QString());

signals:
    void userAction();

public slots:
    // Closes only with a selection, and without QFileDialog's own checks of it.
    void accept() override;

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
};

#endif // VEKFILEDIALOG_H
