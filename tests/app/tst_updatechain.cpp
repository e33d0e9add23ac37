#include "dialogdriver.h"
#include "drivefixture.h"
#include "httpstestserver.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "testfiles.h"
#include "vekmessagebox.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The whole update chain with the real parts: the window (version 6.3.6) checks a local HTTPS
// server, downloads a package made by the package tool from this build (labelled 6.3.7), checks
// its signature, unpacks it and starts the real updater, which waits for the window to end,
// puts the new program on the drive folder and starts it from there.
class TestUpdateChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updatesTheDriveAndStartsTheNewProgram();
    void cleanup();

private:
    // A process that runs this program file, 0 when none does.
    static qint64 runningFrom(const QString &program)
    {
        const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &pid : processes) {
            if (pid.toLongLong() > 0
                && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program)
                return pid.toLongLong();
        }
        return 0;
    }

    HttpsTestServer server;
    // The program the updater started, ended here when the test stops early.
    qint64 started = 0;
    QString startedProgram;
};

void TestUpdateChain::cleanup()
{
    if (started > 0 && QFileInfo(QStringLiteral("/proc/%1/exe").arg(started)).symLinkTarget() == startedProgram)
        ::kill(pid_t(started), SIGKILL);
    started = 0;
    VEKMessageBox::setAnswersRequired(false);
}

void TestUpdateChain::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
}

void TestUpdateChain::updatesTheDriveAndStartsTheNewProgram()
{
    DriveFixture drive;
    // Weekly and due: the check writes today's date, so the new program does not ask again.
    drive.setUp({{QStringLiteral("CheckUpdate"), 1}, {QStringLiteral("DateCheckUpdate"), QDate::currentDate().addDays(-8)}});
    const QString root = drive.root();
    const QString work = root + QStringLiteral("/build-n1");
    QVERIFY(QDir().mkpath(work));

    // The running version: this build's program on the drive.
    const QByteArray program = readAll(QStringLiteral(LOCKORA_PROGRAM));
    QVERIFY(program.size() > 0);
    const QString installed = root + QStringLiteral("/lockora");
    QVERIFY(writeAll(installed, program));
    QVERIFY(QFile::setPermissions(installed, QFile::permissions(installed) | QFileDevice::ExeOwner));

    // Version 6.3.7: the same program with bytes of its own at the end, made into a package.
    const QByteArray next = program + QByteArrayLiteral("\nLockora test build 6.3.7\n");
    QVERIFY(writeAll(work + QStringLiteral("/lockora"), next));
    QProcess tool;
    tool.start(QStringLiteral(LOCKORA_MAKEPACKAGE), {QStringLiteral("--new-key"), work + QStringLiteral("/key.pem")});
    QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
    const QByteArray publicKey = QByteArray::fromBase64(tool.readAllStandardOutput().trimmed());
    QVERIFY(!publicKey.isEmpty());
    tool.start(QStringLiteral(LOCKORA_MAKEPACKAGE),
               {QStringLiteral("--key"), work + QStringLiteral("/key.pem"), QStringLiteral("--version"),
                QStringLiteral("6.3.7"), QStringLiteral("--updater"), QStringLiteral(LOCKORA_UPDATER),
                QStringLiteral("--out"), work + QStringLiteral("/update.bin"), work + QStringLiteral("/lockora")});
    QVERIFY2(tool.waitForFinished(120000) && tool.exitCode() == 0, tool.readAllStandardError().constData());

    server.route("/files/update.bin", HttpsTestServer::Response::ok(readAll(work + QStringLiteral("/update.bin"))));
    server.route("/files/update.bin.sig", HttpsTestServer::Response::ok(readAll(work + QStringLiteral("/update.bin.sig"))));
    server.route("/cfu_hollin.php",
                 HttpsTestServer::Response::ok("<u><ReleaseNote>6.3.7</ReleaseNote><version>6.3.7</version><url>"
                                               + server.url("/files/update.bin").toEncoded() + "</url></u>"));

    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"), [](QWidget *dialog) {
        DialogDriver::click(dialog, QStringLiteral("btnUpdate"));
    });
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::pushAnswer(QMessageBox::Ok); // "will now apply the update and restart"
    MainWindow::StartupEnvironment env = drive.environment();
    env.updateServer = server.origin();
    env.signingKey = publicKey;
    {
        MainWindow window;
        const int result = window.init(env);
        window.initAborted = result != 0;
        QCOMPARE(result, 1);
        QVERIFY(offer.wasRun());
        const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, QStringLiteral("The application will now apply the update and restart."));
        // The updater waits while this program holds the drive.
        QCOMPARE(readAll(root + QStringLiteral("/lockora")), program);
    }

    // The window has gone: the updater puts version 6.3.7 in place and starts it.
    const QString programPath = root + QStringLiteral("/lockora");
    startedProgram = programPath;
    QTRY_VERIFY_WITH_TIMEOUT((started = runningFrom(programPath)) > 0, 60000);
    QCOMPARE(readAll(programPath), next);
    QVERIFY(QFileInfo(programPath).isExecutable());
    // Nothing of the package stays: neither the download's folder nor the drive's work folder.
    QVERIFY(QDir(env.tempBase).entryList({QStringLiteral("update-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/.lockora-update")));
    // It runs as the drive's program: it holds the drive's lock.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(drive.settingsFolder() + QStringLiteral("/lock")).split('\n').value(0).toLongLong(),
                              started, 30000);

    // The new program closes on SIGTERM as on its close button.
    QCOMPARE(::kill(pid_t(started), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(started))
                                 || QFileInfo(QStringLiteral("/proc/%1/exe").arg(started)).symLinkTarget() != programPath,
                             30000);
}

QTEST_MAIN(TestUpdateChain)
#include "tst_updatechain.moc"
