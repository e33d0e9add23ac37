#include "askedboxes.h"
#include "dialogdriver.h"
#include "filesizelimit.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "openedcopies.h"
#include "runningcommands.h"
#include "useraction.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekfilewatcher.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "waitrunout.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <memory>

// The idle lock around the program's boxes, on the test clock, with the idle time set to three
// minutes in the options: after a box that no command shows, the idle time counts again from
// its OK on; a box in a command's work, and the user's activity in a command's dialog, leave the
// timer to the command, which starts it again when it ends.
class TestIdleLock : public QObject
{
    Q_OBJECT

public:
    enum Box { OpenedFileNotStored, WorkerError, AccessDenied, LateOutcome };
    enum Input { NoInput, Click, Key };
    Q_ENUM(Box)
    Q_ENUM(Input)

private slots:
    void init();
    void cleanup();
    void idleLockAfterABox_data();
    void idleLockAfterABox();
    void boxInACommandLeavesTheTimerToIt_data();
    void boxInACommandLeavesTheTimerToIt();
    void dialogActivityUnderACommand_data();
    void dialogActivityUnderACommand();

private:
    MainWindow &window() { return *m_fixture->window; }
    VEKClockTimer *idleTimer() { return window().findChild<VEKClockTimer *>(QStringLiteral("idleTimer")); }
    // Brings the box about with no command running and answers it with OK; said is its title and
    // text ("title: text").
    void showBox(Box box, QString *said);
    // The repair of Home from its properties dialog, with during its wait what the test does. Home
    // holds an orphan, so that the repair has work to do.
    void repairHome(const std::function<void(QWidget *properties)> &duringTheWait);

    std::unique_ptr<VaultWindow> m_fixture;
    SilentOpener m_opener;
};

namespace {

const int idleMinutes = 3;
const QString repairing = QStringLiteral("Repairing the vault");

} // namespace

void TestIdleLock::init()
{
    VEKMessageBox::takeAsked();
    VEKClock::freeze();
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->startWithTree({{QStringLiteral("MinuteOfTimeOut"), idleMinutes}}));
    FileOpener::setInstance(&m_opener);
    window().showContainer(m_fixture->home);
    window().show();
    // As an unlock leaves it: the idle time counts.
    window().startTimeOut();
    QVERIFY(idleTimer()->isActive());
    QCOMPARE(idleTimer()->interval(), idleMinutes * 60000);
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(askedTexts(), QStringList());
}

void TestIdleLock::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    QThreadPool::globalInstance()->waitForDone();
    FileOpener::setInstance(nullptr);
    m_fixture.reset();
    VEKClock::unfreeze();
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestIdleLock::repairHome(const std::function<void(QWidget *)> &duringTheWait)
{
    QObject watch;
    QPointer<QWidget> shown;
    bool seen = false;
    GuiWait::addObserver(&watch, [&](bool waiting) {
        if (waiting && !seen && shown && GuiWait::waitingFor().contains(repairing)) {
            seen = true;
            duringTheWait(shown);
        }
    });
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&](QWidget *dialog) {
        shown = dialog;
        auto *repair = dialog->findChild<QPushButton *>(QStringLiteral("btnRepair"));
        QVERIFY(repair && repair->isEnabled());
        repair->click();
        static_cast<QDialog *>(dialog)->reject();
    });
    USER_TRIGGER(window().findChild<QAction *>(QStringLiteral("actionVaultProperty")));
    QVERIFY(properties.wasRun());
    QVERIFY(seen);
}

void TestIdleLock::showBox(Box box, QString *said)
{
    switch (box) {
    case OpenedFileNotStored: {
        // An edit saved in its program while the disk is full.
        window().openFileInEditor(qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer("Home/tree/a.txt")));
        const QString copy = tempCopiesPath + "/" + m_fixture->home->getId().toString() + "/Home/tree/a.txt";
        auto *watcher = window().findChild<VEKFileWatcher *>();
        QVERIFY(watcher->isWatched(copy));
        QVERIFY(writeAll(copy, QByteArray(512 * 1024, 'e')));
        VEKMessageBox::pushAnswer(MainWindow::okText());
        FileSizeLimit full(256 * 1024);
        QVERIFY(full.isActive());
        watcher->on_fileChanged(copy);
        QTRY_VERIFY_WITH_TIMEOUT(VEKMessageBox::pendingAnswers() == 0 && watcher->storesRunning() == 0, 30000);
        break;
    }
    case WorkerError:
    case AccessDenied:
        // As the worker's notice reaches the window.
        VEKMessageBox::pushAnswer(MainWindow::okText());
        QMetaObject::invokeMethod(&window(), box == WorkerError ? "crypto_Message" : "crypto_AccessDeny_Message",
                                  Qt::QueuedConnection,
                                  Q_ARG(QString, box == WorkerError ? QStringLiteral("Cannot open file for write /stick/x")
                                                                    : QStringLiteral("Cannot open file for read /stick/x")));
        QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
        break;
    case LateOutcome: {
        // The repair's drive does not answer: the wait gives up and the repair goes on; its end is
        // told once the window has settled.
        QVERIFY(m_fixture->addOrphanToHome());
        HeldDiskStep disk;
        disk.arm();
        WaitRunOut runOut(disk, repairing);
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
        repairHome([](QWidget *) {});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(runOut.ranOut());
        QVERIFY(window().commands().running().contains(repairing));
        VEKMessageBox::pushAnswer(MainWindow::okText());
        disk.release();
        QTRY_VERIFY_WITH_TIMEOUT(VEKMessageBox::pendingAnswers() == 0 && window().commands().isEmpty(), 30000);
        break;
    }
    }
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QVERIFY(!asked.isEmpty());
    *said = asked.last().title + QStringLiteral(": ") + asked.last().text;
}

void TestIdleLock::idleLockAfterABox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("told");
    const struct
    {
        Box box;
        const char *told;
    } boxes[] = {
        {OpenedFileNotStored, "FileWatcher error: "},
        {WorkerError, ": Cannot open file for write"},
        {AccessDenied, ": Cannot open file for read"},
        {LateOutcome, ": The repair of the vault “Home” "},
    };
    const QMetaEnum boxNames = QMetaEnum::fromType<Box>();
    const QMetaEnum inputNames = QMetaEnum::fromType<Input>();
    for (const auto &shown : boxes) {
        for (const Input input : {NoInput, Click, Key}) {
            QTest::addRow("%s, %s", boxNames.valueToKey(shown.box), inputNames.valueToKey(input))
                << int(shown.box) << int(input) << QString::fromUtf8(shown.told);
        }
    }
}

// A box that no command shows, answered with OK: the window locks once the idle time has passed
// since the OK, or since the user's last click or key after it.
void TestIdleLock::idleLockAfterABox()
{
    QFETCH(int, box);
    QFETCH(int, input);
    QFETCH(QString, told);
    QString said;
    showBox(Box(box), &said);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(said.contains(told), qPrintable(said));
    QVERIFY(window().commands().isEmpty() && !GuiWait::active());
    QVERIFY(!window().isLocked());

    const int idle = idleMinutes * 60000;
    if (input != NoInput) {
        VEKClock::advance(idle / 2);
        QVERIFY(!window().isLocked());
        if (input == Click)
            QTest::mouseClick(window().statusBar(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        else
            QTest::keyClick(window().statusBar(), Qt::Key_Shift);
    }
    VEKClock::advance(idle - 1);
    QVERIFY(!window().isLocked());
    VEKClock::advance(1);
    QTRY_VERIFY(window().isLocked());
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!plaintextLeft());
}

void TestIdleLock::boxInACommandLeavesTheTimerToIt_data()
{
    QTest::addColumn<bool>("search");
    QTest::newRow("a question in an add") << false;
    QTest::newRow("a worker's message during the search build") << true;
}

// A box in a command's work: the idle timer stays stopped while the work goes on after the
// answer, and runs again once the command has ended. The add asks about a name that is taken;
// the search's first build waits for a vault that another thread holds.
void TestIdleLock::boxInACommandLeavesTheTimerToIt()
{
    QFETCH(bool, search);
    QList<bool> runningAfterTheAnswer;
    if (search) {
        auto held = std::make_unique<VEKItemTryLocker>(m_fixture->home, true, 1000);
        DialogDriver waitBox(QStringLiteral("searchWaitBox"), [&](QWidget *) {
            VEKMessageBox::pushAnswer(MainWindow::okText());
            window().crypto_Message(QStringLiteral("Cannot open file for write /stick/x"));
            runningAfterTheAnswer << idleTimer()->isActive();
            held.reset();
        });
        window().findChild<QLineEdit *>(QStringLiteral("qSearchLed"))->setText(QStringLiteral("a"));
        QVERIFY(waitBox.wasRun());
    } else {
        QVERIFY(writeTree(m_fixture->local(QStringLiteral("again")), {{"a.txt", "again"}}));
        VEKMessageBox::pushAnswer(QStringLiteral("Yes"));
        QObject watch;
        GuiWait::addObserver(&watch, [&](bool waiting) {
            if (waiting && VEKMessageBox::pendingAnswers() == 0)
                runningAfterTheAnswer << idleTimer()->isActive();
        });
        QVERIFY(window().encryptItems(QStringLiteral("Home/tree"), {m_fixture->local(QStringLiteral("again/a.txt"))}));
    }
    QCOMPARE(askedTexts().size(), 1);
    QVERIFY(!runningAfterTheAnswer.isEmpty());
    QVERIFY(!runningAfterTheAnswer.contains(true));
    QVERIFY(idleTimer()->isActive());
}

void TestIdleLock::dialogActivityUnderACommand_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("a click in its progress dialog") << int(Click);
    QTest::newRow("a key in its progress dialog") << int(Key);
}

// The repair runs from the vault's properties dialog and stops the idle timer while it works:
// the user's clicks and keys in its progress dialog meanwhile (the wait lets them through) do not
// start it; the repair does, when it has ended.
void TestIdleLock::dialogActivityUnderACommand()
{
    QFETCH(int, input);
    bool runningInTheWait = true;
    QVERIFY(m_fixture->addOrphanToHome());
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    repairHome([&](QWidget *properties) {
        auto *progress = properties->findChild<QWidget *>(QStringLiteral("repairProgress"));
        QVERIFY(progress && progress->isVisible());
        if (input == Click)
            QTest::mouseClick(progress, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        else
            QTest::keyClick(progress, Qt::Key_Shift);
        runningInTheWait = idleTimer()->isActive();
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!runningInTheWait);
    QCOMPARE(askedTexts().size(), 1);
    QVERIFY(m_fixture->home->childByName(QStringLiteral("lost.txt")));
    QVERIFY(idleTimer()->isActive());
}

QTEST_MAIN(TestIdleLock)
#include "tst_idlelock.moc"
