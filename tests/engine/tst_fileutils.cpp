#include "fileutils.h"
#include "systemroots.h"
#include "vekstoredfile.h"
#include "volumeinfo.h"

#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Hollin::FileUtils;

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void formatSize_data();
    void formatSize();
    void isValidFileName_data();
    void isValidFileName();
    void uuidFileNames();

    void removeFileWipesOnlyFiles();
    void removeDirTakesHiddenEntries();
    void removalLeavesLinkTargetsAlone();
    void wipeOfLinkLeavesTarget();
    void removeDelayedRemovesEverything();

    void copyReplacesTarget();
    void copyFailureKeepsOldTarget_data();
    void copyFailureKeepsOldTarget();
    void copyOverLinkReplacesLinkOnly();
    void copyWherePermissionsCannotBeKept_data();
    void copyWherePermissionsCannotBeKept();
    void renameReplacesAtomically();

    void totalSize();
    void fileSystemType_data();
    void fileSystemType();
    void setModificationTime();
    void tempPathIsPrivate();
    void dirWritable();

private:
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
};

void TestFileUtils::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray TestFileUtils::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestFileUtils::cleanup()
{
    SystemRoots::reset();
    VEKStoredFile::setPermissionFailure(0);
    VEKStoredFile::setStepHook(nullptr);
}

void TestFileUtils::formatSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << "0 KB";
    QTest::newRow("one byte") << quint64(1) << "1 KB";
    QTest::newRow("1024") << quint64(1024) << "1 KB";
    QTest::newRow("1025") << quint64(1025) << "1.00 KB";
    QTest::newRow("1536") << quint64(1536) << "1.50 KB";
    QTest::newRow("1 MiB") << quint64(1048576) << "1024.00 KB";
    QTest::newRow("1 MiB + 1") << quint64(1048577) << "1.00 MB";
    QTest::newRow("1 GiB") << quint64(1073741824) << "1024.00 MB";
    QTest::newRow("1 GiB + 1") << quint64(1073741825) << "1.00 GB";
    QTest::newRow("5.5 GiB") << quint64(5905580032ull) << "5.50 GB";
}

void TestFileUtils::formatSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::formatSize(bytes), text);
}

void TestFileUtils::isValidFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a.b") << "a.b" << true;
    QTest::newRow("..a") << "..a" << true;
    QTest::newRow("255 plus dots") << QString(255, QLatin1Char('x')) + "....." << true;
    QTest::newRow("unicode") << QStringLiteral("r\u00e9sum\u00e9.txt") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dots only") << "..." << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("double quote") << "a\"b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("question") << "a?" << false;
    QTest::newRow("angles") << "<a>" << false;
    QTest::newRow("pipe") << "a|b" << false;
    QTest::newRow("256 without dots") << QString(256, QLatin1Char('x')) << false;
}

void TestFileUtils::isValidFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileUtils::isValidFileName(name), valid);
}

void TestFileUtils::uuidFileNames()
{
    const QUuid id = QUuid::createUuid();
    const QString name = FileUtils::fileNameFromUuid(id);
    QCOMPARE(name.size(), 32);
    QCOMPARE(name, name.toLower());
    QVERIFY(!name.contains(QLatin1Char('-')) && !name.contains(QLatin1Char('{')));
    QCOMPARE(FileUtils::uuidFromFileName(name), id);
    QCOMPARE(FileUtils::uuidFromFileName(name.toUpper()), id);

    QVERIFY(FileUtils::uuidFromFileName(name.left(31)).isNull());
    QVERIFY(FileUtils::uuidFromFileName(name + QLatin1Char('0')).isNull());
    QVERIFY(FileUtils::uuidFromFileName(QString(32, QLatin1Char('g'))).isNull());
}

void TestFileUtils::removeFileWipesOnlyFiles()
{
    QTemporaryDir dir;
    const QByteArray secret(10000, 's');

    // A hard link outside shows what happened to the bytes of the removed name.
    const QString file = dir.filePath(QStringLiteral("file.bin"));
    const QString witness = dir.filePath(QStringLiteral("witness"));
    writeFile(file, secret);
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(witness).constData()), 0);
    QVERIFY(FileUtils::removeFile(file, true));
    QVERIFY(!QFileInfo::exists(file));
    const QByteArray after = readFile(witness);
    QCOMPARE(after.size(), secret.size());
    QVERIFY(after != secret);
    QVERIFY(!after.contains(QByteArray(64, 's')));

    // A folder goes without wiping, even when wiping was asked for.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/deep")));
    const QString inner = folder + QStringLiteral("/deep/inner.bin");
    const QString innerWitness = dir.filePath(QStringLiteral("innerWitness"));
    writeFile(inner, secret);
    QCOMPARE(::link(QFile::encodeName(inner).constData(),
                    QFile::encodeName(innerWitness).constData()),
             0);
    QVERIFY(FileUtils::removeFile(folder, true));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(readFile(innerWitness), secret);

    QVERIFY(!FileUtils::removeFile(dir.filePath(QStringLiteral("missing")), false));
}

void TestFileUtils::removeDirTakesHiddenEntries()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/.hidden/sub")));
    writeFile(folder + QStringLiteral("/.hidden/sub/.dot"), "x");
    writeFile(folder + QStringLiteral("/plain"), "y");
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600) == 0);

    QVERIFY(FileUtils::removeDir(folder, true));
    QVERIFY(!QFileInfo::exists(folder));

    writeFile(dir.filePath(QStringLiteral("notAFolder")), "z");
    QVERIFY(!FileUtils::removeDir(dir.filePath(QStringLiteral("notAFolder")), false));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("notAFolder"))));
}

void TestFileUtils::removalLeavesLinkTargetsAlone()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/keep")));
    writeFile(outside + QStringLiteral("/keep/data"), "precious");
    const QString outsideFile = dir.filePath(QStringLiteral("outside.txt"));
    writeFile(outsideFile, "precious too");

    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/sub/dirlink")));
    QVERIFY(QFile::link(outsideFile, folder + QStringLiteral("/filelink")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), folder + QStringLiteral("/broken")));

    QVERIFY(FileUtils::removeDir(folder, true));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(readFile(outside + QStringLiteral("/keep/data")), QByteArray("precious"));
    QCOMPARE(readFile(outsideFile), QByteArray("precious too"));

    // A link handed in directly is removed as a link, wiping or not.
    const QString dirLink = dir.filePath(QStringLiteral("dirlink"));
    QVERIFY(QFile::link(outside, dirLink));
    QVERIFY(FileUtils::removeFile(dirLink, true));
    QVERIFY(!QFileInfo(dirLink).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep/data")));

    const QString fileLink = dir.filePath(QStringLiteral("filelink"));
    QVERIFY(QFile::link(outsideFile, fileLink));
    QVERIFY(FileUtils::removeFile(fileLink, true));
    QVERIFY(!QFileInfo(fileLink).isSymLink());
    QCOMPARE(readFile(outsideFile), QByteArray("precious too"));

    QVERIFY(QFile::link(outside, dirLink));
    QVERIFY(FileUtils::removeDir(dirLink, true));
    QVERIFY(!QFileInfo(dirLink).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep/data")));
}

void TestFileUtils::wipeOfLinkLeavesTarget()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(target, "do not touch");
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));

    QVERIFY(FileUtils::wipe(link));
    QCOMPARE(readFile(target), QByteArray("do not touch"));

    QVERIFY(FileUtils::wipe(target));
    const QByteArray wiped = readFile(target);
    QCOMPARE(wiped.size(), 12);
    QVERIFY(wiped != QByteArray("do not touch"));
    // The pattern's bytes are 0 to 254.
    QVERIFY(!wiped.contains(char(255)));

    QVERIFY(FileUtils::wipe(dir.filePath(QStringLiteral("missing"))));
}

void TestFileUtils::removeDelayedRemovesEverything()
{
    QTemporaryDir dir;
    QStringList listed;
    QStringList single;
    for (int i = 0; i < 40; ++i) {
        const QString a = dir.filePath(QStringLiteral("a%1").arg(i));
        const QString b = dir.filePath(QStringLiteral("b%1").arg(i));
        writeFile(a, "x");
        writeFile(b, "y");
        listed << a;
        single << b;
    }
    FileUtils::removeListDelayed(listed, false);
    for (const QString &path : qAsConst(single))
        FileUtils::removeDelayed(path, true);

    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files).size(), 0, 10000);
}

void TestFileUtils::copyReplacesTarget()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString target = dir.filePath(QStringLiteral("target"));
    QByteArray content(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31 + 7);
    writeFile(source, content);
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner));
    writeFile(target, "old");

    QVERIFY(FileUtils::copyFile(source, target));
    QCOMPARE(readFile(target), content);
    QCOMPARE(QFileInfo(target).permissions(), QFileInfo(source).permissions());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFileUtils::copyFailureKeepsOldTarget_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing source") << "missing";
    QTest::newRow("source is a folder") << "folder";
}

void TestFileUtils::copyFailureKeepsOldTarget()
{
    QFETCH(QString, source);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    writeFile(dir.filePath(QStringLiteral("source")), "new");
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(target, "old");

    QVERIFY(!FileUtils::copyFile(dir.filePath(source), target));
    QCOMPARE(readFile(target), QByteArray("old"));
    // No half-written temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A folder in the target's place is not replaced either.
    QVERIFY(!FileUtils::copyFile(dir.filePath(QStringLiteral("source")),
                                 dir.filePath(QStringLiteral("folder"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

void TestFileUtils::copyOverLinkReplacesLinkOnly()
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    writeFile(elsewhere, "elsewhere");
    const QString source = dir.filePath(QStringLiteral("source"));
    writeFile(source, "new");
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(QFile::link(elsewhere, target));

    QVERIFY(FileUtils::copyFile(source, target));
    QVERIFY(!QFileInfo(target).isSymLink());
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(readFile(elsewhere), QByteArray("elsewhere"));
}

void TestFileUtils::copyWherePermissionsCannotBeKept_data()
{
    // The errno every permission change fails with, and whether the sync to disk fails too.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<bool>("copied");
    // FAT through a FUSE driver without chmod, and file systems that refuse a mode.
    QTest::newRow("no chmod (ENOSYS)") << ENOSYS << false << true;
    QTest::newRow("not permitted (EPERM)") << EPERM << false << true;
    QTest::newRow("no access (EACCES)") << EACCES << false << true;
    QTest::newRow("not supported (EOPNOTSUPP)") << EOPNOTSUPP << false << true;
    QTest::newRow("failing drive (EIO)") << EIO << false << false;
    QTest::newRow("no chmod, and the write fails") << ENOSYS << true << false;
}

void TestFileUtils::copyWherePermissionsCannotBeKept()
{
    QFETCH(int, error);
    QFETCH(bool, syncFails);
    QFETCH(bool, copied);

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(source, "new key");
    writeFile(target, "old key");
    LogCapture log;
    VEKStoredFile::setPermissionFailure(error);
    if (syncFails)
        VEKStoredFile::setStepHook([](VEKStoredFile::Step step) { return step == VEKStoredFile::SyncStep ? EIO : 0; });

    QCOMPARE(FileUtils::copyFile(source, target), copied);
    QCOMPARE(readFile(target), copied ? QByteArray("new key") : QByteArray("old key"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QVERIFY(log.saw(QStringLiteral("permissions of")));
}

void TestFileUtils::renameReplacesAtomically()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("index.dat.tmp"));
    const QString target = dir.filePath(QStringLiteral("index.dat"));
    writeFile(source, "new");
    writeFile(target, "old");
    QVERIFY(FileUtils::renameFile(source, target));
    QCOMPARE(readFile(target), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(source));

    // Without a source the old file stays.
    QVERIFY(!FileUtils::renameFile(source, target));
    QCOMPARE(readFile(target), QByteArray("new"));
}

void TestFileUtils::totalSize()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    writeFile(folder + QStringLiteral("/a"), QByteArray(100, 'a'));
    writeFile(folder + QStringLiteral("/sub/b"), QByteArray(20, 'b'));
    writeFile(folder + QStringLiteral("/.hidden"), QByteArray(1000, 'h'));
    const QString file = dir.filePath(QStringLiteral("file"));
    writeFile(file, QByteArray(3, 'f'));

    QCOMPARE(FileUtils::getDirSize(folder), quint64(120));
    QCOMPARE(FileUtils::getTotalSize({folder, file, QStringLiteral("."), QStringLiteral(".."),
                                      dir.filePath(QStringLiteral("missing"))}),
             quint64(123));
}

void TestFileUtils::fileSystemType_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("notFat32");
    QTest::newRow("FAT") << "fat" << 0 << 0;
    QTest::newRow("FAT below the mount point") << "fat/deep/not/yet" << 0 << 0;
    QTest::newRow("exFAT") << "exfat" << 0 << 1;
    QTest::newRow("NTFS through FUSE") << "ntfs" << 0 << 1;
    QTest::newRow("ext4") << "other" << 0 << 1;
}

void TestFileUtils::fileSystemType()
{
    QFETCH(QString, folder);
    QFETCH(int, result);
    QFETCH(int, notFat32);

    QTemporaryDir dir;
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    for (const char *name : {"fat", "exfat", "ntfs", "other"})
        QVERIFY(QDir(base).mkdir(QString::fromLatin1(name)));
    const QString mountInfo = base + QStringLiteral("/mountinfo");
    writeFile(mountInfo, QStringLiteral("1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                        "2 1 8:17 / %1/fat rw - vfat /dev/sdb1 rw\n"
                                        "3 1 8:33 / %1/exfat rw - exfat /dev/sdc1 rw\n"
                                        "4 1 8:49 / %1/ntfs rw - fuseblk /dev/sdd1 rw\n")
                             .arg(base)
                             .toUtf8());
    SystemRoots::setMountInfoPath(mountInfo);

    int flag = -1;
    QCOMPARE(FileUtils::getFileSystemType(base + QLatin1Char('/') + folder, flag), result);
    QCOMPARE(flag, notFat32);

    // Where the table cannot be read or lists nothing (a chroot), statfs names the file
    // system of the nearest existing folder; what it cannot name counts as FAT.
    for (const QString &table : { base + QStringLiteral("/no-such-table"), base + QStringLiteral("/bare") }) {
        writeFile(base + QStringLiteral("/bare"), QByteArray());
        SystemRoots::setMountInfoPath(table);
        flag = -1;
        QCOMPARE(FileUtils::getFileSystemType(base + QLatin1Char('/') + folder, flag), 0);
        MountEntry volume;
        int error = 0;
        QVERIFY(VolumeInfo::volumeFor(base + QLatin1Char('/') + folder, volume, error));
        QVERIFY(QDir(base).absoluteFilePath(folder).startsWith(volume.mountPoint));
        QCOMPARE(flag, VolumeInfo::holdsLargeFiles(volume.fileSystemType) ? 1 : 0);
    }
    QVERIFY(!VolumeInfo::holdsLargeFiles(QString()));
    QVERIFY(!VolumeInfo::holdsLargeFiles(QStringLiteral("vfat")));
    QVERIFY(VolumeInfo::holdsLargeFiles(QStringLiteral("exfat")));
    // Through FUSE: FAT's driver as the kernel's, exFAT's and a driver that names no type hold them.
    QVERIFY(!VolumeInfo::holdsLargeFiles(QStringLiteral("fuse.fusefat")));
    QVERIFY(VolumeInfo::holdsLargeFiles(QStringLiteral("fuse.exfat")));
    QVERIFY(VolumeInfo::holdsLargeFiles(QStringLiteral("fuseblk")));
    QCOMPARE(VolumeInfo::typeForMagic(0x4D44), QStringLiteral("vfat"));
    QCOMPARE(VolumeInfo::typeForMagic(0x12345678), QString());
}

void TestFileUtils::setModificationTime()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    writeFile(file, "x");
    const QDateTime when(QDate(2019, 3, 31), QTime(2, 30, 15), Qt::UTC);
    QCOMPARE(FileUtils::setModificationTime(file, when), 0);
    QCOMPARE(FileUtils::getModificationTime(file).toUTC(), when);

    QCOMPARE(FileUtils::setModificationTime(dir.filePath(QStringLiteral("missing")), when), -1);
    QCOMPARE(FileUtils::setModificationTime(file, QDateTime()), -1);
}

void TestFileUtils::tempPathIsPrivate()
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("parent/Lockora"));
    QVERIFY(FileUtils::setTempPath(temp));
    QCOMPARE(FileUtils::tempPath(), temp);
    struct stat info = {};
    QCOMPARE(::lstat(QFile::encodeName(temp).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    // An existing folder that others can read is closed.
    QVERIFY(QFile::setPermissions(temp, QFileDevice::Permissions(0x7755)));
    QVERIFY(FileUtils::setTempPath(temp));
    QCOMPARE(::lstat(QFile::encodeName(temp).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    // A link put in the folder's place is refused, not followed.
    const QString planted = dir.filePath(QStringLiteral("planted"));
    QVERIFY(QFile::link(dir.path(), planted));
    QVERIFY(!FileUtils::setTempPath(planted));
    QCOMPARE(FileUtils::tempPath(), temp);
}

void TestFileUtils::dirWritable()
{
    QTemporaryDir dir;
    QVERIFY(FileUtils::isDirWritable(dir.path()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    writeFile(dir.filePath(QStringLiteral("file")), "x");
    QVERIFY(!FileUtils::isDirWritable(dir.filePath(QStringLiteral("file"))));
    QVERIFY(!FileUtils::isDirWritable(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(FileUtils::mkpath(dir.filePath(QStringLiteral("a/b/c"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a/b/c"))).isDir());
}

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
