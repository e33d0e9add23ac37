// A full drive is told as one: an add, an extract, a backup and each step of an update that
// run out of room on a real small drive say that the drive is full, and how much room the work
// needs where that is known.
#include "dialogdriver.h"
#include "drivefixture.h"
#include "httpstestserver.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "programpackage.h"
#include "programreplacer.h"
#include "smalldrive.h"
#include "testfiles.h"
#include "testsigner.h"
#include "treefiles.h"
#include "updateconfigdialog.h"
#include "updateoutcome.h"
#include "vaultwindow.h"
#include "vekcryptothread.h"
#include "vekfilesystem.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QScopeGuard>
#include <QtTest>

class TestFullDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullDriveIsTold_data();
    void fullDriveIsTold();

private:
    // Each returns the text of the box that told the failure.
    QString add(const QString &work);
    QString extract(bool besideKept);
    QString backup();
    QString update(qint64 room);
    QString install();
    // The window over its vaults, the vault given a file of 1.5 MiB; false (failed) when not.
    static bool startWithBigFile(VaultWindow &fixture, const QString &vault);

    // The small drive joins the window's mount table, which the free space is asked through.
    static void listMount(const DriveFixture &drive, const QString &folder)
    {
        drive.writeMountTable("22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n23 22 0:99 / " + QFile::encodeName(folder)
                              + " rw,relatime - tmpfs tmpfs rw\n");
    }
    // The last box shown; all of them stay in m_asked for the failure message.
    QString lastAsked()
    {
        const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
        m_asked.clear();
        for (const VEKMessageBox::Asked &box : asked)
            m_asked << box.text;
        return m_asked.isEmpty() ? QString() : m_asked.last();
    }

    HttpsTestServer server;
    TestSigner signer;
    QByteArray package;
    QStringList m_asked;
};

void TestFullDrive::initTestCase()
{
    if (!SmallDrive::available())
        QSKIP("needs a mount namespace of its own (root)");
    server.trustCa();
    QVERIFY(server.start());
    QVERIFY(signer.isValid());
    // An updater of 192 KiB that does not compress: unpacked it takes as much room again.
    const QByteArray updater = "#!/bin/sh\n#" + randomBytes(192 * 1024);
    package = ProgramPackage()
                  .file(QStringLiteral("vekhollinliteupgrade.exe"), updater)
                  .file(QStringLiteral("vekhollinliteupgrade.exe.sig"), signer.sign(updater))
                  .file(QStringLiteral("version"), "6.3.7")
                  .bytes();
    server.route("/files/update.bin", HttpsTestServer::Response::ok(package));
    server.route("/files/update.bin.sig", HttpsTestServer::Response::ok(signer.sign(package)));
    server.route("/cfu_hollin.php", HttpsTestServer::Response::ok("<u><ReleaseNote>New</ReleaseNote><url>"
                                                                  + server.url("/files/update.bin").toEncoded()
                                                                  + "</url></u>"));
}

void TestFullDrive::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestFullDrive::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestFullDrive::fullDriveIsTold_data()
{
    QTest::addColumn<QString>("work");
    // The room told as needed (files of 1.5 MiB); empty where it is not known.
    QTest::addColumn<QString>("needs");
    QTest::newRow("add, found full before the file goes in") << QStringLiteral("add") << QStringLiteral("at least 1.50 MB");
    // Each small file takes a page of the drive, more than the add counts for it.
    QTest::newRow("add, full while the files go in") << QStringLiteral("add many") << QStringLiteral("at least");
    // A file that failed before it needs no room.
    QTest::newRow("add, after a file that changed") << QStringLiteral("add changed")
                                                    << QStringLiteral("at least 1.50 MB");
    QTest::newRow("extract") << QStringLiteral("extract") << QStringLiteral("at least 1.50 MB");
    // Nor does one the user chose not to replace.
    QTest::newRow("extract, beside a file not replaced") << QStringLiteral("extract kept")
                                                         << QStringLiteral("at least 1.50 MB");
    QTest::newRow("backup") << QStringLiteral("backup") << QStringLiteral("at least 1.5");
    QTest::newRow("update, download") << QStringLiteral("download") << QStringLiteral("at least");
    QTest::newRow("update, unpack") << QStringLiteral("unpack") << QString();
    QTest::newRow("update, install") << QStringLiteral("install") << QString();
}

void TestFullDrive::fullDriveIsTold()
{
    QFETCH(QString, work);
    QFETCH(QString, needs);
    QString told;
    if (work.startsWith(QLatin1String("add")))
        told = add(work);
    else if (work.startsWith(QLatin1String("extract")))
        told = extract(work == QLatin1String("extract kept"));
    else if (work == QLatin1String("backup"))
        told = backup();
    else if (work == QLatin1String("download"))
        told = update(64 * 1024);
    else if (work == QLatin1String("unpack"))
        told = update(package.size() + 96 * 1024);
    else
        told = install();
    if (QTest::currentTestFailed())
        return;
    const QString boxes = m_asked.join(QStringLiteral("\n--\n"));
    QVERIFY2(told.contains(QLatin1String("is full")), qPrintable(boxes));
    QVERIFY2(told.contains(QLatin1String("needs at least")) == !needs.isEmpty(), qPrintable(boxes));
    QVERIFY2(told.contains(needs), qPrintable(boxes));
}

QString TestFullDrive::add(const QString &work)
{
    VaultWindow fixture;
    if (!fixture.start() || !QDir().mkpath(fixture.local(QString())))
        return QString();
    SmallDrive small(fixture.drive.root() + QStringLiteral("/Full"), 256 * 1024);
    listMount(fixture.drive, fixture.drive.root() + QStringLiteral("/Full"));
    VEKVault *vault = small.isMounted() ? addRootVault(fixture.drive.root(), QStringLiteral("Full")) : nullptr;
    if (!vault) {
        QTest::qFail("no vault on the small drive", __FILE__, __LINE__);
        return QString();
    }
    QString source = fixture.local(QStringLiteral("big.bin"));
    QStringList sources{source};
    if (work == QLatin1String("add many")) {
        QMap<QString, QByteArray> files;
        for (int i = 0; i < 100; ++i)
            files.insert(QStringLiteral("note%1.txt").arg(i), QByteArray(100, 'n'));
        sources = QStringList{fixture.local(QStringLiteral("notes"))};
        writeTree(sources.first(), files);
    } else {
        writeAll(source, randomBytes(3 << 19));
    }
    const auto unhook = qScopeGuard([] { VEKCryptoThread::setBeforeSourceRead(nullptr); });
    if (work == QLatin1String("add changed")) {
        // It goes in first (descending order) and is saved again as it is read.
        const QString changing = fixture.local(QStringLiteral("z.bin"));
        writeAll(changing, randomBytes(64 * 1024));
        sources << changing;
        VEKCryptoThread::setBeforeSourceRead([changing](const QString &path, qint64) {
            if (path == changing)
                writeAll(changing, "saved again");
        });
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    }
    VEKMessageBox::takeAsked();
    if (fixture.window->encryptItems(QStringLiteral("Full"), sources))
        QTest::qFail("the add succeeded", __FILE__, __LINE__);
    const QString told = lastAsked();
    // The window and the vault go before the drive does; the window's last save fails there.
    fixture.window.reset();
    clearRootVaults();
    VEKMessageBox::takeAsked();
    return told;
}

bool TestFullDrive::startWithBigFile(VaultWindow &fixture, const QString &vault)
{
    if (fixture.start() && writeTree(fixture.local(QString()), {{"big.bin", randomBytes(3 << 19)}})
        && fixture.window->encryptItems(vault, {fixture.local(QStringLiteral("big.bin"))}))
        return true;
    QTest::qFail("no vault with a file of 1.5 MiB", __FILE__, __LINE__);
    return false;
}

QString TestFullDrive::extract(bool besideKept)
{
    VaultWindow fixture;
    if (!startWithBigFile(fixture, QStringLiteral("Home")))
        return QString();
    const QString out = fixture.drive.root() + QStringLiteral("/out");
    SmallDrive small(out, 256 * 1024);
    listMount(fixture.drive, out);
    QList<VEKItem *> items{VEKFileSystem::getInstance()->findContainer(QStringLiteral("Home/big.bin"))};
    if (besideKept) {
        // A file of 1 MiB whose name the drive holds already; the user keeps the one there.
        if (!writeAll(fixture.local(QStringLiteral("kept.bin")), randomBytes(1 << 20))
            || !fixture.window->encryptItems(QStringLiteral("Home"), {fixture.local(QStringLiteral("kept.bin"))})
            || !writeAll(out + QStringLiteral("/kept.bin"), "the one there")) {
            QTest::qFail("no file to keep", __FILE__, __LINE__);
            return QString();
        }
        items << VEKFileSystem::getInstance()->findContainer(QStringLiteral("Home/kept.bin"));
        VEKMessageBox::pushAnswer(QStringLiteral("No"));
    }
    VEKMessageBox::takeAsked();
    if (!small.isMounted() || fixture.window->decryptItems(items, out))
        QTest::qFail("the extract succeeded", __FILE__, __LINE__);
    return lastAsked();
}

QString TestFullDrive::backup()
{
    VaultWindow fixture;
    if (!startWithBigFile(fixture, QStringLiteral("Work")))
        return QString();
    const QString target = fixture.drive.root() + QStringLiteral("/backups");
    SmallDrive small(target, 256 * 1024);
    listMount(fixture.drive, target);
    const QString previous = backupPath;
    backupPath = target + QStringLiteral("/Backup");
    fixture.window->showContainer(fixture.work);
    auto *action = fixture.window->findChild<QAction *>(QStringLiteral("actionBackupVault"));
    VEKMessageBox::takeAsked();
    if (small.isMounted() && action && action->isEnabled())
        action->trigger();
    else
        QTest::qFail("no backup", __FILE__, __LINE__);
    backupPath = previous;
    return lastAsked();
}

QString TestFullDrive::update(qint64 room)
{
    // The update goes into the run's temporary folder, which lies on the small drive.
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    const QString base = drive.root() + QStringLiteral("/small");
    SmallDrive small(base, room);
    listMount(drive, base);
    MainWindow::StartupEnvironment environment = drive.environment();
    environment.updateServer = server.origin();
    environment.signingKey = signer.publicKey();
    environment.tempBase = base + QStringLiteral("/Lockora");
    MainWindow window;
    if (!small.isMounted() || window.init(environment) != 0) {
        QTest::qFail("no window", __FILE__, __LINE__);
        return QString();
    }
    window.show();
    DialogDriver config(QStringLiteral("UpdateConfigDialog"), [](QWidget *dialog) {
        QObject::connect(qobject_cast<UpdateConfigDialog *>(dialog), &UpdateConfigDialog::checkDone, dialog,
                         [dialog] { DialogDriver::click(dialog, QStringLiteral("btnClose")); });
        DialogDriver::click(dialog, QStringLiteral("btnCheckUpdateNow"));
    });
    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"),
                       [](QWidget *dialog) { DialogDriver::click(dialog, QStringLiteral("btnUpdate")); });
    auto *check = window.findChild<QAction *>(QStringLiteral("actionCheckUpdate"));
    VEKMessageBox::takeAsked();
    if (check && check->isEnabled())
        check->trigger();
    if (!offer.wasRun())
        QTest::qFail("no update offered", __FILE__, __LINE__);
    return lastAsked();
}

QString TestFullDrive::install()
{
    // The updater puts the new program on a drive with no room for it and records why.
    QTemporaryDir source;
    const QString stick = source.filePath(QStringLiteral("stick"));
    SmallDrive small(stick, 64 * 1024);
    QDir().mkpath(source.filePath(QStringLiteral("package")));
    writeAll(source.filePath(QStringLiteral("package/lockora")), randomBytes(256 * 1024));
    ProgramReplacer replacer(stick);
    if (!small.isMounted() || replacer.replace(source.filePath(QStringLiteral("package")))) {
        QTest::qFail("the program was replaced", __FILE__, __LINE__);
        return QString();
    }
    DriveFixture drive;
    drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
    UpdateOutcome outcome;
    outcome.state = UpdateOutcome::Failed;
    outcome.version = QStringLiteral("6.3.99");
    outcome.reason = replacer.failure();
    outcome.detail = replacer.errorString();
    QString error;
    if (!outcome.write(drive.root(), &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    // The next start tells it.
    VEKMessageBox::takeAsked();
    MainWindow window;
    window.init(drive.environment());
    return lastAsked();
}

int main(int argc, char *argv[])
{
    // Before any thread starts, so that all of them see the small drives.
    SmallDrive::enterOwnMounts();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFullDrive test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulldrive.moc"
