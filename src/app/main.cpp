#include "dialogcentring.h"
#include "fileopener.h"
#include "guiwait.h"
#include "mainwindow.h"
#include "problemreporter.h"
#include "processvalues.h"
#include "programstyle.h"
#include "productlinks.h"
#include "splashscreen.h"
#include "systeminfo.h"
#include "terminationsignals.h"
#include "uiresources.h"
#include "xdgfileopener.h"
#include "vekkey.h"
#include "veklogger.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTimer>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // Qt 5 reads the local time zone for every local date; with TZ unset the C library
    // checks /etc/localtime on each call, which makes loading a large vault twice as slow.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    SystemInfo::raiseOpenFileLimit();

    QCoreApplication::setOrganizationName(QStringLiteral("VEK Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("Lockora"));
    QApplication application(argc, argv);
    ensureUiResources();
    ProgramStyle::install();
    DialogCentring::install();
    sessionKey();
    ProblemReporter::install(QUrl(QString::fromUtf8(ProductLinks::vendorUrl)));

    XdgFileOpener opener;
    FileOpener::setInstance(&opener);
    TerminationSignals termination;

    // A logout may come at any moment, also before the window exists.
    bool terminated = false;
    MainWindow *window = nullptr;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, [&] {
        terminated = true;
        if (window)
            window->requestTermination();
    });

    auto *splash = new SplashScreen(QPixmap(QStringLiteral(":/res/vltr_splash.png")));
    splash->show();
    // The splash shows for a second; a logout meanwhile ends the program at once.
    QTimer splashTime;
    splashTime.setSingleShot(true);
    splashTime.start(1000);
    GuiWait(QObject::tr("Starting...")).until([&] { return terminated || !splashTime.isActive(); });
    if (terminated) {
        delete splash;
        return 0;
    }

    window = new MainWindow;
    // Quitting on the last window closed would wait while any other window without a parent
    // is shown (a notice of a wait, a box): the accepted close ends the loop itself.
    application.setQuitOnLastWindowClosed(false);
    QObject::connect(window, &MainWindow::closeAccepted, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const int initResult = window->init();
    window->initAborted = initResult != 0;

    int result = window->exitCode();
    if (initResult == 0 && !window->isTerminationRequested()) {
        splash->close();
        window->show();
        VEKLOG(VEKLogger::Debug) << "main window shown";
        result = application.exec();
        window->loopEnded();
    }

    delete window;
    delete splash;
    FileOpener::setInstance(nullptr);
    return result;
}
