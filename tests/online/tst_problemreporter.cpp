#include "dialogdriver.h"
#include "httpstestserver.h"
#include "problemreporter.h"
#include "processvalues.h"
#include "programversion.h"
#include "vekcheck.h"
#include "vekmessagebox.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

namespace {
const char childMode[] = "LOCKORA_REPORTER_CHILD";
}

class TestProblemReporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cancelSendsNothing();
    void report_data();
    void report();
    void failedCheckEndsTheProcess();

private:
    HttpsTestServer server;
};

void TestProblemReporter::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    VEKMessageBox::setAnswersRequired(true);
    currentLanguage.clear();
}

void TestProblemReporter::init()
{
    VEKMessageBox::takeAsked();
    server.clearRequests();
}

void TestProblemReporter::cancelSendsNothing()
{
    ProblemReporter::install(server.origin());
    VEKMessageBox::pushAnswer(QMessageBox::Cancel);
    QCOMPARE(reportAssertion("src/app/mainwindow_files.cpp", 12, "MainWindow::f", "container"), 0);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    QCOMPARE(asked.first().title, QStringLiteral("A problem occured"));
    QVERIFY(asked.first().text.startsWith(QStringLiteral("A problem occured during the execution of this application.")));
    QVERIFY(asked.first().text.endsWith(
        QStringLiteral("Problem data:\nFilename: src/app/mainwindow_files.cpp (12)\nFunction: MainWindow::f condition container")));
    QVERIFY(server.requests().isEmpty());
}

void TestProblemReporter::report_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("sent") << "ok" << "Report was sent successful!";
    QTest::newRow("server error") << "broken" << "Error sending report!\n*(401)";
    QTest::newRow("unknown host") << "nowhere" << "Error sending report!\n*(3)";
    QTest::newRow("waiting box closed") << "silent" << "Error sending report!\n*(5)";
    QTest::newRow("no report server in this build")
        << "none" << "The problem report service is not set up in this build of Lockora. The report was not sent.";
}

void TestProblemReporter::report()
{
    QFETCH(QString, where);
    QFETCH(QString, outcome);

    HttpsTestServer::Response answer = where == QLatin1String("broken") ? HttpsTestServer::Response::withStatus(500)
                                                                          : HttpsTestServer::Response::ok("thanks");
    answer.silent = where == QLatin1String("silent");
    server.route("/software/reportproblem.php", answer);
    DialogDriver closer(QStringLiteral("reportProgress"), [&](QWidget *dialog) {
        if (answer.silent) {
            QTRY_VERIFY(!server.requests().isEmpty());
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    ProblemReporter::install(where == QLatin1String("nowhere") ? QUrl(QStringLiteral("https://no-such-host.invalid/"))
                             : where == QLatin1String("none")  ? QUrl()
                                                                : server.origin());
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QCOMPARE(reportAssertion("src/ui/x.cpp", 7, "Model::index", "a > b & c"), 0);

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).title, QStringLiteral("Send Report"));
    if (outcome.contains(QLatin1Char('*'))) {
        const QStringList parts = outcome.split(QLatin1Char('*'));
        QVERIFY2(asked.at(1).text.startsWith(parts.first()) && asked.at(1).text.endsWith(parts.last())
                     && asked.at(1).text.size() > outcome.size(),
                 qPrintable(asked.at(1).text));
    } else {
        QCOMPARE(asked.at(1).text, outcome);
    }
    if (where == QLatin1String("nowhere"))
        return;
    if (where == QLatin1String("none")) {
        QVERIFY(server.requests().isEmpty());
        return;
    }
    QCOMPARE(server.requests().size(), 1);
    const HttpsTestServer::Request request = server.requests().first();
    QCOMPARE(request.path, QByteArray("/software/reportproblem.php"));
    const QByteArray app = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QCOMPARE(request.rawQuery, "app=" + app
                                   + "&ver=" + ProgramVersion::text().toLatin1() + "W&os=win&lang=default&condition=a%20%3E%20b%20%26%20c"
                                     "&sourceFile=src/ui/x.cpp&line=7&function=Model::index");
}

void TestProblemReporter::failedCheckEndsTheProcess()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childMode), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), int(VEKCheck::ExitCode));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // The path is relative (to the source tree, or to the build folder where a compiler cache
    // rewrites paths), never the build machine's.
    QVERIFY2(errors.contains(QRegularExpression(
                 QStringLiteral("Assertion failed at (\\.\\./)*tests/online/tst_problemreporter\\.cpp:\\d+ inside "
                                "int main\\(int, char\\*\\*\\) Condition: 1 \\+ 1 == 3"))),
             qPrintable(errors));
    QVERIFY(QString::fromLocal8Bit(child.readAllStandardOutput()).contains(QStringLiteral("asked: A problem occured")));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childMode)) {
        // A program whose check fails; the user declines the report.
        VEKMessageBox::setAnswersRequired(true);
        VEKMessageBox::pushAnswer(QMessageBox::Cancel);
        // The reporter as installed, plus a note of the boxes it asked.
        VEKCheck::setReporter([](const char *file, int line, const char *function, const char *condition) {
            reportAssertion(file, line, function, condition);
            for (const VEKMessageBox::Asked &asked : VEKMessageBox::takeAsked())
                std::printf("asked: %s\n", qPrintable(asked.title));
            std::fflush(stdout);
        });
        VEK_CHECK(1 + 1 == 3);
        return 0;
    }
    TestProblemReporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_problemreporter.moc"
