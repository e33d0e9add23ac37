#include "uniqueusbvaultname.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands in for a German translation of the shared texts.
class GermanShared : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindowClass") == 0 && qstrcmp(sourceText, "USB Flash Drive") == 0)
            return QStringLiteral("USB-Stick");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestUniqueUsbVaultName : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void naming_data();
    void naming();

private:
    QTemporaryDir m_dir;
};

void TestUniqueUsbVaultName::cleanup()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    while (root->getItemCount() > 0)
        root->detachChild_imp(root->getItemAt(0));
}

void TestUniqueUsbVaultName::naming_data()
{
    QTest::addColumn<QStringList>("vaults");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no vault") << QStringList() << false << "USB Flash Drive";
    QTest::newRow("base taken") << QStringList{"USB Flash Drive"} << false << "USB Flash Drive1";
    QTest::newRow("base and 1 taken") << QStringList{"USB Flash Drive", "USB Flash Drive1"} << false
                                      << "USB Flash Drive2";
    QTest::newRow("only 1 taken") << QStringList{"USB Flash Drive1"} << false << "USB Flash Drive";
    QTest::newRow("case ignored") << QStringList{"usb flash drive"} << false << "USB Flash Drive1";
    QTest::newRow("underscore form blocks nothing")
        << QStringList{"USB Flash Drive", "USB Flash Drive_1"} << false << "USB Flash Drive1";
    QStringList twelve{"USB Flash Drive"};
    for (int i = 1; i <= 11; ++i)
        twelve << QStringLiteral("USB Flash Drive%1").arg(i);
    QTest::newRow("numbers never pile up") << twelve << false << "USB Flash Drive12";
    QTest::newRow("translated base and candidates")
        << QStringList{"USB-Stick", "USB Flash Drive1"} << true << "USB-Stick1";
}

void TestUniqueUsbVaultName::naming()
{
    QFETCH(QStringList, vaults);
    QFETCH(bool, german);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (const QString &name : vaults) {
        const QString path = m_dir.filePath(QString::number(root->getItemCount()));
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(root->addVault(name, path, 1, VEKKey())->getName(), name);
    }
    GermanShared translation;
    if (german)
        QCoreApplication::installTranslator(&translation);
    const QString name = uniqueUsbVaultName();
    QCoreApplication::removeTranslator(&translation);
    QTEST(name, "expected");
    QCOMPARE(root->getItemCount(), vaults.size());
}

QTEST_GUILESS_MAIN(TestUniqueUsbVaultName)
#include "tst_uniqueusbvaultname.moc"
