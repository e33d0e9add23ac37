#include "httpstestserver.h"
#include "vekclock.h"
#include "vekmessagebox.h"
#include "veltarologindialog.h"
#include "veltarologinmanager.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString wrongText = QStringLiteral("Your password or email is not correct. Please try again.");
const QString lockText = QStringLiteral("Maximum number of attempts exceeded. Please wait for 1 minute to try again.");
const QString lockedText = QStringLiteral("Your password and email id is not correct, please try again.");
const QString emptyText = QStringLiteral("Your password or email is empty. Please try again.");

} // namespace

class TestVeltaroLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tenthFailureLocksForAMinute();
    void signInResetsTheCount();
    void emptyFieldSendsNothing_data();
    void emptyFieldSendsNothing();
    void secretAcceptsTheDialog();
    void unreachableServiceShowsNoDialog();
    void serviceNotSetUp();
    void lateSecretDoesNotReachANewDialog();

private:
    // Types the fields and presses Login; true when the request count and the boxes settle.
    void login(VeltaroLoginDialog &dialog, const QString &email, const QString &password);
    int signInRequests() const;

    HttpsTestServer server;
};

void TestVeltaroLoginDialog::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
}

void TestVeltaroLoginDialog::init()
{
    VeltaroLoginManager::instance()->configure(
        {server.url("/v9/"), server.url("/staging/v9/"), server.origin(), QStringLiteral("www.example.invalid")},
        {QStringLiteral("lockora")});
    VeltaroLoginManager::instance()->clearCredentials();
    server.clearRequests();
    server.route("/", HttpsTestServer::Response::ok("up"));
    server.route("/v9/identity/tokens", HttpsTestServer::Response::withStatus(401, "{}"));
    server.route("/v9/secrets", HttpsTestServer::Response::ok(R"({"secret":"from the cloud"})"));
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestVeltaroLoginDialog::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    if (VEKClock::isFrozen())
        VEKClock::unfreeze();
}

int TestVeltaroLoginDialog::signInRequests() const
{
    int count = 0;
    for (const HttpsTestServer::Request &request : server.requests())
        count += request.path == "/v9/identity/tokens";
    return count;
}

void TestVeltaroLoginDialog::login(VeltaroLoginDialog &dialog, const QString &email, const QString &password)
{
    dialog.findChild<QLineEdit *>("lneUser")->setText(email);
    dialog.findChild<QLineEdit *>("lnePassw")->setText(password);
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void TestVeltaroLoginDialog::tenthFailureLocksForAMinute()
{
    VEKClock::freeze();
    VeltaroLoginDialog dialog(nullptr);
    dialog.setWindowTitle("Lockora - User Login");
    QCOMPARE(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->text(),
             QStringLiteral("Login"));
    dialog.show();
    QStringList warnings;
    for (int i = 1; i <= 10; ++i) {
        login(dialog, "anna@example.invalid", "wrong");
        QList<VEKMessageBox::Asked> asked;
        QTRY_VERIFY((asked += VEKMessageBox::takeAsked()).size() == 1);
        QCOMPARE(asked.first().title, QStringLiteral("Lockora - User Login"));
        warnings << asked.first().text;
        QCOMPARE(dialog.findChild<QLineEdit *>("lnePassw")->text(), QString());
    }
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << wrongText;
    QCOMPARE(warnings, expected << lockText);
    QCOMPARE(signInRequests(), 10);

    // Locked: OK only warns, nothing is sent.
    login(dialog, "anna@example.invalid", "wrong");
    QCOMPARE(VEKMessageBox::takeAsked().value(0).text, lockedText);
    VEKClock::advance(59000);
    login(dialog, "anna@example.invalid", "wrong");
    QCOMPARE(VEKMessageBox::takeAsked().value(0).text, lockedText);
    QCOMPARE(signInRequests(), 10);

    // A minute on, the count starts again.
    VEKClock::advance(1000);
    login(dialog, "anna@example.invalid", "wrong");
    QList<VEKMessageBox::Asked> asked;
    QTRY_VERIFY((asked += VEKMessageBox::takeAsked()).size() == 1);
    QCOMPARE(asked.first().text, wrongText);
    QCOMPARE(signInRequests(), 11);
    QVERIFY(dialog.isVisible());
}

void TestVeltaroLoginDialog::signInResetsTheCount()
{
    VeltaroLoginDialog dialog(nullptr);
    dialog.show();
    QStringList warnings;
    const auto fail = [&] {
        login(dialog, "anna@example.invalid", "wrong");
        QList<VEKMessageBox::Asked> asked;
        QTRY_VERIFY((asked += VEKMessageBox::takeAsked()).size() == 1);
        warnings << asked.first().text;
    };
    for (int i = 0; i < 5; ++i)
        fail();
    // Signed in, but the secret cannot be read: the dialog stays open, the count starts again.
    server.route("/v9/identity/tokens", HttpsTestServer::Response::ok(R"({"access_token":"AT"})"));
    server.route("/v9/secrets", HttpsTestServer::Response::withStatus(500));
    login(dialog, "anna@example.invalid", "right");
    QTRY_VERIFY(!server.requests().isEmpty() && server.requests().last().path == "/v9/secrets");
    server.route("/v9/identity/tokens", HttpsTestServer::Response::withStatus(401, "{}"));
    for (int i = 0; i < 10; ++i)
        fail();
    QCOMPARE(warnings.count(wrongText), 14);
    QCOMPARE(warnings.last(), lockText);
    QVERIFY(dialog.isVisible());
}

void TestVeltaroLoginDialog::emptyFieldSendsNothing_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::newRow("no e-mail") << QString() << "pw";
    QTest::newRow("no password") << "anna@example.invalid" << QString();
}

void TestVeltaroLoginDialog::emptyFieldSendsNothing()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    VeltaroLoginDialog dialog(nullptr);
    dialog.show();
    login(dialog, email, password);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, emptyText);
    QCOMPARE(signInRequests(), 0);
}

void TestVeltaroLoginDialog::secretAcceptsTheDialog()
{
    server.route("/v9/identity/tokens", HttpsTestServer::Response::ok(R"({"access_token":"AT"})"));
    VeltaroLoginDialog dialog(nullptr);
    QSignalSpy status(&dialog, &VeltaroLoginDialog::connectionStatus);
    dialog.startConnectionTest();
    QVERIFY(status.wait());
    QCOMPARE(status.first().at(0).toBool(), true);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    login(dialog, "anna@example.invalid", "right");
    QVERIFY(accepted.wait());
    QCOMPARE(VeltaroLoginManager::instance()->secret(), QStringLiteral("from the cloud"));
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestVeltaroLoginDialog::unreachableServiceShowsNoDialog()
{
    server.route("/", HttpsTestServer::Response::withStatus(404));
    QWidget opener;
    opener.setObjectName("opener");
    VeltaroLoginDialog dialog(&opener);
    dialog.setWindowTitle("Lockora - User Login");
    QSignalSpy status(&dialog, &VeltaroLoginDialog::connectionStatus);
    dialog.startConnectionTest();
    QVERIFY(status.wait());
    QCOMPARE(status.first().at(0).toBool(), false);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QStringLiteral("The Cloud Login service is not reachable, please check you Internet connection."));
    QVERIFY(!dialog.isVisible());
}

void TestVeltaroLoginDialog::serviceNotSetUp()
{
    // A build without the service's addresses; "-url" alone gives no connection test target.
    VeltaroLoginManager::instance()->configure({}, {QStringLiteral("lockora"), QStringLiteral("-url"),
                                                    server.url("/v9/").toString()});
    QWidget opener;
    VeltaroLoginDialog dialog(&opener);
    QSignalSpy status(&dialog, &VeltaroLoginDialog::connectionStatus);
    dialog.startConnectionTest();
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(status.first().at(0).toBool(), false);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The Cloud Login service is not set up in this build of Lockora."));
    QVERIFY(server.requests().isEmpty());
}

void TestVeltaroLoginDialog::lateSecretDoesNotReachANewDialog()
{
    server.route("/v9/identity/tokens", HttpsTestServer::Response::ok(R"({"access_token":"AT"})"));
    HttpsTestServer::Response late = HttpsTestServer::Response::ok(R"({"secret":"late"})");
    late.delayMs = 200;
    server.route("/v9/secrets", late);
    {
        VeltaroLoginDialog first(nullptr);
        first.show();
        login(first, "anna@example.invalid", "right");
        QTRY_VERIFY(!server.requests().isEmpty() && server.requests().last().path == "/v9/secrets");
        first.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(first.result(), int(QDialog::Rejected));
    }

    VeltaroLoginDialog second(nullptr);
    HttpsTestServer::Response slow = HttpsTestServer::Response::ok("up");
    slow.delayMs = 600;
    server.route("/", slow);
    QSignalSpy status(&second, &VeltaroLoginDialog::connectionStatus);
    QSignalSpy accepted(&second, &QDialog::accepted);
    second.startConnectionTest();
    second.show();
    QVERIFY(status.wait(5000));
    QCOMPARE(accepted.size(), 0);
    QVERIFY(second.isVisible());
    QCOMPARE(VeltaroLoginManager::instance()->secret(), QString());
}

QTEST_MAIN(TestVeltaroLoginDialog)
#include "tst_veltarologindialog.moc"
