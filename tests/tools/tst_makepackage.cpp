#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// lockora_makepackage as a vendor runs it: which builds it makes into a package, and which it
// refuses before writing anything.
class TestMakePackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programFiles_data();
    void programFiles();

private:
    // Runs the tool; its exit code, with what it wrote on stderr in error.
    int run(const QStringList &arguments, QByteArray &error);

    QTemporaryDir dir;
    QString key;
};

int TestMakePackage::run(const QStringList &arguments, QByteArray &error)
{
    QProcess tool;
    tool.start(QStringLiteral(LOCKORA_MAKEPACKAGE), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    error = tool.readAllStandardError();
    return tool.exitCode();
}

void TestMakePackage::initTestCase()
{
    QVERIFY(dir.isValid());
    key = dir.filePath(QStringLiteral("key.pem"));
    QByteArray error;
    QCOMPARE(run({QStringLiteral("--new-key"), key}, error), 0);
}

void TestMakePackage::programFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("records"); // empty: refused

    QTest::newRow("the program") << QStringList{"lockora"} << QStringList{"program/lockora"};
    QTest::newRow("the program and a data file") << QStringList{"lockora", "notes.txt"}
                                                 << QStringList{"program/lockora", "program/notes.txt"};
    QTest::newRow("a renamed build") << QStringList{"lockora_next"} << QStringList();
    QTest::newRow("data files only") << QStringList{"notes.txt", "lockora.txt"} << QStringList();
}

void TestMakePackage::programFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, records);

    const QString folder = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QStringList arguments{QStringLiteral("--key"), key, QStringLiteral("--version"), QStringLiteral("6.3.7"),
                          QStringLiteral("--updater"), folder + QStringLiteral("/updater"),
                          QStringLiteral("--out"), folder + QStringLiteral("/update.bin")};
    const QStringList written = QStringList(files) << QStringLiteral("updater");
    for (const QString &name : written) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.toUtf8().size());
    }
    for (const QString &name : files)
        arguments << folder + QLatin1Char('/') + name;

    QByteArray error;
    const int exitCode = run(arguments, error);
    if (records.isEmpty()) {
        QCOMPARE(exitCode, 1);
        // It names the file the updater starts.
        QVERIFY2(error.contains("program/lockora"), error.constData());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/update.bin")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/update.bin.sig")));
        return;
    }
    QVERIFY2(exitCode == 0, error.constData());
    QFile package(folder + QStringLiteral("/update.bin"));
    QVERIFY(package.open(QIODevice::ReadOnly));
    QDataStream stream(&package);
    stream.setVersion(QDataStream::Qt_5_9);
    QStringList found;
    while (!stream.atEnd()) {
        QString path;
        QByteArray data;
        stream >> path >> data;
        QCOMPARE(stream.status(), QDataStream::Ok);
        if (path.startsWith(QLatin1String("program/"))) {
            found << path;
            QCOMPARE(qUncompress(data), path.mid(8).toUtf8());
        }
    }
    QCOMPARE(found, records);
}

QTEST_GUILESS_MAIN(TestMakePackage)
#include "tst_makepackage.moc"
