#include "runtempfolder.h"
#include "stalelock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestRunTempFolder : public QObject
{
    Q_OBJECT

private slots:
    void privateFolderPerRun()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath("runtime/Lockora");
        QString first;
        {
            RunTempFolder run(base);
            QVERIFY(run.create());
            first = run.path();
            QVERIFY(first.startsWith(base + "/run-"));
            for (const QString &folder : {base, first}) {
                struct stat info = {};
                QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
                QCOMPARE(info.st_mode & 0777, mode_t(0700));
            }
            RunTempFolder second(base);
            QVERIFY(second.create());
            QVERIFY(second.path() != first);
            QVERIFY(QFileInfo::exists(first)); // a live run is left alone

            QFile copy(first + "/opened.txt");
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write("plain text");
        }
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void staleRunsWiped()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath("Lockora");
        QVERIFY(QDir().mkpath(base + "/run-crashed"));
        QVERIFY(QFile(base + "/run-crashed/left.txt").open(QIODevice::WriteOnly));
        QVERIFY(writeStaleLock(base + "/run-crashed/lock"));
        QVERIFY(QDir().mkpath(base + "/unrelated"));

        RunTempFolder run(base);
        QVERIFY(run.create());
        QVERIFY(!QFileInfo::exists(base + "/run-crashed"));
        QVERIFY(QFileInfo::exists(base + "/unrelated"));
    }

    void foreignBaseRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("link") << true;
        QTest::newRow("file") << false;
    }

    void foreignBaseRefused()
    {
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString base = dir.filePath("Lockora");
        if (link) {
            QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
            QVERIFY(QFile::link(dir.filePath("elsewhere"), base));
        } else {
            QVERIFY(QFile(base).open(QIODevice::WriteOnly));
        }
        RunTempFolder run(base);
        QVERIFY(!run.create());
        QVERIFY(run.path().isEmpty());
        QVERIFY(QDir(dir.filePath("elsewhere")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRunTempFolder)
#include "tst_runtempfolder.moc"
