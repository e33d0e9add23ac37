#include "dialogdriver.h"
#include "fileopener.h"
#include "guiwait.h"
#include "drivefixture.h"
#include "mainwindow.h"
#include "optionscontroller.h"
#include "processvalues.h"
#include "storedsettings.h"
#include "useraction.h"
#include "productlinks.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// One user action in the options dialog: "timeout=5", "expire=30", "location=1", "mount=1",
// a click on "reset", or "lock" (the window locks while the dialog is open).
void act(MainWindow *window, QWidget *dialog, const QString &action)
{
    const QString name = action.section('=', 0, 0);
    const int value = action.section('=', 1).toInt();
    if (name == "timeout")
        dialog->findChild<QSpinBox *>("spinBoxTimeout")->setValue(value);
    else if (name == "expire")
        dialog->findChild<QSpinBox *>("spinBoxPasswordExpire")->setValue(value);
    else if (name == "location")
        dialog->findChild<QComboBox *>("cboBackupLocation")->setCurrentIndex(value);
    else if (name == "mount")
        dialog->findChild<QComboBox *>("cboMountType")->setCurrentIndex(value);
    else if (name == "reset")
        dialog->findChild<QPushButton *>("btnResetConfirm")->click();
    else if (name == "lock")
        emit window->appLocked();
    else
        QFAIL(qPrintable("unknown action " + action));
}

// Records what the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

} // namespace

class TestOptionsCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void options_data();
    void options();
    void restartBoxOnce();
    void aboutBox();
    void supportPage_data();
    void supportPage();
    void slowOpenerKeepsTheWindowGoing();

private:
    void start(const QVariantMap &settings = {});
    // Runs the Options command with the user's actions; OK or Cancel after them.
    void runOptions(const QStringList &actions, bool ok);

    std::unique_ptr<DriveFixture> m_drive;
    std::unique_ptr<MainWindow> m_window;
};

void TestOptionsCommands::initTestCase()
{
    QCoreApplication::setApplicationName("Lockora");
}

void TestOptionsCommands::init()
{
    VEKClock::freeze();
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestOptionsCommands::cleanup()
{
    m_window.reset();
    m_drive.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKClock::unfreeze();
}

void TestOptionsCommands::start(const QVariantMap &settings)
{
    m_drive = std::make_unique<DriveFixture>();
    m_drive->setUp(settings);
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(m_window->init(m_drive->environment()), 0);
    m_window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
}

void TestOptionsCommands::runOptions(const QStringList &actions, bool ok)
{
    DialogDriver driver("OptionsDialog", [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lockora\u2122 - Options"));
        for (const QString &action : actions)
            act(m_window.get(), dialog, action);
        if (dialog->isVisible())
            DialogDriver::click(dialog, ok ? "btnOk" : "btnCancel");
    });
    m_window->findChild<QAction *>("actionOptions")->trigger();
    QVERIFY(driver.wasRun());
}

void TestOptionsCommands::options_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("interval"); // -1: as before
    QTest::addColumn<int>("remindDays");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("location");
    QTest::addColumn<QVariantMap>("file"); // an invalid value: the key is absent

    const QVariant absent;
    QTest::newRow("timeout 7, OK") << QVariantMap() << QStringList{"timeout=7"} << true << 420000 << 0 << 1 << 0
                                   << QVariantMap{{"MinuteOfTimeOut", 7}};
    QTest::newRow("timeout 0, OK: no idle lock") << QVariantMap() << QStringList{"timeout=0"} << true << 0 << 0
                                                 << 1 << 0 << QVariantMap{{"MinuteOfTimeOut", 0}};
    QTest::newRow("reminder, OK") << QVariantMap() << QStringList{"expire=30"} << true << 600000 << 30 << 1 << 0
                                  << QVariantMap{{"DayOfChangePasswordRemind", 30}};
    QTest::newRow("stored AES 512: OK stores AES 128")
        << QVariantMap{{"encryptionMethod", 3}} << QStringList() << true << 600000 << 0 << 1 << 0
        << QVariantMap{{"encryptionMethod", 1}};
    QTest::newRow("changes, Cancel")
        << QVariantMap{{"encryptionMethod", 3}} << QStringList{"timeout=5", "expire=30", "location=1"} << false
        << -1 << 0 << 3 << 0
        << QVariantMap{{"encryptionMethod", 3}, {"MinuteOfTimeOut", 10}, {"DayOfChangePasswordRemind", absent},
                       {"BackupLocation", absent}};
    QTest::newRow("backups in documents, OK") << QVariantMap() << QStringList{"location=1"} << true << 600000 << 0
                                              << 1 << 1 << QVariantMap{{"BackupLocation", 1}};
    QTest::newRow("delete confirmation restored, OK")
        << QVariantMap{{"DoNotAsk", true}} << QStringList{"reset"} << true << 600000 << 0 << 1 << 0
        << QVariantMap{{"DoNotAsk", false}};
    QTest::newRow("window locks meanwhile") << QVariantMap() << QStringList{"timeout=5", "lock"} << true << -1 << 0
                                            << 1 << 0 << QVariantMap{{"MinuteOfTimeOut", 10}};
}

void TestOptionsCommands::options()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, actions);
    QFETCH(bool, ok);
    QFETCH(int, interval);
    QFETCH(int, remindDays);
    QFETCH(int, cipher);
    QFETCH(int, location);
    QFETCH(QVariantMap, file);
    start(stored);
    auto *idleTimer = m_window->findChild<VEKClockTimer *>("idleTimer");
    const int intervalBefore = idleTimer->interval();
    const QString backupBefore = backupPath;

    runOptions(actions, ok);

    QCOMPARE(idleTimer->interval(), interval < 0 ? intervalBefore : interval);
    QVERIFY(idleTimer->isActive()); // the command restarts it, whatever the answer
    QCOMPARE(m_window->expiredDate.getRemindDays(), remindDays);
    QCOMPARE(m_window->encryptionMethod, cipher);
    QCOMPARE(backupLocation, location);
    QCOMPARE(backupPath, location == 1 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             + "/Lockora/Backup"
                                       : backupBefore);
    if (actions.contains("reset"))
        QVERIFY(m_window->optionsController && m_window->optionsController->confirmDeleteReset());

    QCOMPARE(settingsDifferences(m_drive->configPath(), file), QString());
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestOptionsCommands::restartBoxOnce()
{
    start();
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    runOptions({"mount=1"}, true);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("You will need to restart the application for these changes to take effect"));
    QCOMPARE(mountType, 1);
    // The window keeps the new type: the next OK is no change.
    runOptions({}, true);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestOptionsCommands::aboutBox()
{
    start();
    DialogDriver driver("AboutDialog", [](QWidget *about) {
        QCOMPARE(about->windowTitle(), QStringLiteral("Lockora\u2122 - About"));
        QVERIFY(!about->parentWidget());
        QVERIFY(about->isModal());
        static_cast<QDialog *>(about)->accept();
    });
    m_window->findChild<QAction *>("actionAbout")->trigger();
    QVERIFY(driver.wasRun());
    QVERIFY(m_window->findChild<VEKClockTimer *>("idleTimer")->isActive());
}

void TestOptionsCommands::supportPage_data()
{
    QTest::addColumn<bool>("browser");
    QTest::newRow("browser") << true;
    QTest::newRow("no browser") << false;
}

// The page opens in the desktop's browser; without one the user is given its address.
void TestOptionsCommands::supportPage()
{
    QFETCH(bool, browser);
    // The desktop's opener, on a computer without a web browser.
    struct NoBrowser : FileOpener
    {
        bool open(const QString &) override { return false; }
        bool openUrl(const QUrl &url) override
        {
            asked << url;
            return false;
        }
        QList<QUrl> asked;
    } opener;
    UrlRecorder desktop;
    // Neither outlives the test, however it ends.
    const auto restore = qScopeGuard([] {
        FileOpener::setInstance(nullptr);
        QDesktopServices::unsetUrlHandler("https");
    });
    if (browser)
        QDesktopServices::setUrlHandler("https", &desktop, "openUrl");
    else
        FileOpener::setInstance(&opener);
    start();
    QAction *action = m_window->findChild<QAction *>("actionSupport_Center");
    if (!browser)
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    USER_TRIGGER(action);
    const QUrl page(QString::fromUtf8(ProductLinks::supportUrl));
    QCOMPARE(browser ? desktop.opened : opener.asked, QList<QUrl>{page});
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    if (browser) {
        QCOMPARE(asked.size(), 0);
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text,
                 QStringLiteral("There is no web browser on this computer to open the page. Its address is:\n")
                     + page.toString());
    }
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(m_window->findChild<VEKClockTimer *>("idleTimer")->isActive());
}

// The desktop's opener asks its helper programs first, and one that hangs takes seconds: the
// window goes on meanwhile (one wait), and the answer still decides about the box.
void TestOptionsCommands::slowOpenerKeepsTheWindowGoing()
{
    struct SlowDesktop : FileOpener
    {
        bool open(const QString &) override { return false; }
        bool openUrl(const QUrl &url) override
        {
            asked << url;
            ranOnGuiThread = QThread::currentThread() == qApp->thread();
            // Held until the window has shown it goes on; never for ever.
            answered = released.tryAcquire(1, 5000);
            return false;
        }
        QList<QUrl> asked;
        QSemaphore released;
        bool ranOnGuiThread = true;
        bool answered = false;
    } opener;
    const auto restore = qScopeGuard([] { FileOpener::setInstance(nullptr); });
    FileOpener::setInstance(&opener);
    start();

    bool waitedInOneWait = false;
    QTimer meanwhile;
    meanwhile.setSingleShot(true);
    connect(&meanwhile, &QTimer::timeout, this, [&] {
        waitedInOneWait = GuiWait::active() && GuiWait::waitingFor() == QStringList{"Opening the web page"};
        opener.released.release();
    });
    meanwhile.start(0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    USER_TRIGGER(m_window->findChild<QAction *>("actionSupport_Center"));
    QVERIFY(!opener.ranOnGuiThread);
    QVERIFY(opener.answered);
    QVERIFY(waitedInOneWait);
    QCOMPARE(opener.asked, QList<QUrl>{QUrl(QString::fromUtf8(ProductLinks::supportUrl))});
    // No browser: the address is given.
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.startsWith(QStringLiteral("There is no web browser on this computer")));
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestOptionsCommands)
#include "tst_optionscommands.moc"
