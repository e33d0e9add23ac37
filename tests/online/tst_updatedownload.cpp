#include "httpstestserver.h"
#include "programpackage.h"
#include "testsigner.h"
#include "updatedownload.h"
#include "vekclock.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestUpdateDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsTheCheckedUpdater_data();
    void startsTheCheckedUpdater();
    void redirects_data();
    void redirects();
    void refused_data();
    void refused();
    void addressRefused_data();
    void addressRefused();
    void cancelRemovesTheFile();
    void trickleStalls();
    void leftoversOfAKilledRunAreRemoved();
    void killedDuringTheDownload();

private:
    // The package with a script updater that writes its arguments to record, and its signatures.
    // version: the package's "version" record, none when null.
    QByteArray package(const TestSigner &updaterSigner, const QByteArray &version = "6.3.7") const;
    void serve(const QByteArray &path, const QByteArray &package, const QByteArray &signature);
    int finish(UpdateDownload &download);
    QStringList updateFolders() const;

    HttpsTestServer server;
    TestSigner signer;
    TestSigner stranger;
    std::unique_ptr<QTemporaryDir> dir;
    QString base;
    QString record;
};

void TestUpdateDownload::initTestCase()
{
    QVERIFY(signer.isValid() && stranger.isValid());
    server.trustCa();
    QVERIFY(server.start());
}

void TestUpdateDownload::init()
{
    dir = std::make_unique<QTemporaryDir>();
    base = dir->filePath(QStringLiteral("base"));
    record = dir->filePath(QStringLiteral("arguments.txt"));
}

QByteArray TestUpdateDownload::package(const TestSigner &updaterSigner, const QByteArray &version) const
{
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + ".part'\nmv '"
                              + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n";
    ProgramPackage package;
    package.file(QStringLiteral("vekhollinliteupgrade.exe"), script)
        .file(QStringLiteral("vekhollinliteupgrade.exe.sig"), updaterSigner.sign(script))
        .file(QStringLiteral("program/Lockora_win.exe"), "the new program");
    if (!version.isNull())
        package.file(QStringLiteral("version"), version);
    return package.bytes();
}

void TestUpdateDownload::serve(const QByteArray &path, const QByteArray &package, const QByteArray &signature)
{
    server.route(path, HttpsTestServer::Response::ok(package));
    if (signature.isNull())
        server.route(path + ".sig", HttpsTestServer::Response::withStatus(404));
    else
        server.route(path + ".sig", HttpsTestServer::Response::ok(signature));
}

int TestUpdateDownload::finish(UpdateDownload &download)
{
    QSignalSpy finished(&download, &UpdateDownload::finished);
    if (!finished.wait(15000))
        return -1;
    return finished.first().first().toInt();
}

QStringList TestUpdateDownload::updateFolders() const
{
    return QDir(base).entryList({QStringLiteral("update-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

void TestUpdateDownload::startsTheCheckedUpdater_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("file logging") << QStringList{QStringLiteral("-dd "), QStringLiteral("/media/anna/STICK/")};
    QTest::newRow("no file logging") << QStringList{QStringLiteral("/media/anna/STICK/")};
}

void TestUpdateDownload::startsTheCheckedUpdater()
{
    QFETCH(QStringList, arguments);
    const QByteArray bytes = package(signer);
    serve("/pkg/update.bin", bytes, signer.sign(bytes));

    UpdateDownload download(base, signer.publicKey());
    QSignalSpy progress(&download, &UpdateDownload::progress);
    QVERIFY(download.start(server.url(QStringLiteral("/pkg/update.bin"))));
    QCOMPARE(finish(download), int(UpdateDownload::Ready));
    // Progress tells the package's bytes, not the signature's.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(bytes.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(bytes.size()));
    QVERIFY(QFileInfo(download.folder()).absolutePath() == QDir(base).absolutePath());
    QCOMPARE(QFileInfo(download.folder()).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(download.packagePath()));
    QVERIFY(QFileInfo::exists(download.folder() + QStringLiteral("/files/program/Lockora_win.exe")));

    QVERIFY(download.startUpdater(arguments));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TestUpdateDownload::redirects_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("outcome");

    QTest::newRow("relative, with a body") << QByteArray("../pkg/update.bin") << int(UpdateDownload::Ready);
    QTest::newRow("to http") << QByteArray("http://127.0.0.1:1/pkg/update.bin") << int(UpdateDownload::DownloadFailed);
    QTest::newRow("endless") << QByteArray("/r/update.bin") << int(UpdateDownload::DownloadFailed);
}

void TestUpdateDownload::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(int, outcome);
    const QByteArray bytes = package(signer);
    serve("/pkg/update.bin", bytes, signer.sign(bytes));
    HttpsTestServer::Response redirect = HttpsTestServer::Response::redirect(location);
    redirect.body = "a redirect's page is no part of the package";
    server.route("/r/update.bin", redirect);
    server.route("/r/update.bin.sig", HttpsTestServer::Response::redirect("/pkg/update.bin.sig"));
    server.clearRequests();

    UpdateDownload download(base, signer.publicKey());
    QVERIFY(download.start(server.url(QStringLiteral("/r/update.bin"))));
    QCOMPARE(finish(download), outcome);
    if (outcome == UpdateDownload::Ready)
        return;
    QVERIFY(updateFolders().isEmpty());
    if (location.startsWith("/r/"))
        QCOMPARE(server.requests().size(), 1 + UpdateDownload::MaxRedirects);
}

void TestUpdateDownload::refused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason"); // what errorString() says; empty: anything

    const QString otherKey = QStringLiteral("The update package is not signed with the key this program trusts, or it was changed.");
    QTest::newRow("a changed byte") << "byte" << int(UpdateDownload::SignatureFailed) << "";
    QTest::newRow("another key") << "key" << int(UpdateDownload::SignatureFailed) << otherKey;
    QTest::newRow("no signature") << "nosig" << int(UpdateDownload::SignatureFailed)
                                  << "The update package has no signature file: ";
    QTest::newRow("truncated package") << "truncated" << int(UpdateDownload::SignatureFailed)
                                       << "The update package is incomplete: it ends inside a record.";
    QTest::newRow("updater signed by another key") << "updater" << int(UpdateDownload::SignatureFailed)
                                                   << "The file vekhollinliteupgrade.exe in the update package is not signed";
    QTest::newRow("no key in this build") << "nokey" << int(UpdateDownload::SignatureFailed)
                                          << "This build of Lockora has no key to check update packages with.";
    QTest::newRow("signed but damaged package") << "damaged" << int(UpdateDownload::UnpackFailed)
                                                << "The update package could not be unpacked: package ends inside a record";
    QTest::newRow("404") << "404" << int(UpdateDownload::DownloadFailed) << "";
    QTest::newRow("dropped mid-body") << "drop" << int(UpdateDownload::DownloadFailed) << "";
    QTest::newRow("silence") << "silent" << int(UpdateDownload::DownloadFailed)
                             << "The connection to the remote server is timed out";
    QTest::newRow("untrusted server") << "untrusted" << int(UpdateDownload::DownloadFailed)
                                      << "The server's certificate is not trusted.";
    QTest::newRow("larger than the cap") << "large" << int(UpdateDownload::DownloadFailed) << "larger than";
    QTest::newRow("older than the program") << "old" << int(UpdateDownload::WrongVersion) << "";
    QTest::newRow("the program's own version") << "same" << int(UpdateDownload::WrongVersion) << "";
    QTest::newRow("not the offered version") << "offer" << int(UpdateDownload::WrongVersion) << "";
    QTest::newRow("no version") << "noversion" << int(UpdateDownload::WrongVersion) << "";
}

void TestUpdateDownload::refused()
{
    QFETCH(QString, change);
    QFETCH(int, outcome);
    QFETCH(QString, reason);

    QByteArray version = "6.3.7";
    if (change == QLatin1String("old"))
        version = "6.3.5";
    if (change == QLatin1String("same"))
        version = "6.3.6";
    if (change == QLatin1String("noversion"))
        version = QByteArray();
    QByteArray bytes = package(change == QLatin1String("updater") ? stranger : signer, version);
    QByteArray signature = (change == QLatin1String("key") ? stranger : signer).sign(bytes);
    if (change == QLatin1String("byte"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    if (change == QLatin1String("nosig"))
        signature = QByteArray();
    if (change == QLatin1String("truncated"))
        bytes.chop(5); // the whole package's signature
    if (change == QLatin1String("damaged")) {
        bytes.chop(5);
        signature = signer.sign(bytes);
    }
    serve("/pkg/update.bin", bytes, signature);
    HttpsTestServer::Response response;
    if (change == QLatin1String("404"))
        server.route("/pkg/update.bin", HttpsTestServer::Response::withStatus(404));
    if (change == QLatin1String("drop")) {
        response = HttpsTestServer::Response::ok(bytes);
        response.dropAfter = 20;
        server.route("/pkg/update.bin", response);
    }
    if (change == QLatin1String("silent")) {
        response.silent = true;
        server.route("/pkg/update.bin", response);
    }

    // The transfer time-out runs on the test clock: only the silent server ever meets it,
    // however slow this machine is.
    VEKClock::freeze();
    const auto thaw = qScopeGuard([] { VEKClock::unfreeze(); });
    UpdateDownload download(base, change == QLatin1String("nokey") ? QByteArray() : signer.publicKey());
    download.setTransferTimeout(300);
    download.setVersions(QStringLiteral("6.3.6"), change == QLatin1String("offer") ? QStringLiteral("6.3.8")
                                                                                  : QStringLiteral("6.3.7"));
    if (change == QLatin1String("large"))
        download.setMaxPackageSize(bytes.size() - 1);
    server.clearRequests();
    // A server whose CA this process does not trust.
    HttpsTestServer untrusted;
    QVERIFY(untrusted.start());
    const bool fromUntrusted = change == QLatin1String("untrusted");
    QVERIFY(download.start((fromUntrusted ? untrusted : server).url(QStringLiteral("/pkg/update.bin"))));
    if (change == QLatin1String("silent")) {
        QTRY_COMPARE(server.requests().size(), 1);
        // Moved once finish() listens: the time-out ends the download at once.
        QTimer::singleShot(0, [] { VEKClock::advance(300); });
    }
    QCOMPARE(finish(download), outcome);
    // Every refusal says why.
    QVERIFY(!download.errorString().isEmpty());
    QVERIFY2(download.errorString().contains(reason), qPrintable(download.errorString()));
    // Nothing unpacked, nothing left, nothing to start.
    QVERIFY(updateFolders().isEmpty());
    QVERIFY(!download.startUpdater({QStringLiteral("/")}));
    QVERIFY(!QFileInfo::exists(record));
}

void TestUpdateDownload::addressRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("http") << "http://127.0.0.1/update.bin";
    QTest::newRow("no file") << "https://127.0.0.1/";
    QTest::newRow("no host") << "https:///update.bin";
}

void TestUpdateDownload::addressRefused()
{
    QFETCH(QString, address);
    UpdateDownload download(base, signer.publicKey());
    QSignalSpy finished(&download, &UpdateDownload::finished);
    QVERIFY(!download.start(QUrl(address)));
    QVERIFY(!download.errorString().isEmpty());
    QVERIFY(updateFolders().isEmpty());
    QCOMPARE(finished.count(), 0);
}

void TestUpdateDownload::cancelRemovesTheFile()
{
    // Part of the body, and then the rest never comes: the download is still running when it
    // is cancelled, however slow this machine is.
    HttpsTestServer::Response half = HttpsTestServer::Response::ok(QByteArray(64 * 1024, 'p'));
    half.holdAfter = 20 * 1024;
    server.route("/slow/update.bin", half);
    const int held = server.heldAnswers();

    UpdateDownload download(base, signer.publicKey());
    QVERIFY(download.start(server.url(QStringLiteral("/slow/update.bin"))));
    const QString packagePath = download.packagePath();
    QVERIFY(QFileInfo::exists(packagePath));
    QTRY_COMPARE_WITH_TIMEOUT(server.heldAnswers(), held + 1, 30000);
    QSignalSpy finished(&download, &UpdateDownload::finished);
    download.cancel();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(UpdateDownload::Cancelled));
    QVERIFY(!QFileInfo::exists(packagePath));
    QVERIFY(updateFolders().isEmpty());
}

void TestUpdateDownload::trickleStalls()
{
    // A byte now and then: each one came soon after the last, but an interval brings far
    // less than its share.
    HttpsTestServer::Response trickle = HttpsTestServer::Response::ok(QByteArray(4096, 'p'));
    trickle.trickleBytes = 1;
    trickle.trickleIntervalMs = 10;
    server.route("/trickle/update.bin", trickle);

    VEKClock::freeze();
    UpdateDownload download(base, signer.publicKey());
    download.setTransferTimeout(30000);
    download.setMinimumBytesPerInterval(4096); // the whole body: an interval can never bring it
    QSignalSpy finished(&download, &UpdateDownload::finished);
    QSignalSpy progress(&download, &UpdateDownload::progress);
    QVERIFY(download.start(server.url(QStringLiteral("/trickle/update.bin"))));
    // Bytes are coming.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toLongLong() >= 8, 10000);
    VEKClock::advance(29999);
    QCOMPARE(finished.count(), 0);
    VEKClock::advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    VEKClock::unfreeze();
    QCOMPARE(finished.first().first().toInt(), int(UpdateDownload::DownloadFailed));
    QCOMPARE(download.errorString(), QStringLiteral("The connection to the remote server is timed out"));
    QVERIFY(updateFolders().isEmpty());
}

void TestUpdateDownload::leftoversOfAKilledRunAreRemoved()
{
    // What a run killed during a download or an unpack leaves behind.
    QVERIFY(QDir().mkpath(base + QStringLiteral("/update-1a2b/files/program")));
    QFile partial(base + QStringLiteral("/update-1a2b/files/program/half"));
    QVERIFY(partial.open(QIODevice::WriteOnly) && partial.write("half") == 4);
    partial.close();
    const QString outside = dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QFile kept(outside + QStringLiteral("/kept"));
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
    kept.close();
    QVERIFY(QFile::link(outside, base + QStringLiteral("/update-link")));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/run-other")));

    UpdateDownload::removeLeftovers(base);
    QVERIFY(updateFolders().isEmpty());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/kept")));
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/run-other")));
}

void TestUpdateDownload::killedDuringTheDownload()
{
    const QByteArray bytes = package(signer);
    // Half the package, and then nothing: the run cannot finish and start the updater before
    // it is killed, however slow this machine is.
    HttpsTestServer::Response half = HttpsTestServer::Response::ok(bytes);
    half.holdAfter = bytes.size() / 2;
    server.route("/kill/update.bin", half);
    server.route("/kill/update.bin.sig", HttpsTestServer::Response::ok(signer.sign(bytes)));
    const int held = server.heldAnswers();
    const QString ca = dir->filePath(QStringLiteral("ca.pem"));
    QFile caFile(ca);
    QVERIFY(caFile.open(QIODevice::WriteOnly) && caFile.write(server.caCertificate().toPem()) > 0);
    caFile.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LOCKORA_DOWNLOAD_CHILD"), ca);
    environment.insert(QStringLiteral("LOCKORA_DOWNLOAD_URL"), server.url(QStringLiteral("/kill/update.bin")).toString());
    environment.insert(QStringLiteral("LOCKORA_DOWNLOAD_BASE"), base);
    environment.insert(QStringLiteral("LOCKORA_DOWNLOAD_KEY"), QString::fromLatin1(signer.publicKey().toBase64()));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // Part of the package has been sent when the process is killed.
    QTRY_COMPARE_WITH_TIMEOUT(server.heldAnswers(), held + 1, 30000);
    QCOMPARE(updateFolders().size(), 1);
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(!QFileInfo::exists(record));
    QCOMPARE(updateFolders().size(), 1);

    // The next start removes what the killed run left.
    UpdateDownload::removeLeftovers(base);
    QVERIFY(updateFolders().isEmpty());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString ca = qEnvironmentVariable("LOCKORA_DOWNLOAD_CHILD");
    if (!ca.isEmpty()) {
        // A run that downloads an update until it is killed.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(QSslCertificate::fromPath(ca));
        QSslConfiguration::setDefaultConfiguration(config);
        UpdateDownload download(qEnvironmentVariable("LOCKORA_DOWNLOAD_BASE"),
                                QByteArray::fromBase64(qgetenv("LOCKORA_DOWNLOAD_KEY")));
        // It waits to be killed, not for the stalled transfer to time out.
        download.setTransferTimeout(24 * 3600 * 1000);
        if (!download.start(QUrl(qEnvironmentVariable("LOCKORA_DOWNLOAD_URL"))))
            return 2;
        QObject::connect(&download, &UpdateDownload::finished, &app, [&](int outcome) {
            if (outcome == UpdateDownload::Ready)
                download.startUpdater({QStringLiteral("/")});
            app.exit(outcome);
        });
        return app.exec();
    }
    TestUpdateDownload test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_updatedownload.moc"
