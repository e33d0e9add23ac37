#include "vekcheck.h"
#include "veklogger.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool reporterCalled = false;

void recordReport(const char *, int, const char *, const char *condition)
{
    reporterCalled = true;
    std::printf("reported: %s\n", condition);
}

} // namespace

// The failing check runs in a child (this program started again with an argument), as it
// ends the process it runs in.
class TestVEKCheck : public QObject
{
    Q_OBJECT

private slots:
    void holdingCheckGoesOn()
    {
        int items = 3;
        VEK_CHECK(items > 0);
        QVERIFY(!reporterCalled);
    }

    void brokenCheckEndsTheProcess()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fail-check")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), int(VEKCheck::ExitCode));
        QVERIFY(child.exitCode() != 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(out.contains(" F tst_vekcheck.cpp "), qPrintable(out));
        QVERIFY(out.contains("check failed: container"));
        QVERIFY(out.contains("failingCommand"));
        QVERIFY(out.contains("reported: container"));
        QVERIFY(!out.contains("after the check"));
    }
};

static void failingCommand()
{
    const void *container = nullptr;
    VEKCheck::setReporter(recordReport);
    VEK_CHECK(container);
    std::printf("after the check\n");
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--fail-check") == 0) {
        failingCommand();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestVEKCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vekcheck.moc"
