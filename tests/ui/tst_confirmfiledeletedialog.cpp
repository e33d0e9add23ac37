#include "confirmfiledeletedialog.h"
#include "dialogdriver.h"
#include "veksettings.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestConfirmFileDeleteDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName("Lockora"); }
    void init();
    void question_data();
    void question();

private:
    bool storedDoNotAsk();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfirmFileDeleteDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(m_dir->filePath("config.dat"));
    QCOMPARE(settings->read(), 0); // no file yet: every value gone
}

bool TestConfirmFileDeleteDialog::storedDoNotAsk()
{
    VEKSettings stored;
    stored.setFileName(m_dir->filePath("config.dat"));
    return stored.read() == 0 && stored.value("DoNotAsk", false).toBool();
}

void TestConfirmFileDeleteDialog::question_data()
{
    QTest::addColumn<bool>("doNotAsk");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("answer"); // yes, no, escape, lock
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");

    QTest::newRow("DoNotAsk set") << true << false << "" << true << false << true;
    QTest::newRow("Yes") << false << false << "yes" << true << true << false;
    QTest::newRow("ticked, Yes") << false << true << "yes" << true << true << true;
    QTest::newRow("ticked, No") << false << true << "no" << false << true << false;
    QTest::newRow("ticked, Escape") << false << true << "escape" << false << true << false;
    QTest::newRow("ticked, lock") << false << true << "lock" << false << true << false;
}

void TestConfirmFileDeleteDialog::question()
{
    QFETCH(bool, doNotAsk);
    QFETCH(bool, tick);
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    if (doNotAsk) {
        VEKSettings::getInstance()->setValue("DoNotAsk", true);
        QCOMPARE(VEKSettings::getInstance()->write(), 0);
    }

    QWidget mainWindow;
    QAction lock;
    bool asked = false;
    QString title;
    whenModalShown("ConfirmFileDeleteDialog", [&](QWidget *dialog) {
        title = dialog->windowTitle();
        // Never narrower than the form; wider where the font needs it.
        QVERIFY(dialog->width() >= 268 && dialog->height() >= 128);
        QCOMPARE(dialog->findChild<QCheckBox *>("chkDoNotAsk")->text(), QString("Don\u2019t ask this question again."));
        if (tick)
            dialog->findChild<QCheckBox *>("chkDoNotAsk")->click();
        if (answer == "yes")
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnYes"), Qt::LeftButton);
        else if (answer == "no")
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnNo"), Qt::LeftButton);
        else if (answer == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            lock.trigger();
    }, &asked);
    const bool result = ConfirmFileDeleteDialog::confirm(&mainWindow, [&](ConfirmFileDeleteDialog *dialog) {
        connect(&lock, &QAction::triggered, dialog, &QDialog::reject);
    });
    QCoreApplication::processEvents(); // the driver's timer runs even when no dialog came

    QTEST(result, "result");
    QTEST(asked, "asked");
    if (asked)
        QCOMPARE(title, QString("Lockora\u2122 - Confirm file delete"));
    QCOMPARE(storedDoNotAsk(), stored);

    // The next deletion asks again unless the answer was stored.
    bool askedAgain = false;
    whenModalShown("ConfirmFileDeleteDialog", [](QWidget *dialog) { dialog->close(); }, &askedAgain);
    ConfirmFileDeleteDialog::confirm(&mainWindow);
    QCoreApplication::processEvents();
    QCOMPARE(askedAgain, !stored);
}

QTEST_MAIN(TestConfirmFileDeleteDialog)
#include "tst_confirmfiledeletedialog.moc"
