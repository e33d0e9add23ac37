#include "fileutils.h"
#include "vekstoredfile.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fails the n-th step of the stored-file seam with EIO.
int failingStep = 0;
int stepsSeen = 0;

int failNthStep(VEKStoredFile::Step)
{
    return ++stepsSeen == failingStep ? EIO : 0;
}

} // namespace

class TestVEKStoredFile : public QObject
{
    Q_OBJECT

private slots:
    void commitTellsWhetherReplaced_data();
    void commitTellsWhetherReplaced();
    void removeIfRegular_data();
    void removeIfRegular();
    void privateFilesAreTheOwnersAlone();
    void readOpenKnowsTheSizeAndBlocks();
    void userCopyOfTheLongestName_data();
    void userCopyOfTheLongestName();
    void newUserCopyNeverTakesAName_data();
    void newUserCopyNeverTakesAName();
};

void TestVEKStoredFile::commitTellsWhetherReplaced_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("replaced");
    // A commit is: the file synced, renamed over the stored one, the folder synced.
    QTest::newRow("no failure") << 0 << int(VEKStoredFile::Ok) << true;
    QTest::newRow("file sync fails") << 1 << int(VEKStoredFile::WriteFailed) << false;
    QTest::newRow("rename fails") << 2 << int(VEKStoredFile::RenameFailed) << false;
    QTest::newRow("folder sync fails after the rename") << 3 << int(VEKStoredFile::NotDurable) << true;
}

void TestVEKStoredFile::commitTellsWhetherReplaced()
{
    QFETCH(int, step);
    QFETCH(int, result);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stored"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("old"), qint64(3));
    }
    VEKStoredFile file(path, dir.path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("new"), qint64(3));
    failingStep = step;
    stepsSeen = 0;
    VEKStoredFile::setStepHook(failNthStep);
    const VEKStoredFile::Result committed = file.commit();
    VEKStoredFile::setStepHook(nullptr);
    QCOMPARE(int(committed), result);
    QCOMPARE(stepsSeen, step == 0 ? 3 : step);
    QCOMPARE(VEKStoredFile::replaced(committed), replaced);
    QFile check(path);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray(replaced ? "new" : "old"));
    // No temporary is left either way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("stored")});
}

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

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

bool store(VEKStoredFile &file, const QByteArray &bytes)
{
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit() == VEKStoredFile::Ok;
}

} // namespace

void TestVEKStoredFile::privateFilesAreTheOwnersAlone()
{
    // Settings and vault files hold the hint and the vault list: 0600 however the umask is set;
    // other files keep what the umask gives.
    const mode_t oldMask = ::umask(022);
    QTemporaryDir dir;
    const QString settings = dir.filePath("Lockora Settings");
    const QString vault = dir.filePath("vault");
    QVERIFY(QDir().mkpath(settings) && QDir().mkpath(vault + "/ab"));
    VEKStoredFile::addPrivateFolder(settings);

    VEKStoredFile config(settings + "/config.dat");
    QVERIFY(store(config, "hint"));
    QCOMPARE(modeOf(settings + "/config.dat"), mode_t(0600));
    VEKStoredFile data(vault + "/ab/abcd", vault);
    QVERIFY(store(data, "data"));
    QCOMPARE(modeOf(vault + "/ab/abcd"), mode_t(0600));
    VEKStoredFile fresh(vault + "/ab/new", vault);
    QVERIFY(fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    QVERIFY(fresh.commit() == VEKStoredFile::Ok);
    QCOMPARE(modeOf(vault + "/ab/new"), mode_t(0600));
    // A file an earlier run left readable to all is replaced by one for the owner alone.
    QVERIFY(QFile::setPermissions(settings + "/config.dat", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    VEKStoredFile again(settings + "/config.dat");
    QVERIFY(store(again, "hint 2"));
    QCOMPARE(modeOf(settings + "/config.dat"), mode_t(0600));
    VEKStoredFile other(dir.filePath("extracted.txt"));
    QVERIFY(store(other, "plain"));
    QCOMPARE(modeOf(dir.filePath("extracted.txt")), mode_t(0644));

    // Folders: group and others lose their rights; links and missing folders are left alone.
    QVERIFY(Hollin::FileUtils::restrictToOwner(settings));
    QCOMPARE(modeOf(settings), mode_t(0700));
    QVERIFY(QFile::link(vault, dir.filePath("link")));
    QVERIFY(!Hollin::FileUtils::restrictToOwner(dir.filePath("link")));
    QCOMPARE(modeOf(vault), mode_t(0755));
    QVERIFY(!Hollin::FileUtils::restrictToOwner(dir.filePath("missing")));
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    ::umask(oldMask);
}

void TestVEKStoredFile::readOpenKnowsTheSizeAndBlocks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stored"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("12345"), qint64(5));
    }
    const QList<QIODevice::OpenMode> modes{ QIODevice::ReadOnly, QIODevice::ReadWrite };
    for (const QIODevice::OpenMode mode : modes) {
        VEKStoredFile file(path, dir.path());
        QVERIFY(file.open(mode));
        QCOMPARE(file.openedSize(), qint64(5));
        // Opened without blocking, so a planted pipe cannot hang the open; read blocking.
        QCOMPARE(::fcntl(int(file.handle()), F_GETFL) & (O_NONBLOCK | O_APPEND), 0);
        QCOMPARE(file.readAll(), QByteArray("12345"));
    }
    VEKStoredFile writer(path, dir.path());
    QVERIFY(writer.open(QIODevice::WriteOnly));
    QCOMPARE(writer.openedSize(), qint64(-1));
    writer.discard();
}

void TestVEKStoredFile::userCopyOfTheLongestName_data()
{
    QTest::addColumn<bool>("replacing");
    // As where the file system makes no unnamed files.
    QTest::newRow("new file, named") << false;
    QTest::newRow("replacing") << true;
}

void TestVEKStoredFile::userCopyOfTheLongestName()
{
    QFETCH(bool, replacing);
    VEKStoredFile::setNewNameWay(VEKStoredFile::AtomicRename);
    const auto resetWay = qScopeGuard([] { VEKStoredFile::setNewNameWay(VEKStoredFile::Unnamed); });
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 255 bytes, two to a character: the unfinished name gives up whole characters.
    const QString name = QStringLiteral("a") + QString(127, QChar(0xE9));
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString path = dir.filePath(name);
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), qint64(3));
    }
    VEKStoredFile file(path);
    file.setUserCopy(true);
    QVERIFY2(file.open(replacing ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly),
             qPrintable(file.errorString()));
    QCOMPARE(file.write("copy"), qint64(4));
    const QByteArray unfinished = QFile::encodeName(QFileInfo(file.temporaryPath()).fileName());
    QVERIFY(unfinished.startsWith('.') && unfinished.endsWith(".unfinished") && unfinished.size() <= 255);
    QCOMPARE(QString::fromUtf8(unfinished).toUtf8(), unfinished);
    QVERIFY(QFileInfo::exists(file.temporaryPath()));
    QCOMPARE(file.commit(), VEKStoredFile::Ok);
    QFile check(path);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("copy"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestVEKStoredFile::newUserCopyNeverTakesAName_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("meanwhile"); // "": nothing; "taken": another program wrote a
                                            // file under the name; "fails": the naming step fails
    const QList<QPair<const char *, VEKStoredFile::NewNameWay>> ways = {
        {"unnamed", VEKStoredFile::Unnamed}, {"unnamed through /proc", VEKStoredFile::UnnamedByProc},
        {"atomic rename", VEKStoredFile::AtomicRename}, {"link", VEKStoredFile::ByLink},
        {"check and rename", VEKStoredFile::ByCheck}};
    for (const auto &way : ways) {
        QTest::addRow("%s, name free", way.first) << int(way.second) << QString();
        QTest::addRow("%s, name taken", way.first) << int(way.second) << QStringLiteral("taken");
        QTest::addRow("%s, naming fails", way.first) << int(way.second) << QStringLiteral("fails");
    }
}

void TestVEKStoredFile::newUserCopyNeverTakesAName()
{
    QFETCH(int, way);
    QFETCH(QString, meanwhile);
    const bool taken = meanwhile == QLatin1String("taken");
    const bool fails = meanwhile == QLatin1String("fails");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Where the file system makes no unnamed files, they go the named way.
    const int probe = ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
    const bool unnamed = probe >= 0 && way <= VEKStoredFile::UnnamedByProc;
    if (probe >= 0)
        ::close(probe);
    VEKStoredFile::setNewNameWay(VEKStoredFile::NewNameWay(way));
    const auto resetWay = qScopeGuard([] { VEKStoredFile::setNewNameWay(VEKStoredFile::Unnamed); });
    const QString path = dir.filePath(QStringLiteral("copy.txt"));
    const auto entries = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        VEKStoredFile file(path);
        file.setUserCopy(true);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        QCOMPARE(file.write("copy"), qint64(4));
        // Until it is whole the copy has no name, or a hidden one that says it is unfinished.
        QCOMPARE(entries().size(), unnamed ? 0 : 1);
        QCOMPARE(file.temporaryPath().isEmpty(), unnamed);
        if (taken) {
            QFile theirs(path);
            QVERIFY(theirs.open(QIODevice::WriteOnly));
            QCOMPARE(theirs.write("theirs"), qint64(6));
        }
        failingStep = fails ? 1 : 0;
        stepsSeen = 0;
        VEKStoredFile::setStepHook(failNthStep);
        QCOMPARE(file.finish(false), VEKStoredFile::Ok);
        const VEKStoredFile::Result result = file.replace();
        VEKStoredFile::setStepHook(nullptr);
        QCOMPARE(result, taken || fails ? VEKStoredFile::RenameFailed : VEKStoredFile::Ok);
        QCOMPARE(file.existed(), taken);
    }
    // The one file there, whole, or nothing at all.
    QCOMPARE(entries(), fails ? QStringList() : QStringList{QStringLiteral("copy.txt")});
    if (!fails)
        QCOMPARE(readAll(path), QByteArray(taken ? "theirs" : "copy"));
}

QTEST_GUILESS_MAIN(TestVEKStoredFile)
#include "tst_vekstoredfile.moc"
