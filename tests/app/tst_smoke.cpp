#include "builtprogram.h"
#include "programversion.h"
#include "veksettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The built program on a real X server (xvfb-run): copied into a drive folder that was set
// up before, started with file logging (there, or from another working folder: its drive is
// its own folder either way), it shows its window, and a SIGTERM (a logout) ends it cleanly:
// exit code 0, the drive's lock released, the layout written.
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
        // Both logging switches: one log, set up once.
        lockora.start(program, {"-d", "-dd"});
        QVERIFY(lockora.waitForStarted());

        // "Logging enabled" comes first, the one window of the program's title; it is answered as
        // a user would, with Return.
        const QString box = BuiltProgram::waitForWindow("Lockora\u2122");
        QVERIFY2(!box.isEmpty(), "the logging box did not show");
        QVERIFY(BuiltProgram::pressKeys(box, {"Return"}));
        QVERIFY2(BuiltProgram::waitForOutput(lockora, m_output, "main window shown"), qPrintable(m_output));
        QVERIFY(QFile::exists(drive.filePath("Lockora Settings/lock")));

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
