// Start-up of the main window: construction plus init on a drive folder that was set up
// before (no splash, no first-start pages), against the bare form built and shown on a plain
// main window. Both are shown and painted once. Target: at most 3 times the bare form.
#include "benchsupport.h"
#include "drivefixture.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "veklogger.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double timeBareForm()
{
    QElapsedTimer clock;
    clock.start();
    QMainWindow window;
    Ui::MainWindowClass form;
    form.setupUi(&window);
    window.show();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

double timeMainWindow(const DriveFixture &drive)
{
    QElapsedTimer clock;
    clock.start();
    MainWindow window;
    if (window.init(drive.environment()) != 0) {
        std::fprintf(stderr, "init failed\n");
        std::exit(1);
    }
    window.show();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);
    DriveFixture drive;
    drive.setUp();

    constexpr int rounds = 15;
    // One of each first: fonts, styles and resources are loaded once per process.
    timeBareForm();
    timeMainWindow(drive);
    std::vector<double> bare, full;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(timeBareForm());
        full.push_back(timeMainWindow(drive));
    }
    const double b = median(bare);
    const double f = median(full);
    std::printf("bare form setupUi + show: %.2f ms (median of %d)\n", b, rounds);
    std::printf("MainWindow construction + init + show: %.2f ms (median of %d)\n", f, rounds);
    std::printf("ratio: %.2f (target <= 3)\n", f / b);
    return 0;
}
