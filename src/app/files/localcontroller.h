#ifndef LOCALCONTROLLER_H
#define LOCALCONTROLLER_H

#include <QObject>

class MainWindow;

// The commands on the computer side's own files: new folder, rename and delete in the local
// list. Copies and moves between local folders are file batches (FilesController).
class LocalController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalController)

public:
    explicit LocalController(MainWindow *window);
    ~LocalController() override;

    // A new folder in the local folder shown, named by the user.
    void newFolder();
    // Renames the selected local entries, one question each.
    void renameSelection();
    // Deletes the selected local entries after the user's yes, in the background.
    void deleteSelection();

private:
    MainWindow *m_window;
};

#endif // LOCALCONTROLLER_H
