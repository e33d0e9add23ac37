#include "askedboxes.h"
#include "drivefixture.h"
#include "filesizelimit.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "waitrunout.h"
#include "mainwindow.h"
#include "passworddrive.h"
#include "processvalues.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekfilesystemmodel.h"
#include "vekmessagebox.h"
#include "vektreeview.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

namespace {

const QString oldPassword = QStringLiteral("Harbour#1987");
const QString newPassword = QStringLiteral("Lighthouse$2024");
const QString invalidText = QStringLiteral("The current password entered is invalid. Please try again.");
const QString selectText = QStringLiteral("Please select the vault whose password you want to change.");
const QDateTime start(QDate(2024, 3, 14), QTime(9, 30));

// Answers the change-password dialog each time it comes up, with the next step: "cancel", or
// the current password typed with the new one (twice) and OK. Each showing is caught as it
// happens: a dialog hidden and shown again between two looks would otherwise go unanswered.
class DialogAnswers : public QObject
{
public:
    explicit DialogAnswers(const QStringList &steps)
        : m_steps(steps)
    {
        qApp->installEventFilter(this);
    }
    ~DialogAnswers() override { qApp->removeEventFilter(this); }
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous()
            || watched->objectName() != QLatin1String("ChangePasswordDialog"))
            return false;
        QPointer<QWidget> dialog = qobject_cast<QWidget *>(watched);
        const QString step = m_steps.value(m_shown++, QStringLiteral("cancel"));
        // Answered from the dialog's own loop.
        QTimer::singleShot(0, this, [dialog, step] {
            if (dialog)
                answer(dialog, step);
        });
        return false;
    }

private:
    static void answer(QWidget *dialog, const QString &step)
    {
        auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
        if (step == QLatin1String("cancel")) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(step);
        dialog->findChild<QLineEdit *>("lnePassword")->setText(newPassword);
        dialog->findChild<QLineEdit *>("lneRePassword")->setText(newPassword);
        dialog->findChild<QLineEdit *>("passwordHint")->setText(QStringLiteral("lamp"));
        QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    QStringList m_steps;
    int m_shown = 0;
};

} // namespace

class TestPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeThroughDialog_data();
    void changeThroughDialog();
    void specialDevice_data();
    void specialDevice();
    void reminder_data();
    void reminder();
    void hintShownAsTyped();
    void waitsForTheVaultListStillBeingWritten();
    void windowEndWaitsForTheVaultListStillBeingWritten_data();
    void windowEndWaitsForTheVaultListStillBeingWritten();

private:
    // A set-up drive, the window started on it and shown unlocked, with the drive's keys, vaults,
    // session key and key data as the unlock leaves them.
    void startUnlocked(const QVariantMap &settings = {});
    // A write of the vault list held on the disk, past its wait: the window adopted it.
    void leaveVaultListWriteHeld(HeldDiskStep &disk);

    std::unique_ptr<DriveFixture> m_drive;
    PasswordDrive m_keys;
    std::unique_ptr<MainWindow> m_window;
};

void TestPasswordChange::init()
{
    VEKClock::freeze(start);
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestPasswordChange::cleanup()
{
    m_window.reset();
    VEKFileSystemModel::getInstance()->setContainer(VEKFileSystem::getInstance());
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
    m_drive.reset();
    keySalt.clear();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKClock::unfreeze();
}

void TestPasswordChange::startUnlocked(const QVariantMap &settings)
{
    m_drive = std::make_unique<DriveFixture>();
    m_drive->setUp(settings);
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(m_window->init(m_drive->environment()), 0);
    QVERIFY(m_keys.make(m_drive->root(), oldPassword));
    keySalt = m_keys.salt();
    keyIterations = PasswordDrive::Iterations;
    sessionKey() = m_keys.key(oldPassword);
    m_window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
}

void TestPasswordChange::leaveVaultListWriteHeld(HeldDiskStep &disk)
{
    disk.arm();
    WaitRunOut runOut(disk, QStringLiteral("Saving the list of vaults"));
    QCOMPARE(m_window->saveVaultListOnPool(), int(MainWindow::VaultTaskTimedOut));
    QVERIFY(runOut.ranOut());
}

void TestPasswordChange::changeThroughDialog_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("changed");

    const QString wrong = QStringLiteral("harbour#1987");
    QTest::newRow("Cancel") << QStringList{"cancel"} << 0 << QStringList() << false;
    QTest::newRow("wrong password, asked again, Cancel") << QStringList{wrong, "cancel"} << 0
                                                         << QStringList{invalidText} << false;
    QTest::newRow("wrong password, then the right one") << QStringList{wrong, oldPassword} << 0
                                                        << QStringList{invalidText} << true;
    QTest::newRow("right password") << QStringList{oldPassword} << 0 << QStringList() << true;
    // The change's own record of what it replaces is written first (about 110 bytes), the
    // vault list far larger. The file is named by its full path ("<drive>": the drive's folder).
    QTest::newRow("nothing can be written")
        << QStringList{oldPassword} << 100
        << QStringList{"The password was not changed: <drive>/Lockora Settings/keychange.dat cannot be written "
                       "(err=14). Your current password still opens the drive."}
        << false;
    QTest::newRow("vault list cannot be written")
        << QStringList{oldPassword} << 150
        << QStringList{"The password was not changed: <drive>/Lockora Settings/filesystem.dat cannot be written "
                       "(err=14). Your current password still opens the drive."}
        << false;
}

void TestPasswordChange::changeThroughDialog()
{
    QFETCH(QStringList, steps);
    QFETCH(int, sizeLimit);
    QFETCH(QStringList, boxes);
    QFETCH(bool, changed);
    startUnlocked({{"passwordhint", "boat"}});
    boxes.replaceInStrings(QStringLiteral("<drive>"), m_drive->root());
    const auto before = m_keys.snapshot();
    const QByteArray settingsBefore = readAll(m_drive->configPath());
    for (int i = 0; i < boxes.size(); ++i)
        VEKMessageBox::pushAnswer(QStringLiteral("OK"));

    DialogAnswers answers(steps);
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit)
            limit = std::make_unique<FileSizeLimit>(rlim_t(sizeLimit));
        m_window->findChild<QAction *>("actionChange_Password")->trigger();
    }
    QCOMPARE(answers.shown(), steps.size());
    QCOMPARE(askedTexts(), boxes);
    QVERIFY(m_window->isEnabled());
    // The command ends with the idle lock waiting again.
    QVERIFY(m_window->findChild<VEKClockTimer *>("idleTimer")->isActive());

    VEKSettings stored;
    stored.setFileName(m_drive->configPath());
    QCOMPARE(stored.read(), 0);
    if (changed) {
        QVERIFY(sessionKey() == m_keys.key(newPassword));
        QCOMPARE(PasswordDrive::changed(before, m_keys.snapshot()),
                 (QStringList{"Lockora Settings/filesystem.dat", "Lockora Vault/keychain.dat"}));
        QVERIFY(m_keys.opens(newPassword));
        QVERIFY(!m_keys.opens(oldPassword));
        QCOMPARE(stored.value("passwordhint").toString(), QStringLiteral("lamp"));
        QCOMPARE(stored.value("LastChangedPasswordDate").toDateTime(), start);
        QCOMPARE(m_window->storedPasswordHint, QStringLiteral("lamp"));
        QCOMPARE(m_window->expiredDate.getLastChangedDate(), start);
    } else {
        QVERIFY(sessionKey() == m_keys.key(oldPassword));
        QCOMPARE(PasswordDrive::changed(before, m_keys.snapshot()), QStringList());
        QVERIFY(m_keys.opens(oldPassword));
        QCOMPARE(readAll(m_drive->configPath()), settingsBefore);
        QCOMPARE(m_window->storedPasswordHint, QStringLiteral("boat"));
    }
}

void TestPasswordChange::specialDevice_data()
{
    QTest::addColumn<QString>("shown");    // the container the vault view shows
    QTest::addColumn<QString>("selected"); // the item selected in it, empty for none
    QTest::addColumn<bool>("changed");
    QTest::newRow("a vault selected") << "" << "Other" << true;
    QTest::newRow("nothing selected") << "" << "" << false;
    QTest::newRow("a folder selected") << "Lockora Vault" << "Docs" << false;
}

void TestPasswordChange::specialDevice()
{
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    QFETCH(bool, changed);
    startUnlocked();
    m_window->pellmorDevice = true;
    VEKFileSystemModel *model = VEKFileSystemModel::getInstance();
    model->setContainer(static_cast<VEKItemContainer *>(VEKFileSystem::getInstance()->findContainer(shown)));
    // The root shows as icons: the selection is the active page's.
    auto *pages = m_window->findChild<QStackedWidget *>("vekViewStackedWidget");
    auto *view = pages->currentWidget()->findChild<QAbstractItemView *>();
    QVERIFY(view);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->itemFromIndex(index)->getName() == selected)
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QCOMPARE(view->selectionModel()->selectedRows().size(), selected.isEmpty() ? 0 : 1);
    const auto before = m_keys.snapshot();
    const QByteArray settingsBefore = readAll(m_drive->configPath());
    if (!changed)
        VEKMessageBox::pushAnswer(QStringLiteral("OK"));

    DialogAnswers answers({oldPassword});
    m_window->findChild<QAction *>("actionChange_Password")->trigger();

    // Without a vault the user is told before typing anything.
    QCOMPARE(answers.shown(), changed ? 1 : 0);
    QCOMPARE(askedTexts(), changed ? QStringList() : QStringList{selectText});
    // Only the vault's own key chain: not the drive's list, session key, hint or date.
    QCOMPARE(PasswordDrive::changed(before, m_keys.snapshot()),
             changed ? QStringList{"Other/keychain.dat"} : QStringList());
    QCOMPARE(readAll(m_drive->configPath()), settingsBefore);
    QVERIFY(sessionKey() == m_keys.key(oldPassword));
    if (changed) {
        QByteArray salt;
        int iterations = 0;
        QVERIFY(VEKKey::getVEKKeyMetaData(m_keys.otherFolder(), salt, iterations));
        QVERIFY(PasswordDrive::unwrapped(m_keys.otherFolder(), VEKKey(newPassword, iterations, salt, true))
                == m_keys.otherKey());
    }
    m_window->pellmorDevice = false;
}

void TestPasswordChange::reminder_data()
{
    QTest::addColumn<int>("remindDays");
    QTest::addColumn<int>("daysSinceChange");
    QTest::addColumn<QStringList>("answers"); // one per unlock
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("dialogShown");
    QTest::newRow("due: asked at every unlock while the answer is No")
        << 30 << 31 << QStringList{"No", "No"} << 2 << 0;
    QTest::newRow("due: Yes offers the change") << 30 << 31 << QStringList{"Yes"} << 1 << 1;
    QTest::newRow("not due yet") << 30 << 29 << QStringList{"", ""} << 0 << 0;
    QTest::newRow("no reminder period") << 0 << 400 << QStringList{"", ""} << 0 << 0;
}

void TestPasswordChange::reminder()
{
    QFETCH(int, remindDays);
    QFETCH(int, daysSinceChange);
    QFETCH(QStringList, answers);
    QFETCH(int, asked);
    QFETCH(int, dialogShown);
    startUnlocked({{"DayOfChangePasswordRemind", remindDays},
                   {"LastChangedPasswordDate", start.addDays(-daysSinceChange)}});
    DialogAnswers change({"cancel"});
    QList<VEKMessageBox::Asked> questions;
    for (const QString &answer : answers) {
        if (answer == QLatin1String("Yes"))
            VEKMessageBox::pushAnswer(QMessageBox::Yes);
        else if (answer == QLatin1String("No"))
            VEKMessageBox::pushAnswer(QMessageBox::No);
        m_window->checkPasswordAge(); // as each unlock does
        questions << VEKMessageBox::takeAsked();
    }
    QCOMPARE(questions.size(), asked);
    QCOMPARE(change.shown(), dialogShown);
    for (const VEKMessageBox::Asked &question : questions) {
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.title, QStringLiteral("Lockora\u2122"));
        QCOMPARE(question.text,
                 QStringLiteral("Your Lockora\u2122 password has reached it's timeout date. It is recommended that "
                                "you change your password often to ensure the highest level of security. Would "
                                "you like to change it now?"));
        QCOMPARE(question.buttons, (QStringList{"Yes", "No"}));
    }
    // Nothing was changed: the date stays, so the question keeps coming.
    QCOMPARE(m_window->expiredDate.getLastChangedDate(), start.addDays(-daysSinceChange));
}

void TestPasswordChange::hintShownAsTyped()
{
    startUnlocked({{"passwordhint", "<b>boat</b> %1"}});
    m_window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(0);
    auto *button = m_window->findChild<QPushButton *>("passwordHint");
    QVERIFY(!button->isHidden());
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    button->click();
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].icon, QMessageBox::Information);
    QCOMPARE(asked[0].title, QStringLiteral("Lockora\u2122"));
    QCOMPARE(asked[0].text, QStringLiteral("Password Hint: <b>boat</b> %1   "));
}

QTEST_MAIN(TestPasswordChange)
// A write of the vault list outlived its wait on a slow disk. The change waits for it before it
// rewrites the list, so that write cannot put the list back under the old password's key.
void TestPasswordChange::waitsForTheVaultListStillBeingWritten()
{
    startUnlocked();
    HeldDiskStep disk;
    leaveVaultListWriteHeld(disk);
    if (QTest::currentTestFailed())
        return;

    // The disk answers once the change waits.
    ReleaseWhenWaiting answer(disk);
    DialogAnswers answers({oldPassword});
    m_window->findChild<QAction *>("actionChange_Password")->trigger();
    const QStringList waitsAtRelease = answer.waitsAtRelease();
    QCOMPARE(answers.shown(), 1);
    QCOMPARE(waitsAtRelease, QStringList{QStringLiteral("Saving the list of vaults")});
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(sessionKey() == m_keys.key(newPassword));
    QVERIFY(m_keys.opens(newPassword));
    QVERIFY(!m_keys.opens(oldPassword));
}

void TestPasswordChange::windowEndWaitsForTheVaultListStillBeingWritten_data()
{
    QTest::addColumn<bool>("answers"); // the disk answers during the window's wait, else its bound runs out
    QTest::newRow("the disk answers") << true;
    QTest::newRow("the wait runs out") << false;
}

// The same late write at the window's end: the window waits for it before it gives up the
// drive, so another instance never reads a list still being written. Past the wait's bound the
// lock stays held while the write goes on.
void TestPasswordChange::windowEndWaitsForTheVaultListStillBeingWritten()
{
    QFETCH(bool, answers);
    startUnlocked();
    const QString lockPath = m_drive->settingsFolder() + QStringLiteral("/lock");
    QVERIFY(QFile::exists(lockPath));
    const QString windowEnd = QStringLiteral("Stopping the running commands...");
    HeldDiskStep disk;
    leaveVaultListWriteHeld(disk);
    if (QTest::currentTestFailed())
        return;

    QObject observer;
    QList<bool> lockedAtWait;
    GuiWait::addObserver(&observer, [&](bool waiting) {
        if (waiting)
            lockedAtWait << QFile::exists(lockPath);
    });
    if (answers) {
        ReleaseWhenWaiting answer(disk);
        m_window.reset();
        QCOMPARE(answer.waitsAtRelease(), QStringList{windowEnd});
        QVERIFY(!QFile::exists(lockPath));
    } else {
        WaitRunOut runOut(disk, windowEnd);
        m_window.reset();
        QVERIFY(runOut.ranOut());
        QVERIFY(QFile::exists(lockPath));
        disk.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    }
    QCOMPARE(lockedAtWait, QList<bool>{true});
    QCOMPARE(askedTexts(), QStringList());
}

#include "tst_passwordchange.moc"
