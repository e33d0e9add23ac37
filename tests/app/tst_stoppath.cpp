#include "askedboxes.h"
#include "coledata.h"
#include "dialogdriver.h"
#include "logcapture.h"
#include "openedcopies.h"
#include "pausedpool.h"
#include "guiwait.h"
#include "quitduringwork.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "testfiles.h"
#include "treefiles.h"
#include "useraction.h"
#include "vaultdrops.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "vekmessagebox.h"
#include "vekprogressdialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>

// The one stop path of the window (lock, quit, SIGTERM) over a real window: what is being
// stored goes into the vault first, running work is cancelled and waited for, and work that
// does not stop keeps the vault loaded.
class TestStopPath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stopStoresEditedCopies_data();
    void stopStoresEditedCopies();
    void openingAgainStoresTheEditFirst();
    void terminationDuringAddCancelsAndCloses();
    void workThatDoesNotStopKeepsTheVault();
    void lockDuringACommandFollowsIt();
    void quitWhileACommandWaits_data();
    void quitWhileACommandWaits();
    void quitWithWorkPastTheBound();

private:
    MainWindow &window() { return *m_fixture->window; }
    VEKFile *addFile(const QString &name, const QByteArray &content);
    QString openCopy(VEKFile *file);
    QByteArray vaultContent(VEKVault *vault, const QString &itemPath);

    std::unique_ptr<VaultWindow> m_fixture;
    SilentOpener m_opener;
};

void TestStopPath::init()
{
    VEKMessageBox::takeAsked();
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    FileOpener::setInstance(&m_opener);
}

void TestStopPath::cleanup()
{
    VEKClock::unfreeze();
    FileOpener::setInstance(nullptr);
    m_fixture.reset();
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

VEKFile *TestStopPath::addFile(const QString &name, const QByteArray &content)
{
    const QString local = m_fixture->drive.root() + QStringLiteral("/local/") + name;
    if (!QDir().mkpath(QFileInfo(local).absolutePath()) || !writeAll(local, content))
        return nullptr;
    if (!window().encryptItems(QStringLiteral("Home"), {local}))
        return nullptr;
    return qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(QStringLiteral("Home/") + name));
}

QString TestStopPath::openCopy(VEKFile *file)
{
    window().openFileInEditor(file);
    const QString copy = tempCopiesPath + "/" + m_fixture->home->getId().toString() + "/Home/" + file->getName();
    return window().findChild<VEKFileWatcher *>()->isWatched(copy) ? copy : QString();
}

QByteArray TestStopPath::vaultContent(VEKVault *vault, const QString &itemPath)
{
    if (!vault->isLoaded() && vault->load() != 0)
        return "(not loaded)";
    auto *file = qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(itemPath));
    if (!file)
        return "(no item)";
    const QString out = m_fixture->drive.root() + QStringLiteral("/check.out");
    file->decrypt(out);
    return readAll(out);
}

void TestStopPath::stopStoresEditedCopies_data()
{
    QTest::addColumn<bool>("noticed");
    QTest::addColumn<bool>("quit");
    QTest::newRow("lock, a store under way") << true << false;
    QTest::newRow("lock, a change not noticed yet") << false << false;
    QTest::newRow("quit, a store under way") << true << true;
    QTest::newRow("quit from outside, a store under way") << true << true;
}

// An edit being stored, or not yet noticed, when the lock or quit comes reaches the vault
// before the copy is wiped.
void TestStopPath::stopStoresEditedCopies()
{
    QFETCH(bool, noticed);
    QFETCH(bool, quit);
    VEKFile *file = addFile("doc.txt", "before");
    QVERIFY(file);
    const QString copy = openCopy(file);
    QVERIFY(!copy.isEmpty());
    const QByteArray edit(3 * 1024 * 1024, 'e');
    QVERIFY(writeAll(copy, edit));

    auto *watcher = window().findChild<VEKFileWatcher *>();
    {
        PausedPool pool;
        if (noticed) {
            watcher->on_fileChanged(copy);
            QCOMPARE(watcher->storesRunning(), 1);
        }
        // The disk gets going once the stop has begun to wait.
        QTimer::singleShot(0, [&pool] { pool.release(); });
        if (QByteArray(QTest::currentDataTag()).contains("from outside"))
            window().loopEnded();
        else if (quit)
            window().close();
        else
            window().on_actionLock_triggered();
    }
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!m_fixture->home->isLoaded());
    if (!quit)
        QVERIFY(window().isLocked());
    QCOMPARE(vaultContent(m_fixture->home, "Home/doc.txt"), edit);
}

// Opening a file again while its edit is being stored: the edit goes into the vault and the
// new copy shows it.
void TestStopPath::openingAgainStoresTheEditFirst()
{
    VEKFile *file = addFile("doc.txt", "before");
    QVERIFY(file);
    const QString copy = openCopy(file);
    QVERIFY(!copy.isEmpty());
    const QByteArray edit(2 * 1024 * 1024, 'x');
    QVERIFY(writeAll(copy, edit));
    auto *watcher = window().findChild<VEKFileWatcher *>();
    {
        PausedPool pool;
        watcher->on_fileChanged(copy);
        QTimer::singleShot(0, [&pool] { pool.release(); });
        QCOMPARE(openCopy(file), copy);
    }
    QCOMPARE(readAll(copy), edit);
    QTRY_VERIFY(!watcher->storesPending());
    QCOMPARE(vaultContent(m_fixture->home, "Home/doc.txt"), edit);
}

// SIGTERM while an add runs: the add is cancelled and waited for, then the window closes and
// the vaults are saved and unloaded.
void TestStopPath::terminationDuringAddCancelsAndCloses()
{
    window().show();
    const QString local = m_fixture->drive.root() + QStringLiteral("/local/big.bin");
    QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()));
    QVERIFY(writeAll(local, QByteArray(64 * 1024 * 1024, 'b')));
    QTimer poll;
    poll.setInterval(1);
    bool requested = false;
    connect(&poll, &QTimer::timeout, [&] {
        if (window().commands().hasCommandOnStack() && !requested) {
            requested = true;
            window().requestTermination();
        }
    });
    poll.start();
    const bool added = window().encryptItems(QStringLiteral("Home"), {local});
    poll.stop();
    QVERIFY(requested);
    QVERIFY(!added);
    QTRY_VERIFY(!window().isVisible());
    QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!m_fixture->work->isLoaded());
    // Nothing half-added is left in the vault.
    QCOMPARE(m_fixture->home->load(), 0);
    QVERIFY(!VEKFileSystem::getInstance()->findContainer(QStringLiteral("Home/big.bin")));
    VEKMessageBox::takeAsked();
}

// Work that does not stop (a worker on a device that stopped answering): the lock waits up to
// its bound, tells the user and leaves the vault loaded; once the work has ended, it locks.
void TestStopPath::workThatDoesNotStopKeepsTheVault()
{
    VEKClock::freeze();
    std::atomic<bool> finished{false};
    int cancels = 0;
    auto work = std::make_unique<RunningCommand>(window().commands(), "Writing to the drive", [&cancels] { ++cancels; },
                                                 [&finished] { return bool(finished); });
    VEKMessageBox::pushAnswer(MainWindow::okText());
    QTimer::singleShot(0, [] { VEKClock::advance(MainWindow::StopBound); });
    window().on_actionLock_triggered();
    QCOMPARE(cancels, 1);
    QVERIFY(!window().isLocked());
    QVERIFY(m_fixture->work->isLoaded());
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains("Writing to the drive"));

    finished = true;
    window().on_actionLock_triggered();
    QVERIFY(window().isLocked());
    QVERIFY(!m_fixture->work->isLoaded());
    work.reset();
}

// A lock while a command is on the stack (here between its waits, showing a box): the
// command is cancelled, its box closed, and the lock follows once it has ended.
void TestStopPath::lockDuringACommandFollowsIt()
{
    bool cancelled = false;
    {
        RunningCommand command(window().commands(), "Adding", [&cancelled] { cancelled = true; });
        window().on_actionLock_triggered();
        QVERIFY(cancelled);
        QVERIFY(!window().isLocked());
        QVERIFY(m_fixture->work->isLoaded());
    }
    QTRY_VERIFY(window().isLocked());
    QVERIFY(!m_fixture->work->isLoaded());
}

void TestStopPath::quitWhileACommandWaits_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("add") << "add";
    QTest::newRow("extract") << "extract";
    QTest::newRow("dropped into another vault") << "drop";
    QTest::newRow("files for another program") << "files";
}

// The application asked to quit from outside while a command waits for its work: from then on
// no event loop runs. The command's waits go on for the work without one, the command returns
// once it has ended with its result in place, and the program ends as on SIGTERM: the vaults
// saved and the drive's lock given up. The quit is told once in the log.
void TestStopPath::quitWhileACommandWaits()
{
    QFETCH(QString, command);
    window().resize(900, 600);
    window().show();
    const QString root = m_fixture->drive.root();
    const QString lock = root + "/Lockora Settings/lock";
    QVERIFY(QFile::exists(lock));
    const QByteArray content(256 * 1024, 'q');
    const QString local = root + "/local/quit.bin";
    QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()) && writeAll(local, content));
    if (command != "add") {
        QVERIFY(window().encryptItems(QStringLiteral("Home"), {local}));
        QVERIFY(selectVaultItems(window(), m_fixture->home, {"quit.bin"}));
    }
    if (command == "files") {
        USER_TRIGGER(window().findChild<QAction *>("actionCopyItem"));
        QVERIFY(COLEData::fromClipboard());
    }
    if (command == "add")
        window().showContainer(m_fixture->home);
    const QString out = root + "/out";
    QVERIFY(QDir().mkpath(out));

    LogCapture log;
    QByteArray list;
    {
        QuitDuringWork quit;
        const auto pick = [](const QString &path) {
            return [path](QWidget *dialog) {
                auto *files = static_cast<QFileDialog *>(dialog);
                files->setDirectory(QFileInfo(path).absolutePath());
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");
            };
        };
        DialogDriver addPicker("addFilesDialog", pick(local));
        DialogDriver extractPicker("extractFolderDialog", pick(out));
        quit.run([&] {
            if (command == "add")
                USER_TRIGGER(window().findChild<QAction *>("actionAdd_Files"));
            else if (command == "extract")
                USER_TRIGGER(window().findChild<QAction *>("actionDecrypt_File"));
            else if (command == "drop")
                QVERIFY(dropVaultItemsOn(window(), {"Home/quit.bin"}, "Work", "Taxes"));
            else
                list = COLEData::fromClipboard()->data("text/uri-list");
        });
        QVERIFY(quit.returned());
        QVERIFY(quit.posted());
        QVERIFY(quit.seenInTime());
    }
    QCOMPARE(log.newLines().filter("the program is quitting").size(), 1);

    // What the command did is in place.
    if (command == "add")
        QCOMPARE(vaultFileContent("Home/quit.bin"), content);
    if (command == "extract")
        QCOMPARE(readAll(out + "/quit.bin"), content);
    if (command == "drop")
        QCOMPARE(vaultFileContent("Work/Taxes/quit.bin"), content);
    if (command == "files") {
        const QList<QByteArray> urls = list.trimmed().split('\n');
        QCOMPARE(urls.size(), 1);
        QCOMPARE(readAll(QUrl::fromEncoded(urls.first().trimmed()).toLocalFile()), content);
    }
    // Nothing failed on the way; an extract says where the files went.
    QCOMPARE(askedTexts(), command == "extract"
                               ? QStringList{QStringLiteral("Selected files are extracted to: [%1]").arg(out)}
                               : QStringList());

    // The program's end, as main() has it once the loop has ended.
    window().loopEnded();
    QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!m_fixture->work->isLoaded());
    QCOMPARE(askedTexts(), QStringList());
    m_fixture->window.reset();
    QVERIFY(!QFile::exists(lock));
    QVERIFY(log.newLines().filter("the program is quitting").isEmpty());
    QCOMPARE(m_fixture->home->load(), 0);
    QCOMPARE(m_fixture->work->load(), 0);
    const QString kept = command == "drop" ? "Work/Taxes/quit.bin" : "Home/quit.bin";
    QCOMPARE(vaultFileContent(kept), content);
    QGuiApplication::clipboard()->clear();
}

// The quit comes while an add's worker hangs on the drive: no notice of it comes any more, so
// the wait's round ends at its bound without a sign of life and cancels the run. The next
// round waits for the worker to stop, and the add returns.
void TestStopPath::quitWithWorkPastTheBound()
{
    VEKClock::freeze();
    window().show();
    const QString local = m_fixture->drive.root() + "/local/held.bin";
    QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()) && writeAll(local, QByteArray(64 * 1024, 'h')));
    window().showContainer(m_fixture->home);
    LogCapture log;
    QuitDuringWork quit;
    quit.outliveTheWait(GuiWait::DefaultBound);
    // The drive answers again once the run is cancelled.
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *progress = window().findChild<VEKProgressDialog *>()) {
            watch.stop();
            connect(progress, &VEKProgressDialog::canceled, this, [&quit] { quit.release(); });
        }
    });
    watch.start();
    DialogDriver pick("addFilesDialog", [local](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->setDirectory(QFileInfo(local).absolutePath());
        files->selectFile(local);
        QMetaObject::invokeMethod(files, "accept");
    });
    quit.run([&] { USER_TRIGGER(window().findChild<QAction *>("actionAdd_Files")); });
    QVERIFY(quit.returned());
    QVERIFY(quit.seenInTime());
    const QStringList lines = log.newLines();
    QCOMPARE(lines.filter("the program is quitting").size(), 1);
    QCOMPARE(lines.filter("the batch is cancelled").size(), 1);
    VEKMessageBox::takeAsked();

    window().loopEnded();
    m_fixture->window.reset();
    // The file is in the vault whole, or not at all.
    QCOMPARE(m_fixture->home->load(), 0);
    if (VEKFileSystem::getInstance()->findContainer("Home/held.bin"))
        QCOMPARE(vaultFileContent("Home/held.bin"), QByteArray(64 * 1024, 'h'));
}

QTEST_MAIN(TestStopPath)
#include "tst_stoppath.moc"
