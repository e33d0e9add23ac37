#include "dialogdriver.h"
#include "optionsdialog.h"
#include "storedsettings.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The main window's copies of the backup and mount settings, read at start-up.
struct Program
{
    bool retention = false;
    int backups = 5;
    int location = 0;
    int mount = 0;
    QString backupPath;

    OptionsDialog::ProgramValues values() { return {retention, backups, location, mount, backupPath}; }
};

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// One user action on the dialog: "timeout=5", "expire=0", "backups=7", "location=1",
// "mount=2", or a click on "reset", "vaultpassword", "forget", "retention", "startOnLogin".
void act(QWidget *dialog, const QString &action)
{
    const QString name = action.section('=', 0, 0);
    const int value = action.section('=', 1).toInt();
    if (name == "timeout")
        child<QSpinBox>(dialog, "spinBoxTimeout")->setValue(value);
    else if (name == "expire")
        child<QSpinBox>(dialog, "spinBoxPasswordExpire")->setValue(value);
    else if (name == "backups")
        child<QSpinBox>(dialog, "spinBoxNumOfBackup")->setValue(value);
    else if (name == "location")
        child<QComboBox>(dialog, "cboBackupLocation")->setCurrentIndex(value);
    else if (name == "mount")
        child<QComboBox>(dialog, "cboMountType")->setCurrentIndex(value);
    else if (name == "reset")
        QTest::mouseClick(child<QPushButton>(dialog, "btnResetConfirm"), Qt::LeftButton);
    else if (name == "vaultpassword")
        child<QCheckBox>(dialog, "cbPassword")->click();
    else if (name == "forget")
        child<QPushButton>(dialog, "pushButton")->click(); // its group is hidden
    else if (name == "retention")
        child<QCheckBox>(dialog, "chkRetention")->click();
    else if (name == "startOnLogin")
        child<QCheckBox>(dialog, "checkBox")->click();
    else
        QFAIL(qPrintable("unknown action " + action));
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedValues_data();
    void storedValues();
    void restartBoxOncePerChange();
    void spinBoxRangesHold();
    void controlsAtOpening();

private:
    void store(const QVariantMap &values);
    // What the Options command does: fill the dialog from the settings and the program's
    // copies, run it, and after OK save. Returns the dialog's result.
    int runOptions(Program &program, const std::function<void(QWidget *)> &user);
    QString configFile() const { return m_dir->filePath("config.dat"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOptionsDialog::initTestCase()
{
    QCoreApplication::setApplicationName("Lockora");
    QStandardPaths::setTestModeEnabled(true);
}

void TestOptionsDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    VEKSettings::getInstance()->setFileName(configFile());
    QCOMPARE(VEKSettings::getInstance()->read(), 0);
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
}

void TestOptionsDialog::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
}

void TestOptionsDialog::store(const QVariantMap &values)
{
    VEKSettings *settings = VEKSettings::getInstance();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings->setValue(it.key(), it.value());
    QCOMPARE(settings->write(), 0);
}

int TestOptionsDialog::runOptions(Program &program, const std::function<void(QWidget *)> &user)
{
    VEKSettings *settings = VEKSettings::getInstance();
    QWidget mainWindow;
    OptionsDialog dialog(&mainWindow);
    bool resetConfirm = false;
    connect(&dialog, &OptionsDialog::saveReset, [&] { resetConfirm = true; });

    const int cipher = settings->value("encryptionMethod", 1).toInt();
    dialog.setAES128Checked(cipher == 1);
    dialog.setAES256Checked(cipher == 2);
    dialog.setAES512Checked(cipher == 3);
    dialog.setAES1024Checked(cipher == 4);
    dialog.setResetConfirmEnabled(settings->value("DoNotAsk", false).toBool());
    dialog.setPasswordExpireDays(settings->value("DayOfChangePasswordRemind", 0).toInt());
    dialog.setTimeout(settings->value("MinuteOfTimeOut", 10).toInt());
    dialog.setSettingsFile(configFile());
    dialog.setStartOnLogin(settings->value("StartOnLogin", 0).toInt());
    dialog.setBackupLocation(program.location);
    dialog.setRetentionChecked(program.retention);
    dialog.setNumberOfBackupsEnabled(program.retention);
    dialog.setNumberOfBackups(program.backups);
    dialog.setMountType(program.mount);

    bool shown = false;
    whenModalShown("OptionsDialog", user, &shown);
    const int result = dialog.exec();
    if (!shown)
        qWarning("the options dialog did not come up");
    if (result == QDialog::Accepted)
        dialog.saveSettings(resetConfirm, program.values());
    return result;
}

void TestOptionsDialog::storedValues_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantMap>("expected"); // an invalid value: the key is absent

    const QVariant absent;
    QTest::newRow("defaults, OK")
        << QVariantMap() << QStringList() << true
        << QVariantMap{{"encryptionMethod", 1}, {"DayOfChangePasswordRemind", 0}, {"MinuteOfTimeOut", 10},
                       {"RetentionBackup", false}, {"StartOnLogin", 0}, {"NumberOfBackups", absent},
                       {"BackupLocation", absent}, {"MountType", absent}, {"DoNotAsk", absent}};
    QTest::newRow("changes, Cancel")
        << QVariantMap{{"MinuteOfTimeOut", 10}}
        << QStringList{"timeout=5", "expire=30", "retention", "backups=7", "location=1", "mount=2", "startOnLogin"}
        << false
        << QVariantMap{{"MinuteOfTimeOut", 10}, {"DayOfChangePasswordRemind", absent}, {"RetentionBackup", absent},
                       {"NumberOfBackups", absent}, {"BackupLocation", absent}, {"MountType", absent},
                       {"StartOnLogin", absent}};
    QTest::newRow("immediate writes survive Cancel")
        << QVariantMap{{"DoNotAsk", true}, {"PasswordSaved", true}} << QStringList{"reset", "vaultpassword", "forget", "timeout=3"}
        << false
        << QVariantMap{{"DoNotAsk", false}, {"vaultpassword", true}, {"PasswordSaved", false}, {"MinuteOfTimeOut", absent}};
    QTest::newRow("vault password box ticked twice")
        << QVariantMap() << QStringList{"vaultpassword", "vaultpassword"} << false
        << QVariantMap{{"vaultpassword", false}};
    QTest::newRow("reset, OK") << QVariantMap{{"DoNotAsk", true}} << QStringList{"reset"} << true
                               << QVariantMap{{"DoNotAsk", false}};
    QTest::newRow("timeout and expiry 0") << QVariantMap() << QStringList{"timeout=0", "expire=0"} << true
                                          << QVariantMap{{"MinuteOfTimeOut", 0}, {"DayOfChangePasswordRemind", 0}};
    QTest::newRow("retention on, new number")
        << QVariantMap{{"RetentionBackup", false}, {"NumberOfBackups", 5}} << QStringList{"retention", "backups=7"}
        << true << QVariantMap{{"RetentionBackup", true}, {"NumberOfBackups", 7}};
    QTest::newRow("retention off keeps the number")
        << QVariantMap{{"RetentionBackup", true}, {"NumberOfBackups", 5}} << QStringList{"backups=9", "retention"}
        << true << QVariantMap{{"RetentionBackup", false}, {"NumberOfBackups", 5}};
    QTest::newRow("retention on, number as before")
        << QVariantMap{{"RetentionBackup", true}} << QStringList() << true
        << QVariantMap{{"RetentionBackup", true}, {"NumberOfBackups", absent}};
    QTest::newRow("stored AES 512 shows AES 128, OK stores 1")
        << QVariantMap{{"encryptionMethod", 3}} << QStringList() << true << QVariantMap{{"encryptionMethod", 1}};
    QTest::newRow("stored AES 512, Cancel") << QVariantMap{{"encryptionMethod", 3}} << QStringList() << false
                                            << QVariantMap{{"encryptionMethod", 3}};
    QTest::newRow("backup location to documents") << QVariantMap() << QStringList{"location=1"} << true
                                                   << QVariantMap{{"BackupLocation", 1}};
    QTest::newRow("backup location unchanged") << QVariantMap{{"BackupLocation", 1}} << QStringList() << true
                                               << QVariantMap{{"BackupLocation", 1}};
    QTest::newRow("mount type") << QVariantMap() << QStringList{"mount=2"} << true << QVariantMap{{"MountType", 2}};
    QTest::newRow("start on login") << QVariantMap() << QStringList{"startOnLogin"} << true
                                    << QVariantMap{{"StartOnLogin", 2}};
}

void TestOptionsDialog::storedValues()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, actions);
    QFETCH(bool, ok);
    QFETCH(QVariantMap, expected);
    store(stored);
    Program program;
    VEKSettings *settings = VEKSettings::getInstance();
    program.retention = settings->value("RetentionBackup", false).toBool();
    program.backups = settings->value("NumberOfBackups", 5).toInt();
    program.location = settings->value("BackupLocation", 0).toInt();
    program.mount = settings->value("MountType", 0).toInt();
    const Program before = program;

    const int result = runOptions(program, [&](QWidget *dialog) {
        // Vaults get AES 128 only, whatever was stored.
        QVERIFY(child<QRadioButton>(dialog, "radAES128")->isChecked());
        for (const char *name : {"radAES256", "radAES512", "radAES1024"})
            QVERIFY2(!child<QRadioButton>(dialog, name)->isEnabled(), name);
        for (const QString &action : actions)
            act(dialog, action);
        QTest::mouseClick(child<QPushButton>(dialog, ok ? "btnOk" : "btnCancel"), Qt::LeftButton);
    });
    QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));

    QCOMPARE(settingsDifferences(configFile(), expected), QString());

    // The program's copies follow what was written, and only that.
    if (!ok) {
        QCOMPARE(program.retention, before.retention);
        QCOMPARE(program.location, before.location);
        QCOMPARE(program.backupPath, before.backupPath);
    } else if (expected.value("BackupLocation").toInt() == 1 && before.location != 1) {
        QCOMPARE(program.location, 1);
        QCOMPARE(program.backupPath,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Lockora/Backup");
    } else {
        QCOMPARE(program.backupPath, before.backupPath);
    }
    QCOMPARE(VEKMessageBox::takeAsked().size(), ok && actions.contains("mount=2") ? 1 : 0);
}

void TestOptionsDialog::restartBoxOncePerChange()
{
    Program program;
    const auto pressOk = [](QWidget *dialog) { QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton); };
    runOptions(program, [&](QWidget *dialog) {
        act(dialog, "mount=1");
        pressOk(dialog);
    });
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].icon, QMessageBox::Information);
    QCOMPARE(asked[0].title, QString("Lockora\u2122"));
    QCOMPARE(asked[0].text, QString("You will need to restart the application for these changes to take effect"));
    QCOMPARE(program.mount, 1);

    runOptions(program, pressOk);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestOptionsDialog::spinBoxRangesHold()
{
    struct Case
    {
        int timeout, expire, backups;
        QVariantMap stored;
    };
    const QList<Case> cases{{500, 1000, 30, {{"MinuteOfTimeOut", 120}, {"DayOfChangePasswordRemind", 999}, {"NumberOfBackups", 20}}},
                            {-1, -1, 0, {{"MinuteOfTimeOut", 0}, {"DayOfChangePasswordRemind", 0}, {"NumberOfBackups", 1}}}};
    for (const Case &c : cases) {
        Program program;
        program.retention = true;
        runOptions(program, [&](QWidget *dialog) {
            auto *options = static_cast<OptionsDialog *>(dialog);
            options->setTimeout(c.timeout);
            options->setPasswordExpireDays(c.expire);
            options->setNumberOfBackups(c.backups);
            QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        });
        QCOMPARE(settingsDifferences(configFile(), c.stored), QString());
    }
}

void TestOptionsDialog::controlsAtOpening()
{
    store({{"vaultpassword", true}});
    Program program;
    runOptions(program, [&](QWidget *dialog) {
        QCOMPARE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
        QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
        QCOMPARE(child<QPushButton>(dialog, "btnOk")->text(), QString("OK"));
        QVERIFY(!child<QGroupBox>(dialog, "gbAutoLogin")->isVisible());
        QVERIFY(!child<QGroupBox>(dialog, "gbAutoStart")->isVisible());
        QVERIFY(!child<QCheckBox>(dialog, "cbPassword")->isChecked()); // whatever is stored
        QVERIFY(!child<QPushButton>(dialog, "btnResetConfirm")->isEnabled());

        // Retention governs the number box; the location its folder.
        auto *number = child<QSpinBox>(dialog, "spinBoxNumOfBackup");
        QVERIFY(!number->isEnabled());
        act(dialog, "retention");
        QVERIFY(number->isEnabled());
        act(dialog, "retention");
        QVERIFY(!number->isEnabled());
        auto *backup = child<QGroupBox>(dialog, "BackupOptoins");
        QCOMPARE(backup->toolTip(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Backup");
        act(dialog, "location=1");
        QCOMPARE(backup->toolTip(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Lockora/Backup");

        // "reset remembered password" gives way once used.
        act(dialog, "forget");
        QVERIFY(!child<QPushButton>(dialog, "pushButton")->isEnabled());
    });
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
