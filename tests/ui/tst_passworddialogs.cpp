#include "brlitecreatepassworddialog.h"
#include "changepassworddialog.h"
#include "passwordrules.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The rule patterns as the earlier program wrote them; they define the sets exactly.
const char *const DigitPattern = "(.*[0-9].*)";
const char *const LowerPattern = "(.*[a-z].*)";
const char *const UpperPattern = "(.*[A-Z].*)";
const char *const SpecialPattern = "(.*[;,:,-,_,=,+,\\,|,/,?,^,&,!,.,@,$,#,*,(,),%,~,<,>,{,}].*)";

QPushButton *okOf(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
}

QLineEdit *edit(QDialog *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(name);
}

QString boxes(QDialog *dialog)
{
    QString states;
    for (const char *name : {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"})
        states += dialog->findChild<QCheckBox *>(name)->isChecked() ? '1' : '0';
    return states;
}

QString labelText(QDialog *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(name)->text();
}

} // namespace

class TestPasswordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void predicatesMatchTheRuleSets();
    void predicatesOnTexts_data();
    void predicatesOnTexts();
    void ruleTable_data();
    void ruleTable();
    void hintAloneNeverEnablesOk();
    void nonAsciiRemovedInOneStep_data();
    void nonAsciiRemovedInOneStep();
    void nonAsciiElsewhereIsNotRefused();
    void okAndCancelReportActivity_data();
    void okAndCancelReportActivity();
    void changeDialogWithoutHint();
    void savePasswordHintWritesSettings();
    void changeStartsWithTheStoredHint();

private:
    std::unique_ptr<QDialog> makeDialog(const QString &kind);

    std::unique_ptr<QWidget> m_mainWindow;
};

void TestPasswordDialogs::init()
{
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setWindowTitle(QStringLiteral("Lockora\u2122"));
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
}

void TestPasswordDialogs::cleanup()
{
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKMessageBox::setAnswersRequired(false);
    m_mainWindow.reset();
}

std::unique_ptr<QDialog> TestPasswordDialogs::makeDialog(const QString &kind)
{
    if (kind == "create")
        return std::make_unique<BrLiteCreatePasswordDialog>(m_mainWindow.get());
    return std::make_unique<ChangePasswordDialog>(m_mainWindow.get(), false);
}

void TestPasswordDialogs::predicatesMatchTheRuleSets()
{
    const QRegularExpression digit(DigitPattern), lower(LowerPattern), upper(UpperPattern),
        special(SpecialPattern);
    QVERIFY(special.isValid());
    int specials = 0;
    for (uint u = 0; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue; // a lone surrogate is no text for the reference engine
        const QString one = QChar(ushort(u));
        const QString tag = QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'));
        QVERIFY2(containsDigit(one) == digit.match(one).hasMatch(), qPrintable(tag));
        QVERIFY2(containsLowerCase(one) == lower.match(one).hasMatch(), qPrintable(tag));
        QVERIFY2(containsUpperCase(one) == upper.match(one).hasMatch(), qPrintable(tag));
        QVERIFY2(containsSpecialChar(one) == special.match(one).hasMatch(), qPrintable(tag));
        QVERIFY2(containsNonAscii(one) == (u > 0x7F), qPrintable(tag));
        specials += containsSpecialChar(one);
    }
    QCOMPARE(specials, 25);
}

void TestPasswordDialogs::predicatesOnTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // digit, lower, upper, special, non-ASCII

    QTest::newRow("empty") << "" << "00000";
    QTest::newRow("all rules") << "Abcdef1!" << "11110";
    QTest::newRow("hyphen is no special") << "a-b" << "01000";
    QTest::newRow("backslash is no special") << "a\\b" << "01000";
    QTest::newRow("blank, quotes, brackets") << " \"'`[]" << "00000";
    QTest::newRow("comma is special") << "," << "00010";
    QTest::newRow("accented letter counts for no case") << QString::fromUtf8("\u00e9\u00c9") << "00001";
    QTest::newRow("surrogate pair") << QString::fromUtf8("x\U0001F511") << "01001";
    QTest::newRow("fullwidth digit") << QString::fromUtf8("\uff11") << "00001";
}

void TestPasswordDialogs::predicatesOnTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString got = QString("%1%2%3%4%5")
                            .arg(containsDigit(text))
                            .arg(containsLowerCase(text))
                            .arg(containsUpperCase(text))
                            .arg(containsSpecialChar(text))
                            .arg(containsNonAscii(text));
    QCOMPARE(got, expected);
}

void TestPasswordDialogs::ruleTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("boxes"); // length, case, digit, special
    QTest::addColumn<bool>("mismatchShown");
    QTest::addColumn<bool>("hintShown");
    QTest::addColumn<bool>("ok");

    for (const QString kind : {"create", "change"}) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(kind + ": " + name)) << kind; };
        row("nothing typed") << "" << "" << "" << "0000" << false << false << false;
        row("empty password, text in re-enter") << "" << "Abcdef1!" << "" << "0000" << false << false << false;
        row("all rules, same twice") << "Abcdef1!" << "Abcdef1!" << "" << "1111" << false << false << true;
        row("seven characters") << "Abcde1!" << "Abcde1!" << "" << "1111" << false << false << true;
        row("six characters") << "Abcd1!" << "Abcd1!" << "" << "0111" << false << false << false;
        row("lower case only") << "abcdef1!" << "abcdef1!" << "" << "1011" << false << false << false;
        row("no digit") << "Abcdefg!" << "Abcdefg!" << "" << "1101" << false << false << false;
        row("hyphen only") << "Abcdef-1" << "Abcdef-1" << "" << "1110" << false << false << false;
        row("backslash only") << "Abcdef\\1" << "Abcdef\\1" << "" << "1110" << false << false << false;
        row("blank only") << "Abcdef 1" << "Abcdef 1" << "" << "1110" << false << false << false;
        row("differs in case") << "Abcdef1!" << "abcdef1!" << "" << "1111" << true << false << false;
        row("re-enter still empty") << "Abcdef1!" << "" << "" << "1111" << false << false << false;
        row("hint equals password") << "Abcdef1!" << "Abcdef1!" << "Abcdef1!" << "1111" << false << true << false;
        row("hint differs in case") << "Abcdef1!" << "Abcdef1!" << "aBcdef1!" << "1111" << false << true << false;
        row("hint holds the password") << "Abcdef1!" << "Abcdef1!" << "my ABCDEF1! boat" << "1111" << false << true
                                       << false;
        row("hint holds a part of it") << "Abcdef1!" << "Abcdef1!" << "Abcdef" << "1111" << false << false << true;
    }
}

void TestPasswordDialogs::ruleTable()
{
    QFETCH(QString, kind);
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, hint);
    auto dialog = makeDialog(kind);
    edit(dialog.get(), "lnePassword")->setText(password);
    edit(dialog.get(), "lneRePassword")->setText(again);
    edit(dialog.get(), "passwordHint")->setText(hint);

    QTEST(boxes(dialog.get()), "boxes");
    QTEST(!labelText(dialog.get(), "lblPasswordMatch").isEmpty(), "mismatchShown");
    QTEST(!labelText(dialog.get(), "lblHintSameAsPass").isEmpty(), "hintShown");
    QTEST(okOf(dialog.get())->isEnabled(), "ok");
    if (labelText(dialog.get(), "lblPasswordMatch").size())
        QCOMPARE(labelText(dialog.get(), "lblPasswordMatch"), QString("Passwords do not match"));
    if (labelText(dialog.get(), "lblHintSameAsPass").size()) {
        QCOMPARE(labelText(dialog.get(), "lblHintSameAsPass"),
                 hint.size() == password.size() ? QString("Password hint cannot be the same as the password")
                                                : QString("Password hint cannot contain the password"));
        // Clearing the hint takes the message away and lets OK on at once.
        edit(dialog.get(), "passwordHint")->clear();
        QVERIFY(labelText(dialog.get(), "lblHintSameAsPass").isEmpty());
        QVERIFY(okOf(dialog.get())->isEnabled());
    }
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestPasswordDialogs::hintAloneNeverEnablesOk()
{
    for (const QString kind : {"create", "change"}) {
        auto dialog = makeDialog(kind);
        QVERIFY(!okOf(dialog.get())->isEnabled());
        QTest::keyClicks(edit(dialog.get(), "passwordHint"), "my hint");
        QVERIFY(!okOf(dialog.get())->isEnabled());
        QCOMPARE(boxes(dialog.get()), QString("0000"));
    }
}

void TestPasswordDialogs::nonAsciiRemovedInOneStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");  // after "Abcdef1!" in both fields
    QTest::addColumn<bool>("pasted");    // the whole text set at once, cursor at its end
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursor");

    for (const QString kind : {"create", "change"}) {
        QTest::newRow(qPrintable(kind + ": accented letter typed at the end"))
            << kind << QString::fromUtf8("\u00e9") << false << "Abcdef1!" << 8;
        QTest::newRow(qPrintable(kind + ": pasted text with three foreign characters"))
            << kind << QString::fromUtf8("\u00c4bcdef1!\U0001F511x\u00fc") << true << "bcdef1!x" << 8;
    }
}

void TestPasswordDialogs::nonAsciiRemovedInOneStep()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    auto dialog = makeDialog(kind);
    QLineEdit *password = edit(dialog.get(), "lnePassword");
    password->setText("Abcdef1!");
    edit(dialog.get(), "lneRePassword")->setText("Abcdef1!");
    QVERIFY(okOf(dialog.get())->isEnabled());
    VEKMessageBox::takeAsked();

    if (pasted)
        password->setText(typed);
    else // as a keyboard layout types it: keyClicks knows only ASCII
        QTest::sendKeyEvent(QTest::Click, password, Qt::Key_unknown, typed, Qt::NoModifier);

    QTEST(password->text(), "kept");
    QTEST(password->cursorPosition(), "cursor");
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].icon, QMessageBox::Warning);
    QCOMPARE(asked[0].title, QString("Lockora\u2122"));
    QCOMPARE(asked[0].text, QString("Please use English characters"));
    QCOMPARE(asked[0].buttons, QStringList{"OK"});
    // Refused until the next edit, even where the kept text passes.
    QVERIFY(!okOf(dialog.get())->isEnabled());
    if (!pasted) {
        QTest::keyClicks(edit(dialog.get(), "passwordHint"), "h");
        QVERIFY(okOf(dialog.get())->isEnabled());
    }
}

void TestPasswordDialogs::nonAsciiElsewhereIsNotRefused()
{
    const QString foreign = QString::fromUtf8("Abcdef1!\u00e9");
    auto change = std::make_unique<ChangePasswordDialog>(m_mainWindow.get(), false);
    edit(change.get(), "lneCurPwd")->setText(foreign);
    edit(change.get(), "lnePassword")->setText("Abcdef1!");
    edit(change.get(), "lneRePassword")->setText(foreign);
    QCOMPARE(change->getCurrentPassword(), foreign);
    QCOMPARE(edit(change.get(), "lneRePassword")->text(), foreign);
    QCOMPARE(labelText(change.get(), "lblPasswordMatch"), QString("Passwords do not match"));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    // The current password takes part in no rule: the new one may even equal it.
    edit(change.get(), "lneRePassword")->setText("Abcdef1!");
    edit(change.get(), "lneCurPwd")->setText("Abcdef1!");
    QVERIFY(okOf(change.get())->isEnabled());
    QCOMPARE(change->getNewPassword(), QString("Abcdef1!"));
}

void TestPasswordDialogs::okAndCancelReportActivity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("pressOk");
    for (const QString kind : {"create", "change"}) {
        QTest::newRow(qPrintable(kind + ": OK")) << kind << true;
        QTest::newRow(qPrintable(kind + ": Cancel")) << kind << false;
    }
}

void TestPasswordDialogs::okAndCancelReportActivity()
{
    QFETCH(QString, kind);
    QFETCH(bool, pressOk);
    auto dialog = makeDialog(kind);
    QCOMPARE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    QSignalSpy activity(dialog.get(), SIGNAL(userAction()));
    QTest::keyClicks(edit(dialog.get(), "lnePassword"), "Abcdef1!");
    QVERIFY(activity.count() >= 8); // typing in the field counts although the field takes the keys
    QTest::keyClicks(edit(dialog.get(), "lneRePassword"), "Abcdef1!");
    QTest::keyClicks(edit(dialog.get(), "passwordHint"), "boat");
    activity.clear();

    QDialogButtonBox *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
    QPushButton *button = buttons->button(pressOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QTimer::singleShot(0, button, &QPushButton::click);
    QCOMPARE(dialog->exec(), pressOk ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(activity.count(), 1);
    if (auto *create = qobject_cast<BrLiteCreatePasswordDialog *>(dialog.get())) {
        QCOMPARE(create->getPassword(), QString("Abcdef1!"));
        QCOMPARE(create->getPasswordHint(), QString("boat"));
    }
}

void TestPasswordDialogs::changeDialogWithoutHint()
{
    ChangePasswordDialog full(m_mainWindow.get(), false);
    ChangePasswordDialog noHint(m_mainWindow.get(), true);
    full.show();
    noHint.show();
    const QLineEdit *hint = edit(&full, "passwordHint");
    QVERIFY(hint->height() >= 22);
    QCOMPARE(noHint.height(), full.height() - hint->height());
    QCOMPARE(noHint.minimumHeight(), noHint.maximumHeight());
    for (const char *name : {"lblPasswordHint", "lblInfoOptional", "passwordHint"})
        QVERIFY2(!noHint.findChild<QWidget *>(name)->isVisible(), name);
    QVERIFY(noHint.findChild<QLabel *>("lblHintSameAsPass"));

    edit(&noHint, "lnePassword")->setText("Abcdef1!");
    edit(&noHint, "lneRePassword")->setText("Abcdef1!");
    QVERIFY(okOf(&noHint)->isEnabled());
    QCOMPARE(noHint.getPasswordHint(), QString());
}

void TestPasswordDialogs::savePasswordHintWritesSettings()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("config.dat");
    VEKSettings::getInstance()->setFileName(file);
    ChangePasswordDialog dialog(m_mainWindow.get(), false);
    edit(&dialog, "passwordHint")->setText("first boat");
    dialog.savePasswordHint();
    VEKSettings stored;
    stored.setFileName(file);
    QCOMPARE(stored.read(), 0);
    QCOMPARE(stored.value("passwordhint").toString(), QString("first boat"));

    // Written even when nothing changed.
    QVERIFY(QFile::remove(file));
    dialog.savePasswordHint();
    QVERIFY(QFile::exists(file));
}

void TestPasswordDialogs::changeStartsWithTheStoredHint()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue("passwordhint", "the Boat#12 of 2019");
    const auto forget = qScopeGuard([settings] { settings->setValue("passwordhint", QString()); });
    ChangePasswordDialog dialog(m_mainWindow.get(), false);
    QCOMPARE(edit(&dialog, "passwordHint")->text(), QString("the Boat#12 of 2019"));
    edit(&dialog, "lnePassword")->setText("Abcdef1!");
    edit(&dialog, "lneRePassword")->setText("Abcdef1!");
    QVERIFY(okOf(&dialog)->isEnabled());
    QCOMPARE(dialog.getPasswordHint(), QString("the Boat#12 of 2019"));
    // A stored hint that would now give the new password away holds OK back.
    edit(&dialog, "lnePassword")->setText("boAT#12");
    edit(&dialog, "lneRePassword")->setText("boAT#12");
    QCOMPARE(boxes(&dialog), QString("1111"));
    QVERIFY(!okOf(&dialog)->isEnabled());
    QCOMPARE(labelText(&dialog, "lblHintSameAsPass"), QString("Password hint cannot contain the password"));

    ChangePasswordDialog noHint(m_mainWindow.get(), true);
    QCOMPARE(noHint.getPasswordHint(), QString());
}

QTEST_MAIN(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
