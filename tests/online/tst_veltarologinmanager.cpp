#include "httpstestserver.h"
#include "logcapture.h"
#include "veltarologinmanager.h"
#include "vekclock.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

class TestVeltaroLoginManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requestsAreExact();
    void baseAddress_data();
    void baseAddress();
    void connectionStatus_data();
    void connectionStatus();
    void repliesOfAnEarlierSessionAreDropped();
    void failedSignInKeepsNothing();

private:
    VeltaroLoginManager::Addresses addresses() const;
    HttpsTestServer::Request lastRequest(const QByteArray &path) const;
    static QByteArray header(const HttpsTestServer::Request &request, const QByteArray &name);

    HttpsTestServer server;
    VeltaroLoginManager *manager = nullptr;
};

VeltaroLoginManager::Addresses TestVeltaroLoginManager::addresses() const
{
    return {server.url("/v9/"), server.url("/staging/v9/"), server.origin(), QStringLiteral("www.example.invalid")};
}

HttpsTestServer::Request TestVeltaroLoginManager::lastRequest(const QByteArray &path) const
{
    HttpsTestServer::Request found;
    for (const HttpsTestServer::Request &request : server.requests()) {
        if (request.path == path)
            found = request;
    }
    return found;
}

QByteArray TestVeltaroLoginManager::header(const HttpsTestServer::Request &request, const QByteArray &name)
{
    for (const auto &h : request.headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

void TestVeltaroLoginManager::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    manager = VeltaroLoginManager::instance();
}

void TestVeltaroLoginManager::init()
{
    server.clearRequests();
    manager->configure(addresses(), {QStringLiteral("lockora")});
    manager->setTimeout(0);
    manager->clearCredentials();
}

void TestVeltaroLoginManager::requestsAreExact()
{
    LogCapture log;
    server.route("/v9/identity/tokens",
                 HttpsTestServer::Response::ok(R"({"access_token":"AT-1","refresh_token":"RT-1","id_token":"ID-1",)"
                                               R"("expires_in":3600.5})"));
    server.route("/v9/secrets", HttpsTestServer::Response::ok(R"({"secret":"vault-secret"})"));
    server.route("/v9/identity/tokens/revoke", HttpsTestServer::Response::ok("{}"));
    QSignalSpy success(manager, &VeltaroLoginManager::serverReplySuccess);

    manager->setUsername(QStringLiteral("anna@example.invalid"));
    manager->setPassword(QStringLiteral("s3cret pass"));
    manager->signIn();
    QVERIFY(success.wait());
    QCOMPARE(success.takeFirst().at(0).toInt(), int(VeltaroLoginManager::SignIn));
    const HttpsTestServer::Request signIn = lastRequest("/v9/identity/tokens");
    QCOMPARE(signIn.method, QByteArray("POST"));
    QCOMPARE(header(signIn, "Content-Type"), QByteArray("application/json"));
    QCOMPARE(header(signIn, "Authorization"), QByteArray());
    QCOMPARE(signIn.body, QByteArray("{\n"
                                     "    \"client_id\": \"18001\",\n"
                                     "    \"grant_type\": \"password\",\n"
                                     "    \"password\": \"s3cret pass\",\n"
                                     "    \"tos_was_accepted\": \"true\",\n"
                                     "    \"username\": \"anna@example.invalid\"\n"
                                     "}\n"));

    manager->requestSecrets();
    QVERIFY(success.wait());
    QCOMPARE(success.takeFirst().at(0).toInt(), int(VeltaroLoginManager::ReadSecret));
    QCOMPARE(manager->secret(), QStringLiteral("vault-secret"));
    const HttpsTestServer::Request secrets = lastRequest("/v9/secrets");
    QCOMPARE(secrets.method, QByteArray("POST"));
    QCOMPARE(header(secrets, "Content-Type"), QByteArray("application/json"));
    QCOMPARE(header(secrets, "Authorization"), QByteArray("Bearer AT-1"));
    QCOMPARE(secrets.body, QByteArray("{\n    \"domain\": \"www.example.invalid\"\n}\n"));

    manager->signOut();
    QCOMPARE(manager->secret(), QString());
    QVERIFY(success.wait());
    QCOMPARE(success.takeFirst().at(0).toInt(), int(VeltaroLoginManager::SignOut));
    const HttpsTestServer::Request revoke = lastRequest("/v9/identity/tokens/revoke");
    QCOMPARE(revoke.method, QByteArray("POST"));
    QCOMPARE(header(revoke, "Authorization"), QByteArray("Bearer AT-1"));
    QCOMPARE(revoke.body, QByteArray("{\n    \"client_id\": \"18001\",\n    \"refresh_token\": \"RT-1\"\n}\n"));

    // The tokens went with the sign-out: a secret read now carries none.
    server.route("/v9/secrets", HttpsTestServer::Response::ok("{}"));
    manager->requestSecrets();
    QVERIFY(success.wait());
    QCOMPARE(header(lastRequest("/v9/secrets"), "Authorization"), QByteArray("Bearer").trimmed());
    QCOMPARE(manager->secret(), QString());

    for (const char *secretText : {"s3cret pass", "vault-secret", "AT-1", "RT-1", "ID-1"})
        QVERIFY2(!log.saw(QString::fromLatin1(secretText)), secretText);
}

void TestVeltaroLoginManager::baseAddress_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // "production", "staging" or an address

    QTest::newRow("none") << QStringList{} << "production";
    QTest::newRow("url") << QStringList{"-url", "https://other.example.invalid/api/"}
                         << "https://other.example.invalid/api/";
    QTest::newRow("url last") << QStringList{"-url"} << "production";
    QTest::newRow("url http") << QStringList{"-url", "http://other.example.invalid/api/"} << "production";
    QTest::newRow("url without slash") << QStringList{"-url", "https://other.example.invalid/api"} << "production";
    QTest::newRow("url not an address") << QStringList{"-url", "-staging2"} << "production";
    QTest::newRow("staging") << QStringList{"-staging"} << "staging";
    QTest::newRow("staging capitals") << QStringList{"-STAGING"} << "staging";
    QTest::newRow("staging wins") << QStringList{"-url", "https://other.example.invalid/", "-Staging"} << "staging";
}

void TestVeltaroLoginManager::baseAddress()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    manager->configure(addresses(), QStringList{QStringLiteral("lockora")} + arguments);
    const QUrl want = expected == QLatin1String("production") ? addresses().productionBase
                      : expected == QLatin1String("staging")  ? addresses().stagingBase
                                                              : QUrl(expected);
    QCOMPARE(manager->baseAddress(), want);

    // The connection test asks the production host whatever the base.
    server.route("/", HttpsTestServer::Response::ok("up"));
    QSignalSpy success(manager, &VeltaroLoginManager::serverReplySuccess);
    manager->checkConnection();
    QVERIFY(success.wait());
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().path, QByteArray("/"));
}

void TestVeltaroLoginManager::connectionStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("error");

    QTest::newRow("200") << 200 << false << true << QString();
    QTest::newRow("301") << 301 << false << true << QString();
    QTest::newRow("302") << 302 << false << true << QString();
    QTest::newRow("204") << 204 << false << false << "Wrong response code.";
    QTest::newRow("404") << 404 << false << false << QString();
    QTest::newRow("no answer") << 200 << true << false << QString();
}

void TestVeltaroLoginManager::connectionStatus()
{
    QFETCH(int, status);
    QFETCH(bool, silent);
    QFETCH(bool, reachable);
    QFETCH(QString, error);
    HttpsTestServer::Response response = status / 100 == 3 ? HttpsTestServer::Response::redirect("/elsewhere", status)
                                                           : HttpsTestServer::Response::withStatus(status);
    response.silent = silent;
    server.route("/", response);
    // The time-out runs on the test clock: only the server that never answers meets it,
    // however slow this machine is.
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    manager->setTimeout(300);
    QSignalSpy success(manager, &VeltaroLoginManager::serverReplySuccess);
    QSignalSpy failure(manager, &VeltaroLoginManager::serverReplyError);
    QSignalSpy system(manager, &VeltaroLoginManager::serverReplySystemError);
    manager->checkConnection();
    if (silent) {
        QTRY_COMPARE(server.requests().size(), 1);
        VEKClock::advance(300);
    }
    QTRY_COMPARE(success.size() + failure.size(), 1);
    QCOMPARE(success.size(), reachable ? 1 : 0);
    if (!reachable) {
        QCOMPARE(failure.first().at(0).toInt(), int(VeltaroLoginManager::CheckConnection));
        if (!error.isEmpty()) {
            QCOMPARE(failure.first().at(1).toString(), error);
            QCOMPARE(system.size(), 0);
        } else {
            // A network error is reported twice, the numeric one first.
            QCOMPARE(system.size(), 1);
            QVERIFY(system.first().at(0).toString().startsWith("Network error: "));
        }
    }
    QCOMPARE(server.requests().size(), 1); // redirects are not followed
}

void TestVeltaroLoginManager::repliesOfAnEarlierSessionAreDropped()
{
    server.route("/v9/identity/tokens", HttpsTestServer::Response::ok(R"({"access_token":"AT-2"})"));
    HttpsTestServer::Response lateSecret = HttpsTestServer::Response::ok(R"({"secret":"late"})");
    lateSecret.delayMs = 150;
    server.route("/v9/secrets", lateSecret);
    HttpsTestServer::Response slowRoot = HttpsTestServer::Response::ok("up");
    slowRoot.delayMs = 600;
    server.route("/", slowRoot);

    QSignalSpy success(manager, &VeltaroLoginManager::serverReplySuccess);
    QSignalSpy failure(manager, &VeltaroLoginManager::serverReplyError);
    manager->setUsername(QStringLiteral("anna@example.invalid"));
    manager->setPassword(QStringLiteral("pw"));
    manager->signIn();
    QVERIFY(success.wait());
    success.clear();
    manager->requestSecrets();
    // Cancelled while the secret is on its way: a new session begins.
    manager->clearCredentials();
    manager->checkConnection();
    QVERIFY(success.wait(5000));
    QTRY_COMPARE(server.requests().size(), 3);
    QCOMPARE(success.size(), 1);
    QCOMPARE(success.first().at(0).toInt(), int(VeltaroLoginManager::CheckConnection));
    QCOMPARE(failure.size(), 0);
    QCOMPARE(manager->secret(), QString());
}

void TestVeltaroLoginManager::failedSignInKeepsNothing()
{
    server.route("/v9/identity/tokens", HttpsTestServer::Response::withStatus(401, R"({"access_token":"bad"})"));
    server.route("/v9/secrets", HttpsTestServer::Response::ok("{}"));
    QSignalSpy failure(manager, &VeltaroLoginManager::serverReplyError);
    QSignalSpy system(manager, &VeltaroLoginManager::serverReplySystemError);
    manager->setUsername(QStringLiteral("anna@example.invalid"));
    manager->setPassword(QStringLiteral("wrong"));
    manager->signIn();
    QVERIFY(failure.wait());
    QCOMPARE(failure.first().at(0).toInt(), int(VeltaroLoginManager::SignIn));
    QCOMPARE(system.size(), 1);

    QSignalSpy success(manager, &VeltaroLoginManager::serverReplySuccess);
    manager->requestSecrets();
    QVERIFY(success.wait());
    QCOMPARE(header(lastRequest("/v9/secrets"), "Authorization"), QByteArray("Bearer").trimmed());
}

QTEST_GUILESS_MAIN(TestVeltaroLoginManager)
#include "tst_veltarologinmanager.moc"
