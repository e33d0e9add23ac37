#ifndef MAINWINDOWBASE_H
#define MAINWINDOWBASE_H

#include <QMainWindow>

// What the views and dialogs of this library call on the program's main window. The main
// window lives in the program above this library, so they reach it through this base; each
// operation joins here with the feature that provides it.
class MainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;
};

#endif // MAINWINDOWBASE_H
