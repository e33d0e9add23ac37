#ifndef NEWDRIVECONTROLLER_H
#define NEWDRIVECONTROLLER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class MainWindow;

// The window's part of the new-drive wizard: one wizard per run, on the unlocked drive, with
// its download in the run's own temporary folder. The run is a running command, so the lock,
// quit and SIGTERM cancel it and wait until the stick is set up or taken back. The new vault
// enters the running tree and its list through the window's commit of the root.
class NewDriveController : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        QUrl downloadServer;   // origin of the program packages
        QByteArray signingKey; // DER of the key that signs packages
        QString programFile;   // the program this build runs, copied onto the stick
    };

    NewDriveController(MainWindow *window, const Services &services);

    // Runs the wizard to its end; true when a stick was set up.
    bool run();
    // Milliseconds the download may stay silent (tests shorten it).
    void setTimeout(int milliseconds) { timeout = milliseconds; }

private:
    // Commits the root and checks that the stored list is the list in memory.
    bool saveRunningList();

    MainWindow *window;
    Services services;
    int timeout = 0;
    bool running = false;
};

#endif // NEWDRIVECONTROLLER_H
