#include "builtprogram.h"
#include "passworddrive.h"
#include "programversion.h"
#include "rootvaults.h"
#include "sysfsfixture.h"
#include "testfiles.h"
#include "treefiles.h"
#include "updateoutcome.h"
#include "veksettings.h"
#include "vekvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// A logout (SIGTERM) in the middle of things, to the built program on a real X server
// (xvfb-run). During an add: the program used as a user uses it, unlocked with the
// password, Add clicked and a file picked whose name the vault holds already. While the add
// asks whether to replace it, a stick is plugged in (a mount in the program's own mount
// table), then the session ends with SIGTERM. The add is cancelled, the stick's event that
// waited for it neither opens a vault again nor shows the closed window, and the program ends
// by itself: exit code 0, the vault saved and the drive's lock released. A closed terminal
// (SIGHUP) ends it so too, also with a vault file open in its program. And the program whose
// drive is its own folder's mount ends when that mount goes.
using namespace BuiltProgram;

namespace {
// The title of the program's window and of its boxes.
const QString title = QStringLiteral("Lockora\u2122");
} // namespace

class TestProgramStop : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_output.clear(); }

    void terminationDuringAddEndsTheProgram()
    {
        if (!ownMountTable())
            QSKIP("needs a mount namespace of its own (root): unshare --mount failed");
        QTemporaryDir drive;
        const QString program = drive.filePath("lockora");
        PasswordDrive vaults;
        QVERIFY(makeDrive(drive.path(), vaults));
        // The vault holds a folder "Docs": a file of that name is asked about.
        const QString local = drive.filePath("local/Docs");
        QVERIFY(QDir().mkpath(drive.filePath("local")));
        QVERIFY(writeAll(local, "a letter"));
        const QString stick = drive.filePath("stick");
        QVERIFY(QDir().mkpath(stick));
        // The stick: a small file system on a loop device, which a sysfs of the test's own (laid
        // over the program's /sys) shows below a USB device. Mounts of anything else are no drives.
        const QString image = drive.filePath("stick.img");
        QFile imageFile(image);
        QVERIFY(imageFile.open(QIODevice::WriteOnly) && imageFile.resize(2 * 1024 * 1024));
        imageFile.close();
        if (QProcess::execute("mkfs.ext2", {"-q", image}) != 0)
            QSKIP("needs mkfs.ext2 to make the stick's file system");
        const QString loop = attachLoop(image);
        if (loop.isEmpty())
            QSKIP("needs a loop device (root): losetup failed");
        const auto detach = qScopeGuard([loop] { QProcess::execute("losetup", {"--detach", loop}); });
        struct stat device = {};
        QCOMPARE(::stat(QFile::encodeName(loop).constData(), &device), 0);
        SysfsFixture sysfs;
        sysfs.addStick("1-3", "1234", "abcf", "STICK33", QFileInfo(loop).fileName(), int(minor(device.st_rdev)), {},
                       int(major(device.st_rdev)));

        QProcess lockora;
        QVERIFY(prepare(lockora, drive.path()));
        const Outcome outcome(lockora, m_output);
        lockora.start("unshare", {"--mount", "--propagation", "private", program, "-d"});
        QVERIFY(lockora.waitForStarted());

        QString box, window;
        logIn(lockora, box, window);
        if (QTest::currentTestFailed())
            return;

        // Add, as the user clicks it (the window stands at the top left of a screen without a
        // window manager), then the file's path typed into the picker.
        QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--window", window, "538", "81", "click", "1"}), 0);
        const QString pickerTitle = title + " - Select Files to Encrypt";
        QStringList pickers;
        QVERIFY2(waitFor([&] { return !(pickers = visibleWindows(pickerTitle)).isEmpty(); }),
                 "the file picker did not open");
        const QString picker = pickers.first();
        // Keys go where the input focus is; the picker takes it once it is on the screen.
        QVERIFY(waitFor([&] { return QProcess::execute("xdotool", {"windowfocus", "--sync", picker}) == 0; }));
        QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "20", local}), 0);
        // Return picks the file; a Return that only closed the name's completion list is given
        // again while the picker is still there. The question then comes: a second window of
        // the program's title beside the main window.
        bool asked = false;
        for (int attempt = 0; attempt < 5 && !asked; ++attempt) {
            if (!visibleWindows(pickerTitle).isEmpty())
                QCOMPARE(QProcess::execute("xdotool", {"key", "Return"}), 0);
            asked = waitFor([&] { return visibleWindows(title).size() >= 2; }, 3000);
        }
        QVERIFY2(asked, "the add did not ask");

        // A stick comes while the add waits for the answer: its event waits too.
        const QString target = QString::number(lockora.processId());
        QCOMPARE(QProcess::execute("nsenter", {"--target", target, "--mount", "mount", "--bind", sysfs.sysRoot(), "/sys"}), 0);
        QCOMPARE(QProcess::execute("nsenter", {"--target", target, "--mount", "mount", loop, stick}), 0);
        QVERIFY2(waitForOutput(lockora, m_output, "drive events held until the running work has ended"),
                 qPrintable(m_output));

        ::kill(pid_t(lockora.processId()), SIGTERM);
        QVERIFY2(lockora.waitForFinished(20000), "the program did not end after one SIGTERM");
        m_output += QString::fromUtf8(lockora.readAll());
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
        QVERIFY(m_output.contains("stop put off until the running work has ended"));
        QVERIFY(m_output.contains("drive events left alone: the window closes"));
        QVERIFY(!QFile::exists(drive.filePath("Lockora Settings/lock")));
        QVERIFY(vaults.opens("pw"));
        QVERIFY(QFileInfo(drive.filePath("Lockora Vault/index.dat")).size() > 0);
    }

    void terminationAtAStartUpBoxEndsTheProgram_data()
    {
        QTest::addColumn<bool>("updated"); // the box: "Lockora was updated ...", else "Logging enabled"
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("logging box, SIGTERM") << false << SIGTERM;
        QTest::newRow("update told, SIGINT") << true << SIGINT;
        QTest::newRow("logging box, SIGHUP") << false << SIGHUP;
    }

    // A build that asks a server on this machine for updates, on a drive whose check is due:
    // the server takes the connection and never answers. A logout's SIGTERM (or a SIGINT, or
    // the SIGHUP of a closed terminal) while a start-up box is open ends the program within
    // seconds, its lock released and the due check left for the next start, which takes the
    // drive.
    void terminationAtAStartUpBoxEndsTheProgram()
    {
        QFETCH(bool, updated);
        QFETCH(int, signalNumber);
        QTcpServer held;
        if (!held.listen(QHostAddress::LocalHost, LOCKORA_HELD_CHECK_PORT))
            QSKIP(qPrintable(QStringLiteral("the update server's port %1 is taken").arg(LOCKORA_HELD_CHECK_PORT)));

        QTemporaryDir drive;
        const QString program = drive.filePath("lockora");
        // The check is due at the next start.
        QVERIFY(placeProgram(LOCKORA_HELDCHECK_PROGRAM, drive.path(),
                             {{"MinuteOfTimeOut", 10}, {"doNotShowHowTo", true}, {"CheckUpdate", 0}}));
        if (updated) {
            UpdateOutcome outcome;
            outcome.state = UpdateOutcome::Installed;
            outcome.version = ProgramVersion::text();
            QString error;
            QVERIFY2(outcome.write(drive.path(), &error), qPrintable(error));
        }

        QProcess lockora;
        QVERIFY(prepare(lockora, drive.path()));
        const Outcome outcome(lockora, m_output);
        startWithHangUp(lockora, program, updated ? QStringList() : QStringList{"-d"});
        QVERIFY(lockora.waitForStarted());
        QVERIFY2(!waitForWindow(title).isEmpty(), "the start-up box did not show");

        ::kill(pid_t(lockora.processId()), signalNumber);
        QVERIFY2(lockora.waitForFinished(10000), "the program did not end after the signal at a start-up box");
        m_output += QString::fromUtf8(lockora.readAll());
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
        QVERIFY(!QFile::exists(drive.filePath("Lockora Settings/lock")));
        // The start-up ended at the box: no check was begun, and the next start still has it due.
        QVERIFY2(!m_output.contains("Checking for updates"), qPrintable(m_output));
        VEKSettings stored;
        stored.setFileName(drive.filePath("Lockora Settings/config.dat"));
        QCOMPARE(stored.read(), 0);
        QCOMPARE(stored.value("CheckUpdate").toInt(), 0);
        QVERIFY(!stored.value("DateCheckUpdate").isValid());

        // The next start takes the drive (its check, if due, is refused at once now).
        held.close();
        m_output.clear();
        lockora.start(program, {"-d"});
        QVERIFY(lockora.waitForStarted());
        const QString box = waitForWindow(title);
        QVERIFY2(!box.isEmpty(), "the logging box did not show");
        QVERIFY(pressKeys(box, {"Return"}));
        QVERIFY2(waitForOutput(lockora, m_output, "main window shown"), qPrintable(m_output));
        QVERIFY(!m_output.contains("Application already running"));
        ::kill(pid_t(lockora.processId()), SIGTERM);
        QVERIFY(lockora.waitForFinished(30000));
        QCOMPARE(lockora.exitCode(), 0);
    }

    void terminationWithAnOpenedFileEndsTheProgram_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("hangUpIgnored"); // started as nohup starts it
        QTest::addColumn<bool>("outputRead");    // else its reader went, as tee in a closed terminal
        QTest::newRow("SIGHUP") << SIGHUP << false << true;
        QTest::newRow("SIGTERM") << SIGTERM << false << true;
        QTest::newRow("SIGHUP ignored, then SIGTERM") << SIGHUP << true << true;
        QTest::newRow("SIGHUP, its output no longer read") << SIGHUP << false << false;
    }

    // A vault file opened from the window as a user opens it (its row picked by keys, then
    // Return); the desktop's program for it, a fixture desktop's, appends a line and ends. The
    // terminal closed (SIGHUP) or a logout (SIGTERM) then ends the program as its close button
    // does: the edit goes into the vault, the run's folder with the decrypted copy goes, the
    // lock is freed. Started with the hang-up ignored, the program outlives it.
    void terminationWithAnOpenedFileEndsTheProgram()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, hangUpIgnored);
        QFETCH(bool, outputRead);
        clearRootVaults();
        QTemporaryDir drive;
        PasswordDrive vaults;
        QVERIFY(makeDrive(drive.path(), vaults));
        auto *vault = qobject_cast<VEKVault *>(VEKFileSystem::getInstance()->findContainer("Lockora Vault"));
        QVERIFY(vault);
        const QString local = drive.filePath("edit-me.txt");
        QVERIFY(writeAll(local, "first line\n"));
        vault->addFile(local)->encrypt(local);
        QVERIFY(QFile::remove(local) && vault->save() == 0);

        QProcess lockora;
        QVERIFY(prepare(lockora, drive.path()));
        QVERIFY(placeEditor(lockora, drive.path()));
        const Outcome outcome(lockora, m_output);
        if (outputRead) {
            startWithHangUp(lockora, drive.filePath("lockora"), {"-d"}, hangUpIgnored);
        } else {
            // As `./run.sh | tee log` in a terminal: the output goes through a pipe to another
            // program, which the hang-up ends as well. The exit code is the program's own.
            lockora.start("bash", {"-c", "env --default-signal=HUP \"$0\" \"$@\" | cat; exit ${PIPESTATUS[0]}",
                                   drive.filePath("lockora"), "-d"});
        }
        QVERIFY(lockora.waitForStarted());
        QString box, window;
        logIn(lockora, box, window);
        if (QTest::currentTestFailed())
            return;

        // The first vault's page gives the search field the focus before any input: Tab leads to
        // the vault's list, typing picks the row.
        QVERIFY(pressKeys(window, {"Tab", "e", "d", "i", "t", "Return"}));
        const QString copies = drive.filePath("runtime/Lockora");
        QString copy;
        QVERIFY2(waitFor([&] {
                     QDirIterator it(copies, {"edit-me.txt"}, QDir::Files, QDirIterator::Subdirectories);
                     copy = it.hasNext() ? it.next() : QString();
                     return readAll(copy) == "first line\nappended by the editor\n";
                 }),
                 "the opened copy was not edited");
        const QString runFolder = copies + '/' + QDir(copies).relativeFilePath(copy).section('/', 0, 0);

        const pid_t pid = outputRead ? pid_t(lockora.processId()) : childNamed(pid_t(lockora.processId()), "lockora");
        QVERIFY(pid > 0);
        if (hangUpIgnored) {
            // Still ignored in the program; a hang-up that ends it would do so at once.
            QVERIFY(ignoredSignals(pid) & (1ull << (SIGHUP - 1)));
            ::kill(pid, SIGHUP);
            QVERIFY2(!lockora.waitForFinished(1000), "the program ended on a SIGHUP it was started to ignore");
            m_output += QString::fromUtf8(lockora.readAll());
            QVERIFY(!m_output.contains("termination requested"));
            signalNumber = SIGTERM;
        }
        if (!outputRead) {
            const pid_t reader = childNamed(pid_t(lockora.processId()), "cat");
            QVERIFY(reader > 0 && ::kill(reader, SIGKILL) == 0);
            QVERIFY(waitFor([reader] { return ::kill(reader, 0) != 0; }));
        }
        ::kill(pid, signalNumber);
        QVERIFY2(lockora.waitForFinished(20000), "the program did not end after the signal");
        m_output += QString::fromUtf8(lockora.readAll());
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
        QVERIFY2(!QFileInfo::exists(runFolder), qPrintable(runFolder));
        QVERIFY(!QFile::exists(drive.filePath("Lockora Settings/lock")));
        QVERIFY(vaults.opens("pw"));
        QCOMPARE(vault->load(), 0);
        QCOMPARE(vaultFileContent("Lockora Vault/edit-me.txt"), QByteArray("first line\nappended by the editor\n"));
    }

    // Off a stick the drive is the program's folder. Here it is a loop-mounted image of its own,
    // and the program runs in it as ./run.sh starts it: unmounted (lazily, while the program
    // holds files and its working folder on it), it ends the program as a pulled stick does,
    // with one notice.
    void ownMountUnmountedEndsTheProgram()
    {
        if (!ownMountTable())
            QSKIP("needs a mount namespace of its own (root): unshare --mount failed");
        QTemporaryDir work;
        const QString drive = work.filePath("drive");
        PasswordDrive vaults;
        QVERIFY(QDir().mkpath(drive) && makeDrive(drive, vaults));
        // The image holds what the folder holds; the folder itself is left empty, as a mount
        // point is once its drive has gone.
        qint64 size = 32 * 1024 * 1024;
        for (QDirIterator it(drive, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            size += QFileInfo(it.next()).size() + 4096;
        const QString image = work.filePath("drive.img");
        QFile imageFile(image);
        QVERIFY(imageFile.open(QIODevice::WriteOnly) && imageFile.resize(size));
        imageFile.close();
        if (QProcess::execute("mkfs.ext2", {"-q", "-d", drive, image}) != 0)
            QSKIP("needs mkfs.ext2 with -d to make the drive's image");
        QVERIFY(QDir(drive).removeRecursively() && QDir().mkpath(drive));
        const QString loop = attachLoop(image);
        if (loop.isEmpty())
            QSKIP("needs a loop device (root): losetup failed");
        const auto detach = qScopeGuard([loop] { QProcess::execute("losetup", {"--detach", loop}); });

        QProcess lockora;
        QVERIFY(prepare(lockora, work.path()));
        const Outcome outcome(lockora, m_output);
        // The drive is mounted in the program's own mount table, and the program started in it.
        lockora.start("unshare", {"--mount", "--propagation", "private", "sh", "-c",
                                  "mount \"$0\" \"$1\" && cd \"$1\" && exec ./lockora -d", loop, drive});
        QVERIFY(lockora.waitForStarted());

        QString box, window;
        logIn(lockora, box, window);
        if (QTest::currentTestFailed())
            return;

        const QString target = QString::number(lockora.processId());
        QCOMPARE(QProcess::execute("nsenter", {"--target", target, "--mount", "umount", "--lazy", drive}), 0);
        QVERIFY2(waitForOutput(lockora, m_output, "close the app"), "the drive's removal was not seen");
        const QString notice = waitForWindow(title, {box, window});
        QVERIFY2(!notice.isEmpty(), "the notice of the removal did not show");
        QVERIFY(pressKeys(notice, {"Return"}));
        QVERIFY2(lockora.waitForFinished(20000), "the program did not end after the notice");
        m_output += QString::fromUtf8(lockora.readAll());
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
    }

private:
    // The program gets a mount table of its own, so the tests can change its mounts.
    static bool ownMountTable()
    {
        return QProcess::execute("unshare", {"--mount", "--propagation", "private", "true"}) == 0;
    }

    // The built program and a drive set up with the password "pw" in that folder.
    static bool makeDrive(const QString &folder, PasswordDrive &vaults)
    {
        VEKSettings settings;
        settings.setFileName(folder + "/Lockora Settings/config.dat");
        settings.setValue("MinuteOfTimeOut", 10);
        settings.setValue("doNotShowHowTo", true);
        return QFile::copy(LOCKORA_PROGRAM, folder + "/lockora") && vaults.make(folder, "pw") && settings.write() == 0;
    }

    // The loop device losetup attached to the image, empty when it could not.
    static QString attachLoop(const QString &image)
    {
        QProcess attach;
        attach.start("losetup", {"--find", "--show", image});
        if (!attach.waitForFinished() || attach.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(attach.readAllStandardOutput()).trimmed();
    }

    // A desktop of the program's own (its home's XDG folders) whose program for text files
    // appends a line, as a user's editor saves an edit, and ends.
    static bool placeEditor(QProcess &lockora, const QString &folder)
    {
        const QString home = folder + "/home";
        const QString editor = folder + "/append-line";
        QProcessEnvironment env = lockora.processEnvironment();
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        // No desktop environment of the machine, nor its session bus, where xdg-open would ask gio.
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "KDE_FULL_SESSION", "BROWSER"})
            env.remove(name);
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-session-bus");
        lockora.setProcessEnvironment(env);
        return writeAll(editor, "#!/bin/sh\nprintf 'appended by the editor\\n' >> \"$1\"\n")
            && QFile::setPermissions(editor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            && QDir().mkpath(home + "/.local/share/applications") && QDir().mkpath(home + "/.config")
            && writeAll(home + "/.local/share/applications/lockora-test-editor.desktop",
                        "[Desktop Entry]\nType=Application\nName=Test Editor\nExec=" + editor.toUtf8()
                            + " %f\nMimeType=text/plain;\n")
            && writeAll(home + "/.config/mimeapps.list",
                        "[Default Applications]\ntext/plain=lockora-test-editor.desktop\n");
    }

    // The child of that process running the program of that name, 0 when there is none.
    static pid_t childNamed(pid_t parent, const QByteArray &name)
    {
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            // "pid (name) state ppid ...", the name in brackets.
            const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(entry));
            const int close = stat.lastIndexOf(')');
            const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
            if (close > 0 && fields.size() > 1 && fields.at(1).toInt() == parent
                && stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1) == name)
                return pid_t(entry.toInt());
        }
        return 0;
    }

    // The signals a process ignores, bit n-1 for signal n.
    static quint64 ignoredSignals(pid_t pid)
    {
        for (const QByteArray &line : readAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
            if (line.startsWith("SigIgn:"))
                return line.mid(7).trimmed().toULongLong(nullptr, 16);
        }
        return 0;
    }

    // "Logging enabled" comes first, before the main window: the one window of the program's
    // title. It is answered with Return; the login page then has the password field's focus
    // and takes "pw". The two windows' ids come back.
    void logIn(QProcess &lockora, QString &box, QString &window)
    {
        box = waitForWindow(title);
        QVERIFY2(!box.isEmpty(), "the logging box did not show");
        QVERIFY(pressKeys(box, {"Return"}));
        QVERIFY2(waitForOutput(lockora, m_output, "main window shown"), qPrintable(m_output));
        window = waitForWindow(title, {box});
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        QVERIFY(pressKeys(window, {"p", "w", "Return"}));
        QVERIFY(waitForOutput(lockora, m_output, {"Logon succesful.", "Incorrect password entered"}));
        QVERIFY2(!m_output.contains("Incorrect password entered"), "the login page did not take the password as typed");
    }

    QString m_output;
};

QTEST_GUILESS_MAIN(TestProgramStop)
#include "tst_programstop.moc"
