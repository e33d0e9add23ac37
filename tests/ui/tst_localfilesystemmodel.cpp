#include "localfilesystemmodel.h"
#include "systemroots.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The local list over folders the test makes: listing, order, texts, watching, and the drives.
class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rootPathAndWatching();
    void listsWithoutHiddenEntries();
    void columns();
    void sortOrders_data();
    void sortOrders();
    void bothDateColumnsSortByModification();
    void fileMadeFromOutsideAppears();
    void emptyPathListsTheDrives();

private:
    QStringList names() const;
    void make(const QString &name, int size, const QDateTime &modified = QDateTime());

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalFileSystemModel> m_model;
};

void TestLocalFileSystemModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = std::make_unique<LocalFileSystemModel>();
}

void TestLocalFileSystemModel::cleanup()
{
    m_model.reset();
    m_dir.reset();
    SystemRoots::reset();
}

QStringList TestLocalFileSystemModel::names() const
{
    QStringList list;
    for (int row = 0; row < m_model->rowCount(); ++row)
        list << m_model->data(m_model->index(row, 0)).toString();
    return list;
}

void TestLocalFileSystemModel::make(const QString &name, int size, const QDateTime &modified)
{
    const QString path = m_dir->filePath(name);
    QVERIFY(writeAll(path, QByteArray(size, 'x')));
    if (modified.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

void TestLocalFileSystemModel::rootPathAndWatching()
{
    // Nothing to list or watch at first.
    QCOMPARE(m_model->rootPath(), QString());
    const QString path = m_dir->path();
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setRootPath(path);
    QCOMPARE(m_model->rootPath(), path + "/");
    QCOMPARE(reset.count(), 1);
    // The stored form again only lists anew; the bare form is a change and stays watched.
    m_model->setRootPath(path + "/");
    m_model->setRootPath(path);
    QCOMPARE(reset.count(), 3);
    QCOMPARE(m_model->rootPath(), path + "/");
    make(QStringLiteral("late.txt"), 1);
    QTRY_COMPARE(names(), QStringList{ "late.txt" });

    // A folder that does not exist lists nothing.
    m_model->setRootPath(m_dir->filePath(QStringLiteral("missing")));
    QCOMPARE(m_model->rowCount(), 0);
    QVERIFY(m_model->getFileInfo(m_model->index(0, 0)).filePath().isEmpty());
}

void TestLocalFileSystemModel::listsWithoutHiddenEntries()
{
    make(QStringLiteral(".hidden"), 1);
    make(QStringLiteral("seen.txt"), 1);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral(".secret")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Folder")));
    m_model->setRootPath(m_dir->path());
    QCOMPARE(names(), QStringList({ "Folder", "seen.txt" }));
    QCOMPARE(m_model->getFileInfo(m_model->index(1, 0)).absoluteFilePath(), m_dir->filePath("seen.txt"));
    QVERIFY(m_model->getFileInfo(QModelIndex()).filePath().isEmpty());
}

void TestLocalFileSystemModel::columns()
{
    make(QStringLiteral("a empty"), 0);
    make(QStringLiteral("b 1025"), 1025);
    make(QStringLiteral("c 1024"), 1024);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Folder")));
    m_model->setRootPath(m_dir->path());
    QCOMPARE(m_model->columnCount(), 5);
    const auto cell = [this](int row, int column, int role = Qt::DisplayRole) {
        return m_model->data(m_model->index(row, column), role);
    };
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("Folder"));
    QCOMPARE(cell(0, 4).toString(), QString());
    QCOMPARE(cell(1, 1).toString(), QStringLiteral("File"));
    QCOMPARE(cell(1, 4).toString(), QStringLiteral("0 KB"));
    QCOMPARE(cell(2, 4).toString(), QStringLiteral("2 KB"));
    QCOMPARE(cell(3, 4).toString(), QStringLiteral("2 KB"));
    const QFileInfo info(m_dir->filePath("b 1025"));
    QCOMPARE(cell(2, 3).toDateTime(), info.lastModified());
    // Creation time: shown where the file system keeps it, empty elsewhere.
    QCOMPARE(cell(2, 2).toDateTime(), info.birthTime());
    QCOMPARE(cell(2, 2).isValid(), info.birthTime().isValid());
    QCOMPARE(cell(2, 3, Qt::ToolTipRole).toString(), QStringLiteral("b 1025"));
    QVERIFY(!cell(2, 0, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!cell(2, 1, Qt::DecorationRole).isValid());
    QVERIFY(!cell(2, 0, Qt::EditRole).isValid());
    QVERIFY(!m_model->index(4, 0).isValid());
    QVERIFY(!m_model->index(0, 5).isValid());
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);

    const QStringList headers{ "Name", "Type", "Date Created", "Date", "Size" };
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QVERIFY(!m_model->headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
}

void TestLocalFileSystemModel::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // b.txt is the largest file, a.TXT the smallest; folders first ascending, last descending.
    QTest::newRow("name up") << 0 << int(Qt::AscendingOrder) << QStringList{ "Dir", "a.TXT", "b.txt", "c.log" };
    QTest::newRow("name down") << 0 << int(Qt::DescendingOrder) << QStringList{ "c.log", "b.txt", "a.TXT", "Dir" };
    QTest::newRow("size up") << 4 << int(Qt::AscendingOrder) << QStringList{ "Dir", "b.txt", "c.log", "a.TXT" };
    QTest::newRow("size down") << 4 << int(Qt::DescendingOrder) << QStringList{ "a.TXT", "c.log", "b.txt", "Dir" };
    QTest::newRow("type up") << 1 << int(Qt::AscendingOrder) << QStringList{ "Dir", "c.log", "a.TXT", "b.txt" };
    QTest::newRow("other column as name") << 9 << int(Qt::AscendingOrder)
                                          << QStringList{ "Dir", "a.TXT", "b.txt", "c.log" };
}

void TestLocalFileSystemModel::sortOrders()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    make(QStringLiteral("a.TXT"), 10);
    make(QStringLiteral("b.txt"), 30);
    make(QStringLiteral("c.log"), 20);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Dir")));
    m_model->setRootPath(m_dir->path());
    m_model->sort(column, Qt::SortOrder(order));
    QCOMPARE(names(), expected);
}

void TestLocalFileSystemModel::bothDateColumnsSortByModification()
{
    const QDateTime base(QDate(2022, 3, 4), QTime(10, 0));
    make(QStringLiteral("a"), 1, base.addDays(2));
    make(QStringLiteral("b"), 1, base);
    make(QStringLiteral("c"), 1, base.addDays(1));
    m_model->setRootPath(m_dir->path());
    m_model->sort(2, Qt::AscendingOrder);
    const QStringList created = names();
    m_model->sort(3, Qt::AscendingOrder);
    QCOMPARE(names(), created);
    QCOMPARE(created, QStringList({ "a", "c", "b" })); // newest first, as the listing orders time
    m_model->sort(3, Qt::DescendingOrder);
    QCOMPARE(names(), QStringList({ "b", "c", "a" }));
}

void TestLocalFileSystemModel::fileMadeFromOutsideAppears()
{
    make(QStringLiteral("first.txt"), 1);
    m_model->setRootPath(m_dir->path());
    QCOMPARE(m_model->rowCount(), 1);
    make(QStringLiteral("second.txt"), 1);
    QTRY_COMPARE(names(), QStringList({ "first.txt", "second.txt" }));
    QVERIFY(QFile::remove(m_dir->filePath("first.txt")));
    QTRY_COMPARE(names(), QStringList{ "second.txt" });
}

void TestLocalFileSystemModel::emptyPathListsTheDrives()
{
    const QString usb = m_dir->filePath(QStringLiteral("usb stick"));
    const QString disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(usb) && QDir().mkpath(disk));
    const QByteArray escapedUsb = usb.toUtf8().replace(" ", "\\040");
    const QByteArray table =
        "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "21 20 0:5 / /proc rw - proc proc rw\n"
        "22 20 8:17 / " + escapedUsb + " rw - vfat /dev/sdb1 rw\n"
        "23 20 0:50 / /mnt/share rw - nfs4 server:/export rw\n"
        "24 20 7:3 / /snap/tool/12 ro - squashfs /dev/loop3 ro\n"
        "25 20 8:1 /home/user/data /srv/data rw - ext4 /dev/sda1 rw\n"
        "26 20 8:2 / " + disk.toUtf8() + " rw - ext4 /dev/sda2 rw\n"
        "27 20 8:2 / " + disk.toUtf8() + " rw - ext4 /dev/sda2 rw\n";
    const QString mountInfo = m_dir->filePath(QStringLiteral("mountinfo"));
    QVERIFY(writeAll(mountInfo, table));
    SystemRoots::setMountInfoPath(mountInfo);

    LocalFileSystemModel model;
    model.setRootPath(m_dir->path());
    model.setRootPath(QString());
    QCOMPARE(model.rootPath(), QString());
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        shown << model.data(model.index(row, 0)).toString();
        QCOMPARE(model.data(model.index(row, 1)).toString(), QStringLiteral("Folder"));
    }
    QCOMPARE(shown, QStringList({ "/", usb, disk }));
    QCOMPARE(model.getFileInfo(model.index(1, 0)).absoluteFilePath(), usb);
}

QTEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
