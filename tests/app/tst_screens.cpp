#include "backup.h"
#include "dialogdriver.h"
#include "drivefixture.h"
#include "localfilesystemmodel.h"
#include "vaultwindow.h"
#include "lockoradrive.h"
#include "vekclock.h"
#include "mainwindow.h"
#include "newdevicewizard.h"
#include "processvalues.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "fileutils.h"
#include "vekinputdialog.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "vekprogressdialog.h"
#include "veksync.h"
#include "veksyncprogressdialog.h"
#include "veltaro_eula.h"
#include "veltarologindialog.h"
#include "veltaro_howto.h"
#include "veltaroregisterdialog.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QDir>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

// Pictures of every page and box of the start-up, for a person to look at: clipped texts,
// missing images and untranslated labels show here and in no assertion. Runs on a real X
// server (xvfb-run), as the offscreen platform draws no window frames and fonts differ.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(LOCKORA_SCREENS_DIR));
        VEKMessageBox::setAnswersRequired(true);
    }

    // The vault page over vaults with content: the root, and a vault as details, list and icons.
    // First, before a page of another language leaves its translation installed.
    void vaultPageWithContent()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start());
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
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The login block after ten wrong passwords, then the vault page as the unlock leaves it.
    void unlockPages()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        UsbDriveFixture drive;
        makeDrive(drive);
        MainWindow window;
        QCOMPARE(window.init(drive.environment({"-lang", "en_US"})), 0);
        window.show();
        window.resize(1100, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VEKClock::freeze();
        for (int i = 0; i < 9; ++i) {
            VEKMessageBox::pushAnswer("OK");
            submitPassword(window, "wrong");
        }
        DialogDriver block("loginBlockDialog", [&](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            save(dialog, "login_block");
            // The block over the window, as the screen shows them.
            QCoreApplication::processEvents();
            const QRect frame = window.frameGeometry();
            QVERIFY(window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(QStringLiteral(LOCKORA_SCREENS_DIR "/login_block_window.png")));
            VEKClock::advance(60000);
        });
        VEKMessageBox::pushAnswer("OK");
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
        welcome.setWindowTitle("Lockora\u2122");
        show(&welcome, "firststart_welcome");

        veltaro_eula eula;
        eula.setWindowTitle("Lockora\u2122 - End User License Agreement");
        show(&eula, "firststart_licence");
        eula.findChild<QCheckBox *>("checkBox")->setChecked(true);
        show(&eula, "firststart_licence_ticked");

        veltaro_howto howTo;
        howTo.setWindowTitle("Lockora\u2122 - How to");
        show(&howTo, "howto");
    }

    void updateDialogs()
    {
        UpdateConfigDialog config(QUrl(QStringLiteral("https://127.0.0.1:1/")), QString());
        config.setWindowTitle("Lockora\u2122 - Update Configuration");
        show(&config, "update_configuration");

        UpdateAvailableDialog offer;
        offer.setWindowTitle("Lockora\u2122 - New Version Available");
        offer.setReleaseNote("<h3>Lockora 6.4</h3><ul><li>Faster unlocking</li><li>Fixes</li></ul>");
        show(&offer, "update_available");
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
        login.setWindowTitle("Lockora\u2122 - User Login");
        show(&login, "cloud_login");
        login.findChild<QLineEdit *>("lneUser")->setText("anna.de.vries@example.invalid");
        login.findChild<QLineEdit *>("lnePassw")->setText("account password");
        show(&login, "cloud_login_filled");
    }

    void messageBoxes()
    {
        VEKMessageBox running(QMessageBox::Warning, "Lockora\u2122", "Lockora is already running.");
        running.addButton("OK", QMessageBox::ActionRole);
        show(&running, "box_already_running");

        VEKMessageBox logging(QMessageBox::Information, "Lockora\u2122",
                              "Logging enabled. The logfile will be created here:\n/media/anna/STICK/Lockora.log",
                              QMessageBox::Ok);
        show(&logging, "box_logging_enabled");

        VEKMessageBox old(QMessageBox::Critical, "Lockora\u2122",
                          "A vault from a previous version was detected.\nPlease check the Lockora website for "
                          "upgrade instructions.",
                          QMessageBox::Ok);
        show(&old, "box_old_vault");

        VEKMessageBox question(QMessageBox::Question, "Lockora\u2122", "Do you want to go on?",
                               QMessageBox::Yes | QMessageBox::No);
        show(&question, "box_question");

        VEKMessageBox wrong(QMessageBox::Warning, "Lockora\u2122", "Your password is not correct. Please try again.");
        wrong.addButton("OK", QMessageBox::ActionRole);
        show(&wrong, "box_wrong_password");

        VEKMessageBox upgraded(QMessageBox::Information, "Lockora\u2122",
                               "Your Vault has been upgraded to a new format with improved security. It can only be "
                               "opened with this or future versions of Lockora. If you use this Vault on other "
                               "devices, they must run the latest version of Lockora or the companion mobile apps.",
                               QMessageBox::Ok);
        show(&upgraded, "box_vault_upgraded");

        VEKMessageBox connect(QMessageBox::Warning, "Lockora\u2122",
                              "A vault already exists on the flash drive. Do you want to use that vault?",
                              QMessageBox::Ok | QMessageBox::Cancel);
        connect.button(QMessageBox::Ok)->setText(" Yes ");
        connect.button(QMessageBox::Cancel)->setText(" No ");
        show(&connect, "box_connect_vault");

        VEKMessageBox removed(QMessageBox::Information, "Lockora\u2122",
                              "Lockora\u2122 cannot continue because the USB drive used has been removed. Click OK "
                              "to exit Lockora\u2122",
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
             "The current password entered is invalid. Please try again.", QMessageBox::Ok},
            {"box_password_not_changed", QMessageBox::Warning,
             "The password was not changed: Lockora Settings/filesystem.dat cannot be written (err=14). Your "
             "current password still opens the drive.",
             QMessageBox::Ok},
            {"box_password_select_vault", QMessageBox::Information,
             "Please select the vault whose password you want to change.", QMessageBox::Ok},
            {"box_password_reminder", QMessageBox::Question,
             "Your Lockora\u2122 password has reached it's timeout date. It is recommended that you change your "
             "password often to ensure the highest level of security. Would you like to change it now?",
             QMessageBox::Yes | QMessageBox::No},
            {"box_password_hint", QMessageBox::Information, "Password Hint: the first boat   ", QMessageBox::Ok}};
        for (const Box &box : boxes) {
            VEKMessageBox shown(box.icon, "Lockora\u2122", box.text, box.buttons);
            show(&shown, box.name);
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
        const QString title = QStringLiteral("Lockora\u2122");
        const QList<Box> boxes{
            {"box_add_replace", QMessageBox::Question,
             title + " already contains a file name '/Reports/2024/Quarterly report final version.pdf'. Would you "
                     "like to replace the existing file?",
             {" Yes ", "Yes to All", " No "}},
            {"box_add_missing", QMessageBox::Information, "File /media/anna/STICK/Documents/notes.txt does not exist",
             {"Try Again", "Ignore", "Cancel"}},
            {"box_add_disk_full", QMessageBox::Information,
             "The application can not add more files because the vault's disk is full.", {"OK"}},
            {"box_add_failed", QMessageBox::Warning,
             "Write error.\n/media/anna/STICK/Documents/Quarterly report final version.pdf", {"OK"}},
            {"box_extract_replace", QMessageBox::Question,
             "The folder already contains a file '/home/anna/Documents/Reports/summary.odt'. Would you like to "
             "replace the existing file?",
             {" Yes ", "Yes to All", " No "}},
            {"box_extract_damaged", QMessageBox::Question,
             "The file [Work/Reports/summary.odt] is invalid and cannot be opened or decrypted. It is either corrupt, "
             "been tampered with or belongs to another license.\nYou can either delete the file reference or check "
             "if the drive is connected and try again.",
             {"Try Again", "Ignore", "Cancel", "Delete file reference"}},
            {"box_extract_done", QMessageBox::Information,
             "Selected files are extracted to: [/home/anna/Documents]", {"OK"}},
            {"box_open_no_program", QMessageBox::Information,
             "The application can not open it because it can not find any editors for this type of file.", {"OK"}},
            {"box_open_invalid", QMessageBox::Question,
             "The file [summary.odt] is invalid and cannot be opened or decrypted.", {" Yes ", " No "}},
            {"box_new_folder_exists", QMessageBox::Information,
             "A folder with the name you specified already exists. Specify a different folder name and try again.",
             {"OK"}},
            {"box_copy_failed", QMessageBox::Warning,
             "These files could not be copied:\n/home/anna/Pictures/holiday 2023/beach.jpg\n/home/anna/Pictures/"
             "holiday 2023/sunset.jpg",
             {"OK"}}};
        for (const Box &box : boxes) {
            VEKMessageBox shown(box.icon, title, box.text);
            for (const QString &button : box.buttons)
                shown.addButton(button, QMessageBox::ActionRole);
            show(&shown, box.name);
        }
        VEKMessageBox extension(QMessageBox::Question, title,
                                "The file name extension is going to be changed. Do you really want to rename it?",
                                QMessageBox::Yes | QMessageBox::No);
        show(&extension, "box_rename_extension");
        VEKMessageBox vault(QMessageBox::Question, title,
                            "You have choosen to delete the vault titled [USB Flash Drive]. All files within this "
                            "vault will also be deleted. Do you wish to continue?",
                            QMessageBox::Yes | QMessageBox::No);
        show(&vault, "box_delete_vault");

        VEKInputDialog newFolder(nullptr, title, "Please enter a name for your new folder:" + QString(20, ' '));
        show(&newFolder, "dialog_new_folder");
        VEKInputDialog rename(nullptr, title, "Please enter a new name:" + QString(40, ' '));
        rename.setTextValue("Quarterly report final version.pdf");
        show(&rename, "dialog_rename");
    }

    // The progress of an add as the window shows it, and the window while an opened file is
    // decrypted.
    void fileCommandProgress()
    {
        VaultWindow fixture;
        QVERIFY(fixture.start());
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
        QVERIFY(fixture.start());
        QTemporaryDir backups;
        QVERIFY(backups.isValid());
        backupPath = backups.path();
        VEKVault *work = fixture.work;
        QVERIFY(work->saveVaultVersion() == 0);
        VEKFileSystem::getInstance()->addVaultItem(work);
        Backup backup;
        QCOMPARE(backup.folderToFolder(work->getPhysicalPath(),
                                       backupPath + "/" + work->getId().toString() + "/2026-03-14_09-26-53",
                                       work->getName(), 1, work->getKey()),
                 0);

        auto *wizard = new RestoreWizard(fixture.window.get(), false);
        wizard->setWindowModality(Qt::NonModal);
        wizard->fillVaultList();
        auto *vaults = wizard->findChild<QComboBox *>("cboListVault");
        vaults->setCurrentIndex(vaults->findData(work->getId()));
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        save(wizard, "restore_wizard_page0");
        DialogDriver::click(wizard, "btnIntroNext");
        auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
        QCOMPARE(tree->topLevelItemCount(), 1);
        tree->setCurrentItem(tree->topLevelItem(0));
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
        QVERIFY(fixture.start());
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
             {QStringLiteral("Starting..."), QStringLiteral("Starting synchronization on %1 /home/anna/Pictures to /").arg(host),
              QStringLiteral("Copy /home/anna/Pictures/holiday/beach.jpg from disk to vault /holiday/beach.jpg"),
              QStringLiteral("Copy /notes.txt from vault to disk /home/anna/Pictures/notes.txt"),
              QStringLiteral("Skipped holiday/Report.txt: another item differs from it in letter case only")})
            progress.addSyncProgress(line);
        progress.updateProgress(40);
        show(&progress, "dialog_sync_progress");
    }

private:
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
        const QString path = QStringLiteral(LOCKORA_SCREENS_DIR "/") + name + QStringLiteral(".png");
        QVERIFY2(widget->grab().save(path), qPrintable(path));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
