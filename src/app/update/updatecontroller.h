#ifndef UPDATECONTROLLER_H
#define UPDATECONTROLLER_H

#include "updateoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class MainWindow;

// The window's update commands: the check at start-up, the configuration dialog, the
// download of an offered package and the start of its checked updater, and "-unbin".
class UpdateController : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        QUrl updateServer;   // empty: this build or test has no update service
        QString tempBase;    // below it each download gets a private folder of its own
        QByteArray signingKey; // DER of the key that signs packages
    };

    UpdateController(MainWindow *window, const Services &services);

    // "-unbin": unpacks the package into the working folder's "update"; the exit code.
    static int unpackCommandLinePackage(QWidget *parent, const QString &package);
    // Removes what earlier downloads left in the temporary base.
    static void removeLeftovers(const QString &tempBase);

    // At start-up, once the drive is ours: tells what came of the last update (the updater's
    // record, taken from the drive so it is told once), and of finishing one that was cut short
    // (recoverFailure: why that failed, None when it did not; finished: whether files were put
    // in place).
    void reportLastUpdate(UpdateOutcome::Reason recoverFailure, bool finished);

    // The start-up check at the chosen interval: true when an offered update was accepted
    // and its updater started (the program then ends).
    bool autoCheckUpdate();
    // Checks and offers what the server has; true as above. checked: called once the check
    // has ended, unless a stop (a logout) cut it short.
    bool autoUpdate(const std::function<void()> &checked = {});

    // The update configuration command.
    void configure();

    // Milliseconds the check and the download may stay silent (tests shorten them).
    void setTimeout(int milliseconds) { timeout = milliseconds; }
    bool updaterStarted() const { return started; }

public slots:
    // Downloads updateUrl, checks it and starts its updater.
    void downloadAndInstallUpdate();

private:
    // Why an update was not installed, in the user's language.
    static QString reasonText(UpdateOutcome::Reason reason);

    MainWindow *window;
    Services services;
    int timeout = 0;
    bool started = false;
    bool downloading = false;
};

#endif // UPDATECONTROLLER_H
