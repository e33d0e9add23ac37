#include "aboutdialog.h"
#include "licencedialog.h"
#include "brlitecreatepassworddialog.h"
#include "changepassworddialog.h"
#include "confirmfiledeletedialog.h"
#include "optionsdialog.h"
#include "vekclock.h"
#include "vekmessagebox.h"
#include "vekprogressdialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

// Pictures of every dialog of this library for a look by eye, in <build>/artifacts/screens/.
// Each dialog is shown in a state a user meets; a text that its widget cannot show whole
// fails the test.
class TestDialogScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screens_data();
    void screens();

private:
    std::unique_ptr<QWidget> m_mainWindow;
};

namespace {

using Maker = std::function<std::unique_ptr<QWidget>(QWidget *mainWindow)>;

void type(QWidget *dialog, const char *field, const QString &text)
{
    dialog->findChild<QLineEdit *>(field)->setText(text);
}

// The create-password dialog with its password, its repetition and its hint typed.
Maker createPassword(const QStringList &typed)
{
    return [typed](QWidget *mainWindow) {
        auto dialog = std::make_unique<BrLiteCreatePasswordDialog>(mainWindow);
        dialog->setWindowTitle("Lockora\u2122 - Create Password");
        const char *fields[] = {"lnePassword", "lneRePassword", "passwordHint"};
        for (int i = 0; i < typed.size(); ++i)
            type(dialog.get(), fields[i], typed[i]);
        return std::unique_ptr<QWidget>(std::move(dialog));
    };
}

std::unique_ptr<QWidget> optionsOnTab(QWidget *mainWindow, int tab)
{
    auto options = std::make_unique<OptionsDialog>(mainWindow);
    options->setWindowTitle("Lockora\u2122 - Options");
    options->setRetentionChecked(true);
    options->setNumberOfBackupsEnabled(true);
    options->setNumberOfBackups(5);
    options->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
    return options;
}

// Widgets whose text is cut off: a label or button narrower than its text needs.
QStringList clippedTexts(QWidget *dialog)
{
    QStringList clipped;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (label && (label->text().isEmpty() || label->wordWrap()
                      || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored))
            continue;
        if (!label && (!button || button->text().isEmpty()))
            continue;
        // A pixel of leading may go (the message lines are 12 pixels high by design).
        if (w->sizeHint().width() > w->width() || w->minimumSizeHint().height() > w->height() + 1)
            clipped << QStringLiteral("%1 (%2x%3, needs %4x%5)")
                           .arg(w->objectName())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->sizeHint().width())
                           .arg(w->minimumSizeHint().height());
    }
    return clipped;
}

} // namespace

Q_DECLARE_METATYPE(Maker)

void TestDialogScreens::initTestCase()
{
    QCoreApplication::setApplicationName("Lockora");
    QStandardPaths::setTestModeEnabled(true);
    VEKMessageBox::setAnswersRequired(true);
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setWindowTitle("Lockora\u2122");
    QVERIFY(QDir().mkpath(LOCKORA_SCREENS_DIR));
}

void TestDialogScreens::screens_data()
{
    QTest::addColumn<Maker>("make");

    QTest::newRow("create-password-empty") << createPassword({});
    QTest::newRow("create-password-mismatch") << createPassword({"Harbour7", "harbour7", "Harbour7"});
    QTest::newRow("create-password-valid") << createPassword({"Harbour#1987", "Harbour#1987", "first boat"});
    QTest::newRow("change-password") << Maker([](QWidget *mw) {
        auto d = std::make_unique<ChangePasswordDialog>(mw, false);
        d->setWindowTitle("Lockora\u2122 - Change password");
        type(d.get(), "lneCurPwd", "old");
        type(d.get(), "lnePassword", "Harbour#1987");
        return d;
    });
    QTest::newRow("change-password-without-hint") << Maker([](QWidget *mw) {
        auto d = std::make_unique<ChangePasswordDialog>(mw, true);
        d->setWindowTitle("Lockora\u2122 - Change password");
        return d;
    });
    QTest::newRow("progress") << Maker([](QWidget *mw) {
        static QList<VEKProgressDialog *> open;
        auto d = std::make_unique<VEKProgressDialog>(mw, &open);
        d->reset();
        d->setTotalSize(300000000);
        d->setRemainingSize(200000000);
        d->setCurrentFileSize(100000000);
        d->setShowPercent(true);
        d->setInformation("Encrypting...", "/home/anna/Documents/Reports/2021/annual-report-final.pdf");
        d->show();
        d->setProgress(42);
        return d;
    });
    QTest::newRow("confirm-file-delete") << Maker([](QWidget *mw) {
        auto d = std::make_unique<ConfirmFileDeleteDialog>(mw);
        d->setWindowTitle("Lockora\u2122 - Confirm file delete");
        return d;
    });
    QTest::newRow("options-timeouts") << Maker([](QWidget *mw) { return optionsOnTab(mw, 0); });
    QTest::newRow("options-encryption") << Maker([](QWidget *mw) { return optionsOnTab(mw, 1); });
    QTest::newRow("options-locations") << Maker([](QWidget *mw) { return optionsOnTab(mw, 2); });
    QTest::newRow("options-advanced") << Maker([](QWidget *mw) { return optionsOnTab(mw, 3); });
    QTest::newRow("about") << Maker([](QWidget *mw) {
        auto d = std::make_unique<AboutDialog>();
        d->setWindowTitle(mw->windowTitle() + " - About");
        return d;
    });
    QTest::newRow("about-licence") << Maker([](QWidget *mw) {
        return std::make_unique<LicenceDialog>(mw, LicenceDialog::ProgramLicence);
    });
    QTest::newRow("about-third-party") << Maker([](QWidget *mw) {
        return std::make_unique<LicenceDialog>(mw, LicenceDialog::ThirdParty);
    });
}

void TestDialogScreens::screens()
{
    QFETCH(Maker, make);
    std::unique_ptr<QWidget> dialog = make(m_mainWindow.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QImage shot = dialog->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString file = QStringLiteral(LOCKORA_SCREENS_DIR "/%1.png").arg(QTest::currentDataTag());
    QVERIFY(shot.save(file));
    const QStringList clipped = clippedTexts(dialog.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
}

QTEST_MAIN(TestDialogScreens)
#include "tst_dialogscreens.moc"
