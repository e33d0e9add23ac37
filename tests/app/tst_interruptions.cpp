#include "askedboxes.h"
#include "coledata.h"
#include "dialogdriver.h"
#include "devicemonitor.h"
#include "fileutils.h"
#include "guiwait.h"
#include "lockoradrive.h"
#include "openedcopies.h"
#include "passworddrive.h"
#include "processvalues.h"
#include "runningcommands.h"
#include "transferfolder.h"
#include "treefiles.h"
#include "vaultviews.h"
#include "useraction.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekfilewatcher.h"
#include "vekmessagebox.h"
#include "vekstoredfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Holds a command half-way, where a slow disk would: either the global pool (its one thread
// kept busy, so what is queued behind waits) or the crypto workers at their first flush of a
// written file. Nothing here sleeps; release() lets the work go on.
class Hold
{
public:
    enum Kind { Pool, Worker };

    explicit Hold(Kind kind)
        : m_kind(kind)
    {
        if (kind == Pool) {
            m_threads = QThreadPool::globalInstance()->maxThreadCount();
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_go.acquire();
            });
            m_started.acquire();
        } else {
            s_active = this;
            VEKStoredFile::setStepHook(&Hold::step);
        }
    }
    ~Hold()
    {
        release();
        if (m_kind == Pool) {
            QThreadPool::globalInstance()->waitForDone();
            QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
        } else {
            VEKStoredFile::setStepHook(nullptr);
            s_active = nullptr;
        }
    }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    // A worker stands at the hold (a pool hold stands from the start).
    bool reached() const { return m_kind == Pool || m_reached; }
    void release()
    {
        if (!m_released.exchange(true))
            m_go.release();
    }

private:
    static int step(VEKStoredFile::Step kind)
    {
        // Only a worker's flush waits; the window's own saves go on.
        Hold *hold = s_active;
        if (!hold || kind != VEKStoredFile::SyncStep || QThread::currentThread() == qApp->thread()
            || hold->m_released)
            return 0;
        hold->m_reached = true;
        // Passed on, so every worker that stopped here goes on.
        hold->m_go.acquire();
        hold->m_go.release();
        return 0;
    }

    static inline std::atomic<Hold *> s_active{nullptr};
    Kind m_kind;
    int m_threads = 0;
    QSemaphore m_started;
    QSemaphore m_go;
    std::atomic<bool> m_reached{false};
    std::atomic<bool> m_released{false};
};

// A click as the window system delivers it: a modal dialog or a wait keeps it from the window.
void clickAsTheUser(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

} // namespace

// Every long command of the window interrupted half-way by everything that can come while it
// waits, over one small fixture: Home holds keep.txt and tree (a.txt, b/c.txt). After each
// pair: no box left open, every vault file and every local file either as before or as the
// command leaves it when it completes, the vault unloaded only once no work of the command
// runs, and after a lock no plaintext left. The drive that goes in the table is the program's
// own; vaultDriveRemoved takes away the stick of the vault a command works in.
//
// Pairs left out:
// - another program taking the clipboard during an add, an extract, a write-back, the search
//   build or a password change: the clipboard holds nothing of ours then, so the pair is that
//   of no interruption.
class TestInterruptions : public QObject
{
    Q_OBJECT

public:
    enum Command { Add, Extract, WriteBack, PasteDecrypt, CutDelivery, SearchBuild, PasswordChange };
    enum Interruption {
        Lock,
        IdleLock,
        Termination,
        DriveThenTermination,
        DriveRemoval,
        SecondCommand,
        ClipboardTaken
    };
    Q_ENUM(Command)
    Q_ENUM(Interruption)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interruption_data();
    void interruption();
    void vaultDriveRemoved_data();
    void vaultDriveRemoved();
    void idleLockOverAnOpenDialog_data();
    void idleLockOverAnOpenDialog();

private:
    // The tests over the fixture's window (the others make their own drive).
    static bool overVaultWindow()
    {
        const QLatin1String name(QTest::currentTestFunction());
        return name == QLatin1String("interruption") || name == QLatin1String("idleLockOverAnOpenDialog");
    }
    MainWindow &window() { return *m_fixture->window; }
    QString local(const QString &name) const { return m_fixture->drive.root() + QStringLiteral("/local/") + name; }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    VEKFileWatcher *watcher() { return window().findChild<VEKFileWatcher *>(); }
    QString copyOf(const QString &name) const;
    void interrupt(Interruption interruption);
    // The window's work has ended: no command, no store, no wait, no search build.
    bool settled();
    QStringList visibleDialogs() const;

    std::unique_ptr<VaultWindow> m_fixture;
    SilentOpener m_opener;
    int m_exits = 0;
    std::unique_ptr<DialogDriver> m_nameDriver;
    PasswordDrive m_keys;
    QTemporaryDir m_data;
};

namespace {

const QByteArray editText = QByteArray(64 * 1024, 'e');
const QString oldPassword = QStringLiteral("Harbour#1987");
const QString newPassword = QStringLiteral("Lighthouse$2024");

// Types the current and the new password into the change dialog and presses OK.
void answerPasswordDialog(QWidget *dialog)
{
    dialog->findChild<QLineEdit *>("lneCurPwd")->setText(oldPassword);
    dialog->findChild<QLineEdit *>("lnePassword")->setText(newPassword);
    dialog->findChild<QLineEdit *>("lneRePassword")->setText(newPassword);
    dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

void TestInterruptions::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void TestInterruptions::init()
{
    if (!overVaultWindow()) {
        beginDriveTest();
        VEKClock::freeze();
        return;
    }
    VEKMessageBox::takeAsked();
    VEKClock::freeze();
    m_exits = 0;
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    FileOpener::setInstance(&m_opener);
    window().setExitHandler([this](int) { ++m_exits; });
    window().findChild<DeviceMonitor *>()->setDebounce(0);
    QVERIFY(writeTree(local("home"), {{"keep.txt", "keep"}, {"tree/a.txt", "alpha"}, {"tree/b/c.txt", "charlie"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("home/keep.txt"), local("home/tree")}));
    window().showContainer(qobject_cast<VEKItemContainer *>(item("Home")));
    window().show();
    // Painted once before any row holds the pool: the first paint converts images on it.
    window().grab();
    // As an unlock leaves it: the idle lock counts.
    window().findChild<VEKClockTimer *>(QStringLiteral("idleTimer"))->start();
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(askedTexts(), QStringList());
}

void TestInterruptions::cleanup()
{
    if (!overVaultWindow()) {
        QThreadPool::globalInstance()->waitForDone();
        FileOpener::setInstance(nullptr);
        endDriveTest();
        return;
    }
    VEKMessageBox::setAnswersRequired(false);
    COLEData::endTransfers();
    QGuiApplication::clipboard()->clear();
    QThreadPool::globalInstance()->waitForDone();
    FileOpener::setInstance(nullptr);
    m_nameDriver.reset();
    m_fixture.reset();
    keySalt.clear();
    keyIterations = VEKKey::DefaultIterations;
    VEKClock::unfreeze();
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

QString TestInterruptions::copyOf(const QString &name) const
{
    return tempCopiesPath + "/" + m_fixture->home->getId().toString() + "/Home/" + name;
}

bool TestInterruptions::settled()
{
    return window().commands().isEmpty() && !GuiWait::active() && !watcher()->storesPending()
        && NavigationTestAccess::searchRebuildIdle(window()) && !window().findChild<QWidget *>("searchWaitBox");
}

QStringList TestInterruptions::visibleDialogs() const
{
    QStringList open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QDialog *>(widget))
            open << widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
    }
    return open;
}

void TestInterruptions::interrupt(Interruption interruption)
{
    switch (interruption) {
    case Lock:
        window().findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        break;
    case IdleLock:
        // The idle time runs out while the command's wait is young (armed minutes before it):
        // moving the clock ten minutes would also end every wait's two-minute bound.
        emit window().findChild<VEKClockTimer *>(QStringLiteral("idleTimer"))->timeout();
        break;
    case Termination:
        window().requestTermination();
        break;
    case DriveThenTermination:
        // Another stick comes while the command waits (its event waits too), then the logout.
        emit window().findChild<DeviceMonitor *>()->drivesChanged(
            {QFileInfo(m_fixture->drive.root()).absolutePath() + "/OTHER"}, {});
        window().requestTermination();
        break;
    case DriveRemoval:
        // The program's own drive goes: the settings folder with it.
        VEKMessageBox::pushAnswer(MainWindow::okText());
        QVERIFY(QDir(m_fixture->drive.root()).rename(QStringLiteral("Lockora Settings"), QStringLiteral("gone")));
        emit window().findChild<DeviceMonitor *>()->drivesChanged({}, {m_fixture->drive.root() + "/"});
        break;
    case SecondCommand:
        // The user clicks New Folder and names it; the click counts only when no wait runs.
        m_nameDriver = std::make_unique<DialogDriver>(QStringLiteral("itemNameDialog"), [](QWidget *dialog) {
            answerNameDialog(dialog, QStringLiteral("second"));
        });
        clickAsTheUser(window().findChild<QToolButton *>(QStringLiteral("btnNewFolder")));
        break;
    case ClipboardTaken:
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        break;
    }
}

void TestInterruptions::interruption_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("interruption");
    const QMetaEnum commands = QMetaEnum::fromType<Command>();
    const QMetaEnum interruptions = QMetaEnum::fromType<Interruption>();
    for (int c = 0; c < commands.keyCount(); ++c) {
        for (int i = 0; i < interruptions.keyCount(); ++i) {
            const auto command = Command(commands.value(c));
            const auto interruption = Interruption(interruptions.value(i));
            if (interruption == ClipboardTaken && command != PasteDecrypt && command != CutDelivery)
                continue;
            QTest::addRow("%s, %s", commands.key(c), interruptions.key(i)) << int(command) << int(interruption);
        }
    }
}

void TestInterruptions::interruption()
{
    QFETCH(int, command);
    QFETCH(int, interruption);
    const auto what = Interruption(interruption);
    const QMap<QString, QByteArray> homeBefore{{"keep.txt", "keep"}, {"tree/a.txt", "alpha"}, {"tree/b/c.txt", "charlie"}};

    // What the command needs before it starts.
    const QString receiver = local("receiver");
    QString copy;
    QPointer<TransferFolder> transfer;
    const COLEData *clipData = nullptr;
    if (command == Add)
        QVERIFY(writeTree(local("new"), {{"n1.txt", "one"}, {"n2.txt", "two"}, {"sub/n3.txt", "three"}}));
    if (command == WriteBack) {
        window().openFileInEditor(qobject_cast<VEKFile *>(item("Home/keep.txt")));
        copy = copyOf("keep.txt");
        QVERIFY(watcher()->isWatched(copy));
        QVERIFY(writeAll(copy, editText));
    }
    if (command == PasteDecrypt || command == CutDelivery) {
        QVERIFY(selectVaultItems(window(), qobject_cast<VEKItemContainer *>(item("Home/tree")), {"a.txt", "b"}));
        window().findChild<QAction *>(command == CutDelivery ? "actionCutItem" : "actionCopyItem")->trigger();
        clipData = COLEData::fromClipboard();
        QVERIFY(clipData);
    }
    if (command == CutDelivery) {
        // The file manager pasted the cut and moved the entries away; its notice is due.
        const QList<QUrl> urls = clipData->urls();
        QCOMPARE(urls.size(), 2);
        transfer = clipData->transfer();
        QVERIFY(transfer);
        QVERIFY(QDir().mkpath(receiver));
        for (const QUrl &url : urls)
            QVERIFY(QFile::rename(url.toLocalFile(), receiver + "/" + QFileInfo(url.toLocalFile()).fileName()));
    }
    std::unique_ptr<DialogDriver> passwordDriver;
    if (command == PasswordChange) {
        // The drive's key files, as the unlock left them.
        QVERIFY(m_keys.make(m_fixture->drive.root(), oldPassword));
        keySalt = m_keys.salt();
        keyIterations = PasswordDrive::Iterations;
        sessionKey() = m_keys.key(oldPassword);
        passwordDriver = std::make_unique<DialogDriver>(QStringLiteral("ChangePasswordDialog"), answerPasswordDialog);
    }
    window().showContainer(qobject_cast<VEKItemContainer *>(item("Home")));
    QVERIFY(askedTexts().isEmpty());

    // The vault must not go while the command's work still runs.
    bool unloadedBusy = false;
    int unloads = 0;
    const QMetaObject::Connection unloadSeen = connect(
        m_fixture->home, &VEKVault::containerReloading, this,
        [&](VEKItemContainer *container) {
            if (container != m_fixture->home)
                return;
            ++unloads;
            unloadedBusy |= !window().commands().isEmpty() || watcher()->storesPending();
        },
        Qt::DirectConnection);

    bool fired = false;
    QByteArray list;
    QMap<QString, QByteArray> pasted;
    {
        Hold hold(command == Add || command == Extract ? Hold::Worker : Hold::Pool);
        // The interruption comes once the command waits at the hold; the disk then goes on.
        const auto reachedHold = [&] {
            if (!hold.reached())
                return false;
            switch (command) {
            case Add:
            case Extract:
                return true;
            case SearchBuild: {
                auto *box = window().findChild<QWidget *>("searchWaitBox");
                return box && box->isVisible();
            }
            case WriteBack:
                return watcher()->storesRunning() > 0;
            default:
                return GuiWait::active();
            }
        };
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (fired || !reachedHold())
                return;
            fired = true;
            QTimer::singleShot(0, this, [&hold] { hold.release(); });
            interrupt(what);
        });
        poll.start();

        switch (command) {
        case Add:
            window().encryptItems(QStringLiteral("Home"), {local("new")});
            break;
        case Extract:
            window().decryptItems({item("Home/tree")}, local("out"));
            break;
        case WriteBack:
            watcher()->on_fileChanged(copy);
            break;
        case PasteDecrypt:
            // As the file manager asks for the files of its paste.
            list = clipData->data("text/uri-list");
            // What the file manager copies at once.
            for (const QByteArray &line : list.split('\n')) {
                const QString path = QUrl::fromEncoded(line.trimmed()).toLocalFile();
                if (QFileInfo(path).isDir())
                    pasted.insert(QFileInfo(path).fileName(), readTree(path).value("c.txt"));
                else if (!path.isEmpty())
                    pasted.insert(QFileInfo(path).fileName(), readAll(path));
            }
            break;
        case CutDelivery:
            QMetaObject::invokeMethod(transfer, "checkDelivery");
            break;
        case SearchBuild:
            window().findChild<QLineEdit *>("qSearchLed")->setText("a");
            break;
        case PasswordChange:
            window().findChild<QAction *>("actionChange_Password")->trigger();
            QVERIFY(passwordDriver->wasRun());
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(fired && settled(), 30000);
        poll.stop();
    }
    QThreadPool::globalInstance()->waitForDone();

    // An idle lock that a command kept off comes once the window has been idle long enough.
    if (what == IdleLock && !window().isLocked())
        VEKClock::advance(10 * 60000 + 1000);
    const bool ends = what == Termination || what == DriveThenTermination || what == DriveRemoval;
    const bool stops = ends || what == Lock || what == IdleLock;
    if (ends)
        QTRY_VERIFY(!window().isVisible());
    else if (stops)
        QTRY_VERIFY(window().isLocked());
    QTRY_VERIFY(settled());
    // What waited for the command (a drive's event) has had its turn: the closed window stays
    // closed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window().isVisible(), !ends);
    disconnect(unloadSeen);

    QCOMPARE(visibleDialogs(), QStringList());
    QStringList asked = askedTexts();
    if (what == DriveRemoval) {
        QCOMPARE(m_exits, 1);
        // Told last: the drive's event waited for the command.
        QVERIFY(!asked.isEmpty());
        QVERIFY(asked.takeLast().contains("has been removed"));
    }
    if (command == PasswordChange && what == DriveRemoval) {
        // The settings folder went before the change could read it.
        QVERIFY(!asked.isEmpty());
        QVERIFY(asked.takeFirst().startsWith("The password was not changed"));
        QVERIFY(QDir(m_fixture->drive.root()).rename(QStringLiteral("gone"), QStringLiteral("Lockora Settings")));
    }
    if (what == SecondCommand) {
        // Input reaches the window only when no wait runs: a store of an opened file runs
        // without one.
        const bool waited = command != WriteBack;
        QCOMPARE(m_nameDriver->wasRun(), !waited);
        QCOMPARE(item("Home/second") == nullptr, waited);
        m_nameDriver.reset();
    }
    // An extract that went on to its end says where the files went.
    if (command == Extract && readTree(local("out/tree")).size() == 2) {
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.takeFirst().contains(local("out")));
    }
    QCOMPARE(asked, QStringList());
    QVERIFY(!unloadedBusy);
    if (stops) {
        QCOMPARE(unloads, 1);
        QVERIFY(!m_fixture->home->isLoaded());
        QVERIFY(!plaintextLeft());
        QCOMPARE(m_fixture->home->load(), 0);
    } else {
        QVERIFY(m_fixture->home->isLoaded());
        QVERIFY(!window().isLocked());
    }

    // Nothing lost: each file as before or as completed.
    QMap<QString, QByteArray> home = homeBefore;
    if (command == WriteBack)
        home["keep.txt"] = editText;
    const bool delivered = command == CutDelivery && !item("Home/tree/a.txt");
    if (delivered) {
        home.remove("tree/a.txt");
        home.remove("tree/b/c.txt");
    }
    for (auto it = home.cbegin(); it != home.cend(); ++it)
        QCOMPARE(vaultFileContent("Home/" + it.key()), it.value());
    if (command == CutDelivery) {
        // Both leave together or neither does; what the receiver took stays whole.
        QCOMPARE(item("Home/tree/b") == nullptr, delivered);
        QCOMPARE(readTree(receiver), (QMap<QString, QByteArray>{{"a.txt", "alpha"}, {"b/c.txt", "charlie"}}));
    }
    if (command == PasswordChange) {
        // One password opens the drive, and the window knows it.
        const bool changed = m_keys.opens(newPassword);
        QVERIFY(changed != m_keys.opens(oldPassword));
        QCOMPARE(changed, what != DriveRemoval);
        if (!stops)
            QVERIFY(sessionKey() == m_keys.key(changed ? newPassword : oldPassword));
    }
    if (command == PasteDecrypt) {
        // The paste gets all its files or, when the transfer was stopped, none.
        const bool whole = what == DriveRemoval || what == SecondCommand || what == ClipboardTaken;
        QVERIFY(list.isEmpty() ? !whole : list.count('\n') == 2);
        if (!list.isEmpty())
            QCOMPARE(pasted, (QMap<QString, QByteArray>{{"a.txt", "alpha"}, {"b", "charlie"}}));
    }
    if (command == Add) {
        const QMap<QString, QByteArray> added{{"n1.txt", "one"}, {"n2.txt", "two"}, {"sub/n3.txt", "three"}};
        QCOMPARE(readTree(local("new")), added);
        for (auto it = added.cbegin(); it != added.cend(); ++it) {
            const QByteArray content = vaultFileContent("Home/new/" + it.key());
            QVERIFY2(content.isNull() || content == it.value(), qPrintable(it.key()));
        }
    }
    if (command == Extract) {
        // Nothing written half.
        const QMap<QString, QByteArray> out = readTree(local("out/tree"));
        for (auto it = out.cbegin(); it != out.cend(); ++it)
            QCOMPARE(it.value(), homeBefore.value("tree/" + it.key()));
    }
}

void TestInterruptions::vaultDriveRemoved_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("add") << int(Add);
    QTest::newRow("extract") << int(Extract);
    QTest::newRow("write-back") << int(WriteBack);
}

// The stick of the vault a command works in goes half-way: the vault follows its drive only
// once the command's work has stopped, and what the command wrote is whole when it comes back.
void TestInterruptions::vaultDriveRemoved()
{
    QFETCH(int, command);
    UsbDriveFixture drive;
    drive.attachSecond();
    DriveLayout layout;
    layout.secondStickVault = true;
    makeDrive(drive, layout);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    int exits = 0;
    window.setExitHandler([&exits](int) { ++exits; });
    auto *monitor = window.findChild<DeviceMonitor *>();
    monitor->setDebounce(0);
    window.show();
    QVERIFY(submitPassword(window, "pw"));
    FileOpener::setInstance(&m_opener);
    const QString note = QStringLiteral("Work Vault/note-Work Vault.txt");
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("Work Vault");
    QVERIFY(vault && vault->isLoaded());
    QTemporaryDir localDir;
    const QString local = localDir.path();

    QString copy;
    if (command == Add)
        QVERIFY(writeTree(local + "/new", {{"n1.txt", "one"}, {"n2.txt", "two"}}));
    if (command == WriteBack) {
        window.openFileInEditor(qobject_cast<VEKFile *>(item(note)));
        copy = MainWindow::tempPathForItem(tempCopiesPath, item(note));
        QVERIFY(window.findChild<VEKFileWatcher *>()->isWatched(copy));
        QVERIFY(writeAll(copy, editText));
    }
    VEKFileWatcher *fileWatcher = window.findChild<VEKFileWatcher *>();

    bool unloadedBusy = false;
    int unloads = 0;
    connect(vault, &VEKVault::containerReloading, this,
            [&](VEKItemContainer *container) {
                if (container != vault)
                    return;
                ++unloads;
                unloadedBusy |= !window.commands().isEmpty() || fileWatcher->storesPending();
            },
            Qt::DirectConnection);

    bool fired = false;
    {
        Hold hold(command == WriteBack ? Hold::Pool : Hold::Worker);
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (fired || !hold.reached() || (command == WriteBack && fileWatcher->storesRunning() == 0))
                return;
            fired = true;
            QTimer::singleShot(0, this, [&hold] { hold.release(); });
            drive.detachSecond();
            monitor->tableChanged();
        });
        poll.start();
        switch (command) {
        case Add:
            window.encryptItems(QStringLiteral("Work Vault"), {local + "/new"});
            break;
        case Extract:
            window.decryptItems({item(note)}, local + "/out");
            break;
        case WriteBack:
            fileWatcher->on_fileChanged(copy);
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(fired && window.commands().isEmpty() && !GuiWait::active()
                                     && !fileWatcher->storesPending(),
                                 30000);
        QTRY_VERIFY(!vault->isLoaded());
        poll.stop();
    }
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(visibleDialogs(), QStringList());
    QStringList asked = askedTexts();
    if (command == Extract && QFileInfo::exists(local + "/out/note-Work Vault.txt")) {
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.takeFirst().contains(local + "/out"));
        QCOMPARE(readAll(local + "/out/note-Work Vault.txt"), QByteArray("a note"));
    }
    QCOMPARE(asked, QStringList());
    QCOMPARE(exits, 0);
    QVERIFY(!window.isLocked());
    QVERIFY(!unloadedBusy);
    QCOMPARE(unloads, 1);

    // Back again: what the command wrote is whole, the edit is in.
    drive.attachSecond();
    monitor->tableChanged();
    QTRY_VERIFY(vault->isLoaded());
    QCOMPARE(vaultFileContent(note), command == WriteBack ? editText : QByteArray("a note"));
    if (command == Add) {
        for (const QString &name : { QStringLiteral("n1.txt"), QStringLiteral("n2.txt") }) {
            const QByteArray content = vaultFileContent("Work Vault/new/" + name);
            QVERIFY(content.isNull() || content == (name == QLatin1String("n1.txt") ? "one" : "two"));
        }
    }
    window.close();
    VEKMessageBox::takeAsked();
}

void TestInterruptions::idleLockOverAnOpenDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("interruption");
    const struct
    {
        const char *row;
        const char *dialog;
        const char *action;
        QStringList selected;
    } dialogs[] = {
        {"vault properties", "VekVaultProperty", "actionVaultProperty", {}},
        {"folder properties", "VekFolderProperty", "actionVaultProperty", {"tree"}},
        {"restore wizard", "RestoreWizard", "actionRestore_Vault", {}},
        {"add files", "addFilesDialog", "actionAdd_Files", {}},
        {"extract", "extractFolderDialog", "actionDecrypt_File", {"tree"}},
    };
    const QMetaEnum interruptions = QMetaEnum::fromType<Interruption>();
    for (const auto &shown : dialogs) {
        for (const Interruption stop : {IdleLock, Lock, Termination}) {
            QTest::addRow("%s, %s", shown.row, interruptions.valueToKey(stop))
                << shown.dialog << shown.action << shown.selected << int(stop);
        }
    }
}

// A dialog left open: the idle time runs out over it, or a lock or SIGTERM comes; the stop closes
// it and completes.
void TestInterruptions::idleLockOverAnOpenDialog()
{
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    QFETCH(QStringList, selected);
    QFETCH(int, interruption);
    const auto what = Interruption(interruption);
    // The restore wizard opens only over a backup folder.
    QVERIFY(QDir().mkpath(backupPath + "/" + m_fixture->home->getId().toString() + "/2026-01-02_03-04-05"));
    if (!selected.isEmpty())
        QVERIFY(selectVaultItems(window(), qobject_cast<VEKItemContainer *>(item("Home")), selected));
    QAction *command = window().findChild<QAction *>(action);
    QVERIFY(command);

    bool closedByTheStop = false;
    DialogDriver driver(dialog, [&](QWidget *shown) {
        if (what == IdleLock)
            VEKClock::advance(10 * 60000 + 1000);
        else
            interrupt(what);
        closedByTheStop = !shown->isVisible();
        // Left open, it would sit for ever: closed so that the test goes on.
        if (!closedByTheStop)
            QTimer::singleShot(0, shown, [shown] { static_cast<QDialog *>(shown)->reject(); });
    });
    USER_TRIGGER(command);
    QVERIFY(driver.wasRun());
    QVERIFY(closedByTheStop);
    if (what == Termination)
        QTRY_VERIFY(!window().isVisible());
    else
        QTRY_VERIFY(window().isLocked());
    QTRY_VERIFY(settled());
    QCOMPARE(visibleDialogs(), QStringList());
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!plaintextLeft());
    QCOMPARE(m_fixture->home->load(), 0);
    QCOMPARE(vaultFileContent("Home/keep.txt"), QByteArray("keep"));
}

QTEST_MAIN(TestInterruptions)
#include "tst_interruptions.moc"
