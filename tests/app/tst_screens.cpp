#include "aboutdialog.h"
#include "backup.h"
#include "brlitecreatepassworddialog.h"
#include "changepassworddialog.h"
#include "confirmfiledeletedialog.h"
#include "dialogcentring.h"
#include "licencedialog.h"
#include "optionsdialog.h"
#include "dialogdriver.h"
#include "drivefixture.h"
#include "localfilesystemmodel.h"
#include "vaultwindow.h"
#include "lockoradrive.h"
#include "vekclock.h"
#include "mainwindow.h"
#include "newdevicewizard.h"
#include "processvalues.h"
#include "programstyle.h"
#include "productlinks.h"
#include "programversion.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "fileutils.h"
#include "vekinputdialog.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "vekprogressdialog.h"
#include "viewhelpers.h"
#include "veksync.h"
#include "veksyncprogressdialog.h"
#include "veltaro_eula.h"
#include "veltarologindialog.h"
#include "veltaro_howto.h"
#include "veltaroregisterdialog.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"
#include "httpstestserver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QDir>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtTest>

#include <utime.h>

// Pictures of every page and box of the start-up, for a person to look at: clipped texts,
// missing images and untranslated labels show here. Runs on a real X server (xvfb-run), as the
// offscreen platform draws no window frames and fonts differ.
// LOCKORA_SCREENS_LANGUAGE picks the language of a run: a code such as de_DE draws everything
// in that translation (pictures in a folder of that name) and lists texts that do not fit;
// "pseudo" draws it in the build's pseudo translation, where every translated text reads
// "[!! ... !!]", and fails on any text shown that is neither wrapped so nor data.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("LOCKORA_SCREENS_LANGUAGE");
        m_dir = QStringLiteral(LOCKORA_SCREENS_DIR);
        if (!m_language.isEmpty())
            m_dir += QLatin1Char('/') + m_language;
        QVERIFY(QDir().mkpath(m_dir));
        VEKMessageBox::setAnswersRequired(true);
        // As the program's start does: its style, and dialogs that open centred, as large as
        // their texts need.
        ProgramStyle::install();
        DialogCentring::install();
        if (m_language.isEmpty())
            return;
        // Boxes and dialogs made here have no window that installs the translation; English
        // is the texts of the source.
        if (m_language != QLatin1String("en_US")) {
            Q_INIT_RESOURCE(lockoratranslations);
            const QString file = pseudo() ? QStringLiteral(LOCKORA_PSEUDO_QM)
                                          : QStringLiteral(":/res/brindlekit_%1.qm").arg(m_language);
            QVERIFY2(m_translator.load(file), qPrintable(file));
            QVERIFY(QCoreApplication::installTranslator(&m_translator));
        }
        QApplication::setLayoutDirection(direction());
        if (pseudo()) {
            // The search itself: a text of the program passes, one that never met a translator
            // does not, and data is left alone.
            QWidget probe;
            auto *translated = new QLabel(T("UnlockController", "Your password is not correct. Please try again."), &probe);
            auto *plain = new QLabel(QStringLiteral("Not translated"), &probe);
            auto *data = new QLabel(QStringLiteral("holiday.jpg"), &probe);
            for (QLabel *label : {translated, plain, data})
                label->move(0, 20 * probe.children().indexOf(label));
            show(&probe, QStringLiteral("probe"));
            QCOMPARE(m_untranslated, QStringList{QStringLiteral("probe QLabel#: \"Not translated\"")});
            m_untranslated.clear();
        }
        // The fit check itself: a button too narrow for its text, one whose padding leaves its
        // text too little, a label its parent cuts, and a label lying over another.
        QWidget probe;
        auto *layout = new QHBoxLayout(&probe);
        auto *button = new QPushButton(QStringLiteral("A button text far too long"), &probe);
        button->setObjectName(QStringLiteral("narrow"));
        button->setFixedWidth(40);
        layout->addWidget(button);
        auto *padded = new QPushButton(QStringLiteral("Restore defaults"), &probe);
        padded->setObjectName(QStringLiteral("padded"));
        padded->setStyleSheet(QStringLiteral("QPushButton { padding-left:20px; padding-right:20px; }"));
        padded->setFixedWidth(padded->fontMetrics().horizontalAdvance(padded->text()) + 8);
        layout->addWidget(padded);
        auto *first = new QLabel(QStringLiteral("1"), &probe);
        first->setObjectName(QStringLiteral("first"));
        layout->addWidget(first);
        auto *small = new QWidget(&probe);
        small->setFixedSize(30, 20);
        layout->addWidget(small);
        auto *outside = new QLabel(QStringLiteral("A label wider than its parent"), small);
        outside->setObjectName(QStringLiteral("outside"));
        outside->adjustSize();
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        auto *over = new QLabel(QStringLiteral("2"), &probe);
        over->setObjectName(QStringLiteral("over"));
        over->setGeometry(first->geometry());
        over->show();
        m_cutOff.clear();
        findCutOff(&probe, QStringLiteral("probe"));
        const QStringList expected{QStringLiteral("probe QLabel#first overlaps QLabel#over"),
                                   QStringLiteral("probe QPushButton#narrow: \"A button text far too long\""),
                                   QStringLiteral("probe QPushButton#padded: \"Restore defaults\""),
                                   QStringLiteral("probe QLabel#outside: \"A label wider than its parent\"")};
        QCOMPARE(m_cutOff.size(), expected.size());
        for (const QString &fault : expected)
            QVERIFY2(std::any_of(m_cutOff.cbegin(), m_cutOff.cend(), [&](const QString &line) { return line.startsWith(fault); }),
                     qPrintable(fault + QStringLiteral(" not found in:\n") + m_cutOff.join(QLatin1Char('\n'))));
        m_cutOff.clear();
    }

    // A window that closes leaves the application left to right; the run's direction holds for
    // the boxes drawn without one.
    void init()
    {
        if (!m_language.isEmpty())
            QApplication::setLayoutDirection(direction());
    }

    // The texts that escaped the pseudo translation, and the texts cut off in a language.
    void cleanupTestCase()
    {
        QFile list(m_dir + QStringLiteral("/offenders.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(list.write((m_untranslated + m_cutOff).join(QLatin1Char('\n')).toUtf8() + '\n') >= 0);
        list.close();
        QVERIFY2(m_untranslated.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts not translated:\n  ").arg(m_untranslated.size())
                            + m_untranslated.join(QStringLiteral("\n  "))));
        if (!m_cutOff.isEmpty())
            qWarning().noquote() << m_cutOff.size() << "texts do not fit:\n " << m_cutOff.join(QStringLiteral("\n  "));
        if (!m_language.isEmpty() && !pseudo())
            QVERIFY2(m_cutOff.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(m_cutOff.size())));
    }

    // The vault page over vaults with content: the root, and a vault as details, list and icons.
    // First, before a page of another language leaves its translation installed.
    void vaultPageWithContent()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start(languageSwitches()));
        MainWindow &window = *fixture.window;
        const quint64 gib = quint64(1) << 30;
        NavigationTestAccess::setDiskSpace(window, std::make_unique<FixedDiskSpace>(37 * gib, 59 * gib));
        for (const char *name : {"Quarterly report 2024 final version.pdf", "notes.txt", "holiday.jpg",
                                 "budget.xlsx"})
            fixture.work->addFile()->setName(QLatin1String(name));
        // A large file: its size must show whole in the Size column.
        VEKFile *film = fixture.work->addFile();
        film->setName(QStringLiteral("holiday film.mp4"));
        film->setSize(qint64(2000) << 30);
        film->setFileSize(qint64(2000) << 30);
        QCOMPARE(fixture.work->save(), 0);
        window.resize(900, 580);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto localModel = window.findChild<QTreeView *>("fsTreeView")->model();
        qobject_cast<LocalFileSystemModel *>(localModel)->setRootPath(fixture.drive.root());

        window.showContainer(VEKFileSystem::getInstance());
        save(&window, "vaultpage_root");
        // The pointer over "Log off" in the tool bar.
        auto *toolBar = window.findChild<QToolBar *>("main_ToolBar");
        QWidget *logOff = toolBar->widgetForAction(window.findChild<QAction *>("actionLock"));
        QVERIFY(logOff);
        QTest::mouseMove(logOff);
        QTRY_VERIFY(logOff->underMouse());
        save(toolBar, "toolbar_hover_logoff");
        QTest::mouseMove(&window, QPoint(2, window.height() - 2));
        window.showContainer(fixture.work);
        window.selectCurrentDirViewItem();
        window.findChild<QAction *>("actionDetails")->trigger();
        save(&window, "vaultpage_details");
        const auto *details = window.findChild<QTreeView *>("treeView");
        QVERIFY(details->header()->sectionSize(4)
                > details->fontMetrics().horizontalAdvance(QStringLiteral("2097152001 KB")) + 8);
        window.findChild<QAction *>("actionList")->trigger();
        save(&window, "vaultpage_list");
        window.findChild<QAction *>("actionThumbnail")->trigger();
        save(&window, "vaultpage_icons");
        window.showContainer(qobject_cast<VEKItemContainer *>(
            VEKFileSystem::getInstance()->findContainer("Work/Letters")));
        window.findChild<QAction *>("actionDetails")->trigger();
        save(&window, "vaultpage_folder");
        // A long path is shortened in its middle; the buttons beside it stay where they were.
        const int backAt = window.findChild<QWidget *>("btnMoveBack")->mapTo(&window, QPoint()).x();
        VEKFolder *deep = fixture.work->addFolder(QStringLiteral("Projects of the year 2024 and all that came after"))
                              ->addFolder(QStringLiteral("Correspondence with the tax office"));
        window.showContainer(deep);
        save(&window, "vaultpage_long_path");
        QCOMPARE(window.findChild<QWidget *>("btnMoveBack")->mapTo(&window, QPoint()).x(), backAt);
        QVERIFY(window.findChild<QLabel *>("lblVaultLocation")->toolTip().endsWith("tax office"));

        // The search: the wait box while the index is built (Work is held, so the build waits
        // for the picture), then the hits.
        auto hold = std::make_unique<VEKItemTryLocker>(fixture.work, true, 1000);
        DialogDriver waitBox("searchWaitBox", [&](QWidget *box) {
            if (QTest::qWaitForWindowExposed(box))
                save(box, "box_search_wait");
            hold.reset();
        });
        window.findChild<QLineEdit *>("qSearchLed")->setText("b");
        QVERIFY(waitBox.wasRun());
        save(&window, "vaultpage_search");
    }

    void mainWindowPages_data()
    {
        QTest::addColumn<QString>("language");
        // A language run draws its own language; the pseudo one sits under en_US.
        if (!m_language.isEmpty()) {
            QTest::newRow("run") << (pseudo() ? QStringLiteral("en_US") : m_language);
            return;
        }
        QTest::newRow("en") << "en_US";
        QTest::newRow("de") << "de_DE";
        QTest::newRow("ar") << "ar_AR";
        QTest::newRow("ja") << "ja_JP";
    }

    void mainWindowPages()
    {
        QFETCH(QString, language);
        DriveFixture drive;
        drive.setUp();
        MainWindow window;
        QCOMPARE(window.init(drive.environment({"-lang", language})), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        save(&window, "login_" + language);
        if (language == "en_US") {
            window.findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
            save(&window, "vaultpage_en_US");
        }
        QApplication::setLayoutDirection(direction());
    }

    // The login block after ten wrong passwords, then the vault page as the unlock leaves it.
    void unlockPages()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        UsbDriveFixture drive;
        makeDrive(drive);
        MainWindow window;
        QCOMPARE(window.init(drive.environment(languageSwitches(QStringLiteral("en_US")))), 0);
        window.show();
        window.resize(1100, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VEKClock::freeze();
        for (int i = 0; i < 9; ++i) {
            VEKMessageBox::pushDefaultAnswer();
            submitPassword(window, "wrong");
        }
        DialogDriver block("loginBlockDialog", [&](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            save(dialog, "login_block");
            // The block over the window, as the screen shows them.
            QCoreApplication::processEvents();
            const QRect frame = window.frameGeometry();
            QVERIFY(window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(m_dir + QStringLiteral("/login_block_window.png")));
            VEKClock::advance(60000);
        });
        VEKMessageBox::pushDefaultAnswer();
        submitPassword(window, "wrong");
        QVERIFY(block.wasRun());
        VEKClock::unfreeze();

        QVERIFY(submitPassword(window, "pw"));
        save(&window, "unlocked_vault");
        window.close();
        resetProcessState();
    }

    void firstStartPages()
    {
        VeltaroRegisterDialog welcome;
        welcome.setWindowTitle(product());
        show(&welcome, "firststart_welcome");

        veltaro_eula eula;
        eula.setWindowTitle(product() + T("FirstStartController", " - End User License Agreement"));
        show(&eula, "firststart_licence");
        eula.findChild<QCheckBox *>("checkBox")->setChecked(true);
        show(&eula, "firststart_licence_ticked");

        veltaro_howto howTo;
        howTo.setWindowTitle(product() + T("FirstStartController", " - How to"));
        show(&howTo, "howto");
    }

    void updateDialogs()
    {
        UpdateConfigDialog config(QUrl(QStringLiteral("https://127.0.0.1:1/")), QString());
        config.setWindowTitle(product() + T("UpdateController", " - Update Configuration"));
        show(&config, "update_configuration");

        UpdateAvailableDialog offer;
        offer.setWindowTitle(product() + T("UpdateController", " - New Version Available"));
        offer.setReleaseNote("<h3>Lockora 6.4</h3><ul><li>Faster unlocking</li><li>Fixes</li></ul>");
        show(&offer, "update_available");

        VEKMessageBox none(QMessageBox::Information, product(),
                           T("UpdateConfigDialog", "Thank you for using %1\nYou are using %1 %2. There are currently no "
                                                   "updates available.\nPlease try again later.")
                               .arg(product(), ProgramVersion::text() + QLatin1Char('W')),
                           QMessageBox::NoButton);
        none.addButton(T("UpdateConfigDialog", "Close"), QMessageBox::AcceptRole);
        show(&none, "box_no_update");

        // The strip while the check waits for a server that does not answer.
        HttpsTestServer server;
        server.trustCa();
        QVERIFY(server.start());
        HttpsTestServer::Response silent;
        silent.silent = true;
        server.route("/cfu_hollin.php", silent);
        {
            UpdateConfigDialog checking(server.origin(), QString());
            checking.setCheckTimeout(60000);
            checking.show();
            QVERIFY(QTest::qWaitForWindowExposed(&checking));
            QTest::mouseClick(checking.findChild<QPushButton *>("btnCheckUpdateNow"), Qt::LeftButton);
            auto *strip = checking.findChild<QProgressDialog *>("updateCheckProgress");
            QVERIFY(strip);
            QVERIFY(QTest::qWaitForWindowExposed(strip));
            save(strip, "update_checking");
        }

        // The download window, reached as a user does: check now, accept the offer; the
        // package never comes, and Cancel ends the download.
        server.route("/cfu_hollin.php",
                     HttpsTestServer::Response::ok("<u><ReleaseNote>New</ReleaseNote><url>"
                                                   + server.url("/files/update.bin").toEncoded() + "</url></u>"));
        server.route("/files/update.bin", silent);
        DriveFixture drive;
        drive.setUp({{QStringLiteral("CheckUpdate"), 4}});
        MainWindow::StartupEnvironment environment = drive.environment(languageSwitches());
        environment.updateServer = server.origin();
        MainWindow window;
        QCOMPARE(window.init(environment), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogDriver checkNow(QStringLiteral("UpdateConfigDialog"), [](QWidget *dialog) {
            QObject::connect(qobject_cast<UpdateConfigDialog *>(dialog), &UpdateConfigDialog::checkDone, dialog,
                             [dialog] { DialogDriver::click(dialog, QStringLiteral("btnClose")); });
            DialogDriver::click(dialog, QStringLiteral("btnCheckUpdateNow"));
        });
        DialogDriver accept(QStringLiteral("UpdateAvailableDialog"), [](QWidget *dialog) {
            DialogDriver::click(dialog, QStringLiteral("btnUpdate"));
        });
        bool pictured = false;
        DialogDriver downloading(QStringLiteral("updateDownloadProgress"), [&](QWidget *progress) {
            pictured = QTest::qWaitForWindowExposed(progress);
            save(progress, "update_download");
            qobject_cast<QProgressDialog *>(progress)->findChild<QPushButton *>()->click();
        });
        QAction *check = window.findChild<QAction *>(QStringLiteral("actionCheckUpdate"));
        QVERIFY(check && check->isEnabled());
        check->trigger();
        QVERIFY(downloading.wasRun());
        QVERIFY(pictured);
        QApplication::setLayoutDirection(direction());
    }

    // The new-drive wizard's pages, over a second stick to choose.
    void newDriveWizard()
    {
        UsbDriveFixture drive;
        drive.attachSecond();
        NewDeviceWizard::Services services;
        services.ownDriveRoot = drive.root() + QLatin1Char('/');
        NewDeviceWizard wizard(services);
        QCOMPARE(wizard.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), 1);
        show(&wizard, "newdrive_choose");
        auto *pages = wizard.findChild<QStackedWidget *>("stackedWidget");
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        pages->setCurrentWidget(wizard.findChild<QWidget *>("page_6"));
        wizard.findChild<QProgressBar *>("progressBar")->setValue(40);
        save(&wizard, "newdrive_download");
        pages->setCurrentWidget(wizard.findChild<QWidget *>("page_7"));
        save(&wizard, "newdrive_done");
        wizard.findChild<QLabel *>("lbWarning")->setText(
            NewDeviceWizard::tr("The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.")
                .arg(drive.secondRoot() + "/"));
        pages->setCurrentWidget(wizard.findChild<QWidget *>("page"));
        save(&wizard, "newdrive_message");
        wizard.hide();
    }

    // The cloud account's log-in of the special device, empty and filled in.
    void cloudLoginDialog()
    {
        VeltaroLoginDialog login(nullptr);
        login.setWindowTitle(product() + T("DeviceController", " - User Login"));
        show(&login, "cloud_login");
        login.findChild<QLineEdit *>("lneUser")->setText("anna.de.vries@example.invalid");
        login.findChild<QLineEdit *>("lnePassw")->setText("account password");
        show(&login, "cloud_login_filled");
    }

    void messageBoxes()
    {
        const QString ok = T("MainWindowClass", "OK");
        VEKMessageBox running(QMessageBox::Warning, product(), T("MainWindow", "%1 is already running.").arg("Lockora"));
        running.addButton(ok, QMessageBox::ActionRole);
        show(&running, "box_already_running");

        VEKMessageBox logging(QMessageBox::Information, product(),
                              T("MainWindow", "Logging enabled. The logfile will be created here:\n%1")
                                  .arg("/media/anna/STICK/Lockora.log"),
                              QMessageBox::Ok);
        show(&logging, "box_logging_enabled");

        VEKMessageBox old(QMessageBox::Critical, product(),
                          T("FirstStartController", "A vault from a previous version was detected.\nPlease check the Lockora "
                                          "website for upgrade instructions."),
                          QMessageBox::Ok);
        show(&old, "box_old_vault");

        VEKMessageBox question(QMessageBox::Question, product(),
                               T("FirstStartController", "A vault already exists on the flash drive. Do you want to use that vault?"),
                               QMessageBox::Yes | QMessageBox::No);
        show(&question, "box_question");

        VEKMessageBox wrong(QMessageBox::Warning, product(), T("UnlockController", "Your password is not correct. Please try again."));
        wrong.addButton(ok, QMessageBox::ActionRole);
        show(&wrong, "box_wrong_password");

        VEKMessageBox upgraded(QMessageBox::Information, product(),
                               T("UnlockController", "Your Vault has been upgraded to a new format with improved security. It "
                                               "can only be opened with this or future versions of %1. If you use this "
                                               "Vault on other devices, they must run the latest version of %1 or the "
                                               "companion mobile apps.")
                                   .arg("Lockora"),
                               QMessageBox::Ok);
        show(&upgraded, "box_vault_upgraded");

        VEKMessageBox connect(QMessageBox::Warning, product(),
                              T("FirstStartController", "A vault already exists on the flash drive. Do you want to use that vault?"),
                              QMessageBox::Ok | QMessageBox::Cancel);
        connect.button(QMessageBox::Ok)->setText(T("MainWindowClass", " Yes "));
        connect.button(QMessageBox::Cancel)->setText(T("MainWindowClass", " No "));
        show(&connect, "box_connect_vault");

        VEKMessageBox removed(QMessageBox::Information, product(),
                              T("VaultRefreshController", "%1 cannot continue because the USB drive used has been removed. Click OK "
                                              "to exit %1")
                                  .arg(product()),
                              QMessageBox::Ok);
        show(&removed, "box_drive_removed");
    }

    void passwordBoxes()
    {
        struct Box
        {
            const char *name;
            QMessageBox::Icon icon;
            QString text;
            QMessageBox::StandardButtons buttons;
        };
        const QList<Box> boxes{
            {"box_password_invalid", QMessageBox::Information,
             T("MainWindow", "The current password entered is invalid. Please try again."), QMessageBox::Ok},
            {"box_password_not_changed", QMessageBox::Warning,
             T("MainWindow", "The password was not changed: %1 cannot be written (err=%2). Your current password still "
                             "opens the drive.")
                 .arg("Lockora Settings/filesystem.dat")
                 .arg(14),
             QMessageBox::Ok},
            {"box_password_select_vault", QMessageBox::Information,
             T("MainWindow", "Please select the vault whose password you want to change."), QMessageBox::Ok},
            {"box_password_reminder", QMessageBox::Question,
             T("MainWindow", "Your %1 password has reached it's timeout date. It is recommended that you change your "
                             "password often to ensure the highest level of security. Would you like to change it now?")
                 .arg(product()),
             QMessageBox::Yes | QMessageBox::No},
            {"box_password_hint", QMessageBox::Information,
             QStringLiteral("%1: %2   ").arg(T("MainWindow", "Password Hint"), "the first boat"), QMessageBox::Ok}};
        for (const Box &box : boxes) {
            VEKMessageBox shown(box.icon, product(), box.text, box.buttons);
            show(&shown, box.name);
        }
    }

    // What an update refused says, and what the next start tells of the last update.
    void updateBoxes()
    {
        const QString version = QStringLiteral("6.3.99");
        const QList<QPair<const char *, QString>> boxes{
            {"box_update_signature_failed",
             T("UpdateController", "Download signature failed.") + QLatin1Char('\n')
                 + T("UpdateDownload", "The update package is not signed with the key this program trusts, or it was changed.")},
            {"box_update_not_unpacked",
             T("UpdateController", "The application failed to update.") + QLatin1Char('\n')
                 + T("UpdateDownload", "The update package could not be unpacked: %1").arg("package ends inside a record")},
            {"box_update_installed", T("UpdateController", "%1 was updated to version %2.").arg("Lockora", version)},
            {"box_update_not_installed",
             T("UpdateController", "The update to version %1 was not installed: %2")
                 .arg(version, T("UpdateController",
                                 "the update package would replace files that are not part of the program"))},
            {"box_update_interrupted_finished",
             T("UpdateController", "An interrupted update to version %1 was finished.").arg(version) + QLatin1Char(' ')
                 + T("UpdateController", "Start %1 again to use the new version.").arg("Lockora")},
            {"box_update_check_untrusted",
             T("UpdateConfigDialog", "The check for updates failed:\n%1").arg(T("HttpHelper", "The server's certificate is not trusted."))},
            {"box_update_read_only",
             T("UpdateController", "%1 cannot be updated on this drive: the drive cannot be written (it may be "
                                   "write-protected or mounted read-only).")
                 .arg("Lockora")}};
        for (const auto &box : boxes) {
            VEKMessageBox shown(QMessageBox::Warning, product(), box.second, QMessageBox::Ok);
            show(&shown, box.first);
        }
    }

    // The boxes and dialogs of adding, extracting, opening and the item commands.
    void fileCommandBoxes()
    {
        struct Box
        {
            const char *name;
            QMessageBox::Icon icon;
            QString text;
            QStringList buttons;
        };
        const QString title = product();
        const QString ok = T("MainWindowClass", "OK");
        const QStringList replace{T("MainWindowClass", " Yes "), T("MainWindowClass", "Yes to All"),
                                  T("MainWindowClass", " No ")};
        const QStringList retry{T("MainWindowClass", "Try Again"), T("MainWindowClass", "Ignore"),
                                T("MainWindowClass", "Cancel")};
        const QList<Box> boxes{
            {"box_add_replace", QMessageBox::Question,
             T("FilesController", "%1 already contains a file named '").arg(title)
                 + "/Reports/2024/Quarterly report final version.pdf"
                 + T("FilesController", "'. Would you like to replace the existing file?"),
             replace},
            {"box_add_missing", QMessageBox::Information,
             T("VEKFile", "File %1 does not exist").arg("/media/anna/STICK/Documents/notes.txt"), retry},
            {"box_add_disk_full", QMessageBox::Warning,
             T("FilesController", "The files cannot all be added.") + ' '
                 + T("VEKException",
                     "The drive of %1 is full: this needs at least %2 of free space there, and %3 are free.")
                       .arg("/media/anna/STICK/Lockora Vault", "1.4 GB", "312 MB"),
             {ok}},
            {"box_add_failed", QMessageBox::Warning,
             T("VEKException", "Cannot write data to disk.") + "\n/media/anna/STICK/Documents/Quarterly report final version.pdf",
             {ok}},
            {"box_extract_replace", QMessageBox::Question,
             T("FilesController", "The folder already contains a file '%1'. Would you like to replace the existing file?")
                 .arg("/home/anna/Documents/Reports/summary.odt"),
             replace},
            {"box_extract_damaged", QMessageBox::Question,
             T("VEKFile", "The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                          "tampered with or belongs to another license.\nYou can either delete the file reference or "
                          "check if the drive is connected and try again.")
                 .arg("Work/Reports/summary.odt"),
             retry + QStringList{T("MainWindowClass", "Delete file reference")}},
            {"box_add_hidden", QMessageBox::Information,
             T("FilesController", "Hidden files and folders are not added to the vault. Left out: %1, in:\n%2")
                 .arg(QLocale().toString(2), "/home/anna/Documents/Reports\n/home/anna/Documents/Reports/2024"),
             {ok}},
            {"box_add_changed", QMessageBox::Warning,
             T("FilesController", "The file %1 changed while it was being added, so it was not stored. Add it again "
                                  "once it no longer changes.")
                 .arg("/home/anna/Documents/Quarterly report final version.pdf"),
             {ok}},
            {"box_repair_removed", QMessageBox::Warning,
             T("VEKSyncProgressDialog", "Repair completed.") + "\n\n"
                 + QCoreApplication::translate("VEKVaultRepair",
                                               "%n items were removed from the vault because their data files were "
                                               "missing:",
                                               nullptr, 2)
                 + "\nWork/Reports/summary.odt\nWork/Reports/2024/Quarterly report final version.pdf",
             {ok}},
            {"box_extract_done", QMessageBox::Information,
             T("FilesController", "Selected files are extracted to: [%1]").arg("/home/anna/Documents"), {ok}},
            {"box_open_no_program", QMessageBox::Information,
             T("FilesController", "The application can not open it because it can not find any editors for this type "
                                  "of file."),
             {ok}},
            {"box_open_invalid", QMessageBox::Question,
             T("FilesController", "The file [%1] is invalid and cannot be opened or decrypted.").arg("summary.odt"),
             {T("MainWindowClass", " Yes "), T("MainWindowClass", " No ")}},
            {"box_new_folder_exists", QMessageBox::Information,
             T("ItemsController", "A folder with the name you specified already exists. Specify a different folder "
                                  "name and try again."),
             {ok}},
            {"box_copy_failed", QMessageBox::Warning,
             T("FilesController", "These files could not be copied:")
                 + "\n/home/anna/Pictures/holiday 2023/beach.jpg\n/home/anna/Pictures/holiday 2023/sunset.jpg",
             {ok}}};
        for (const Box &box : boxes) {
            VEKMessageBox shown(box.icon, title, box.text);
            for (const QString &button : box.buttons)
                shown.addButton(button, QMessageBox::ActionRole);
            show(&shown, box.name);
        }
        VEKMessageBox extension(QMessageBox::Question, title,
                                T("ItemsController", "The file name extension is going to be changed. Do you really "
                                                     "want to rename it?"),
                                QMessageBox::Yes | QMessageBox::No);
        show(&extension, "box_rename_extension");
        VEKMessageBox vault(QMessageBox::Question, title,
                            T("ItemsController", "You have choosen to delete the vault titled [%1]. All files within "
                                                 "this vault will also be deleted. Do you wish to continue?")
                                .arg("USB Flash Drive"),
                            QMessageBox::Yes | QMessageBox::No);
        show(&vault, "box_delete_vault");

        VEKInputDialog newFolder(nullptr, title,
                                 T("ItemsController", "Please enter a name for your new folder:") + QString(20, ' '));
        show(&newFolder, "dialog_new_folder");
        VEKInputDialog rename(nullptr, title, T("ItemsController", "Please enter a new name:") + QString(40, ' '));
        rename.setTextValue("Quarterly report final version.pdf");
        show(&rename, "dialog_rename");
    }

    // The progress of an add as the window shows it, and the window while an opened file is
    // decrypted.
    void fileCommandProgress()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start(languageSwitches()));
        MainWindow &window = *fixture.window;
        window.resize(900, 580);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showContainer(fixture.home);
        const QString file = fixture.drive.root() + "/Quarterly report final version with a long name.pdf";
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(512 << 20));
        big.close();

        bool shot = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = window.findChild<VEKProgressDialog *>();
            // Once the first file is under way.
            if (shot || !dialog || !dialog->isVisible() || dialog->findChild<QProgressBar *>("progBarMain")->value() == 0)
                return;
            shot = QTest::qWaitForWindowExposed(dialog);
            save(dialog, "progress_add");
        });
        poll.start();
        window.encryptItems("Home", {file, fixture.drive.root() + "/lockora"});
        QVERIFY(shot);
    }

    // Every page of the restore wizard over a vault with one backup, and the restore-item
    // dialog with two earlier versions of a file.
    void restoreDialogs()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start(languageSwitches()));
        QTemporaryDir backups;
        QVERIFY(backups.isValid());
        backupPath = backups.path();
        VEKVault *work = fixture.work;
        QVERIFY(work->saveVaultVersion() == 0);
        VEKFileSystem::getInstance()->addVaultItem(work);
        Backup backup;
        // Today's backup and one of some days ago, as a user's list holds them.
        for (const char *time : {"2026-03-14_09-26-53", "2026-03-02_18-05-11"})
            QCOMPARE(backup.folderToFolder(work->getPhysicalPath(),
                                           backupPath + "/" + work->getId().toString() + "/" + time,
                                           work->getName(), 1, work->getKey()),
                     0);
        const qint64 older = VEKClock::now().addDays(-12).toSecsSinceEpoch();
        const utimbuf times = {time_t(older), time_t(older)};
        QCOMPARE(::utime(QFile::encodeName(backupPath + "/" + work->getId().toString() + "/2026-03-02_18-05-11").constData(),
                         &times),
                 0);

        auto *wizard = new RestoreWizard(fixture.window.get(), false);
        wizard->setWindowModality(Qt::NonModal);
        wizard->fillVaultList();
        auto *vaults = wizard->findChild<QComboBox *>("cboListVault");
        vaults->setCurrentIndex(vaults->findData(work->getId()));
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        save(wizard, "restore_wizard_page0");
        const QSize opened = wizard->size();
        DialogDriver::click(wizard, "btnIntroNext");
        auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->setCurrentItem(tree->topLevelItem(0));
        // The backup list shows every column whole at the size the wizard opened with, in
        // every language, without a sideways scroll.
        const auto listFits = [tree] {
            const QAbstractItemView *items = tree;
            for (int column = 0; column < tree->header()->count(); ++column) {
                if (qMax(items->sizeHintForColumn(column), tree->header()->sectionSizeHint(column))
                    > tree->header()->sectionSize(column))
                    return false;
            }
            return tree->horizontalScrollBar()->maximum() == 0;
        };
        QTRY_VERIFY(listFits());
        QCOMPARE(wizard->size(), opened);
        // The last page as a restore of a paired vault leaves it.
        auto *paired = wizard->findChild<QLabel *>("lblPairedNote");
        QVERIFY(paired);
        paired->show();
        auto *pages = wizard->findChild<QStackedWidget *>("stackedWidget");
        for (int page = RestoreWizard::SelectBackupPage; page <= RestoreWizard::DonePage; ++page) {
            pages->setCurrentIndex(page);
            save(wizard, QStringLiteral("restore_wizard_page%1").arg(page));
        }
        DialogDriver::click(wizard, "btnClose");

        VEKFile *file = work->addFile();
        file->setName("Quarterly report final version.pdf");
        const QString id = Hollin::FileUtils::fileNameFromUuid(file->getId());
        const QString archive = backupPath + "/" + work->getId().toString() + "/archive/" + id.left(2) + "/" + id;
        QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
        for (const char *suffix : {".1", ".2"}) {
            QFile revision(archive + suffix);
            QVERIFY(revision.open(QIODevice::WriteOnly) && revision.resize(1536000));
        }
        auto *revisions = new RestoteItemDialog(fixture.window.get());
        revisions->fillRevisions(work, file);
        revisions->show();
        QVERIFY(QTest::qWaitForWindowExposed(revisions));
        save(revisions, "restore_item");
        revisions->close();
    }

    // The properties of a vault with peers and of a folder, as the window opens them, and the
    // synchronisation's progress while the second of three vaults runs.
    void syncAndProperties()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start(languageSwitches()));
        MainWindow &window = *fixture.window;
        window.resize(900, 580);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString host = QStringLiteral("anna-laptop");
        for (const char *folder : {"/home/anna/Documents/Tax returns and receipts", "/home/anna/Pictures"})
            QCOMPARE(VEKSync::addSyncPeer(fixture.work, host, QLatin1String(folder), QStringLiteral("/")), 0);
        QCOMPARE(VEKSync::addSyncPeer(fixture.work, host, QStringLiteral("/home/anna/Letters"), QStringLiteral("/Letters")), 0);

        // The picture, then the close once the dialog's own modal loop runs: it may show
        // before, while it reads the vault.
        auto shoot = [this](const char *name) {
            return [this, name](QWidget *dialog) {
                if (QTest::qWaitForWindowExposed(dialog)) {
                    save(dialog, QLatin1String(name));
                    // Every further tab too: the vault's peers are on the second.
                    if (auto *tabs = dialog->findChild<QTabWidget *>()) {
                        for (int tab = 1; tab < tabs->count(); ++tab) {
                            tabs->setCurrentIndex(tab);
                            save(dialog, QLatin1String(name) + QStringLiteral("_tab%1").arg(tab + 1));
                        }
                    }
                }
                auto *closer = new QTimer(dialog);
                closer->setInterval(0);
                connect(closer, &QTimer::timeout, dialog, [dialog, closer] {
                    if (QApplication::activeModalWidget() != dialog)
                        return;
                    closer->stop();
                    static_cast<QDialog *>(dialog)->reject();
                });
                closer->start();
            };
        };
        window.showContainer(fixture.work);
        {
            DialogDriver vault(QStringLiteral("VekVaultProperty"), shoot("dialog_vault_properties"));
            window.findChild<QAction *>("actionVaultProperty")->trigger();
            QVERIFY(vault.wasRun());
        }
        // A folder's own dialog comes for one selected folder.
        auto *details = window.findChild<QTreeView *>("treeView");
        window.findChild<QAction *>("actionDetails")->trigger();
        for (int row = 0; row < details->model()->rowCount(); ++row) {
            const QModelIndex index = details->model()->index(row, 0);
            if (index.data().toString() == QLatin1String("Letters"))
                details->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        {
            DialogDriver folder(QStringLiteral("VekFolderProperty"), shoot("dialog_folder_properties"));
            window.findChild<QAction *>("actionVaultProperty")->trigger();
            QVERIFY(folder.wasRun());
        }

        VEKSyncProgressDialog progress(&window, 3);
        progress.progressComplete();
        for (const QString &line :
             {T("VEKSync", "Starting..."),
              T("VEKSync", "Starting synchronization on %1 %2 to %3").arg(host, "/home/anna/Pictures", "/"),
              T("VEKSync", "Copy %1 from disk to vault %2").arg("/home/anna/Pictures/holiday/beach.jpg", "/holiday/beach.jpg"),
              T("VEKSync", "Copy %1 from vault to disk %2").arg("/notes.txt", "/home/anna/Pictures/notes.txt"),
              T("VEKSync", "Skipped %1: another item differs from it in letter case only").arg("holiday/Report.txt")})
            progress.addSyncProgress(line);
        progress.updateProgress(40);
        show(&progress, "dialog_sync_progress");

        // The question about a file that went from the vault, on the dialog's own path: it is
        // kept (the box is closed without an answer).
        QTemporaryDir computer;
        const QString gone = computer.path() + QStringLiteral("/Tax returns and receipts/receipt 2023.pdf");
        QVERIFY(QDir().mkpath(QFileInfo(gone).absolutePath()));
        QFile file(gone);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("receipt") == 7);
        file.close();
        VEKMessageBox::setAnswersRequired(false);
        DialogDriver question(QStringLiteral("syncDeleteQuestion"), [this](QWidget *box) {
            if (QTest::qWaitForWindowExposed(box))
                save(box, QStringLiteral("box_sync_delete"));
            static_cast<QDialog *>(box)->reject();
        });
        progress.show();
        progress.syncRemoveItem(fixture.work, 100, {}, {gone});
        VEKMessageBox::setAnswersRequired(true);
        QVERIFY(question.wasRun());
        QVERIFY(QFileInfo::exists(gone));
    }

    // The dialogs of the window's commands: passwords, options, progress, delete, about.
    void commandDialogs()
    {
        QWidget owner;
        owner.setWindowTitle(product());
        {
            BrLiteCreatePasswordDialog create(&owner);
            create.setWindowTitle(product() + T("FirstStartController", " - Create Password"));
            create.findChild<QLineEdit *>("lnePassword")->setText("Harbour#1987");
            create.findChild<QLineEdit *>("lneRePassword")->setText("Harbour#1987");
            create.findChild<QLineEdit *>("passwordHint")->setText("first boat");
            show(&create, "dialog_create_password");
        }
        {
            ChangePasswordDialog change(&owner, false);
            change.setWindowTitle(product() + T("MainWindow", " - Change password"));
            change.findChild<QLineEdit *>("lneCurPwd")->setText("old");
            show(&change, "dialog_change_password");
        }
        {
            QList<VEKProgressDialog *> open;
            VEKProgressDialog progress(&owner, &open);
            progress.reset();
            progress.setTotalSize(300000000);
            progress.setRemainingSize(200000000);
            progress.setCurrentFileSize(100000000);
            progress.setShowPercent(true);
            progress.setInformation(T("FilesController", "Encrypting..."),
                                    "/home/anna/Documents/Reports/2021/annual-report-final.pdf");
            progress.show();
            progress.setProgress(42);
            show(&progress, "dialog_progress");
        }
        {
            ConfirmFileDeleteDialog confirm(&owner);
            confirm.setWindowTitle(T("MainWindowClass", "%1 - Confirm file delete").arg(product()));
            show(&confirm, "dialog_confirm_delete");
        }
        {
            OptionsDialog options(&owner);
            options.setWindowTitle(product() + T("MainWindow", " - Options"));
            auto *tabs = options.findChild<QTabWidget *>("tabWidget");
            QVERIFY(tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                show(&options, QStringLiteral("dialog_options_tab%1").arg(tab + 1));
            }
        }
        {
            AboutDialog about;
            about.setWindowTitle(product() + T("MainWindow", " - About"));
            show(&about, "dialog_about");
        }
        for (auto kind : {LicenceDialog::ProgramLicence, LicenceDialog::ThirdParty}) {
            LicenceDialog licence(&owner, kind);
            show(&licence, kind == LicenceDialog::ProgramLicence ? "dialog_licence" : "dialog_third_party");
        }
    }

private:
    bool pseudo() const { return m_language == QLatin1String("pseudo"); }

    Qt::LayoutDirection direction() const
    {
        return m_language.startsWith(QLatin1String("ar")) ? Qt::RightToLeft : Qt::LeftToRight;
    }

    // The window's own choice of language, as "-lang" gives it.
    QStringList languageSwitches(const QString &english = QString()) const
    {
        if (!m_language.isEmpty() && !pseudo())
            return {QStringLiteral("-lang"), m_language};
        return english.isEmpty() ? QStringList() : QStringList{QStringLiteral("-lang"), english};
    }

    // A text of the program, in the context it is translated in.
    static QString T(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

    static QString product() { return QStringLiteral("Lockora") + QChar(0x2122); }

    void show(QWidget *widget, const QString &name)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        save(widget, name);
        widget->hide();
    }

    void save(QWidget *widget, const QString &name)
    {
        QCoreApplication::processEvents();
        const QString path = m_dir + QLatin1Char('/') + name + QStringLiteral(".png");
        QVERIFY2(widget->grab().save(path), qPrintable(path));
        if (pseudo())
            findUntranslated(widget, name);
        // The pseudo texts run longer too: what they cut off warns early.
        if (!m_language.isEmpty())
            findCutOff(widget, name);
    }

    // Data the pictures show as it is: names of products and languages, and what the test
    // itself puts in (items, files, folders, hosts, user input).
    static bool isData(const QString &text)
    {
        static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
        static const QRegularExpression named(QStringLiteral(
            "^(Lockora|Brindle|Veltaro)\u2122?$|\\.(txt|pdf|jpg|xlsx|mp4|odt)\\b|^/|^anna|^Work|^Home|^Letters$|^Taxes$"
            "|^Projects of the year|^Correspondence with|^USB Flash Drive$|^STICK|^Lockora [0-9.]+W$"));
        static const QStringList languages{QStringLiteral("Deutsch"), QStringLiteral("English"),
                                           QStringLiteral("Español"), QStringLiteral("Français"),
                                           QStringLiteral("Italiano"), QStringLiteral("日本語"),
                                           QStringLiteral("한국어"), QStringLiteral("Português"),
                                           QStringLiteral("Türkçe"), QStringLiteral("简体中文版"),
                                           QStringLiteral("繁體中文版"), QStringLiteral("الْعَرَبيّة")};
        // The About box's build settings: the maker's notice, the version and the web site.
        static const QStringList settings{plain(QString::fromUtf8(ProductLinks::makerNotice)),
                                          QUrl(QString::fromUtf8(ProductLinks::vendorUrl)).host()};
        const QString trimmed = text.trimmed();
        return noWords.match(trimmed).hasMatch() || named.match(trimmed).hasMatch() || languages.contains(trimmed)
               || settings.contains(trimmed);
    }

    static QString plain(const QString &text)
    {
        return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }

    void checkWrapped(const QString &where, const QString &text)
    {
        const QString shown = plain(text).trimmed();
        if (shown.isEmpty() || shown.contains(QLatin1String("[!!")) || isData(shown))
            return;
        const QString line = where + QStringLiteral(": \"") + shown.simplified().left(80) + QLatin1Char('"');
        if (!m_untranslated.contains(line))
            m_untranslated << line;
    }

    static QString nameOf(const QObject *object)
    {
        return QLatin1String(object->metaObject()->className()) + QLatin1Char('#') + object->objectName();
    }

    void checkActions(const QString &where, const QList<QAction *> &actions)
    {
        for (QAction *action : actions) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            checkWrapped(where + QStringLiteral(" action ") + action->objectName(), action->text());
            if (action->toolTip() != action->text().remove(QLatin1Char('&')))
                checkWrapped(where + QStringLiteral(" tooltip of ") + action->objectName(), action->toolTip());
            if (action->menu())
                checkActions(where, action->menu()->actions());
        }
    }

    // Every text the widget and its visible children show.
    void findUntranslated(QWidget *root, const QString &picture)
    {
        if (root->isWindow())
            checkWrapped(picture + QStringLiteral(" window title"), root->windowTitle());
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : qAsConst(widgets)) {
            if (!widget->isVisible() || (widget != root && widget->isWindow()))
                continue;
            const QString where = picture + QLatin1Char(' ') + nameOf(widget);
            checkWrapped(where + QStringLiteral(" tooltip"), widget->toolTip());
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkWrapped(where, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                checkWrapped(where, button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkWrapped(where, group->title());
            else if (auto *line = qobject_cast<QLineEdit *>(widget))
                checkWrapped(where + QStringLiteral(" placeholder"), line->placeholderText());
            if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    checkWrapped(where + QStringLiteral(" tab"), tabs->tabText(i));
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    checkWrapped(where + QStringLiteral(" item"), combo->itemText(i));
            } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
                if (!header->model())
                    continue;
                for (int i = 0; i < header->count(); ++i) {
                    if (!header->isSectionHidden(i))
                        checkWrapped(where + QStringLiteral(" section"),
                                     header->model()->headerData(i, header->orientation()).toString());
                }
            } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
                checkActions(where, bar->actions());
            } else if (auto *tools = qobject_cast<QToolBar *>(widget)) {
                checkActions(where, tools->actions());
            }
        }
    }

    // Named widgets of one form that lie over each other: a layout squeezed below its minimum.
    void findOverlaps(QWidget *root, const QString &picture)
    {
        QList<QWidget *> parents = root->findChildren<QWidget *>();
        parents.prepend(root);
        for (QWidget *parent : qAsConst(parents)) {
            if (!parent->isVisible() || !parent->layout())
                continue;
            QList<QWidget *> named;
            for (QWidget *child : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isVisible() && !child->isWindow() && !child->objectName().isEmpty()
                    && !child->objectName().startsWith(QLatin1String("qt_")))
                    named << child;
            }
            for (int i = 0; i < named.size(); ++i) {
                for (int j = i + 1; j < named.size(); ++j) {
                    const QRect both = named[i]->geometry().intersected(named[j]->geometry());
                    if (both.width() > 1 && both.height() > 1)
                        m_cutOff << QStringLiteral("%1 %2 overlaps %3").arg(picture, nameOf(named[i]), nameOf(named[j]));
                }
            }
        }
    }

    // The part of a widget that its parents leave on the screen, in its own coordinates.
    static QRect shownPart(QWidget *widget) { return widget->visibleRegion().boundingRect(); }

    // Where a button's style draws its text and icon: inside its frame and the padding of its
    // style sheet.
    static QRect buttonRoom(QAbstractButton *button)
    {
        QRect room = button->rect();
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        } else if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const bool check = qobject_cast<QCheckBox *>(button);
            room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                   &option, button);
        }
        return room.intersected(shownPart(button));
    }

    // Texts wider than the place they have: a label on one line, a button, a tab, a group's
    // title, a list box's choice; the place is what the widget's frame, padding and parents
    // leave of it.
    void findCutOff(QWidget *root, const QString &picture)
    {
        findOverlaps(root, picture);
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        auto cut = [this](const QString &where, const QString &text, int need, int has) {
            m_cutOff << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where, text.simplified().left(60)).arg(need).arg(has);
        };
        for (QWidget *widget : qAsConst(widgets)) {
            if (!widget->isVisible() || (widget != root && widget->isWindow()) || widget->width() <= 0)
                continue;
            const QString where = picture + QLatin1Char(' ') + nameOf(widget);
            const QFontMetrics metrics = widget->fontMetrics();
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const QString text = plain(label->text());
                // A label that shortens its text itself is never cut off.
                if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
                    || widget->inherits("ElidedLabel"))
                    continue;
                const int margin = label->margin() + qMax(0, label->indent());
                const QRect room = label->contentsRect().adjusted(margin, 0, -margin, 0).intersected(shownPart(label));
                if (label->wordWrap()) {
                    const int height = qMin(label->height(), shownPart(label).height());
                    if (label->heightForWidth(label->width()) > height + 2)
                        m_cutOff << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                                        .arg(where, text.simplified().left(60))
                                        .arg(label->heightForWidth(label->width()))
                                        .arg(height);
                    // A word longer than the line has no place to break.
                    int longest = 0;
                    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                        longest = qMax(longest, metrics.horizontalAdvance(word));
                    if (longest > room.width() + 1 && !containsIdeographs(text))
                        cut(where, text, longest, room.width());
                } else {
                    int widest = 0;
                    for (const QString &line : text.split(QLatin1Char('\n')))
                        widest = qMax(widest, metrics.horizontalAdvance(line));
                    if (widest > room.width() + 1)
                        cut(where, text, widest, room.width());
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                QString text = button->text();
                text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
                auto *tool = qobject_cast<QToolButton *>(button);
                if (text.trimmed().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                    continue;
                int need = metrics.horizontalAdvance(text);
                if (!button->icon().isNull())
                    need += button->iconSize().width() + 4;
                const QRect room = buttonRoom(button);
                if (need > room.width())
                    cut(where, text, need, room.width());
            } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                // A tab bar narrower than its tabs shortens them or scrolls some out of sight.
                const int has = qMin(tabs->width(), shownPart(tabs).width());
                if (tabs->sizeHint().width() > has) {
                    QStringList texts;
                    for (int i = 0; i < tabs->count(); ++i)
                        texts << tabs->tabText(i);
                    cut(where, texts.join(QStringLiteral(" | ")), tabs->sizeHint().width(), has);
                }
            } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                if (group->isCheckable())
                    option.subControls |= QStyle::SC_GroupBoxCheckBox;
                const int need = metrics.horizontalAdvance(group->title());
                const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                const QRect room = label.intersected(group->rect()).intersected(shownPart(group));
                if (!group->title().isEmpty() && need > room.width() + 1)
                    cut(where, group->title(), need, room.width());
            } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                // The hint an empty vault view writes over its viewport (a header shares the
                // view's model but writes none).
                const ViewHint hint = viewHint(view);
                if (hint.text.isEmpty() || qobject_cast<QHeaderView *>(view))
                    continue;
                const QRect room = view->viewport()->rect().intersected(shownPart(view->viewport()));
                const QRect need = QFontMetrics(hint.font, view->viewport()).boundingRect(hint.rect, hint.flags, hint.text);
                if (!room.contains(need))
                    m_cutOff << QStringLiteral("%1: hint \"%2\" needs %3, has %4")
                                    .arg(where, hint.text)
                                    .arg(QStringLiteral("%1,%2 %3x%4").arg(need.x()).arg(need.y()).arg(need.width()).arg(need.height()),
                                         QStringLiteral("%1,%2 %3x%4").arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height()));
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                if (combo->isEditable() || combo->currentText().isEmpty())
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.currentText = combo->currentText();
                option.frame = combo->hasFrame();
                const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, combo);
                int need = metrics.horizontalAdvance(combo->currentText());
                if (!combo->itemIcon(combo->currentIndex()).isNull())
                    need += combo->iconSize().width() + 4;
                const QRect room = field.intersected(shownPart(combo));
                if (need > room.width() + 1)
                    cut(where, combo->currentText(), need, room.width());
            }
        }
    }

    // Chinese and Japanese lines break between any two characters.
    static bool containsIdeographs(const QString &text)
    {
        static const QRegularExpression ideographs(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ac00}-\\x{d7af}]"));
        return ideographs.match(text).hasMatch();
    }

    QString m_language;
    QString m_dir;
    QTranslator m_translator;
    QStringList m_untranslated;
    QStringList m_cutOff;
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
