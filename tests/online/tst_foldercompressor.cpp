#include "foldercompressor.h"
#include "programpackage.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray withDeclaredSize(const QByteArray &compressed, quint32 declared)
{
    QByteArray data = compressed;
    data[0] = char(declared >> 24);
    data[1] = char(declared >> 16);
    data[2] = char(declared >> 8);
    data[3] = char(declared);
    return data;
}

// Every entry below root as "path" or "path -> target" for a link, sorted.
QStringList tree(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(root).relativeFilePath(it.filePath());
        entries << (it.fileInfo().isSymLink() ? relative + QStringLiteral(" -> ") + it.fileInfo().symLinkTarget()
                                              : relative);
    }
    entries.sort();
    return entries;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFolderCompressor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyPackage();
    void nestedFoldersAndLinks();
    void existingFilesStay();
    void refused_data();
    void refused();
    void missingSource();

private:
    bool unpack(const QByteArray &package);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_package;
    QString m_destination;
    QString m_outside;
};

void TestFolderCompressor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_package = m_dir->filePath(QStringLiteral("package.bin"));
    m_destination = m_dir->filePath(QStringLiteral("work/dest"));
    m_outside = m_dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(m_outside));
    QFile victim(m_outside + QStringLiteral("/x"));
    QVERIFY(victim.open(QIODevice::WriteOnly) && victim.write("keep") == 4);
}

bool TestFolderCompressor::unpack(const QByteArray &package)
{
    QFile file(m_package);
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size())
        return false;
    file.close();
    FolderCompressor compressor;
    return compressor.decompressFolder(m_package, m_destination);
}

void TestFolderCompressor::emptyPackage()
{
    QVERIFY(unpack(QByteArray()));
    QVERIFY(QFileInfo(m_destination).isDir());
    QCOMPARE(tree(m_destination), QStringList());
}

void TestFolderCompressor::nestedFoldersAndLinks()
{
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) >> 5);
    const QByteArray package = ProgramPackage()
                                   .file(QStringLiteral("a/b/c.txt"), "nested")
                                   .link(QStringLiteral("l"), QStringLiteral("/"))
                                   .file(QStringLiteral("after"), "read after the link")
                                   .file(QStringLiteral("empty"), QByteArray())
                                   .file(QStringLiteral("big.bin"), big)
                                   .file(QStringLiteral("back\\slash"), "plain")
                                   .file(QStringLiteral("after"), "the later record wins")
                                   .bytes();
    QVERIFY(unpack(package));
    QCOMPARE(tree(m_destination), QStringList({"a", "a/b", "a/b/c.txt", "after", "back\\slash", "big.bin", "empty"}));
    QCOMPARE(readFile(m_destination + "/a/b/c.txt"), QByteArray("nested"));
    QCOMPARE(readFile(m_destination + "/after"), QByteArray("the later record wins"));
    QCOMPARE(readFile(m_destination + "/empty"), QByteArray());
    QVERIFY(readFile(m_destination + "/big.bin") == big);
}

void TestFolderCompressor::existingFilesStay()
{
    QVERIFY(QDir().mkpath(m_destination + "/sub"));
    QFile mine(m_destination + "/sub/mine");
    QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
    mine.close();
    QVERIFY(unpack(ProgramPackage().file(QStringLiteral("sub/new"), "new").bytes()));
    QCOMPARE(tree(m_destination), QStringList({"sub", "sub/mine", "sub/new"}));
    QCOMPARE(readFile(m_destination + "/sub/mine"), QByteArray("mine"));
}

void TestFolderCompressor::refused_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("linkInDestination"); // made before the unpack: name -> m_outside

    const QByteArray good = ProgramPackage().file(QStringLiteral("first/ok"), "written then removed").bytes();
    auto after = [&](const ProgramPackage &p) { return good + p.bytes(); };

    QTest::newRow("../x") << after(ProgramPackage().file(QStringLiteral("../x"), "out")) << "";
    QTest::newRow("absolute") << after(ProgramPackage().file(QStringLiteral("/x-absolute"), "out")) << "";
    QTest::newRow("a/../../x") << after(ProgramPackage().file(QStringLiteral("a/../../x"), "out")) << "";
    QTest::newRow("empty path") << after(ProgramPackage().file(QString(), "out")) << "";
    QTest::newRow("null path") << after(ProgramPackage().raw(QString(), qCompress("out"))) << "";
    QTest::newRow("empty part") << after(ProgramPackage().file(QStringLiteral("a//b"), "out")) << "";
    QTest::newRow("dot part") << after(ProgramPackage().file(QStringLiteral("./b"), "out")) << "";
    QTest::newRow("trailing slash") << after(ProgramPackage().file(QStringLiteral("a/"), "out")) << "";
    QTest::newRow("NUL in path") << after(ProgramPackage().file(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "out")) << "";
    QTest::newRow("through a link in the destination")
        << after(ProgramPackage().file(QStringLiteral("link/x"), "out")) << "link";
    QTest::newRow("over a link in the destination") << after(ProgramPackage().file(QStringLiteral("link"), "out")) << "link";
    QByteArray corrupt = qCompress(QByteArray(1000, 'a'));
    corrupt[8] = char(corrupt[8] ^ 0x55);
    corrupt[12] = char(corrupt[12] ^ 0x55);
    QTest::newRow("corrupt data") << after(ProgramPackage().raw(QStringLiteral("c"), corrupt)) << "";
    QTest::newRow("not compressed") << after(ProgramPackage().raw(QStringLiteral("c"), "xy")) << "";
    const QByteArray whole = after(ProgramPackage().file(QStringLiteral("t"), QByteArray(5000, 'q')));
    QTest::newRow("truncated package") << whole.left(whole.size() - 3) << "";
    QTest::newRow("truncated count") << whole + QByteArray(2, '\0') << "";
    QTest::newRow("bomb: declared beyond the limit")
        << after(ProgramPackage().raw(QStringLiteral("b"), withDeclaredSize(qCompress(QByteArray(10, 'z')), FolderCompressor::MaxFileSize + 1)))
        << "";
    QTest::newRow("bomb: inflates beyond its declared size")
        << after(ProgramPackage().raw(QStringLiteral("b"), withDeclaredSize(qCompress(QByteArray(4 << 20, '\0')), 100))) << "";
    QTest::newRow("inflates short of its declared size")
        << after(ProgramPackage().raw(QStringLiteral("b"), withDeclaredSize(qCompress(QByteArray(100, 'y')), 101))) << "";
}

void TestFolderCompressor::refused()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, linkInDestination);

    QStringList before;
    if (!linkInDestination.isEmpty()) {
        QVERIFY(QDir().mkpath(m_destination));
        QVERIFY(QFile::link(m_outside, m_destination + QLatin1Char('/') + linkInDestination));
        before = tree(m_destination);
    }
    const QStringList outsideBefore = tree(m_outside);

    QVERIFY(!unpack(package));
    if (linkInDestination.isEmpty())
        QVERIFY(!QFileInfo::exists(m_destination));
    else
        QCOMPARE(tree(m_destination), before);
    QCOMPARE(tree(m_outside), outsideBefore);
    QCOMPARE(readFile(m_outside + QStringLiteral("/x")), QByteArray("keep"));
}

void TestFolderCompressor::missingSource()
{
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(m_dir->filePath(QStringLiteral("none.bin")), m_destination));
    QVERIFY(!QFileInfo::exists(m_destination));
}

QTEST_GUILESS_MAIN(TestFolderCompressor)
#include "tst_foldercompressor.moc"
