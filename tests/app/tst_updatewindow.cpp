#include "dialogdriver.h"
#include "drivefixture.h"
#include "httpstestserver.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "programpackage.h"
#include "programreplacer.h"
#include "programversion.h"
#include "testfiles.h"
#include "testsigner.h"
#include "updateconfigdialog.h"
#include "updateoutcome.h"
#include "vekclock.h"
#include "vekfilesystem.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

class TestUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unbin_data();
    void unbin();
    void unbinAsLastArgumentIsIgnored();
    void leftoversRemovedAtStart();
    void intervalStored();
    void updateFromTheCheckNowButton_data();
    void updateFromTheCheckNowButton();
    void checkAtStart_data();
    void checkAtStart();
    void checkAtStartCancelled_data();
    void checkAtStartCancelled();
    void lastUpdateToldOnce_data();
    void lastUpdateToldOnce();
    void lastUpdateReasonInTheUsersLanguage_data();
    void lastUpdateReasonInTheUsersLanguage();

private:
    // Serves an offer of a package whose updater records its arguments in record; a script
    // when startable, else bytes no system runs.
    void serveOffer(const QString &record, bool startable, bool signedWell = true);

    MainWindow::StartupEnvironment environment(const DriveFixture &drive, const QStringList &switches = {}) const
    {
        MainWindow::StartupEnvironment env = drive.environment(switches);
        env.updateServer = server.origin();
        env.signingKey = signer.publicKey();
        return env;
    }
    static QAction *checkUpdateAction(MainWindow &window)
    {
        return window.findChild<QAction *>(QStringLiteral("actionCheckUpdate"));
    }

    HttpsTestServer server;
    TestSigner signer;
};

void TestUpdateWindow::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    QVERIFY(signer.isValid());
}

void TestUpdateWindow::init()
{
    currentLanguage.clear();
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestUpdateWindow::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestUpdateWindow::unbin_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("box");

    QTest::newRow("package") << "good" << 0 << "Binfile was unpacked to %1";
    QTest::newRow("missing package") << "missing" << 1 << "The package package.bin could not be unpacked:";
    QTest::newRow("hostile package") << "hostile" << 1 << "The package package.bin could not be unpacked:";
    QTest::newRow("update folder not empty") << "occupied" << 1 << "The folder %1 is not empty.";
}

void TestUpdateWindow::unbin()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, box);

    DriveFixture drive;
    drive.setUp();
    const QString target = QDir::currentPath() + QStringLiteral("/update");
    if (kind != QLatin1String("missing")) {
        ProgramPackage package;
        package.file(QStringLiteral("Lockora_win.exe"), "program").file(QStringLiteral("res/a.qm"), "qm");
        if (kind == QLatin1String("hostile"))
            package.file(QStringLiteral("../escaped"), "out");
        QFile file(drive.root() + QStringLiteral("/package.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(package.bytes()) == package.bytes().size());
    }
    if (kind == QLatin1String("occupied")) {
        QVERIFY(QDir().mkpath(target));
        QFile mine(target + QStringLiteral("/mine.txt"));
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
    }

    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    MainWindow window;
    QCOMPARE(window.init(environment(drive, {"-unbin", "package.bin"})), 1);
    window.initAborted = true;
    QCOMPARE(window.exitCode(), exitCode);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.startsWith(box.arg(target)), qPrintable(asked.first().text));

    QStringList entries;
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(target).relativeFilePath(it.next());
    entries.sort();
    if (kind == QLatin1String("good"))
        QCOMPARE(entries, QStringList({"Lockora_win.exe", "res", "res/a.qm"}));
    else if (kind == QLatin1String("occupied"))
        QCOMPARE(entries, QStringList{"mine.txt"});
    else
        QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(drive.root() + QStringLiteral("/escaped")));
}

void TestUpdateWindow::unbinAsLastArgumentIsIgnored()
{
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    MainWindow window;
    QCOMPARE(window.init(environment(drive, {"-unbin"})), 0);
}

void TestUpdateWindow::leftoversRemovedAtStart()
{
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    const MainWindow::StartupEnvironment env = environment(drive);
    QVERIFY(QDir().mkpath(env.tempBase + QStringLiteral("/update-5f/files")));
    MainWindow window;
    QCOMPARE(window.init(env), 0);
    QVERIFY(!QFileInfo::exists(env.tempBase + QStringLiteral("/update-5f")));
}

void TestUpdateWindow::intervalStored()
{
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    MainWindow window;
    QCOMPARE(window.init(environment(drive)), 0);
    QAction *action = checkUpdateAction(window);
    QVERIFY(action && action->isEnabled());

    DialogDriver driver(QStringLiteral("UpdateConfigDialog"), [](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lockora\u2122 - Update Configuration"));
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("radNeverNot"))->isChecked());
        dialog->findChild<QRadioButton *>(QStringLiteral("radOneaMonth"))->setChecked(true);
        DialogDriver::click(dialog, QStringLiteral("btnApply"));
    });
    action->trigger();
    QVERIFY(driver.wasRun());
    VEKSettings stored;
    stored.setFileName(drive.configPath());
    QCOMPARE(stored.read(), 0);
    QCOMPARE(stored.value(QStringLiteral("CheckUpdate")).toInt(), 3);
    QVERIFY(stored.value(QStringLiteral("DateCheckUpdate")).toDate().isValid());
}

void TestUpdateWindow::updateFromTheCheckNowButton_data()
{
    QTest::addColumn<bool>("startable");
    QTest::newRow("updater starts") << true;
    QTest::newRow("updater cannot start") << false;
}

void TestUpdateWindow::updateFromTheCheckNowButton()
{
    QFETCH(bool, startable);
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    const QString record = drive.root() + QStringLiteral("/updater-arguments");
    serveOffer(record, startable);

    MainWindow window;
    QCOMPARE(window.init(environment(drive)), 0);
    window.show();
    DialogDriver config(QStringLiteral("UpdateConfigDialog"), [](QWidget *dialog) {
        // The dialog stays open after its check; the test closes it then.
        QObject::connect(qobject_cast<UpdateConfigDialog *>(dialog), &UpdateConfigDialog::checkDone, dialog,
                         [dialog] { DialogDriver::click(dialog, QStringLiteral("btnClose")); });
        DialogDriver::click(dialog, QStringLiteral("btnCheckUpdateNow"));
    });
    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"), [](QWidget *dialog) {
        DialogDriver::click(dialog, QStringLiteral("btnUpdate"));
    });
    VEKMessageBox::pushAnswer(QMessageBox::Ok); // "will now apply the update"
    if (!startable)
        VEKMessageBox::pushAnswer(QMessageBox::Ok); // the failed start
    checkUpdateAction(window)->trigger();

    QVERIFY(offer.wasRun());
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.first().text, QStringLiteral("The application will now apply the update and restart."));
    if (startable) {
        QCOMPARE(asked.size(), 1);
        QVERIFY(window.isTerminationRequested());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString root = mountPoint.isEmpty() ? VEKFileSystem::getInstance()->driveFolder() : mountPoint;
        QCOMPARE(file.readAll(), root.toUtf8() + '\n');
    } else {
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.at(1).text.startsWith(QStringLiteral("The update could not be started:")));
        QVERIFY(!window.isTerminationRequested());
    }
}

void TestUpdateWindow::serveOffer(const QString &record, bool startable, bool signedWell)
{
    const QByteArray updater = startable ? "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + ".part'\nmv '"
                                               + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n"
                                         : QByteArray("\x7f" "ELF but not a program", 22);
    const QByteArray package = ProgramPackage()
                                   .file(QStringLiteral("vekhollinliteupgrade.exe"), updater)
                                   .file(QStringLiteral("vekhollinliteupgrade.exe.sig"), signer.sign(updater))
                                   .file(QStringLiteral("version"), "6.3.7")
                                   .bytes();
    server.route("/files/update.bin", HttpsTestServer::Response::ok(package));
    server.route("/files/update.bin.sig",
                 HttpsTestServer::Response::ok(signedWell ? signer.sign(package) : signer.sign(package + "x")));
    server.route("/cfu_hollin.php",
                 HttpsTestServer::Response::ok("<u><ReleaseNote>New</ReleaseNote><url>" + server.url("/files/update.bin").toEncoded()
                                               + "</url></u>"));
}

void TestUpdateWindow::checkAtStart_data()
{
    QTest::addColumn<int>("checkUpdate");
    QTest::addColumn<int>("daysAgo"); // -1: never checked
    QTest::addColumn<QString>("answer"); // to the offer: "update", "cancel"; "" when none comes
    QTest::addColumn<bool>("signedWell");
    QTest::addColumn<int>("initResult");

    QTest::newRow("first start: checked, update accepted") << 0 << -1 << "update" << true << 1;
    QTest::newRow("weekly, 8 days: offer declined") << 1 << 8 << "cancel" << true << 0;
    QTest::newRow("weekly, 7 days: no check") << 1 << 7 << "" << true << 0;
    QTest::newRow("accepted, bad signature: the program goes on") << 3 << 31 << "update" << false << 0;
}

void TestUpdateWindow::checkAtStart()
{
    QFETCH(int, checkUpdate);
    QFETCH(int, daysAgo);
    QFETCH(QString, answer);
    QFETCH(bool, signedWell);
    QFETCH(int, initResult);

    VEKClock::freeze(QDateTime(QDate(2026, 6, 10), QTime(9, 0)));
    DriveFixture drive;
    QMap<QString, QVariant> values{{QStringLiteral("CheckUpdate"), checkUpdate}};
    if (daysAgo >= 0)
        values.insert(QStringLiteral("DateCheckUpdate"), QDate(2026, 6, 10).addDays(-daysAgo));
    drive.setUp(values);
    const QString record = drive.root() + QStringLiteral("/updater-arguments");
    serveOffer(record, true, signedWell);
    server.clearRequests();

    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"), [answer](QWidget *dialog) {
        DialogDriver::click(dialog, answer == QLatin1String("update") ? QStringLiteral("btnUpdate")
                                                                      : QStringLiteral("btnCancel"));
    });
    if (answer == QLatin1String("update"))
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    MainWindow window;
    const int result = window.init(environment(drive));
    window.initAborted = result != 0;
    VEKClock::unfreeze();
    QCOMPARE(result, initResult);
    QCOMPARE(window.exitCode(), 0);
    QCOMPARE(offer.wasRun(), !answer.isEmpty());

    QStringList paths;
    for (const HttpsTestServer::Request &request : server.requests())
        paths << QString::fromLatin1(request.path);
    if (answer.isEmpty())
        QVERIFY(paths.isEmpty());
    else
        QCOMPARE(paths.first(), QStringLiteral("/cfu_hollin.php"));

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    if (answer == QLatin1String("update")) {
        QCOMPARE(asked.size(), 1);
        // A refusal says which check failed and why.
        QCOMPARE(asked.first().text, signedWell ? QStringLiteral("The application will now apply the update and restart.")
                                                : QStringLiteral("Download signature failed.\nThe update package is not "
                                                                 "signed with the key this program trusts, or it was changed."));
        if (signedWell)
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
        else
            QVERIFY(!QFileInfo::exists(record));
    }
    if (!answer.isEmpty() && checkUpdate == 0) {
        // Checked today; the interval becomes weekly.
        QCOMPARE(VEKSettings::getInstance()->value(QStringLiteral("CheckUpdate")).toInt(), 1);
        QCOMPARE(VEKSettings::getInstance()->value(QStringLiteral("DateCheckUpdate")).toDate(), QDate(2026, 6, 10));
    }
}

void TestUpdateWindow::checkAtStartCancelled_data()
{
    QTest::addColumn<bool>("logout"); // a SIGTERM during the check, else the strip's Cancel
    QTest::newRow("Cancel") << false;
    QTest::newRow("logout") << true;
}

// A server that never answers holds the start's check: the strip's Cancel ends it, and the
// start goes on at once (nothing else would end it: the clock stands). A cancelled check counts
// as made; one a logout cut short stays due, and the start-up ends.
void TestUpdateWindow::checkAtStartCancelled()
{
    QFETCH(bool, logout);
    VEKClock::freeze(QDateTime(QDate(2026, 6, 10), QTime(9, 0)));
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 0}});
    HttpsTestServer::Response silent;
    silent.silent = true;
    server.route("/cfu_hollin.php", silent);
    server.clearRequests();

    bool cancelled = false;
    MainWindow window;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, this, [&] {
        if (server.requests().isEmpty())
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QLatin1String("updateCheckProgress") || !widget->isVisible())
                continue;
            user.stop();
            auto *cancel = widget->findChild<QPushButton *>();
            if (logout) {
                cancelled = true;
                window.requestTermination();
            } else if (cancel && cancel->isVisible()) {
                cancelled = true;
                cancel->click();
            } else {
                // No Cancel: the wait's bound ends it, so that the test fails instead of hanging.
                VEKClock::advance(10 * 60 * 1000);
            }
            return;
        }
    });
    user.start();
    const int result = window.init(environment(drive));
    window.initAborted = result != 0;
    QVERIFY(cancelled);
    QCOMPARE(result, logout ? 1 : 0);
    QCOMPARE(window.exitCode(), 0);
    QVERIFY(window.isLocked());
    // A check the user ended is no failure to tell.
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    const VEKSettings *settings = VEKSettings::getInstance();
    QCOMPARE(settings->value(QStringLiteral("CheckUpdate")).toInt(), logout ? 0 : 1);
    QCOMPARE(settings->value(QStringLiteral("DateCheckUpdate")).toDate(), logout ? QDate() : QDate(2026, 6, 10));
}

void TestUpdateWindow::lastUpdateToldOnce_data()
{
    QTest::addColumn<int>("state");       // the updater's record, -1: none
    QTest::addColumn<QString>("version"); // in the record; empty: this build's
    QTest::addColumn<int>("cutAt");       // the updater killed at this step; -1: not killed
    QTest::addColumn<QString>("told");    // %1: the record's version, %2: this build's
    QTest::addColumn<bool>("newProgram"); // the new program on the drive afterwards
    QTest::addColumn<QByteArray>("raw");  // the record's bytes as another updater or damage left them

    QTest::newRow("installed") << int(UpdateOutcome::Installed) << "" << -1 << "Lockora was updated to version %2." << true
                               << QByteArray();
    QTest::newRow("refused by the updater")
        << int(UpdateOutcome::Failed) << "6.3.99" << -1
        << "The update to version %1 was not installed: the update package would replace files that are not part "
           "of the program"
        << false << QByteArray();
    QTest::newRow("a reason this program does not know")
        << -1 << "6.3.99" << -1 << "The update to version %1 was not installed: the reason is not known" << false
        << QByteArray("failed\n6.3.99\nthe stick caught fire\n\n");
    QTest::newRow("a damaged record")
        << -1 << "" << -1 << "What came of the last update could not be read. Lockora on this drive is version %2."
        << false << QByteArray("failed\n");
    QTest::newRow("the package named another version")
        << int(UpdateOutcome::Installed) << "6.3.99" << -1
        << "The update to version %1 was installed, but the program on the drive reports version %2." << true << QByteArray();
    QTest::newRow("killed after the intent: finished now")
        << int(UpdateOutcome::Started) << "6.3.99" << int(ProgramReplacer::Step::IntentRecorded)
        << "An interrupted update to version %1 was finished. Start Lockora again to use the new version." << true << QByteArray();
    QTest::newRow("killed before the intent: dropped")
        << int(UpdateOutcome::Started) << "6.3.99" << int(ProgramReplacer::Step::Staged)
        << "The update to version %1 was interrupted and not installed." << false << QByteArray();
    QTest::newRow("no record") << -1 << "" << -1 << "" << false << QByteArray();
}

void TestUpdateWindow::lastUpdateToldOnce()
{
    QFETCH(int, state);
    QFETCH(QString, version);
    QFETCH(int, cutAt);
    QFETCH(QString, told);
    QFETCH(bool, newProgram);
    QFETCH(QByteArray, raw);
    if (version.isEmpty())
        version = ProgramVersion::text();

    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    const QString program = drive.root() + QStringLiteral("/lockora");
    QVERIFY(writeAll(program, "old program"));
    if (cutAt >= 0) {
        // What an updater killed at that step leaves on the drive.
        QTemporaryDir package;
        QVERIFY(writeAll(package.filePath(QStringLiteral("lockora")), "new program"));
        ProgramReplacer replacer(drive.root());
        replacer.setStopAt([cutAt](ProgramReplacer::Step step) { return int(step) == cutAt; });
        QVERIFY(!replacer.replace(package.path()));
    } else if (newProgram) {
        QVERIFY(writeAll(program, "new program"));
    }
    if (state >= 0) {
        UpdateOutcome outcome;
        outcome.state = UpdateOutcome::State(state);
        outcome.version = version;
        if (state == UpdateOutcome::Failed) {
            outcome.reason = UpdateOutcome::Reason::PackageRefused;
            outcome.detail = QStringLiteral("refused program path \"Lockora Vault/x\"");
        }
        QString error;
        QVERIFY2(outcome.write(drive.root(), &error), qPrintable(error));
    }
    if (!raw.isEmpty())
        QVERIFY(writeAll(UpdateOutcome::pathFor(drive.root()), raw));

    if (!told.isEmpty())
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    {
        MainWindow window;
        QCOMPARE(window.init(environment(drive)), 0);
    }
    QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    if (told.isEmpty()) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, told.arg(version, ProgramVersion::text()));
    }
    QCOMPARE(readAll(program), newProgram ? QByteArray("new program") : QByteArray("old program"));
    QVERIFY(!QFileInfo::exists(UpdateOutcome::pathFor(drive.root())));
    QVERIFY(!QFileInfo::exists(drive.root() + QLatin1Char('/') + ProgramReplacer::workFolderName()));

    // Told once.
    MainWindow again;
    QCOMPARE(again.init(environment(drive)), 0);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestUpdateWindow::lastUpdateReasonInTheUsersLanguage_data()
{
    QTest::addColumn<bool>("recovery"); // the refusal: the start's recovery's, else the updater's
    QTest::addColumn<QString>("told");
    QTest::newRow("the updater's") << false
                                   << "Das Update auf Version 6.3.99 wurde nicht installiert: Das laufende Programm "
                                      "wurde nicht beendet";
    QTest::newRow("the recovery's") << true
                                    << "Ein unterbrochenes Update konnte nicht abgeschlossen werden: Das Updatepaket "
                                       "würde Dateien ersetzen, die nicht zum Programm gehören";
}

void TestUpdateWindow::lastUpdateReasonInTheUsersLanguage()
{
    QFETCH(bool, recovery);
    QFETCH(QString, told);
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}, {QStringLiteral("Language"), QStringLiteral("de_DE")}});
    if (recovery) {
        // An intent that names a file of the user's: the start refuses to finish it.
        const QString work = drive.root() + QLatin1Char('/') + ProgramReplacer::workFolderName();
        QVERIFY(QDir().mkpath(work + QStringLiteral("/new/Lockora Vault")));
        QVERIFY(writeAll(work + QStringLiteral("/intent"), "Lockora Vault/keychain.dat\n"));
        QVERIFY(writeAll(work + QStringLiteral("/new/Lockora Vault/keychain.dat"), "not the user's keys"));
    } else {
        UpdateOutcome outcome;
        outcome.state = UpdateOutcome::Failed;
        outcome.version = QStringLiteral("6.3.99");
        outcome.reason = UpdateOutcome::Reason::ProgramRunning;
        outcome.detail = QStringLiteral("the running program did not end");
        QString error;
        QVERIFY2(outcome.write(drive.root(), &error), qPrintable(error));
    }

    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    {
        MainWindow window;
        QCOMPARE(window.init(environment(drive)), 0);
    }
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, told);
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
