#include "dialogcentring.h"
#include "vekdialog.h"
#include "vekfiledialog.h"
#include "vekinputdialog.h"
#include "vekmessagebox.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A real event object of each type: Qt's handlers read the subclass's fields.
static std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    const QPointF p(5, 5);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return std::make_unique<QMouseEvent>(type, p, p, p, Qt::LeftButton, Qt::LeftButton,
                                             Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, "a");
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(p, p, QPoint(), QPoint(0, 120), Qt::NoButton,
                                             Qt::NoModifier, Qt::NoScrollPhase, false);
    case QEvent::FocusIn:
        return std::make_unique<QFocusEvent>(type);
    default:
        return std::make_unique<QEvent>(type);
    }
}

// Grows in its own show handling, as a message box fitting its text does.
class GrowingDialog : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        resize(420, 260);
        QDialog::showEvent(event);
    }
};

class TestDialogBases : public QObject
{
    Q_OBJECT

private slots:
    void activityEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("activity");
        QTest::newRow("press") << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("double click") << int(QEvent::MouseButtonDblClick) << true;
        QTest::newRow("key press") << int(QEvent::KeyPress) << true;
        QTest::newRow("key release") << int(QEvent::KeyRelease) << true;
        QTest::newRow("what's this") << int(QEvent::EnterWhatsThisMode) << true;
        QTest::newRow("frame press") << int(QEvent::NonClientAreaMouseButtonPress) << true;
        QTest::newRow("frame double click") << int(QEvent::NonClientAreaMouseButtonDblClick) << true;
        QTest::newRow("release") << int(QEvent::MouseButtonRelease) << false;
        QTest::newRow("move") << int(QEvent::MouseMove) << false;
        QTest::newRow("wheel") << int(QEvent::Wheel) << false;
        QTest::newRow("focus in") << int(QEvent::FocusIn) << false;
    }

    void activityEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, activity);
        VEKDialog dialog;
        VEKMessageBox box(QMessageBox::Warning, "t", "x");
        VEKInputDialog input(nullptr, "t", "l");
        VEKFileDialog files;
        QList<QPair<QWidget *, QSignalSpy *>> spies{
            {&dialog, new QSignalSpy(&dialog, &VEKDialog::userAction)},
            {&box, new QSignalSpy(&box, &VEKMessageBox::userAction)},
            {&input, new QSignalSpy(&input, &VEKInputDialog::userAction)},
            {&files, new QSignalSpy(&files, &VEKFileDialog::userAction)}};
        for (auto &s : spies) {
            std::unique_ptr<QEvent> event = makeEvent(static_cast<QEvent::Type>(type));
            QApplication::sendEvent(s.first, event.get());
            QCOMPARE(s.second->count(), activity ? 1 : 0);
            delete s.second;
        }
    }

    void keyConsumedByChildIsNoActivity()
    {
        VEKDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        QSignalSpy spy(&dialog, &VEKDialog::userAction);
        dialog.show();
        // The field takes the presses; only their releases travel on to the dialog.
        QTest::keyPress(edit, Qt::Key_S);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(edit->text(), QString("s"));
        QTest::mouseClick(&dialog, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void inputDialogOkNeedsText()
    {
        VEKInputDialog text(nullptr, "Rename", "Name:");
        text.show();
        QPushButton *ok = text.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(text.findChild<QLineEdit *>(), " ");
        QVERIFY(ok->isEnabled());
        text.setTextValue(QString());
        QVERIFY(!ok->isEnabled());

        VEKInputDialog number(nullptr, "Days", "Days:", QInputDialog::IntInput);
        number.show();
        QVERIFY(number.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(number.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    }

    void fileDialogClosesOnlyWithSelection()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("a.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        VEKFileDialog dialog(nullptr, "Add", dir.path());
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
        QSignalSpy spy(&dialog, &QFileDialog::filesSelected);
        dialog.show();
        dialog.selectFile(QString());
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(spy.count(), 0);
        dialog.selectFile(dir.filePath("a.txt"));
        dialog.accept();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList(dir.filePath("a.txt")));
    }

    void messageBoxAnswers()
    {
        VEKMessageBox::takeAsked();
        VEKMessageBox::pushAnswer(" No ");
        VEKMessageBox::pushAnswer(QMessageBox::Yes);
        VEKMessageBox::pushCloseAnswer();

        VEKMessageBox custom(QMessageBox::Question, "Lockora", "Replace?");
        custom.addButton(" Yes ", QMessageBox::ActionRole);
        QAbstractButton *no = custom.addButton(" No ", QMessageBox::ActionRole);
        custom.exec();
        QCOMPARE(custom.clickedButton(), no);

        QCOMPARE(VEKMessageBox::show(nullptr, QMessageBox::Question, "Lockora", "Sure?",
                                     QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::Yes);
        QCOMPARE(VEKMessageBox::show(nullptr, QMessageBox::Warning, "Lockora", "Failed"),
                 QMessageBox::NoButton);
        QCOMPARE(VEKMessageBox::pendingAnswers(), 0);

        VEKMessageBox::setAnswersRequired(true);
        QCOMPARE(VEKMessageBox::show(nullptr, QMessageBox::Warning, "Lockora", "Nobody answers"),
                 QMessageBox::NoButton);
        VEKMessageBox::setAnswersRequired(false);

        const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked.at(0).text, QString("Replace?"));
        QCOMPARE(asked.at(0).buttons, QStringList({"Yes", "No"}));
        QCOMPARE(asked.at(2).icon, QMessageBox::Warning);
        QCOMPARE(asked.at(3).text, QString("Nobody answers"));
        QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    }

    void dialogsOpenCentredOnTheirWindow()
    {
        DialogCentring::install();
        QWidget window;
        window.setGeometry(40, 30, 800, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint middle = window.frameGeometry().center();

        // One that places itself keeps its place.
        QDialog placed(&window);
        placed.resize(200, 100);
        placed.show();
        placed.setGeometry(60, 50, 200, 100);

        // A form that takes its final size only while it shows.
        GrowingDialog grows(&window);
        grows.show();
        QTRY_VERIFY2((grows.frameGeometry().center() - middle).manhattanLength() <= 4,
                     qPrintable(QString("%1,%2").arg(grows.frameGeometry().center().x()).arg(grows.frameGeometry().center().y())));
        QCOMPARE(grows.size(), QSize(420, 260));
        QCOMPARE(placed.geometry().topLeft(), QPoint(60, 50));
    }
};

QTEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"
