#include "httpstestserver.h"
#include "processvalues.h"
#include "programversion.h"
#include "updatecheck.h"
#include "vekclock.h"

#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void interval_data();
    void interval();
    void request_data();
    void request();
    void results_data();
    void results();

private:
    HttpsTestServer server;
};

void TestUpdateCheck::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
}

void TestUpdateCheck::interval_data()
{
    QTest::addColumn<int>("checkUpdate");
    QTest::addColumn<int>("daysAgo"); // -1: never checked
    QTest::addColumn<bool>("due");

    QTest::newRow("weekly, 7 days") << 1 << 7 << false;
    QTest::newRow("weekly, 8 days") << 1 << 8 << true;
    QTest::newRow("two weeks, 14 days") << 2 << 14 << false;
    QTest::newRow("two weeks, 15 days") << 2 << 15 << true;
    QTest::newRow("two weeks, never checked") << 2 << -1 << false;
    QTest::newRow("monthly, 30 days") << 3 << 30 << false;
    QTest::newRow("monthly, 31 days") << 3 << 31 << true;
    QTest::newRow("never") << 4 << 4000 << false;
    QTest::newRow("at the next start") << 0 << -1 << true;
    QTest::newRow("unknown value") << 9 << 0 << true;
}

void TestUpdateCheck::interval()
{
    QFETCH(int, checkUpdate);
    QFETCH(int, daysAgo);
    QFETCH(bool, due);
    const QDate today(2026, 3, 1);
    const QDate last = daysAgo < 0 ? QDate() : today.addDays(-daysAgo);
    QCOMPARE(UpdateCheck::isDue(checkUpdate, UpdateCheck::daysSince(last, today)), due);
}

void TestUpdateCheck::request_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("rawQuery");

    // The build's own version, and the system a server picks this build's package by.
    const QByteArray start = "ver=" + ProgramVersion::text().toLatin1() + "&os=linux";
    QTest::newRow("language") << "de_DE" << QByteArray(start + "&lang=de_DE&rel=veltaro");
    QTest::newRow("none chosen") << "" << QByteArray(start + "&lang=&rel=veltaro");
    QTest::newRow("& and # stay in their value") << "a&b#c" << QByteArray(start + "&lang=a%26b%23c&rel=veltaro");
}

void TestUpdateCheck::request()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, rawQuery);
    server.clearRequests();
    server.route("/cfu_hollin.php", HttpsTestServer::Response::ok("<r/>"));
    UpdateCheck check(server.origin());
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.start(language);
    QVERIFY(finished.wait(10000));
    QCOMPARE(server.requests().size(), 1);
    const HttpsTestServer::Request request = server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QByteArray("/cfu_hollin.php"));
    QCOMPARE(request.rawQuery, rawQuery);
    QVERIFY(request.body.isEmpty());
}

void TestUpdateCheck::results_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("url");

    QTest::newRow("offer") << "xml" << int(UpdateCheck::Offered) << "<b>New</b> things" << "https://dl.example/u.bin";
    QTest::newRow("XML without the elements") << "bare" << int(UpdateCheck::Offered) << "" << "";
    QTest::newRow("404") << "404" << int(UpdateCheck::NoUpdate) << "" << "";
    QTest::newRow("500") << "500" << int(UpdateCheck::NoUpdate) << "" << "";
    QTest::newRow("empty body") << "empty" << int(UpdateCheck::NotXml) << "" << "";
    QTest::newRow("not XML") << "text" << int(UpdateCheck::NotXml) << "" << "";
    QTest::newRow("silence") << "silent" << int(UpdateCheck::Failed) << "" << "";
    QTest::newRow("connection refused") << "closed" << int(UpdateCheck::Failed) << "" << "";
    // Qt reports a refused HTTPS tunnel as an unknown network error, not as code 101: a failure.
    QTest::newRow("proxy refuses") << "proxy" << int(UpdateCheck::Failed) << "" << "";
}

void TestUpdateCheck::results()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, note);
    QFETCH(QString, url);

    using R = HttpsTestServer::Response;
    R response;
    if (answer == QLatin1String("xml"))
        response = R::ok("<?xml version=\"1.0\"?><update><ReleaseNote>&lt;b&gt;New&lt;/b&gt; things</ReleaseNote>"
                         "<version>6.4.0</version><x><url>https://dl.example/u.bin</url></x></update>");
    else if (answer == QLatin1String("bare"))
        response = R::ok("<update/>");
    else if (answer == QLatin1String("404"))
        response = R::withStatus(404, "<no/>");
    else if (answer == QLatin1String("500"))
        response = R::withStatus(500);
    else if (answer == QLatin1String("text"))
        response = R::ok("no update today");
    else if (answer == QLatin1String("silent"))
        response.silent = true;
    server.route("/cfu_hollin.php", response);

    QUrl origin = server.origin();
    HttpsTestServer closed;
    if (answer == QLatin1String("closed") || answer == QLatin1String("proxy")) {
        QVERIFY(closed.start());
        const quint16 port = closed.serverPort();
        closed.close();
        if (answer == QLatin1String("closed"))
            origin.setPort(port);
        else {
            // Qt never proxies a loopback address: the update server gets a name.
            origin = QUrl(QStringLiteral("https://update.lockora.invalid/"));
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
        }
    }

    updateReleaseNote = QStringLiteral("stale");
    // The time-out runs on the test clock: only silence meets it, however slow this machine is.
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    const int asked = server.requests().size();
    UpdateCheck check(origin);
    check.setTimeout(500);
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.start(QStringLiteral("en_US"));
    if (answer == QLatin1String("silent")) {
        QTRY_COMPARE(server.requests().size(), asked + 1);
        QTimer::singleShot(0, [] { VEKClock::advance(500); });
    }
    const bool ended = finished.wait(10000);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QVERIFY(ended);
    QCOMPARE(finished.first().first().toInt(), result);
    QCOMPARE(int(check.result()), result);
    QCOMPARE(check.releaseNote(), note);
    QCOMPARE(check.packageUrl(), url);
    if (result == UpdateCheck::Offered) {
        QCOMPARE(updateReleaseNote, note);
        QCOMPARE(updateUrl, url);
    }
    if (result == UpdateCheck::Failed || result == UpdateCheck::ProxyRefused)
        QVERIFY(!check.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
