#include "devicemonitor.h"
#include "dialogdriver.h"
#include "vekdialog.h"
#include "localdirtreeview.h"
#include "veklistview.h"
#include "vektreeview.h"
#include "drivefixture.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "stalelock.h"
#include "sysfsfixture.h"
#include "vaultrefreshcontroller.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekmessagebox.h"
#include "veksettings.h"
#include "vaultwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolBar>
#include <QComboBox>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QStackedWidget>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>


class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formObjectsAndMenus();
    void actionShortcutsAndIcons();
    void dirViewNeverVisible();

    void localeTable_data();
    void localeTable();
    void commandLineLanguage_data();
    void commandLineLanguage();
    void languageBoxSwitches();
    void everyTranslationInstalls();
    void shortcutsInEveryLanguage_data();
    void shortcutsInEveryLanguage();
    void datesInTheLanguagesFormat_data();
    void datesInTheLanguagesFormat();
    void storedLanguageIgnoredWithSwitch();

    void secondInstanceRefused();
    void staleLockTakenOver_data();
    void staleLockTakenOver();
    void unusableLockLetsStartGoOn();

    void shutDownWritesLayoutAndUpdateCheck();
    void shutDownSavesVaultsUnderTheLock();
    void closeRefusedWhileCopying();

    void showMessageResults();
    void standardMessageOwnTexts();
    void idleTimerAroundABox();

    void firstStartDeclined_data();
    void firstStartDeclined();
    void firstStartKeepsFolderWithKeys();
    void oldFormatVaultRefused();

    void runFolderMadeAndWiped();
    void terminationClosesDialogs();
    void driveRemovalClosesItsDialogs();

private:
    static QStringList menuEntries(QMenu *menu);
    // Starts the window where init must refuse, answering its box with "OK": the boxes asked,
    // empty when init did not refuse.
    QList<VEKMessageBox::Asked> startRefused(const DriveFixture &drive, const QStringList &switches = {});

    int m_exitCode = 0;
};

void TestMainWindow::init()
{
    currentLanguage.clear();
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

void TestMainWindow::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale::system());
    if (VEKClock::isFrozen())
        VEKClock::unfreeze();
}

QStringList TestMainWindow::menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                    : action->menu()    ? action->menu()->objectName()
                                        : action->objectName());
    return entries;
}

QList<VEKMessageBox::Asked> TestMainWindow::startRefused(const DriveFixture &drive, const QStringList &switches)
{
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    MainWindow window;
    const int result = window.init(drive.environment(switches));
    window.initAborted = true;
    m_exitCode = window.exitCode();
    return result == 1 ? VEKMessageBox::takeAsked() : QList<VEKMessageBox::Asked>();
}

void TestMainWindow::formObjectsAndMenus()
{
    DriveFixture drive;
    drive.setUp();
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);

    QCOMPARE(window.metaObject()->className(), "MainWindow");
    QCOMPARE(window.objectName(), QStringLiteral("MainWindowClass"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Lockora\u2122"));
    QCOMPARE(window.minimumSize(), QSize(640, 240));
    for (const char *name : {"centralStackedWidget", "loginScreenWidget", "viewScreenFrame", "lblLoginImage",
                             "cboLanguage", "ledPassword", "btnLogin", "passwordHint", "vekViewHeaderFrame",
                             "comViewHeaderFrame", "vekViewStackedWidget", "treeView", "listView", "dirView",
                             "fsDirView", "fsTreeView", "computerViewStackedWidget", "qSearchLed",
                             "main_ToolBar", "menuBar", "statusBar", "splitter", "comp_splitter"})
        QVERIFY2(window.findChild<QWidget *>(QLatin1String(name)), name);

    // The views are the program's own and know their window; the models are in place.
    for (const char *name : {"treeView", "dirView", "fsTreeView"}) {
        auto *view = qobject_cast<VEKTreeView *>(window.findChild<QWidget *>(QLatin1String(name)));
        QVERIFY2(view && view->mainWindow() == &window, name);
    }
    QCOMPARE(window.findChild<VEKListView *>("listView")->mainWindow(), &window);
    QCOMPARE(window.findChild<LocalDirTreeView *>("fsDirView")->mainWindow(), &window);
    QCOMPARE(window.findChild<QTreeView *>("fsTreeView")->model()->objectName(), QStringLiteral("LocalFileSystemModel"));
    QCOMPARE(window.findChild<QTreeView *>("fsDirView")->model()->objectName(), QStringLiteral("localDirModel"));
    QCOMPARE(window.findChild<QTreeView *>("treeView")->model(), window.findChild<VEKListView *>("listView")->model());
    QVERIFY(window.findChild<QTreeView *>("treeView")->isColumnHidden(1));
    QVERIFY(window.findChild<QTreeView *>("treeView")->isColumnHidden(3));
    QVERIFY(!window.findChild<QTreeView *>("treeView")->isColumnHidden(2));

    auto *pages = window.findChild<QStackedWidget *>("centralStackedWidget");
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("loginScreenWidget"));
    QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("viewScreenFrame"));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(window.isLocked());

    auto *box = window.findChild<QComboBox *>("cboLanguage");
    QCOMPARE(box->count(), 13);
    QCOMPARE(box->itemText(0), QStringLiteral("[Select Language]"));
    QCOMPARE(box->itemText(12), languageNames.last());
    auto *password = window.findChild<QLineEdit *>("ledPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->placeholderText(), QStringLiteral("Enter Your Password"));
    QVERIFY(window.findChild<QPushButton *>("btnLogin")->isDefault());
    QVERIFY(window.findChild<QPushButton *>("passwordHint")->isHidden()); // no stored hint

    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->menu()->objectName();
    QCOMPARE(menus, (QStringList{"menuFile", "menuEdit", "menuView", "menuTool", "menuHelps"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuFile")),
             (QStringList{"menuNew", "-", "actionAdd_Files", "actionDecrypt_File", "-", "actionLock", "actionExit"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuEdit")),
             (QStringList{"actionCopyItem", "actionCutItem", "actionPasteItem", "-", "actionRenameItem",
                          "actionDeleteItem", "actionMoveItem", "actionSelectAll"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuView")),
             (QStringList{"actionDetails", "actionList", "actionThumbnail"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuTool")),
             (QStringList{"actionSynchronize", "actionAddSyncPeer", "actionSyncStatus", "actionOptions"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuHelps")),
             (QStringList{"actionSupport_Center", "actionCheckUpdate", "actionAbout"}));
    QCOMPARE(menuEntries(window.findChild<QMenu *>("menuNew")), QStringList{"actionNew_Folder"});

    // The lock sits in front of the tool bar's spacer, hidden on the login page.
    auto *toolBar = window.findChild<QToolBar *>("main_ToolBar");
    const QList<QAction *> tools = toolBar->actions();
    const int lock = tools.indexOf(window.findChild<QAction *>("actionLock"));
    QVERIFY(lock > 0);
    QCOMPARE(toolBar->widgetForAction(tools.at(lock + 1))->objectName(), QStringLiteral("toolBarSpacer"));
    QVERIFY(!window.findChild<QAction *>("actionLock")->isVisible());
    QVERIFY(window.actions().contains(window.findChild<QAction *>("actionPasteItem")));
}

void TestMainWindow::actionShortcutsAndIcons()
{
    MainWindow window;
    struct Case { const char *name; const char *shortcut; bool checkable; bool enabled; };
    const Case cases[] = {
        {"actionCopyItem", "Ctrl+C", false, false},     {"actionCutItem", "Ctrl+X", false, false},
        {"actionPasteItem", "Ctrl+V", false, false},    {"actionRenameItem", "F2", false, true},
        {"actionDeleteItem", "Del", false, true},       {"actionLocalRenameItem", "F2", false, true},
        {"actionLocalDeleteItem", "Del", false, true},  {"actionSelectAll", "Ctrl+A", false, true},
        {"actionDetails", "", true, true},              {"actionThumbnail", "", true, true},
        {"actionShowDateCreated", "", true, true},      {"actionOptions", "", false, true},
        {"actionSynchronize", "", false, false},        {"actionAbout", "", false, true}};
    for (const Case &c : cases) {
        auto *action = window.findChild<QAction *>(QLatin1String(c.name));
        QVERIFY2(action, c.name);
        QCOMPARE(action->shortcut().toString(), QLatin1String(c.shortcut));
        QCOMPARE(action->isCheckable(), c.checkable);
        QCOMPARE(action->isEnabled(), c.enabled);
    }
    QVERIFY(window.findChild<QAction *>("actionDetails")->isChecked());
    QCOMPARE(window.findChild<QAction *>("actionThumbnail")->text(), QStringLiteral("Icons"));
    for (const char *name : {"actionAdd_Files", "actionLock", "actionMoveBack", "actionBrowseDesktop"}) {
        const QIcon icon = window.findChild<QAction *>(QLatin1String(name))->icon();
        QVERIFY2(!icon.pixmap(32, 32).isNull(), name);
    }
    QVERIFY(!QPixmap(QStringLiteral(":/res/vltr_app-icon.png")).isNull());
}

void TestMainWindow::dirViewNeverVisible()
{
    DriveFixture drive;
    drive.setUp();
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    window.show();
    window.findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window.resize(1200, 900);
    QCoreApplication::processEvents();
    auto *box = window.findChild<QComboBox *>("cboLanguage");
    box->setCurrentIndex(1 + languageCodes.indexOf("de_DE"));
    QCoreApplication::processEvents();
    QVERIFY(window.findChild<QWidget *>("vekViewStackedWidget")->isVisible());
    QVERIFY(!window.findChild<QTreeView *>("dirView")->isVisible());
    QCOMPARE(window.findChild<QLabel *>("lblVaultLocation")->text(), QStringLiteral("Mein Tresor"));
}

void TestMainWindow::localeTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE" << "de_DE";
    QTest::newRow("Brazil") << "pt_BR" << "pt_PT";
    QTest::newRow("Hong Kong") << "zh_HK" << "zh_TW";
    QTest::newRow("Macao") << "zh_MO" << "zh_TW";
    QTest::newRow("Singapore") << "zh_SG" << "zh_CN";
    QTest::newRow("ko_KO") << "ko_KO" << "ko_KR";
    QTest::newRow("Swedish file, not in the list") << "sv_SE" << "en_US";
    QTest::newRow("se_SE") << "se_SE" << "en_US";
    QTest::newRow("Egypt") << "ar_EG" << "ar_AR";
    QTest::newRow("Austria: whole name only") << "de_AT" << "en_US";
    QTest::newRow("C locale") << "C" << "en_US";
}

void TestMainWindow::localeTable()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(MainWindow::languageForLocale(locale, languageCodes), language);
}

void TestMainWindow::commandLineLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("failureLogged");
    QTest::newRow("en_US") << "en_US" << "Login" << false << false;
    QTest::newRow("de_DE") << "de_DE" << "Anmelden" << false << false;
    QTest::newRow("nl_NL, only by switch") << "nl_NL" << "Aanmelden" << false << false;
    QTest::newRow("xx_XX") << "xx_XX" << "Login" << false << true;
    QTest::newRow("ar_AR") << "ar_AR" << QStringLiteral("تسجيل الدخول") << true << false;
}

void TestMainWindow::commandLineLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, login);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, failureLogged);
    DriveFixture drive;
    drive.setUp({{"Language", "fr_FR"}}); // the switch wins over the stored language
    LogCapture log;
    MainWindow window;
    QCOMPARE(window.init(drive.environment({"-lang", code})), 0);
    QCOMPARE(currentLanguage, code);
    QCOMPARE(window.findChild<QPushButton *>("btnLogin")->text(), login);
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(log.saw("failed to install translator"), failureLogged);
    // With the switch the box keeps its form default.
    QCOMPARE(window.findChild<QComboBox *>("cboLanguage")->currentIndex(), 0);
}

void TestMainWindow::languageBoxSwitches()
{
    DriveFixture drive;
    drive.setUp({{"Language", "en_US"}});
    LogCapture log;
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    auto *box = window.findChild<QComboBox *>("cboLanguage");
    auto *login = window.findChild<QPushButton *>("btnLogin");
    QCOMPARE(box->currentIndex(), 1 + languageCodes.indexOf("en_US"));
    QCOMPARE(login->text(), QStringLiteral("Login"));

    box->setCurrentIndex(1 + languageCodes.indexOf("de_DE"));
    QCOMPARE(currentLanguage, QStringLiteral("de_DE"));
    QCOMPARE(login->text(), QStringLiteral("Anmelden"));
    QCOMPARE(window.findChildren<QTranslator *>().size(), 1);
    QCOMPARE(window.findChild<QTreeView *>("treeView")->locale().language(), QLocale::German);

    box->setCurrentIndex(1 + languageCodes.indexOf("ar_AR"));
    QCOMPARE(login->text(), QStringLiteral("تسجيل الدخول"));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.findChildren<QTranslator *>().size(), 1); // the German one is gone

    log.forget();
    box->setCurrentIndex(1 + languageCodes.indexOf("en_US"));
    QVERIFY(log.saw("switching to default language"));
    QCOMPARE(login->text(), QStringLiteral("Login"));
    QCOMPARE(window.findChild<QTreeView *>("treeView")->locale(), QLocale(QStringLiteral("en_US")));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(window.findChildren<QTranslator *>().isEmpty());

    box->setCurrentIndex(1 + languageCodes.indexOf("fr_FR"));
    QCOMPARE(login->text(), QStringLiteral("Connexion"));
    // "[Select Language]": back to the system's language (English under the test's C locale).
    box->setCurrentIndex(0);
    QCOMPARE(currentLanguage, MainWindow::languageForLocale(QLocale::system().name(), languageCodes));
    QCOMPARE(box->currentIndex(), 1 + languageCodes.indexOf(currentLanguage));
}

void TestMainWindow::everyTranslationInstalls()
{
    MainWindow window; // registers the resources
    const QStringList codes{"ar_AR", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                            "nl_NL", "pt_PT", "sv_SE", "tk_TK", "zh_CN", "zh_TW"};
    for (const QString &code : codes) {
        QTranslator translator;
        QVERIFY2(translator.load(":/res/brindlekit_" + code + ".qm"), qPrintable(code));
        for (const char *text : {"Login", "Enter Your Password", "[Select Language]", "File", "Edit", "View",
                                 "Tools", "Help", "My Vault", "My Computer"})
            QVERIFY2(!translator.translate("MainWindowClass", text).isEmpty(), qPrintable(code + ": " + text));
    }
}

void TestMainWindow::shortcutsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"ar_AR", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "nl_NL", "pt_PT",
                             "sv_SE", "tk_TK", "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestMainWindow::shortcutsInEveryLanguage()
{
    // A key is a key in every language: a translated shortcut ("Löschen") is none.
    QFETCH(QString, code);
    QMap<QString, QKeySequence> english;
    {
        DriveFixture drive;
        drive.setUp();
        MainWindow window;
        QCOMPARE(window.init(drive.environment({"-lang", "en_US"})), 0);
        for (QAction *action : window.findChildren<QAction *>())
            english.insert(action->objectName(), action->shortcut());
    }
    QVERIFY(english.value("actionDeleteItem") == QKeySequence(QKeySequence::Delete));

    DriveFixture drive;
    drive.setUp();
    LogCapture log;
    MainWindow window;
    QCOMPARE(window.init(drive.environment({"-lang", code})), 0);
    QVERIFY(!log.saw("failed to install translator"));
    QVERIFY(window.findChild<QPushButton *>("btnLogin")->text() != QStringLiteral("Login"));
    int withKeys = 0;
    for (QAction *action : window.findChildren<QAction *>()) {
        const QKeySequence shortcut = action->shortcut();
        QVERIFY2(shortcut == english.value(action->objectName()),
                 qPrintable(action->objectName() + ": " + shortcut.toString()));
        if (shortcut.isEmpty())
            continue;
        ++withKeys;
        QCOMPARE(shortcut.count(), 1);
        QVERIFY2((shortcut[0] & ~Qt::KeyboardModifierMask) != Qt::Key_unknown, qPrintable(action->objectName()));
    }
    QCOMPARE(withKeys, 8);
}

void TestMainWindow::datesInTheLanguagesFormat_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    const QDateTime when(QDate(2026, 12, 14), QTime(15, 4));
    QTest::newRow("en_US") << "en_US" << "12/14/26 3:04 PM";
    QTest::newRow("de_DE") << "de_DE" << "14.12.26 15:04";
    QTest::newRow("ja_JP") << "ja_JP" << "2026/12/14 15:04";
    QTest::newRow("ar_AR") << "ar_AR" << QLocale(QLocale::Arabic).toString(when, QLocale::ShortFormat);
}

void TestMainWindow::datesInTheLanguagesFormat()
{
    // Dates in the views as the chosen language writes them, not as the system's locale does.
    QFETCH(QString, code);
    QFETCH(QString, shown);
    VaultWindow fixture;
    QVERIFY(fixture.start({"-lang", code}));
    VEKItem *file = fixture.work->childByName(QStringLiteral("a.txt"));
    file->setModified(QDateTime(QDate(2026, 12, 14), QTime(15, 4)));
    fixture.window->showContainer(fixture.work);
    auto *tree = fixture.window->findChild<QTreeView *>("treeView");
    QModelIndex date;
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        if (tree->model()->index(row, 0).data().toString() == QLatin1String("a.txt"))
            date = tree->model()->index(row, 2);
    }
    QVERIFY(date.isValid());
    // What the view paints: its delegate's text in the locale of the view's style options.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(tree->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(date.data(), option.locale), shown);
    // So does the computer side, and a dialog opened later.
    QCOMPARE(fixture.window->findChild<QTreeView *>("fsTreeView")->locale(), option.locale);
    QCOMPARE(QLocale(), option.locale);
}

void TestMainWindow::storedLanguageIgnoredWithSwitch()
{
    DriveFixture drive;
    drive.setUp({{"Language", "it_IT"}});
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QCOMPARE(currentLanguage, QStringLiteral("it_IT"));
    QCOMPARE(window.findChild<QComboBox *>("cboLanguage")->currentIndex(), 1 + languageCodes.indexOf("it_IT"));
    QCOMPARE(window.findChild<QPushButton *>("btnLogin")->text(), QStringLiteral("Accedi"));
}

void TestMainWindow::secondInstanceRefused()
{
    DriveFixture drive;
    drive.setUp();
    QLockFile other(drive.settingsFolder() + "/lock");
    QVERIFY(other.tryLock(0));
    // A lock as old as a long session still belongs to a live process.
    QFileInfo info(drive.settingsFolder() + "/lock");
    QFile lockFile(info.filePath());
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();

    LogCapture log;
    const QList<VEKMessageBox::Asked> asked = startRefused(drive);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Lockora is already running."));
    QCOMPARE(asked.first().title, QStringLiteral("Lockora\u2122"));
    QCOMPARE(asked.first().icon, QMessageBox::Warning);
    QCOMPARE(asked.first().buttons, QStringList{"OK"});
    QVERIFY(log.saw("Application already running"));
    // The other instance's lock and settings are untouched.
    QVERIFY(QFile::exists(drive.configPath()));
    QVERIFY(other.isLocked());
}

void TestMainWindow::staleLockTakenOver_data()
{
    QTest::addColumn<bool>("otherHost");
    QTest::newRow("crashed here") << false;
    QTest::newRow("left by another machine") << true;
}

void TestMainWindow::staleLockTakenOver()
{
    QFETCH(bool, otherHost);
    DriveFixture drive;
    drive.setUp();
    QVERIFY(writeStaleLock(drive.settingsFolder() + "/lock", otherHost));

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QLockFile probe(drive.settingsFolder() + "/lock");
    probe.setStaleLockTime(0);
    QVERIFY(!probe.tryLock(0)); // ours now
}

void TestMainWindow::unusableLockLetsStartGoOn()
{
    // The settings folder cannot be made (a file has its name), so neither can the lock: an
    // error other than a running instance, as on a write-protected drive. Start-up goes on
    // to the first-start pages, as there are no settings either; the set-up then stops, as
    // the drive's key file cannot be written, and leaves the drive as it was.
    DriveFixture drive;
    QVERIFY(QFile(drive.settingsFolder()).open(QIODevice::WriteOnly));
    DialogDriver welcome("VeltaroRegisterDialog", [](QWidget *page) { DialogDriver::click(page, "btnNext"); });
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 1);
    window.initAborted = true;
    QVERIFY(welcome.wasRun());
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.startsWith("The key file "));
    QVERIFY(QFileInfo(drive.settingsFolder()).isFile());
}

void TestMainWindow::shutDownWritesLayoutAndUpdateCheck()
{
    DriveFixture drive;
    drive.setUp({{"CheckUpdate", 0}});
    VEKClock::freeze(QDateTime(QDate(2031, 5, 17), QTime(9, 30)));
    {
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
        window.findChild<QSplitter *>("splitter")->setSizes({111, 222});
    }
    QVERIFY(!QFile::exists(drive.settingsFolder() + "/lock"));
    VEKSettings settings;
    settings.setFileName(drive.configPath());
    QCOMPARE(settings.read(), 0);
    QCOMPARE(settings.value("CheckUpdate").toInt(), 1);
    QCOMPARE(settings.value("DateCheckUpdate").toDate(), QDate(2031, 5, 17));
    for (const char *key : {"splitterSizes", "comp_splitterSizes", "treeHeader", "comp_treeHeader"})
        QVERIFY2(!settings.value(QLatin1String(key)).toByteArray().isEmpty(), key);

    // The stored layout comes back at the next start.
    MainWindow again;
    QCOMPARE(again.init(drive.environment()), 0);
    QCOMPARE(again.findChild<QSplitter *>("splitter")->saveState(), settings.value("splitterSizes").toByteArray());
}

// A vault changed since its last save is saved when the window goes, while the drive is still
// taken: no second instance can read it half written.
void TestMainWindow::shutDownSavesVaultsUnderTheLock()
{
    VaultWindow fixture;
    QVERIFY(fixture.start());
    const QString lockPath = fixture.drive.settingsFolder() + "/lock";
    QVERIFY(QFile::exists(lockPath));
    fixture.work->addFile()->setName("c.txt");
    fixture.work->setChanged();
    QVERIFY(fixture.work->isSaveNeeded());
    // The vault's items go only after its save.
    QList<bool> lockedAtUnload;
    connect(fixture.work, &VEKVault::containerReloading, this,
            [&] { lockedAtUnload << QFile::exists(lockPath); }, Qt::DirectConnection);
    fixture.window.reset();
    QVERIFY(!lockedAtUnload.isEmpty());
    QVERIFY(!lockedAtUnload.contains(false));
    QVERIFY(!QFile::exists(lockPath));
    QVERIFY(!fixture.work->isLoaded());
    QCOMPARE(fixture.work->load(), 0);
    QVERIFY(fixture.work->childByName("c.txt"));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestMainWindow::closeRefusedWhileCopying()
{
    DriveFixture drive;
    drive.setUp();
    LogCapture log;
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    window.show();
    window.copyInProgress = true;
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(log.saw("Copy in progress:  true"));
    window.copyInProgress = false;
    QVERIFY(window.close());
}

void TestMainWindow::showMessageResults()
{
    MainWindow window;
    LogCapture log;
    VEKMessageBox::pushAnswer(QStringLiteral("No"));
    QCOMPARE(window.showMessage(QMessageBox::Question, "t", "Go on?", {" Yes ", " No "}), 1);
    QVERIFY(log.saw("showMessage returned  1"));
    VEKMessageBox::pushAnswer(QStringLiteral("Yes"));
    QCOMPARE(window.showMessage(QMessageBox::Question, "t", "Go on?", {" Yes ", " No "}), 0);
    VEKMessageBox::pushCloseAnswer();
    QCOMPARE(window.showMessage(QMessageBox::Warning, "t", "x", {"OK"}), -1);

    // A real box, closed by the lock while it waits for the user.
    VEKMessageBox::setAnswersRequired(false);
    QTimer::singleShot(0, &window, &MainWindow::appLocked);
    QCOMPARE(window.showMessage(QMessageBox::Warning, "t", "x", {" Yes ", " No "}), -1);
}

void TestMainWindow::standardMessageOwnTexts()
{
    MainWindow window;
    VEKMessageBox::pushAnswer(QMessageBox::No);
    QCOMPARE(window.showStandardMessage(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::Yes),
             int(QMessageBox::No));
    QCOMPARE(VEKMessageBox::takeAsked().first().buttons, (QStringList{"Yes", "No"}));
    VEKMessageBox::pushCloseAnswer();
    QCOMPARE(window.showStandardMessage(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No), 0);
}

void TestMainWindow::idleTimerAroundABox()
{
    DriveFixture drive;
    drive.setUp();
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    auto *idle = window.findChild<VEKClockTimer *>("idleTimer");
    QVERIFY(idle);
    QVERIFY(!idle->isActive()); // never on the login page
    window.findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window.startTimeOut();
    QVERIFY(idle->isActive());

    // A box that no command shows: the idle time counts on after it.
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    window.showMessage(QMessageBox::Information, "t", "x", {"OK"});
    QVERIFY(idle->isActive());
    {
        // A box in a command's work leaves the timer to the command.
        MainWindow::IdleGuard guard(&window);
        QVERIFY(!idle->isActive());
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
        window.showStandardMessage(QMessageBox::Information, "t", "x", QMessageBox::Ok);
        QVERIFY(!idle->isActive());
    }
    QVERIFY(idle->isActive());
}

void TestMainWindow::firstStartDeclined_data()
{
    QTest::addColumn<QString>("declined");
    QTest::newRow("welcome closed") << "VeltaroRegisterDialog";
    QTest::newRow("licence closed") << "veltaro_eula";
}

void TestMainWindow::firstStartDeclined()
{
    QFETCH(QString, declined);
    DriveFixture drive;
    DialogDriver welcome("VeltaroRegisterDialog", [&](QWidget *page) {
        if (declined == page->objectName())
            static_cast<QDialog *>(page)->reject();
        else
            DialogDriver::click(page, "btnNext");
    });
    DialogDriver eula("veltaro_eula", [](QWidget *page) { static_cast<QDialog *>(page)->reject(); });
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 1);
    window.initAborted = true;
    QVERIFY(welcome.wasRun());
    QCOMPARE(eula.wasRun(), declined == "veltaro_eula");
    QVERIFY(!QFileInfo::exists(drive.settingsFolder()));
}

void TestMainWindow::firstStartKeepsFolderWithKeys()
{
    // config.dat gone (or removed with -r) on a drive whose keys are still there: declining the
    // welcome page must not take the keys with it.
    DriveFixture drive;
    drive.setUp();
    QVERIFY(QFile(drive.settingsFolder() + "/vekkey.dat").open(QIODevice::WriteOnly));
    DialogDriver welcome("VeltaroRegisterDialog", [](QWidget *page) { static_cast<QDialog *>(page)->reject(); });
    MainWindow window;
    QCOMPARE(window.init(drive.environment({"-r"})), 1);
    window.initAborted = true;
    QVERIFY(welcome.wasRun());
    QVERIFY(!QFile::exists(drive.configPath()));
    QVERIFY(QFile::exists(drive.settingsFolder() + "/vekkey.dat"));
}

void TestMainWindow::oldFormatVaultRefused()
{
    DriveFixture drive;
    QVERIFY(QDir().mkpath(drive.root() + "/Lockora Vault/System Files"));
    DialogDriver welcome("VeltaroRegisterDialog", [](QWidget *page) { DialogDriver::click(page, "btnNext"); });
    const QList<VEKMessageBox::Asked> asked = startRefused(drive);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    QVERIFY(asked.first().text.startsWith("A vault from a previous version was detected."));
    QVERIFY(!QFileInfo::exists(drive.settingsFolder()));
    QVERIFY(QFileInfo::exists(drive.root() + "/Lockora Vault/System Files"));
}

void TestMainWindow::runFolderMadeAndWiped()
{
    DriveFixture drive;
    drive.setUp();
    QString folder;
    {
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
        folder = window.getTempPath();
        QVERIFY(folder.startsWith(drive.root() + "/run/Lockora/run-"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());
        QCOMPARE(tempCopiesPath, folder);
    }
    QVERIFY(!QFileInfo::exists(folder));
}

void TestMainWindow::terminationClosesDialogs()
{
    DriveFixture drive;
    drive.setUp();
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    window.show();
    VEKMessageBox::setAnswersRequired(false);
    QTimer::singleShot(0, &window, &MainWindow::requestTermination);
    QCOMPARE(window.showMessage(QMessageBox::Question, "t", "x", {" Yes ", " No "}), -1);
    QVERIFY(!window.isVisible());
    QVERIFY(window.isTerminationRequested());
}

// A stick that goes closes the dialogs that work on it; the others, and every dialog at an
// arrival, stay open.
void TestMainWindow::driveRemovalClosesItsDialogs()
{
    DriveFixture drive;
    drive.setUp();
    SysfsFixture sys;
    sys.addSataPartition(QStringLiteral("sda1"), 1);
    sys.addStick(QStringLiteral("1-1"), QStringLiteral("1234"), QStringLiteral("abcd"), QStringLiteral("S1"),
                 QStringLiteral("sdb"), 16, {1});
    sys.addStick(QStringLiteral("1-2"), QStringLiteral("1234"), QStringLiteral("abce"), QStringLiteral("S2"),
                 QStringLiteral("sdc"), 32, {1});
    const QString stick = sys.path(QStringLiteral("media/STICK"));
    const QString other = sys.path(QStringLiteral("media/OTHER"));
    QVERIFY(QDir().mkpath(stick + "/Work") && QDir().mkpath(other));
    sys.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
    sys.addMount(8, 17, stick, QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
    sys.writeMountTable();
    MainWindow::StartupEnvironment environment = drive.environment();
    environment.sysfsRoot = sys.sysRoot();
    environment.mountInfoPath = sys.mountInfoPath();

    LogCapture log;
    MainWindow window;
    QCOMPARE(window.init(environment), 0);
    auto *monitor = window.findChild<DeviceMonitor *>();
    QVERIFY(monitor);
    monitor->setDebounce(0);

    auto *onStick = new VEKDialog(&window);
    VaultRefreshController::setDialogFolder(onStick, stick + "/Work");
    onStick->show();
    auto *elsewhere = new VEKDialog(&window);
    elsewhere->show();
    QSignalSpy rejected(onStick, &QDialog::rejected);

    // An arrival leaves open dialogs alone.
    sys.addMount(8, 33, other, QStringLiteral("vfat"), QStringLiteral("/dev/sdc1"));
    sys.writeMountTable();
    QSignalSpy changed(monitor, &DeviceMonitor::drivesChanged);
    monitor->tableChanged();
    QVERIFY(changed.wait(5000));
    QVERIFY(log.saw("device arrival event"));
    QVERIFY(onStick->isVisible() && elsewhere->isVisible());

    sys.removeMount(stick);
    sys.writeMountTable();
    monitor->tableChanged();
    QVERIFY(rejected.wait(5000));
    QVERIFY(log.saw("device removed event"));
    QVERIFY(!onStick->isVisible());
    QVERIFY(elsewhere->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
