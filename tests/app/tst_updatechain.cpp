#include "dialogdriver.h"
#include "drivefixture.h"
#include "httpstestserver.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "programversion.h"
#include "testfiles.h"
#include "updateoutcome.h"
#include "vekmessagebox.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

// The whole update chain with the real parts: the window (this build's version) checks a local
// HTTPS server, downloads a package made by the package tool from the next version's build,
// checks its signature, unpacks it and starts the real updater, which waits for the window to
// end, puts the new program on the drive folder and starts it from there; the new program
// reports its version and tells the user that the update was installed.
//
// The processes the window starts write their log lines to the standard output they were given:
// while the window runs, that is a file of the test's.
class OutputToFile
{
public:
    explicit OutputToFile(const QString &path)
    {
        std::fflush(stdout);
        m_saved = ::dup(1);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        m_ok = m_saved >= 0 && fd >= 0 && ::dup2(fd, 1) == 1;
        if (fd >= 0)
            ::close(fd);
    }
    ~OutputToFile()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            ::dup2(m_saved, 1);
            ::close(m_saved);
        }
    }
    bool isOk() const { return m_ok; }

private:
    int m_saved = -1;
    bool m_ok = false;
};

class TestUpdateChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updatesTheDriveAndStartsTheNewProgram_data();
    void updatesTheDriveAndStartsTheNewProgram();
    void refusalToldAtTheNextStart();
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
    // The drive folder may be gone already: its program then shows as "<path> (deleted)".
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(started)).symLinkTarget();
    if (started > 0 && (exe == startedProgram || exe == startedProgram + QStringLiteral(" (deleted)")))
        ::kill(pid_t(started), SIGKILL);
    started = 0;
    server.onRequest = nullptr;
    VEKMessageBox::setAnswersRequired(false);
}

void TestUpdateChain::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
}

void TestUpdateChain::updatesTheDriveAndStartsTheNewProgram_data()
{
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("started in the drive folder") << false;
    // A terminal elsewhere: the program's own folder is updated, nothing in the working folder.
    QTest::newRow("started from another folder") << true;
}

void TestUpdateChain::updatesTheDriveAndStartsTheNewProgram()
{
    QFETCH(bool, elsewhere);
    QTemporaryDir working;
    DriveFixture drive;
    if (elsewhere)
        QVERIFY(QDir::setCurrent(working.path()));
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

    // The next version's build, named as the updater starts it, made into a package.
    const QString nextVersion = QStringLiteral(LOCKORA_NEXT_VERSION);
    const QByteArray next = readAll(QStringLiteral(LOCKORA_NEXT_PROGRAM));
    QVERIFY(next.size() > 0 && next != program);
    QVERIFY(writeAll(work + QStringLiteral("/lockora"), next));
    QProcess tool;
    tool.start(QStringLiteral(LOCKORA_MAKEPACKAGE), {QStringLiteral("--new-key"), work + QStringLiteral("/key.pem")});
    QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
    const QByteArray publicKey = QByteArray::fromBase64(tool.readAllStandardOutput().trimmed());
    QVERIFY(!publicKey.isEmpty());
    tool.start(QStringLiteral(LOCKORA_MAKEPACKAGE),
               {QStringLiteral("--key"), work + QStringLiteral("/key.pem"), QStringLiteral("--version"),
                nextVersion, QStringLiteral("--updater"), QStringLiteral(LOCKORA_UPDATER),
                QStringLiteral("--out"), work + QStringLiteral("/update.bin"), work + QStringLiteral("/lockora")});
    QVERIFY2(tool.waitForFinished(120000) && tool.exitCode() == 0, tool.readAllStandardError().constData());

    server.route("/files/update.bin", HttpsTestServer::Response::ok(readAll(work + QStringLiteral("/update.bin"))));
    server.route("/files/update.bin.sig", HttpsTestServer::Response::ok(readAll(work + QStringLiteral("/update.bin.sig"))));
    // The vendor's server offers the next version to the running one, and nothing to the next.
    const HttpsTestServer::Response offered = HttpsTestServer::Response::ok(
        "<u><ReleaseNote>" + nextVersion.toUtf8() + "</ReleaseNote><version>" + nextVersion.toUtf8() + "</version><url>"
        + server.url("/files/update.bin").toEncoded() + "</url></u>");
    server.onRequest = [this, offered](const HttpsTestServer::Request &request) {
        const bool running = request.rawQuery.startsWith("ver=" + ProgramVersion::text().toLatin1() + "&os=linux&");
        server.route("/cfu_hollin.php", running ? offered : HttpsTestServer::Response::withStatus(404));
    };
    server.clearRequests();

    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"), [](QWidget *dialog) {
        DialogDriver::click(dialog, QStringLiteral("btnUpdate"));
    });
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::pushAnswer(QMessageBox::Ok); // "will now apply the update and restart"
    MainWindow::StartupEnvironment env = drive.environment();
    env.updateServer = server.origin();
    env.signingKey = publicKey;
    const QString output = work + QStringLiteral("/output.txt");
    {
        MainWindow window;
        int result = 0;
        bool redirected = false;
        {
            // The updater starts during the start-up; the test's own messages stay on its output.
            OutputToFile outputToFile(output);
            redirected = outputToFile.isOk();
            result = window.init(env);
        }
        window.initAborted = result != 0;
        QVERIFY(redirected);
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
    // It is the next version, and it tells the user (once: the updater's record is gone).
    QTRY_VERIFY2_WITH_TIMEOUT(readAll(output).contains("update outcome told: Lockora was updated to version "
                                                       + nextVersion.toUtf8() + '.'),
                              readAll(output).right(2000).constData(), 30000);
    QVERIFY(readAll(output).contains("Starting Lockora version: " + nextVersion.toUtf8() + "W"));
    QVERIFY(!QFileInfo::exists(UpdateOutcome::pathFor(root)));
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(server.requests().size(), 3);
    QVERIFY(server.requests().first().rawQuery.startsWith("ver=" + ProgramVersion::text().toLatin1() + "&os=linux&"));

    // The new program closes on SIGTERM as on its close button.
    QCOMPARE(::kill(pid_t(started), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(started))
                                 || QFileInfo(QStringLiteral("/proc/%1/exe").arg(started)).symLinkTarget() != programPath,
                             30000);
}

// The real updater refuses a signed package that would put a file into the vault folder: the
// old program starts again and tells why the update was not installed, once.
void TestUpdateChain::refusalToldAtTheNextStart()
{
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    const QString root = drive.root();
    // The old program on the drive: it notes that it was started.
    const QString startedMark = root + QStringLiteral("/started");
    const QByteArray oldProgram = "#!/bin/sh\ntouch '" + startedMark.toUtf8() + "'\n";
    QVERIFY(writeAll(root + QStringLiteral("/lockora"), oldProgram));
    QVERIFY(QFile::setPermissions(root + QStringLiteral("/lockora"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                       | QFileDevice::ExeOwner));
    QVERIFY(QDir(root).mkpath(QStringLiteral("Lockora Vault")));
    QVERIFY(writeAll(root + QStringLiteral("/Lockora Vault/keychain.dat"), "the user's keys"));

    // The unpacked package as the download leaves it.
    const QString files = root + QStringLiteral("/unpacked/update-1/files");
    QVERIFY(QDir().mkpath(files + QStringLiteral("/program/Lockora Vault")));
    QVERIFY(writeAll(files + QStringLiteral("/version"), "6.3.99"));
    QVERIFY(writeAll(files + QStringLiteral("/program/lockora"), "new program"));
    QVERIFY(writeAll(files + QStringLiteral("/program/Lockora Vault/keychain.dat"), "not the user's keys"));
    const QString updater = files + QStringLiteral("/vekhollinliteupgrade.exe");
    QVERIFY(QFile::copy(QStringLiteral(LOCKORA_UPDATER), updater));

    QProcess process;
    process.start(updater, {root});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(startedMark), 10000);
    QCOMPARE(readAll(root + QStringLiteral("/lockora")), oldProgram);
    QCOMPARE(readAll(root + QStringLiteral("/Lockora Vault/keychain.dat")), QByteArray("the user's keys"));
    QVERIFY(QFileInfo::exists(UpdateOutcome::pathFor(root)));

    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    {
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
    }
    QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The update to version 6.3.99 was not installed: the update package "
                                                "would replace files that are not part of the program"));
    MainWindow again;
    QCOMPARE(again.init(drive.environment()), 0);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestUpdateChain)
#include "tst_updatechain.moc"
