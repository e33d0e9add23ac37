#include "vekstoredfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestVEKStoredFile : public QObject
{
    Q_OBJECT

private slots:
    void removeIfRegular_data();
    void removeIfRegular();
};

void TestVEKStoredFile::removeIfRegular_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("gone");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("nothing there") << "none" << true;
    QTest::newRow("link to a file outside") << "link" << false;
    QTest::newRow("fifo") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("file behind a linked folder") << "linked folder" << false;
}

void TestVEKStoredFile::removeIfRegular()
{
    QFETCH(QString, entry);
    QFETCH(bool, gone);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString vault = dir.filePath(QStringLiteral("vault"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(vault + QStringLiteral("/data")));
    QVERIFY(QDir().mkpath(outside));
    const QString victim = outside + QStringLiteral("/victim");
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("keep"), qint64(4));
    }
    QString path = vault + QStringLiteral("/data/entry");
    if (entry == QLatin1String("file")) {
        QVERIFY(QFile::copy(victim, path));
    } else if (entry == QLatin1String("link")) {
        QVERIFY(QFile::link(victim, path));
    } else if (entry == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (entry == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (entry == QLatin1String("linked folder")) {
        QVERIFY(QDir(vault + QStringLiteral("/data")).removeRecursively());
        QVERIFY(QFile::link(outside, vault + QStringLiteral("/data")));
        path = vault + QStringLiteral("/data/victim");
    }

    QVERIFY(VEKStoredFile::removeIfRegular(path, vault));
    const bool present = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    QCOMPARE(present, entry != QLatin1String("none") && !gone);
    // Nothing outside the vault is touched, whatever the entry leads to.
    QVERIFY(QFileInfo::exists(victim));
}

QTEST_GUILESS_MAIN(TestVEKStoredFile)
#include "tst_vekstoredfile.moc"
