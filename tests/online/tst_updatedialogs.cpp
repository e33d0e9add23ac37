#include "dialogdriver.h"
#include "httpstestserver.h"
#include "programversion.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfigdialog.h"
#include "vekclock.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

class TestUpdateDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void interval_data();
    void interval();
    void checkNow_data();
    void checkNow();
    void checkNowWithoutService();
    void checkNowCancelled();
    void untrustedCertificateInTheUsersLanguage();
    void releaseNote_data();
    void releaseNote();
    void availableCancelChangesNothing();

private:
    VEKSettings *settings() { return VEKSettings::getInstance(); }

    HttpsTestServer server;
    HttpsTestServer untrusted;
    QTemporaryDir dir;
};

void TestUpdateDialogs::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    QVERIFY(untrusted.start());
    VEKMessageBox::setAnswersRequired(true);
    VEKClock::freeze(QDateTime(QDate(2026, 5, 20), QTime(10, 0)));
}

void TestUpdateDialogs::cleanupTestCase()
{
    VEKClock::unfreeze();
}

void TestUpdateDialogs::init()
{
    const QString path = dir.filePath(QStringLiteral("config.dat"));
    QFile::remove(path);
    settings()->setFileName(path);
    QCOMPARE(settings()->read(), 0);
    VEKMessageBox::takeAsked();
}

void TestUpdateDialogs::interval_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("interval");

    QTest::newRow("missing") << QVariant() << "radOneWeek" << "" << 1;
    QTest::newRow("0") << QVariant(0) << "radNeverNot" << "" << 4;
    QTest::newRow("out of range") << QVariant(9) << "radNeverNot" << "" << 4;
    QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek" << "radOneaMonth" << 3;
    QTest::newRow("3") << QVariant(3) << "radOneaMonth" << "radOneWeek" << 1;
}

void TestUpdateDialogs::interval()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    QFETCH(QString, choose);
    QFETCH(int, interval);

    if (stored.isValid())
        settings()->setValue(QStringLiteral("CheckUpdate"), stored);
    UpdateConfigDialog dialog(server.origin(), QString());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.findChild<QRadioButton *>(checked)->isChecked());
    if (!choose.isEmpty())
        dialog.findChild<QRadioButton *>(choose)->setChecked(true);
    QTimer::singleShot(0, dialog.findChild<QPushButton *>("btnApply"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.updateInterval, interval);
    // The dialog stores nothing itself.
    QCOMPARE(settings()->value(QStringLiteral("CheckUpdate")), stored);
}

void TestUpdateDialogs::checkNow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("box"); // the start of the box shown, empty for none

    const QString noUpdate = QStringLiteral("Thank you for using Lockora\u2122\nYou are using Lockora\u2122 ")
                             + ProgramVersion::text()
                             + QStringLiteral("W. There are currently no updates available.\nPlease try again later.");
    QTest::newRow("offer") << "offer" << int(UpdateCheck::Offered) << "";
    QTest::newRow("404") << "404" << int(UpdateCheck::NoUpdate) << noUpdate;
    QTest::newRow("not XML") << "text" << int(UpdateCheck::NotXml) << noUpdate;
    QTest::newRow("silence") << "silent" << int(UpdateCheck::Failed) << "The check for updates failed:\n";
}

void TestUpdateDialogs::checkNow()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, box);

    using R = HttpsTestServer::Response;
    R response;
    if (answer == QLatin1String("offer"))
        response = R::ok("<u><ReleaseNote>Fixes</ReleaseNote><url>https://x/u.bin</url></u>");
    else if (answer == QLatin1String("404"))
        response = R::withStatus(404);
    else if (answer == QLatin1String("text"))
        response = R::ok("nothing");
    else
        response.silent = true;
    server.route("/cfu_hollin.php", response);
    settings()->setValue(QStringLiteral("CheckUpdate"), 2);

    UpdateConfigDialog dialog(server.origin(), QStringLiteral("de_DE"));
    dialog.setCheckTimeout(300);
    QSignalSpy confirmed(&dialog, &UpdateConfigDialog::confirmUpdate);
    QSignalSpy done(&dialog, &UpdateConfigDialog::checkDone);
    dialog.show();
    // The waiting strip stays on top of everything: whatever answers the check must find it gone.
    auto stripShown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("updateCheckProgress") && widget->isVisible())
                return true;
        }
        return false;
    };
    bool stripOverAnswer = false;
    QString note;
    DialogDriver offer(QStringLiteral("UpdateAvailableDialog"), [&](QWidget *w) {
        stripOverAnswer = stripShown();
        note = w->findChild<QTextEdit *>("txtReleaseNotes")->toPlainText();
        // Update starts the download while the configuration dialog is still open.
        QVERIFY(dialog.isVisible());
        DialogDriver::click(w, QStringLiteral("btnUpdate"));
    });
    // The result box is really shown, and closed by hand once it is up.
    QTimer boxWatch;
    boxWatch.setInterval(0);
    connect(&boxWatch, &QTimer::timeout, &dialog, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        boxWatch.stop();
        stripOverAnswer = stripShown();
        shown->buttons().first()->click();
    });
    if (!box.isEmpty()) {
        VEKMessageBox::setAnswersRequired(false);
        boxWatch.start();
    }
    const int sent = server.requests().size();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
    if (answer == QLatin1String("silent")) {
        // The check's time-out runs on the frozen clock: it comes when the test moves it.
        QTRY_COMPARE(server.requests().size(), sent + 1);
        QTimer::singleShot(0, [] { VEKClock::advance(300); });
    }
    QVERIFY(done.wait(10000));
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(done.first().first().toInt(), result);
    QVERIFY(!stripOverAnswer);
    QVERIFY(!stripShown());

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    if (box.isEmpty()) {
        QVERIFY(asked.isEmpty());
        QVERIFY(offer.wasRun());
        QCOMPARE(note, QStringLiteral("Fixes"));
        QCOMPARE(confirmed.count(), 1);
    } else {
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().text.startsWith(box), qPrintable(asked.first().text));
        QCOMPARE(confirmed.count(), 0);
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(server.requests().last().rawQuery, "ver=" + ProgramVersion::text().toLatin1() + "&os=linux&lang=de_DE&rel=veltaro");

    // Cancel keeps the interval; the check's date is stored and written already.
    dialog.findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    VEKSettings reread;
    reread.setFileName(settings()->fileName());
    QCOMPARE(reread.read(), 0);
    QCOMPARE(reread.value(QStringLiteral("DateCheckUpdate")).toDate(), QDate(2026, 5, 20));
    QCOMPARE(reread.value(QStringLiteral("CheckUpdate")).toInt(), 2);
}

void TestUpdateDialogs::checkNowWithoutService()
{
    server.clearRequests();
    UpdateConfigDialog dialog{QUrl(), QString()};
    QSignalSpy done(&dialog, &UpdateConfigDialog::checkDone);
    dialog.show();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
    QTRY_COMPARE(done.count(), 1);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The online update service is not set up in this build of Lockora."));
    QVERIFY(server.requests().isEmpty());
    QVERIFY(dialog.findChild<QPushButton *>("btnCheckUpdateNow")->isEnabled());
}

// A server that never answers: the user ends the wait with the strip's Cancel, and nothing
// more is said (the check's time-out never comes on the frozen clock).
void TestUpdateDialogs::checkNowCancelled()
{
    HttpsTestServer::Response silent;
    silent.silent = true;
    server.route("/cfu_hollin.php", silent);
    UpdateConfigDialog dialog(server.origin(), QString());
    QSignalSpy done(&dialog, &UpdateConfigDialog::checkDone);
    dialog.show();
    const int sent = server.requests().size();
    auto *checkNow = dialog.findChild<QPushButton *>("btnCheckUpdateNow");
    QTest::mouseClick(checkNow, Qt::LeftButton);
    QTRY_COMPARE(server.requests().size(), sent + 1);
    auto *strip = dialog.findChild<QProgressDialog *>("updateCheckProgress");
    QVERIFY(strip && strip->isVisible());
    auto *cancel = strip->findChild<QPushButton *>();
    QVERIFY2(cancel && cancel->isVisible(), "the strip has no Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), int(UpdateCheck::Cancelled));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QVERIFY(!dialog.findChild<QProgressDialog *>("updateCheckProgress"));
    QVERIFY(checkNow->isEnabled());
    QVERIFY(dialog.isVisible());
}

// Qt words a refused certificate in English only: the box says why in the user's language
// (here the build's pseudo translation, in which every text of the program reads "[!! ... !!]").
void TestUpdateDialogs::untrustedCertificateInTheUsersLanguage()
{
    const QString reason = QStringLiteral("The server's certificate is not trusted.");
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(LOCKORA_PSEUDO_QM)));
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    const auto remove = qScopeGuard([&pseudo] { QCoreApplication::removeTranslator(&pseudo); });
    const QString translated = QCoreApplication::translate("HttpHelper", reason.toUtf8().constData());
    QVERIFY2(translated != reason, qPrintable(reason));

    UpdateConfigDialog dialog(untrusted.origin(), QStringLiteral("de_DE"));
    QSignalSpy done(&dialog, &UpdateConfigDialog::checkDone);
    dialog.show();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toInt(), int(UpdateCheck::Failed));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QCoreApplication::translate("UpdateConfigDialog", "The check for updates failed:\n%1").arg(translated));
}

void TestUpdateDialogs::releaseNote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain with line breaks") << "one\ntwo < three" << "one\ntwo < three";
    QTest::newRow("rich text") << "<p>New <b>version</b></p>" << "New version";
}

void TestUpdateDialogs::releaseNote()
{
    QFETCH(QString, note);
    QFETCH(QString, shown);
    UpdateAvailableDialog dialog;
    QCOMPARE(dialog.size(), QSize(519, 319));
    dialog.setReleaseNote(note);
    QCOMPARE(dialog.findChild<QTextEdit *>("txtReleaseNotes")->toPlainText(), shown);
}

void TestUpdateDialogs::availableCancelChangesNothing()
{
    UpdateAvailableDialog dialog;
    QSignalSpy update(&dialog, &UpdateAvailableDialog::Update);
    QTimer::singleShot(0, dialog.findChild<QPushButton *>("btnCancel"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(update.count(), 0);
}

QTEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
