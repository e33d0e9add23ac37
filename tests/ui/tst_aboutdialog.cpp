#include "aboutdialog.h"
#include "productlinks.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsAndSize();
    void links_data();
    void links();
    void okCloses();
};

void TestAboutDialog::textsAndSize()
{
    AboutDialog about;
    about.show();
    QCOMPARE(about.objectName(), QString("AboutDialog"));
    QCOMPARE(about.size(), QSize(300, 429));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.isModal());
    QCOMPARE(about.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    QCOMPARE(about.windowTitle(), QString("Brindle\u2122 - About"));
    QCOMPARE(about.findChild<QLabel *>("lblVersion")->text(), QString("Lockora 6.3.6W"));
    QVERIFY(about.findChild<QLabel *>("lblVersion")->font().bold());
    QCOMPARE(about.findChild<QLabel *>("lbReleaseDate")->text(), QString("Date: 29/11/2021"));
    QCOMPARE(about.findChild<QLabel *>("lblNotice")->text(), QString::fromUtf8(ProductLinks::makerNotice));
    QVERIFY(!about.findChild<QLabel *>("lblImage")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(about.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->text(), QString("OK"));
}

void TestAboutDialog::links_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::newRow("privacy statement") << "lblSLA" << ProductLinks::privacyUrl << "privacy statement";
    QTest::newRow("web site") << "lblURL" << ProductLinks::vendorUrl << QUrl(ProductLinks::vendorUrl).host();
}

void TestAboutDialog::links()
{
    QFETCH(QString, label);
    QFETCH(QString, url);
    QFETCH(QString, text);
    QVERIFY(url.startsWith("https://"));
    QVERIFY(!text.isEmpty());
    AboutDialog about;
    about.show();
    auto *link = about.findChild<QLabel *>(label);
    QVERIFY(link->isVisible());
    QCOMPARE(link->text(), QString("<a href=\"%1\">%2</a>").arg(url, text));
    QVERIFY(link->openExternalLinks());
    QCOMPARE(link->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QCOMPARE(link->textFormat(), Qt::RichText);
    QCOMPARE(link->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

void TestAboutDialog::okCloses()
{
    AboutDialog about;
    QTimer::singleShot(0, about.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
                       &QPushButton::click);
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
