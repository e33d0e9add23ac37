#include "programreplacer.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(UpdateOutcome::Reason)

// A drive with the old program (two files) beside the user's settings, and a package with
// the new one.
class TestProgramReplacer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cutShort_data();
    void cutShort();
    void refusedPackage_data();
    void refusedPackage();

private:
    // Folders on the way are made.
    static bool write(const QString &path, const QByteArray &bytes)
    {
        return QDir().mkpath(QFileInfo(path).absolutePath()) && writeAll(path, bytes);
    }
    // The drive's files and their contents by their paths in it, the settings included.
    QMap<QString, QByteArray> drive() const
    {
        QMap<QString, QByteArray> files;
        const QMap<QString, QByteArray> below = folderBytes(root);
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            files.insert(QDir(root).relativeFilePath(root + it.key()), it.value());
        return files;
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString root;
    QString package;
    QMap<QString, QByteArray> oldDrive;
    QMap<QString, QByteArray> newDrive;
};

void TestProgramReplacer::init()
{
    dir = std::make_unique<QTemporaryDir>();
    root = dir->filePath(QStringLiteral("stick"));
    package = dir->filePath(QStringLiteral("package/program"));
    oldDrive = {{QStringLiteral("lockora"), QByteArray("\x7f" "ELF old program")},
                {QStringLiteral("res/help.txt"), QByteArray("old help")},
                {QStringLiteral("Lockora Settings/config.dat"), QByteArray("settings")}};
    for (auto it = oldDrive.cbegin(); it != oldDrive.cend(); ++it)
        QVERIFY(write(root + QLatin1Char('/') + it.key(), it.value()));
    QVERIFY(write(package + QStringLiteral("/lockora"), QByteArray("\x7f" "ELF new program")));
    QVERIFY(write(package + QStringLiteral("/res/help.txt"), "new help"));
    newDrive = oldDrive;
    newDrive[QStringLiteral("lockora")] = QByteArray("\x7f" "ELF new program");
    newDrive[QStringLiteral("res/help.txt")] = "new help";
}

void TestProgramReplacer::cutShort_data()
{
    QTest::addColumn<int>("stopAt"); // -1: never
    QTest::addColumn<int>("swappedBefore"); // files swapped before the cut
    QTest::addColumn<bool>("newAfterRecovery");

    QTest::newRow("not cut") << -1 << 0 << true;
    QTest::newRow("staged, no intent yet: the old program stays") << int(ProgramReplacer::Step::Staged) << 0 << false;
    QTest::newRow("intent recorded: finished at the next start") << int(ProgramReplacer::Step::IntentRecorded) << 0 << true;
    QTest::newRow("one of two files swapped: finished") << int(ProgramReplacer::Step::FileSwapped) << 1 << true;
}

void TestProgramReplacer::cutShort()
{
    QFETCH(int, stopAt);
    QFETCH(int, swappedBefore);
    QFETCH(bool, newAfterRecovery);

    ProgramReplacer replacer(root);
    int swapped = 0;
    replacer.setStopAt([&](ProgramReplacer::Step step) {
        if (step == ProgramReplacer::Step::FileSwapped)
            ++swapped;
        return int(step) == stopAt && (step != ProgramReplacer::Step::FileSwapped || swapped == swappedBefore);
    });
    QCOMPARE(replacer.replace(package), stopAt < 0);
    if (stopAt < 0) {
        QCOMPARE(drive(), newDrive);
        QVERIFY(QFileInfo(root + QStringLiteral("/lockora")).isExecutable());
        QVERIFY(!QFileInfo(root + QStringLiteral("/res/help.txt")).isExecutable());
        return;
    }
    // Pulled out here: every file on the drive is one whole version of itself.
    const QMap<QString, QByteArray> cut = drive();
    for (auto it = oldDrive.cbegin(); it != oldDrive.cend(); ++it)
        QVERIFY(cut.value(it.key()) == it.value() || cut.value(it.key()) == newDrive.value(it.key()));

    // The next start.
    ProgramReplacer next(root);
    QVERIFY2(next.recover(), qPrintable(next.errorString()));
    QCOMPARE(drive(), newAfterRecovery ? newDrive : oldDrive);
    QVERIFY(!QFileInfo::exists(root + QLatin1Char('/') + ProgramReplacer::workFolderName()));
    // A second recovery finds nothing to do.
    QVERIFY(next.recover());
    QCOMPARE(drive(), newAfterRecovery ? newDrive : oldDrive);
}

void TestProgramReplacer::refusedPackage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<UpdateOutcome::Reason>("reason");
    QTest::newRow("into the settings") << "settings" << UpdateOutcome::Reason::PackageRefused;
    QTest::newRow("a link") << "link" << UpdateOutcome::Reason::PackageDamaged;
    QTest::newRow("over a folder") << "folder" << UpdateOutcome::Reason::ProgramNotFile;
    QTest::newRow("empty package") << "empty" << UpdateOutcome::Reason::PackageDamaged;
}

void TestProgramReplacer::refusedPackage()
{
    QFETCH(QString, kind);
    QFETCH(UpdateOutcome::Reason, reason);
    if (kind == QLatin1String("settings"))
        QVERIFY(write(package + QStringLiteral("/Lockora Settings/config.dat"), "taken over"));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(dir->filePath(QStringLiteral("elsewhere")), package + QStringLiteral("/linked")));
    if (kind == QLatin1String("folder"))
        QVERIFY(write(package + QStringLiteral("/docs"), "a file where the drive has a folder"));
    if (kind == QLatin1String("empty"))
        QVERIFY(QDir(package).removeRecursively() && QDir().mkpath(package));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(root + QStringLiteral("/docs")));

    ProgramReplacer replacer(root);
    QVERIFY(!replacer.replace(package));
    QVERIFY(!replacer.errorString().isEmpty());
    QCOMPARE(replacer.failure(), reason);
    QCOMPARE(drive(), oldDrive);
    QVERIFY(!QFileInfo::exists(root + QLatin1Char('/') + ProgramReplacer::workFolderName()));
}

QTEST_GUILESS_MAIN(TestProgramReplacer)
#include "tst_programreplacer.moc"
