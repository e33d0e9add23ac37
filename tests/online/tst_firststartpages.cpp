#include "veltaro_eula.h"
#include "veltaro_howto.h"
#include "veltaroregisterdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

class TestFirstStartPages : public QObject
{
    Q_OBJECT

private slots:
    void welcomeNextAccepts()
    {
        VeltaroRegisterDialog page(QStringLiteral("not shown"));
        QCOMPARE(page.objectName(), QStringLiteral("VeltaroRegisterDialog"));
        QCOMPARE(page.size(), QSize(787, 292));
        QVERIFY(!(page.windowFlags() & Qt::WindowContextHelpButtonHint));
        QTimer::singleShot(0, page.findChild<QPushButton *>("btnNext"), &QPushButton::click);
        QCOMPARE(page.exec(), int(QDialog::Accepted));
        QTimer::singleShot(0, &page, &QDialog::close);
        QCOMPARE(page.exec(), int(QDialog::Rejected));
    }

    void licenceNextNeedsTheBox()
    {
        veltaro_eula page;
        auto *next = page.findChild<QPushButton *>("btnNext");
        auto *box = page.findChild<QCheckBox *>("checkBox");
        QVERIFY(next->styleSheet().contains(":/res/grayballon.png"));

        page.show();
        next->click();
        QVERIFY(page.isVisible()); // inert while unticked
        QCOMPARE(page.result(), 0);

        box->setChecked(true);
        QVERIFY(next->styleSheet().contains(":/res/greenballon2.png"));
        QVERIFY(!next->styleSheet().contains("grayballon"));
        box->setChecked(false);
        QVERIFY(next->styleSheet().contains(":/res/grayballon.png"));

        // The words beside the box tick it too.
        QTest::mouseClick(page.findChild<QLabel *>("lblRead"), Qt::LeftButton);
        QVERIFY(box->isChecked());
        next->click();
        QVERIFY(!page.isVisible());
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    void licenceClosedRejectsEvenTicked()
    {
        veltaro_eula page;
        page.findChild<QCheckBox *>("checkBox")->setChecked(true);
        QTimer::singleShot(0, &page, &QDialog::close);
        QCOMPARE(page.exec(), int(QDialog::Rejected));
    }

    void licenceShowsTheProgramLicence()
    {
        veltaro_eula page;
        page.show();
        const QString shown = page.findChild<QTextBrowser *>("txtVLTR_EULA")->toPlainText();
        QVERIFY(shown.startsWith("Lockora is free software"));
        QVERIFY(shown.contains("either version 3 of the License, or (at your option) any later version"));
        QVERIFY(shown.contains("GNU GENERAL PUBLIC LICENSE"));
        QVERIFY(shown.contains("END OF TERMS AND CONDITIONS"));
        QVERIFY(!page.findChild<QTextBrowser *>("txtBR_EULA")->isVisible());
        QCOMPARE(page.findChild<QLabel *>("lblPrivacy")->isVisible(),
                 !veltaro_eula::privacyStatementUrl().isEmpty());
    }

    void howToBox()
    {
        veltaro_howto page;
        QCOMPARE(page.width(), 549);
        QVERIFY(!page.isDoNotShowChecked());
        page.setDoNotShowChecked(true);
        QVERIFY(page.isDoNotShowChecked());
        QTimer::singleShot(0, page.findChild<QPushButton *>("btnNext"), &QPushButton::click);
        QCOMPARE(page.exec(), int(QDialog::Accepted));
        QVERIFY(page.isDoNotShowChecked());
    }
};

QTEST_MAIN(TestFirstStartPages)
#include "tst_firststartpages.moc"
