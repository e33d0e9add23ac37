#include "veklogger.h"

#include <QtTest>
#include <QtConcurrent>

// File logging is process-wide and stays on once started, so one log file serves the whole run.
class TestVEKLogger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lineFormat();
    void levelsAndLetters();
    void emptyStatementWritesNothing();
    void threadsWriteWholeLines();

private:
    QStringList newLines();

    QTemporaryDir m_dir;
    QString m_logPath;
    int m_seen = 0;
};

void TestVEKLogger::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!VEKLogger::isFileLoggingEnabled());
    VEKLogger::startFileLogging(); // no file name yet: stays off
    QVERIFY(!VEKLogger::isFileLoggingEnabled());

    m_logPath = m_dir.filePath("Lockora.log");
    VEKLogger::setLogFileName(m_logPath);
    VEKLogger::startFileLogging();
    QVERIFY(VEKLogger::isFileLoggingEnabled());
    QCOMPARE(VEKLogger::minimumLevel(), 2);
}

QStringList TestVEKLogger::newLines()
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList fresh = lines.mid(m_seen);
    m_seen = lines.size();
    return fresh;
}

void TestVEKLogger::lineFormat()
{
    // clang-format off
    VEKLogger::log(4, "/some/where/mainwindow_shared.cpp", 519, "f") << "cannot open" << QStringLiteral("x.dat") << 7;
    // clang-format on
    const QStringList lines = newLines();
    QCOMPARE(lines.size(), 1);
    const QRegularExpression re(
        "^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d E mainwindow_shared\\.cpp 519 cannot open \"x\\.dat\" 7$");
    QVERIFY2(re.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestVEKLogger::levelsAndLetters()
{
    VEKLOG(VEKLogger::Debug) << "loading vault";
    VEKLOG(VEKLogger::Error) << "error line";
    QStringList lines = newLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(" E tst_veklogger.cpp "));

    VEKLogger::setMinimumLevel(1);
    VEKLOG(VEKLogger::Debug) << "loading vault";
    VEKLOG(VEKLogger::Trace) << "trace dropped";
    VEKLogger::setMinimumLevel(2);
    lines = newLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(" D tst_veklogger.cpp "));

    const QString letters = QStringLiteral("TDIWEF");
    for (int level = 0; level <= 5; ++level)
        QCOMPARE(VEKLogger::levelLetter(level), letters.at(level));
    QCOMPARE(VEKLogger::levelLetter(6), QChar(0));
}

void TestVEKLogger::emptyStatementWritesNothing()
{
    VEKLOG(VEKLogger::Error) << "";
    VEKLOG(VEKLogger::Error);
    QCOMPARE(newLines().size(), 0);
}

void TestVEKLogger::threadsWriteWholeLines()
{
    const QString payload(40, QLatin1Char('x'));
    auto writer = [&](int id) {
        for (int i = 0; i < 200; ++i)
            VEKLOG(VEKLogger::Error) << "thread" << id << payload;
    };
    QFuture<void> a = QtConcurrent::run(writer, 1);
    QFuture<void> b = QtConcurrent::run(writer, 2);
    a.waitForFinished();
    b.waitForFinished();
    const QStringList lines = newLines();
    QCOMPARE(lines.size(), 400);
    const QRegularExpression whole("^\\S+ E tst_veklogger\\.cpp \\d+ thread [12] \"x{40}\"$");
    for (const QString &line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestVEKLogger)
#include "tst_veklogger.moc"
