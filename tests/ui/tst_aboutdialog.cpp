#include "aboutdialog.h"
#include "dialogdriver.h"
#include "fileopener.h"
#include "licencedialog.h"
#include "productlinks.h"
#include "programversion.h"
#include "vekmessagebox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsAndSize();
    void links_data();
    void links();
    void linkWithoutBrowser_data();
    void linkWithoutBrowser();
    void okCloses();
    void licenceAndThirdPartyNotices_data();
    void licenceAndThirdPartyNotices();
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
    QCOMPARE(about.findChild<QLabel *>("lblVersion")->text(), QString("Lockora " + ProgramVersion::text() + "W"));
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
    // Opened through the desktop's opener, which can say there is no browser.
    QVERIFY(!link->openExternalLinks());
    QCOMPARE(link->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QCOMPARE(link->textFormat(), Qt::RichText);
    QCOMPARE(link->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

void TestAboutDialog::linkWithoutBrowser_data()
{
    QTest::addColumn<bool>("browser");
    QTest::newRow("a browser") << true;
    QTest::newRow("no browser: the address is shown") << false;
}

void TestAboutDialog::linkWithoutBrowser()
{
    QFETCH(bool, browser);
    struct Desktop : FileOpener
    {
        bool open(const QString &) override { return false; }
        bool openUrl(const QUrl &url) override
        {
            asked << url;
            return hasBrowser;
        }
        bool hasBrowser = true;
        QList<QUrl> asked;
    } desktop;
    desktop.hasBrowser = browser;
    FileOpener::setInstance(&desktop);
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    if (!browser)
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    AboutDialog about;
    about.show();
    auto *link = about.findChild<QLabel *>("lblSLA");
    emit link->linkActivated(QString::fromUtf8(ProductLinks::privacyUrl));
    FileOpener::setInstance(nullptr);
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(desktop.asked, QList<QUrl>{QUrl(QString::fromUtf8(ProductLinks::privacyUrl))});
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), browser ? 0 : 1);
    if (!browser)
        QVERIFY(asked.first().text.endsWith(QStringLiteral("Its address is:\n") + QString::fromUtf8(ProductLinks::privacyUrl)));
}

void TestAboutDialog::okCloses()
{
    AboutDialog about;
    QTimer::singleShot(0, about.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
                       &QPushButton::click);
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

void TestAboutDialog::licenceAndThirdPartyNotices_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("licence") << "licence" << "LicenceDialog"
                             << QStringList{"either version 3 of the License, or (at your option) any later version",
                                            "GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007",
                                            "END OF TERMS AND CONDITIONS"};
    QTest::newRow("third-party") << "third-party" << "ThirdPartyDialog"
                                 << QStringList{"Qt " + QString(qVersion()), "OpenSSL 3.",
                                                "GNU LESSER GENERAL PUBLIC LICENSE", "Apache License",
                                                "Version 2.0, January 2004", "GNU GENERAL PUBLIC LICENSE"};
}

void TestAboutDialog::licenceAndThirdPartyNotices()
{
    QFETCH(QString, link);
    QFETCH(QString, dialog);
    QFETCH(QStringList, texts);
    AboutDialog about;
    auto *label = about.findChild<QLabel *>("lblLicences");
    QVERIFY(label->text().contains("\"" + link + "\""));
    QVERIFY(label->text().contains("License") && label->text().contains("Third-party software"));
    QString shown;
    bool found = false;
    whenModalShown(dialog, [&](QWidget *page) { shown = page->findChild<QTextBrowser *>("txtLicence")->toPlainText(); },
                   &found);
    emit label->linkActivated(link);
    QVERIFY(found);
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text));
    // The whole licence, not an excerpt.
    QVERIFY(LicenceDialog::licenceText("GPL-3.0").size() > 30000);
    QVERIFY(LicenceDialog::licenceText("Apache-2.0").size() > 10000);
    QVERIFY(LicenceDialog::licenceText("LGPL-3.0").size() > 7000);
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
