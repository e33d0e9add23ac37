#include "vekfile.h"
#include "vekfolder.h"
#include "veksearchmodel.h"

#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

class TestVEKSearchModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void instanceAndShape();
    void sizeText_data();
    void sizeText();
    void columns();
    void setItemsResetsInOrder();
    void freedHitShowsNothing();

private:
    VEKFile *addFile(const QString &name, qint64 size, qint64 stored);

    VEKFolder *m_holder = nullptr;
    VEKSearchModel *m_model = nullptr;
};

void TestVEKSearchModel::init()
{
    m_holder = new VEKFolder(nullptr, QStringLiteral("holder"));
    m_holder->setLoaded(true);
    m_model = VEKSearchModel::getInstance(this);
}

void TestVEKSearchModel::cleanup()
{
    m_model->setItems({});
    m_holder->unloadChildren_imp();
    delete m_holder;
}

VEKFile *TestVEKSearchModel::addFile(const QString &name, qint64 size, qint64 stored)
{
    VEKFile *file = m_holder->addFile_imp();
    file->setName_imp(name);
    file->setSize(size);
    file->setFileSize(stored);
    return file;
}

void TestVEKSearchModel::instanceAndShape()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("VEKSearchModel"));
    QCOMPARE(m_model->parent(), this);
    QCOMPARE(VEKSearchModel::getInstance(nullptr), m_model);

    VEKFile *file = addFile(QStringLiteral("a.txt"), 1, 513);
    m_model->setItems({file});
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->columnCount(), 7);
    const QModelIndex first = m_model->index(0, 0);
    QCOMPARE(first.internalPointer(), static_cast<void *>(file));
    QCOMPARE(m_model->rowCount(first), 0);
    QVERIFY(!m_model->index(1, 0).isValid());
    QVERIFY(!m_model->index(0, 7).isValid());
    QVERIFY(!m_model->data(QModelIndex()).isValid());

    const QStringList headers{"Name", "Type", "Date", "Date Created", "Size", ""};
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QVERIFY(!m_model->headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestVEKSearchModel::sizeText_data()
{
    QTest::addColumn<qint64>("plain");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("one byte") << qint64(1) << qint64(513) << "1 KB";
    QTest::newRow("1023 bytes") << qint64(1023) << qint64(1535) << "1 KB";
    QTest::newRow("exactly 1024") << qint64(1024) << qint64(1536) << "2 KB";
    QTest::newRow("nothing stored") << qint64(5000) << qint64(0) << "0 KB";
    QTest::newRow("empty file with header") << qint64(0) << qint64(512) << "1 KB";
}

void TestVEKSearchModel::sizeText()
{
    QFETCH(qint64, plain);
    QFETCH(qint64, stored);
    QFETCH(QString, text);
    QCOMPARE(VEKSearchModel::sizeText(plain, stored), text);
}

void TestVEKSearchModel::columns()
{
    VEKFile *file = addFile(QStringLiteral("Report.PDF"), 1024, 1536);
    file->setCreated(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    file->setModified(QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    VEKFolder *folder = m_holder->addFolder_imp(QStringLiteral("Reports"));
    m_model->setItems({file, folder});

    const auto cell = [this](int row, int column, int role = Qt::DisplayRole) {
        return m_model->data(m_model->index(row, column), role);
    };
    QCOMPARE(cell(0, 0).toString(), QStringLiteral("Report.PDF"));
    QCOMPARE(cell(0, 0, Qt::ToolTipRole).toString(), QStringLiteral("Report.PDF"));
    QVERIFY(!cell(0, 0, Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(cell(0, 1).toInt(), 1);
    QCOMPARE(cell(0, 2).toDateTime(), file->getModified());
    QCOMPARE(cell(0, 3).toDateTime(), file->getCreated());
    QCOMPARE(cell(0, 4).toString(), QStringLiteral("2 KB"));
    QCOMPARE(cell(0, 4, Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(cell(0, 5).toString(), QString());
    QVERIFY(cell(0, 5).isValid());
    QVERIFY(!cell(0, 6).isValid());
    QVERIFY(!cell(0, 1, Qt::ToolTipRole).isValid());
    QVERIFY(!cell(0, 0, Qt::EditRole).isValid());

    QCOMPARE(cell(1, 0).toString(), QStringLiteral("Reports"));
    QCOMPARE(cell(1, 1).toInt(), 2);
    QVERIFY(!cell(1, 0, Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(cell(1, 4).toString(), QStringLiteral("0 KB")); // an empty folder
}

void TestVEKSearchModel::setItemsResetsInOrder()
{
    VEKFile *a = addFile(QStringLiteral("a"), 1, 513);
    VEKFile *b = addFile(QStringLiteral("b"), 1, 513);
    QSignalSpy aboutToReset(m_model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    m_model->setItems({b, a});
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("b"));
    QCOMPARE(m_model->data(m_model->index(1, 0)).toString(), QStringLiteral("a"));
    m_model->setItems({a});
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(reset.count(), 2);
}

void TestVEKSearchModel::freedHitShowsNothing()
{
    VEKFile *gone = addFile(QStringLiteral("gone.txt"), 10, 522);
    VEKFile *kept = addFile(QStringLiteral("kept.txt"), 10, 522);
    m_model->setItems({gone, kept});
    m_holder->detachChild_imp(gone);
    QCOMPARE(m_model->rowCount(), 2);
    for (int column = 0; column < 7; ++column)
        QVERIFY(!m_model->data(m_model->index(0, column)).isValid());
    QVERIFY(m_model->index(0, 0).internalPointer() == nullptr);
    QCOMPARE(m_model->data(m_model->index(1, 0)).toString(), QStringLiteral("kept.txt"));
}

QTEST_MAIN(TestVEKSearchModel)
#include "tst_veksearchmodel.moc"
