#include "httphelper.h"
#include "httpstestserver.h"
#include "logcapture.h"
#include "vekclock.h"

#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

class TestHttpHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void request_data();
    void request();
    void abortIdleDoesNothing();

private:
    // The certificate errors a client meets at the untrusted server.
    QStringList untrustedErrors();

    HttpsTestServer trusted;
    HttpsTestServer untrusted;
    HttpsTestServer oldTls{HttpsTestServer::Tls::Tls10Only};
};

void TestHttpHelper::initTestCase()
{
    trusted.trustCa();
    oldTls.trustCa();
    QVERIFY(trusted.start());
    QVERIFY(untrusted.start());
    QVERIFY(oldTls.start());
    trusted.route("/nul", HttpsTestServer::Response::ok(QByteArray("before\0after", 12)));
    trusted.route("/missing", HttpsTestServer::Response::withStatus(404, "gone"));
    trusted.route("/broken", HttpsTestServer::Response::withStatus(500, "oops"));
    HttpsTestServer::Response silent;
    silent.silent = true;
    trusted.route("/silent", silent);
    trusted.route("/quick", HttpsTestServer::Response::ok("quick"));
    untrusted.route("/x", HttpsTestServer::Response::ok("x"));
    oldTls.route("/x", HttpsTestServer::Response::ok("x"));
}

QStringList TestHttpHelper::untrustedErrors()
{
    QStringList texts;
    for (const QSslError &error : QSslCertificate::verify({untrusted.certificate()}, QStringLiteral("127.0.0.1")))
        texts << error.errorString();
    return texts;
}

void TestHttpHelper::request_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("errorText");

    const QString timedOut = QStringLiteral("The connection to the remote server is timed out");
    QTest::newRow("200 with a zero byte") << "trusted" << "/nul" << 0 << false << 0 << "before" << "";
    QTest::newRow("404") << "trusted" << "/missing" << 0 << false << int(QNetworkReply::ContentNotFoundError) << "" << "*";
    QTest::newRow("500") << "trusted" << "/broken" << 0 << false << int(QNetworkReply::InternalServerError) << "" << "*";
    QTest::newRow("unknown host") << "nowhere" << "/x" << 0 << false << int(QNetworkReply::HostNotFoundError) << "" << "*";
    // Qt words a refused certificate in English only, as a handshake that failed.
    QTest::newRow("untrusted CA") << "untrusted" << "/x" << 0 << false << int(QNetworkReply::SslHandshakeFailedError) << ""
                                  << "The server's certificate is not trusted.";
    QTest::newRow("TLS 1.0 only") << "oldTls" << "/x" << 0 << false << -1 << "" << "*";
    QTest::newRow("silence hits the time-out") << "trusted" << "/silent" << 500 << false << 4 << "" << timedOut;
    QTest::newRow("quick answer before the time-out") << "trusted" << "/quick" << 500 << false << 0 << "quick" << "";
    QTest::newRow("abort") << "trusted" << "/silent" << 0 << true << int(QNetworkReply::OperationCanceledError) << "" << "*";
}

void TestHttpHelper::request()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(int, timeout);
    QFETCH(bool, abort);
    QFETCH(int, code);
    QFETCH(QString, body);
    QFETCH(QString, errorText);

    QUrl url;
    if (server == QLatin1String("trusted"))
        url = trusted.url(path);
    else if (server == QLatin1String("untrusted"))
        url = untrusted.url(path);
    else if (server == QLatin1String("oldTls"))
        url = oldTls.url(path);
    else
        url = QUrl(QStringLiteral("https://no-such-host.invalid") + path);

    // The time-out runs on the test clock: a quick answer beats it however slow this machine
    // is, and silence meets it when the test moves the clock.
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    trusted.clearRequests();
    LogCapture log;
    HttpHelper helper;
    if (timeout)
        helper.setTimeout(timeout);
    QSignalSpy finished(&helper, &HttpHelper::finished);
    helper.get(url);
    QVERIFY(helper.isRunning());
    if (abort) {
        QTRY_COMPARE(trusted.requests().isEmpty(), false);
        helper.abort();
        QCOMPARE(finished.count(), 1);
    } else {
        if (path == QLatin1String("/silent")) {
            QTRY_COMPARE(trusted.requests().size(), 1);
            QTimer::singleShot(0, [timeout] { VEKClock::advance(timeout); });
        }
        QVERIFY(finished.wait(20000));
    }
    QVERIFY(!helper.isRunning());

    if (code >= 0)
        QCOMPARE(helper.errorCode, code);
    else
        QVERIFY(helper.errorCode != 0);
    QCOMPARE(helper.responseText(), body);
    if (errorText == QLatin1String("*"))
        QVERIFY(!helper.errorString().isEmpty());
    else
        QCOMPARE(helper.errorString(), errorText);

    if (server == QLatin1String("untrusted")) {
        const QStringList expected = untrustedErrors();
        QVERIFY(!expected.isEmpty());
        QStringList logged;
        for (const QString &line : log.newLines()) {
            if (line.contains(QLatin1String(" E httphelper.cpp ")))
                logged << line;
        }
        QCOMPARE(logged.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(logged.at(i).contains(expected.at(i)), qPrintable(logged.at(i)));
    }
    if (timeout) {
        // The timer ended with the request: nothing more arrives and the outcome stays.
        QVERIFY(!finished.wait(timeout + 200));
        QCOMPARE(helper.responseText(), body);
    }
    trusted.clearRequests();
}

void TestHttpHelper::abortIdleDoesNothing()
{
    HttpHelper helper;
    QSignalSpy finished(&helper, &HttpHelper::finished);
    helper.abort();
    QVERIFY(!helper.isRunning());
    QCOMPARE(helper.errorCode, 0);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestHttpHelper)
#include "tst_httphelper.moc"
