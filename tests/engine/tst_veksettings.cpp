#include "veksettings.h"

#include "testfiles.h"

#include <QtTest>

class TestVEKSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void missingFileIsEmpty();
    void fileBytesDescendingKeys();
    void roundTripAndChangedFlag();
    void damagedFileIsNotOverwritten_data();
    void damagedFileIsNotOverwritten();
    void failedWriteKeepsChangedFlag();
    void constructionResetsPool();

private:
    QString path() const { return m_dir->filePath("config.dat"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVEKSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVEKSettings::missingFileIsEmpty()
{
    VEKSettings s;
    s.setFileName(path());
    QCOMPARE(s.read(), 0);
    QVERIFY(!s.contains("Settings/Language"));
    QCOMPARE(s.value("Language", "en_US").toString(), QStringLiteral("en_US"));
    QVERIFY(!s.contains("Settings/Language")); // reading a default adds nothing
    QVERIFY(!s.isChanged());
}

void TestVEKSettings::fileBytesDescendingKeys()
{
    VEKSettings s;
    s.setFileName(path());
    s.setValue("A", 1);
    s.setValue("B", true);
    QCOMPARE(s.write(), 0);

    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << quint32(2);
    // Key as a QString: byte length, then UTF-16 big-endian.
    auto key = [&](const char *k) {
        const QString s = QString::fromLatin1(k);
        out << quint32(s.size() * 2);
        for (QChar c : s)
            out << quint16(c.unicode());
    };
    key("Settings/B");
    out << quint32(QMetaType::Bool) << quint8(0) << quint8(1);
    key("Settings/A");
    out << quint32(QMetaType::Int) << quint8(0) << qint32(1);
    QCOMPARE(readAll(path()).toHex(), expected.toHex());
}

void TestVEKSettings::roundTripAndChangedFlag()
{
    VEKSettings s;
    s.setFileName(path());
    s.setValue("MinuteOfTimeOut", 10);
    s.setValue("Language", QStringLiteral("de_DE"));
    QVERIFY(s.isChanged());
    QCOMPARE(s.write(), 0);
    QVERIFY(!s.isChanged());

    s.setValue("MinuteOfTimeOut", 10); // same value: nothing to save
    QVERIFY(!s.isChanged());

    VEKSettings t;
    t.setFileName(path());
    QCOMPARE(t.read(), 0);
    QVERIFY(t.contains("Settings/Language"));
    QCOMPARE(t.value("MinuteOfTimeOut").toInt(), 10);
    QCOMPARE(t.value("Language").toString(), QStringLiteral("de_DE"));
    QVERIFY(!t.isChanged());
}

void TestVEKSettings::damagedFileIsNotOverwritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    VEKSettings good;
    QTemporaryDir dir;
    good.setFileName(dir.filePath("c.dat"));
    good.setValue("Language", QStringLiteral("fr_FR"));
    good.setValue("MinuteOfTimeOut", 5);
    QVERIFY(good.write() == 0);
    const QByteArray whole = readAll(dir.filePath("c.dat"));
    QTest::newRow("truncated") << whole.left(whole.size() - 3);
    QTest::newRow("huge count") << QByteArray::fromHex("7fffffff");
    QTest::newRow("garbage") << QByteArray("this is not a settings file");
    QTest::newRow("trailing bytes") << whole + QByteArray("xx");
}

void TestVEKSettings::damagedFileIsNotOverwritten()
{
    QFETCH(QByteArray, bytes);
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    VEKSettings s;
    s.setFileName(path());
    QCOMPARE(s.read(), 1);
    QCOMPARE(s.value("Language", "en_US").toString(), QStringLiteral("en_US"));

    // Nothing changed: a write leaves the damaged file for the user to recover.
    QCOMPARE(s.write(), 0);
    QCOMPARE(readAll(path()), bytes);

    // A real change replaces it with a whole, readable file.
    s.setValue("Language", QStringLiteral("nl_NL"));
    QCOMPARE(s.write(), 0);
    VEKSettings t;
    t.setFileName(path());
    QCOMPARE(t.read(), 0);
    QCOMPARE(t.value("Language").toString(), QStringLiteral("nl_NL"));
}

void TestVEKSettings::failedWriteKeepsChangedFlag()
{
    VEKSettings s;
    s.setFileName(m_dir->filePath("no such folder/config.dat"));
    s.setValue("Language", QStringLiteral("it_IT"));
    QCOMPARE(s.write(), 1);
    QVERIFY(s.isChanged());
}

void TestVEKSettings::constructionResetsPool()
{
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    VEKSettings s;
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1000);
}

QTEST_GUILESS_MAIN(TestVEKSettings)
#include "tst_veksettings.moc"
