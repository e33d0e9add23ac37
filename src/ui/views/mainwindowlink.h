#ifndef MAINWINDOWLINK_H
#define MAINWINDOWLINK_H

#include <QPoint>

class MainWindowBase;

// What every file view of the main window keeps besides its Qt base: the main window, which
// start-up sets right after the form is built, where the left button last went down, and
// whether the last drop moved instead of copying.
class MainWindowLink
{
public:
    void setMainWindow(MainWindowBase *window) { m_mainWindow = window; }
    MainWindowBase *mainWindow() const { return m_mainWindow; }
    bool moveAction() const { return m_moveAction; }

protected:
    MainWindowBase *m_mainWindow = nullptr;
    QPoint m_pressPos;
    bool m_moveAction = false;
};

#endif // MAINWINDOWLINK_H
