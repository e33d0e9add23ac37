#include "passworddrive.h"
#include "testfiles.h"
#include "veksettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The built program on a real X server (xvfb-run), unlocked as a user unlocks it: a SIGTERM
// (a logout) while an add runs cancels the add, and the program then ends by itself, the
// vault saved and the drive's lock released; it never waits for a second signal.
class TestProgramStop : public QObject
{
    Q_OBJECT

private slots:
    void terminationDuringAddEndsTheProgram()
    {
        QTemporaryDir drive;
        const QString program = drive.filePath("lockora");
        QVERIFY(QFile::copy(LOCKORA_PROGRAM, program));
        PasswordDrive vaults;
        QVERIFY(vaults.make(drive.path(), "pw"));
        {
            VEKSettings settings;
            settings.setFileName(drive.filePath("Lockora Settings/config.dat"));
            settings.setValue("MinuteOfTimeOut", 10);
            settings.setValue("doNotShowHowTo", true);
            QCOMPARE(settings.write(), 0);
        }
        // Large enough that the add still runs when the signal comes.
        const QString local = drive.filePath("local/big.bin");
        QVERIFY(QDir().mkpath(drive.filePath("local")));
        {
            QFile big(local);
            QVERIFY(big.open(QIODevice::WriteOnly));
            const QByteArray block(1 << 20, 'b');
            for (int i = 0; i < 1024; ++i)
                QCOMPARE(big.write(block), qint64(block.size()));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", drive.filePath("home"));
        env.insert("XDG_RUNTIME_DIR", drive.filePath("runtime"));
        env.insert("LOCKORA_TEST_ADD", local);
        QVERIFY(QDir().mkpath(drive.filePath("runtime")));
        QFile::setPermissions(drive.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess lockora;
        lockora.setProcessEnvironment(env);
        lockora.setWorkingDirectory(drive.path());
        lockora.setProcessChannelMode(QProcess::MergedChannels);
        lockora.start(program, {"-d"});
        QVERIFY(lockora.waitForStarted());
        const auto stop = qScopeGuard([this, &lockora] {
            if (lockora.state() != QProcess::NotRunning) {
                lockora.kill();
                lockora.waitForFinished();
            }
            if (QTest::currentTestFailed())
                qWarning("program output:\n%s%s", qPrintable(m_output), lockora.readAll().constData());
        });

        QVERIFY(pressKeysOn("Lockora\u2122", {"Return"}));
        QVERIFY2(waitForOutput(lockora, "main window shown"), qPrintable(m_output));
        QVERIFY(pressKeysOn("Lockora\u2122", {"p", "w", "Return"}));
        QVERIFY2(waitForOutput(lockora, "Logon succesful."), qPrintable(m_output));
        QVERIFY2(waitForOutput(lockora, "test add started"), qPrintable(m_output));

        ::kill(pid_t(lockora.processId()), SIGTERM);
        QVERIFY2(lockora.waitForFinished(20000), "the program did not end after one SIGTERM");
        m_output += QString::fromUtf8(lockora.readAll());
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
        QVERIFY(m_output.contains("stop put off until the running work has ended"));
        QVERIFY(!QFile::exists(drive.filePath("Lockora Settings/lock")));
        // The add was cancelled and nothing half-added is left in the vault.
        QVERIFY(vaults.opens("pw"));
    }

private:
    // The program's log lines also go to its standard output.
    bool waitForOutput(QProcess &process, const QString &text)
    {
        while (!m_output.contains(text)) {
            if (!process.waitForReadyRead(30000))
                return false;
            m_output += QString::fromUtf8(process.readAll());
        }
        return true;
    }

    // Keys sent to the newest visible window of that title.
    static bool pressKeysOn(const QString &title, const QStringList &keys)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            QProcess search;
            search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", title});
            if (!search.waitForFinished(30000))
                return false;
            const QStringList windows =
                QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            if (!windows.isEmpty()
                && QProcess::execute("xdotool", QStringList{"key", "--window", windows.last()} + keys) == 0)
                return true;
        }
        return false;
    }

    QString m_output;
};

QTEST_GUILESS_MAIN(TestProgramStop)
#include "tst_programstop.moc"
