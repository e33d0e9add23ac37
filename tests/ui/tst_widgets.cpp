#include "clickablelabel.h"
#include "elidedlabel.h"
#include "multilinebutton.h"
#include "splashscreen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QToolButton>
#include <QMenu>

#include <QSignalSpy>
#include <QtTest>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void clickableLabelPresses_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void clickableLabelPresses()
    {
        QFETCH(int, button);
        ClickableLabel label;
        label.setText(QStringLiteral("I agree"));
        QSignalSpy clicked(&label, &ClickableLabel::labelClicked);
        QTest::mousePress(&label, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseRelease(&label, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), 1);
    }

    void multiLineButtonTexts()
    {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::green);
        MultiLineButton button(QIcon(pixmap), QStringLiteral("Synchronize"));
        QCOMPARE(button.mainText(), QStringLiteral("Synchronize"));
        button.setText(QStringLiteral("3 changes"));
        button.setSubText(QStringLiteral("pending"));
        QCOMPARE(button.mainText(), QStringLiteral("3 changes"));
        QCOMPARE(button.subText(), QStringLiteral("pending"));
        QVERIFY(button.QPushButton::text().isEmpty());
        QVERIFY(button.isFlat());
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
