#include "dialogdriver.h"
#include "drivefixture.h"
#include "mainwindow.h"
#include "navigationaccess.h"
#include "processvalues.h"
#include "rootvaults.h"
#include "useraction.h"
#include "vekfilesystem.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// A drive that takes no writes: made read-only with its rights where that binds us, and through
// the start-up's write probe where it does not (running as root).
class ReadOnlyDrive
{
public:
    explicit ReadOnlyDrive(const DriveFixture &drive)
        : m_drive(drive)
        , m_asRoot(geteuid() == 0)
    {
        if (!m_asRoot)
            setWritable(false);
    }
    ~ReadOnlyDrive()
    {
        if (!m_asRoot)
            setWritable(true);
    }

    MainWindow::StartupEnvironment environment() const
    {
        MainWindow::StartupEnvironment env = m_drive.environment();
        if (m_asRoot)
            env.writeProbe = [](const QString &) { return false; };
        return env;
    }

private:
    void setWritable(bool writable) const
    {
        const mode_t mode = writable ? 0700 : 0500;
        for (const QString &folder : {m_drive.settingsFolder(), m_drive.root()})
            if (QFileInfo(folder).isDir())
                chmod(QFile::encodeName(folder).constData(), mode);
    }

    const DriveFixture &m_drive;
    bool m_asRoot;
};

class TestReadOnlyDrive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsReadOnlyWithOneNotice();
    void secondCopyRefused();
    void unsetDriveNotSetUp();
    void writeCommandsRefused();
    void updateCheckSaysItCannotUpdate();

private:
    static QByteArray readAll(const QString &path);
};

void TestReadOnlyDrive::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestReadOnlyDrive::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    clearRootVaults();
    markSessionKeySet(false);
}

QByteArray TestReadOnlyDrive::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestReadOnlyDrive::startsReadOnlyWithOneNotice()
{
    DriveFixture drive;
    drive.setUp();
    const QByteArray settingsBefore = readAll(drive.configPath());
    QVERIFY(!settingsBefore.isEmpty());
    {
        ReadOnlyDrive readOnly(drive);
        VEKMessageBox::pushAnswer(QStringLiteral("OK"));
        MainWindow window;
        QCOMPARE(window.init(readOnly.environment()), 0);
        QVERIFY(window.isReadOnlyDrive());
        const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().icon, QMessageBox::Warning);
        QVERIFY2(asked.first().text.contains(QStringLiteral("cannot be written")), qPrintable(asked.first().text));
        QVERIFY(asked.first().text.contains(QStringLiteral("read-only mode")));

        // What would write to the drive stays off, whatever enables it later.
        for (const char *name : {"actionAdd_Files", "actionRenameItem", "actionDeleteItem", "actionCutItem",
                                 "actionMoveItem", "actionChange_Password", "actionRestore_Vault", "actionOptions"}) {
            auto *action = window.findChild<QAction *>(QLatin1String(name));
            QVERIFY2(action, name);
            action->setEnabled(true);
            QVERIFY2(!action->isEnabled(), name);
        }
        // The lock lies outside the drive.
        QVERIFY(!QFile::exists(drive.settingsFolder() + QStringLiteral("/lock")));
    }
    // The window's end writes nothing to the drive and asks nothing.
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
    QCOMPARE(readAll(drive.configPath()), settingsBefore);
}

void TestReadOnlyDrive::secondCopyRefused()
{
    DriveFixture drive;
    drive.setUp();
    ReadOnlyDrive readOnly(drive);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow first;
    QCOMPARE(first.init(readOnly.environment()), 0);
    VEKMessageBox::takeAsked();

    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    {
        MainWindow second;
        QCOMPARE(second.init(readOnly.environment()), 1);
        second.initAborted = true;
    }
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Lockora is already running."));

    // Another drive folder is another drive: its own lock.
    DriveFixture other;
    other.setUp();
    ReadOnlyDrive otherReadOnly(other);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow third;
    QCOMPARE(third.init(otherReadOnly.environment()), 0);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
}

void TestReadOnlyDrive::unsetDriveNotSetUp()
{
    DriveFixture drive;
    ReadOnlyDrive readOnly(drive);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow window;
    QCOMPARE(window.init(readOnly.environment()), 1);
    window.initAborted = true;
    QCOMPARE(window.exitCode(), 1);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    QVERIFY(asked.first().text.contains(QStringLiteral("cannot be set up")));
    QVERIFY(!QFile::exists(drive.configPath()));
}

void TestReadOnlyDrive::writeCommandsRefused()
{
    DriveFixture drive;
    drive.setUp();
    ReadOnlyDrive readOnly(drive);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow window;
    QCOMPARE(window.init(readOnly.environment()), 0);
    VEKMessageBox::takeAsked();

    // The vault's own folder takes writes: only the window's refusal keeps it unchanged.
    QTemporaryDir vaults;
    NavigationTestAccess::openVaultPage(window);
    markSessionKeySet();
    VEKVault *work = addRootVault(vaults.path(), QStringLiteral("Work"));
    QVERIFY(work);
    work->addFile()->setName(QStringLiteral("a.txt"));
    QCOMPARE(work->save(), 0);
    window.showContainer(work);
    const QByteArray indexBefore = readAll(work->indexFilePath());

    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    window.findChild<QAction *>(QStringLiteral("actionNew_Folder"))->trigger();
    QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(QStringLiteral("read-only mode")), qPrintable(asked.first().text));
    QCOMPARE(work->getItemCount(), 1);

    // A drop and a move out to another program are refused as well, with nothing removed.
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    window.dropLocalFiles({drive.configPath()}, QStringLiteral("Work"), false);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    QCOMPARE(window.removeVaultItems(VaultItemRefs{VaultItemRef::of(work->getItemAt(0))}), 0);
    asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(work->getItemCount(), 1);
    QCOMPARE(readAll(work->indexFilePath()), indexBefore);
}

void TestReadOnlyDrive::updateCheckSaysItCannotUpdate()
{
    DriveFixture drive;
    drive.setUp();
    ReadOnlyDrive readOnly(drive);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow window;
    MainWindow::StartupEnvironment env = readOnly.environment();
    env.updateServer = QUrl(QStringLiteral("https://127.0.0.1:1/"));
    QCOMPARE(window.init(env), 0);
    VEKMessageBox::takeAsked();

    // The command is there, and says at once that no update can be installed here.
    DialogDriver configuration(QStringLiteral("UpdateConfigDialog"), [](QWidget *dialog) {
        DialogDriver::click(dialog, QStringLiteral("btnClose"));
    });
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    USER_TRIGGER(window.findChild<QAction *>(QStringLiteral("actionCheckUpdate")));
    QVERIFY(!configuration.wasRun());
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Lockora cannot be updated on this drive: the drive cannot be written "
                                                "(it may be write-protected or mounted read-only)."));
}

QTEST_MAIN(TestReadOnlyDrive)
#include "tst_readonlydrive.moc"
