#ifndef VEKFILEDIALOG_H
#define VEKFILEDIALOG_H

#include <QFileDialog>

// The program's file dialog: Qt's own widgets (never the desktop's), several files at once,
// and the user's activity reported for the idle lock. Without a folder to start in it opens
// where the last dialog of its object name was accepted in this run, or at the user's home.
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

private:
    bool m_startWhereLeft = false;
};

#endif // VEKFILEDIALOG_H
