#include "vekexception.h"

#include <QtTest>

class TestVEKException : public QObject
{
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void messageConstructor();
    void copyIsSilentAndEqual();
    void whatOutlivesTemporaries();
};

void TestVEKException::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << "No error.";
    QTest::newRow("12") << 12 << "Wrong key.";
    QTest::newRow("13") << 13 << "Item is locked by another thread.";
    QTest::newRow("20") << 20 << "File not found.";
    QTest::newRow("21") << 21 << "The file changed while it was being added.";
    QTest::newRow("22") << 22 << "The file system of the target drive cannot hold a file this large (4 GiB or more).";
    QTest::newRow("reserved 6") << 6 << "";
    // Outside the table: never read past its end.
    QTest::newRow("23") << 23 << "General error.";
    QTest::newRow("-1") << -1 << "General error.";
    QTest::newRow("huge") << 100000 << "General error.";
}

void TestVEKException::codes()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Throwing exception: +\"" + QRegularExpression::escape(message) + "\"$"));
    else
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Throwing exception: "));
    const VEKException e(code);
    QCOMPARE(e.code(), code);
    // What a caller that caught it returns: never success.
    QCOMPARE(e.result(), code == 0 ? int(VEKException::GeneralError) : code);
    QCOMPARE(QString::fromUtf8(e.what()), message);
    QCOMPARE(VEKException::messageFor(code), message);
}

void TestVEKException::messageConstructor()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Duplicate item name"));
    try {
        throw VEKException(QStringLiteral("Duplicate item name."));
    } catch (const VEKException &e) {
        QCOMPARE(e.code(), 1);
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Duplicate item name."));
        return;
    }
    QFAIL("not thrown");
}

void TestVEKException::copyIsSilentAndEqual()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Wrong key"));
    const VEKException original(VEKException::WrongKey);
    static int messages;
    messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &) { ++messages; });
    const VEKException copy(original);
    qInstallMessageHandler(previous);
    QCOMPARE(messages, 0);
    QCOMPARE(copy.code(), 12);
    QCOMPARE(QByteArray(copy.what()), QByteArray(original.what()));
}

void TestVEKException::whatOutlivesTemporaries()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Grüße"));
    const VEKException e(QStringLiteral("Grüße"));
    const char *text = e.what();
    QCOMPARE(QString::fromUtf8(text), QStringLiteral("Grüße"));
    QCOMPARE(text, e.what()); // the same owned bytes each time
}

QTEST_GUILESS_MAIN(TestVEKException)
#include "tst_vekexception.moc"
