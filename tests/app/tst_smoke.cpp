#include "builtprogram.h"
#include "programversion.h"
#include "veksettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// The built program on a real X server (xvfb-run): copied into a drive folder that was set
// up before, started with file logging (there, or from another working folder: its drive is
// its own folder either way), it shows its window, and a SIGTERM (a logout) ends it cleanly:
// exit code 0, the drive's lock released, the layout written. Started with a desktop's soft
// limit of open files, it raises that to the hard one.
class TestSmoke : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_output.clear(); }

    void startAndTerminate_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("started in the drive folder") << false;
        QTest::newRow("started from another folder") << true;
    }

    void startAndTerminate()
    {
        QFETCH(bool, elsewhere);
        QTemporaryDir drive;
        QTemporaryDir working;
        const QString program = drive.filePath("lockora");
        QVERIFY(BuiltProgram::placeProgram(LOCKORA_PROGRAM, drive.path(), {{"MinuteOfTimeOut", 10}}));

        QProcess lockora;
        QVERIFY(BuiltProgram::prepare(lockora, drive.path()));
        if (elsewhere)
            lockora.setWorkingDirectory(working.path());
        const BuiltProgram::Outcome outcome(lockora, m_output);
        // A desktop's soft limit of open files, which the program inherits.
        struct rlimit own = {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
        const struct rlimit desktop = {qMin<rlim_t>(own.rlim_max, 1024), own.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &desktop), 0);
        // Both logging switches: one log, set up once.
        lockora.start(program, {"-d", "-dd"});
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &own), 0);
        QVERIFY(lockora.waitForStarted());

        // "Logging enabled" comes first, the one window of the program's title; it is answered as
        // a user would, with Return.
        const QString box = BuiltProgram::waitForWindow("Lockora\u2122");
        QVERIFY2(!box.isEmpty(), "the logging box did not show");
        QVERIFY(BuiltProgram::pressKeys(box, {"Return"}));
        QVERIFY2(BuiltProgram::waitForOutput(lockora, m_output, "main window shown"), qPrintable(m_output));
        QVERIFY(QFile::exists(drive.filePath("Lockora Settings/lock")));
        QFile limits(QStringLiteral("/proc/%1/limits").arg(lockora.processId()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString openFiles = QString::fromLatin1(limits.readAll()).split('\n').filter("Max open files").value(0);
        QCOMPARE(openFiles.simplified().split(' ').mid(3, 2),
                 QStringList({QString::number(own.rlim_max), QString::number(own.rlim_max)}));

        ::kill(pid_t(lockora.processId()), SIGTERM);
        QVERIFY(lockora.waitForFinished(30000));
        QCOMPARE(lockora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lockora.exitCode(), 0);
        QVERIFY(!QFile::exists(drive.filePath("Lockora Settings/lock")));

        VEKSettings settings;
        settings.setFileName(drive.filePath("Lockora Settings/config.dat"));
        QCOMPARE(settings.read(), 0);
        for (const char *key : {"splitterSizes", "comp_splitterSizes", "treeHeader", "comp_treeHeader"})
            QVERIFY2(!settings.value(QLatin1String(key)).toByteArray().isEmpty(), key);
        QCOMPARE(settings.value("CheckUpdate").toInt(), 1);
        QFile log(drive.filePath("Lockora.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString logText = QString::fromUtf8(log.readAll());
        QCOMPARE(logText.count("Starting Lockora version: " + ProgramVersion::text() + "W"), 1);
        QVERIFY(logText.contains("Application shutdown"));
        // The run's temporary folder went with it.
        QVERIFY(QDir(drive.filePath("runtime/Lockora")).entryList({"run-*"}, QDir::Dirs).isEmpty());
        // Nothing was made in the working folder.
        QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

private:
    QString m_output;
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
