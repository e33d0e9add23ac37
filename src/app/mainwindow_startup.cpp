#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "commandline.h"
#include "devicemonitor.h"
#include "fileutils.h"
#include "processvalues.h"
#include "productlinks.h"
#include "propertiescontroller.h"
#include "runningcommands.h"
#include "synccontroller.h"
#include "runtempfolder.h"
#include "buildsettings.h"
#include "systemroots.h"
#include "updatecontroller.h"
#include "uiresources.h"
#include "utils.h"
#include "localfilesystemmodel.h"
#include "optionsdialog.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekclocktimer.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksearchindex.h"
#include "veksettings.h"
#include "vekstickmanager.h"
#include "vekstoredfile.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QSslSocket>
#include <QStandardPaths>
#include <QCryptographicHash>
#include <QThreadPool>
#include <QUuid>

#include <cstdlib>

using Hollin::FileUtils;

namespace {

const QString programVersion = QStringLiteral("6.3.6");

// A file really written and flushed: the mount flags alone miss a stick's write switch and
// rights the drive does not give us.
bool folderTakesWrites(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.write-probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = probe.write("0", 1) == 1 && probe.flush();
    probe.close();
    if (!probe.remove())
        VEKLOG(VEKLogger::Warning) << "cannot remove the write probe" << probe.fileName();
    return written;
}

} // namespace

// The images and translations live in static libraries: their registration is pulled in here.
static void initResources()
{
    ensureUiResources();
    Q_INIT_RESOURCE(lockoratranslations);
}

MainWindow::StartupEnvironment MainWindow::StartupEnvironment::current()
{
    StartupEnvironment environment;
    environment.programFilePath = QCoreApplication::applicationFilePath();
    environment.arguments = QCoreApplication::arguments();
    environment.sysfsRoot = SystemRoots::sysfsRoot();
    environment.mountInfoPath = SystemRoots::mountInfoPath();
    environment.tempBase = RunTempFolder::defaultBase();
    environment.updateServer = QUrl(QString::fromUtf8(ProductLinks::updateServerUrl));
    environment.signingKey = BuildSettings::signingPublicKey();
    return environment;
}

QString MainWindow::appTitle()
{
    return QStringLiteral("Lockora") + QChar(0x2122);
}

MainWindow::MainWindow(QWidget *parent)
    : MainWindowBase(parent)
    , ui(new Ui::MainWindowClass)
    , runningCommands(new RunningCommands(this))
{
    syncController = new SyncController(this);
    propertiesController = new PropertiesController(this);
    initResources();
    ui->setupUi(this);
    // Before any event can reach them, the views learn whose commands they call.
    ui->dirView->setMainWindow(this);
    ui->treeView->setMainWindow(this);
    ui->listView->setMainWindow(this);
    ui->fsDirView->setMainWindow(this);
    ui->fsTreeView->setMainWindow(this);
    setUpForm();
    watchWaits();
    setWindowTitle(appTitle());
    VEKStickManager::update();
}

// What the form description cannot say: tool buttons showing actions, the tool bar's and
// status bar's widgets, the shell icons, the first sizes of the splitters, the languages.
void MainWindow::setUpForm()
{
    const QList<QPair<QToolButton *, QAction *>> buttons{
        {ui->btnMoveBack, ui->actionMoveBack},
        {ui->btnMoveForward, ui->actionMoveForward},
        {ui->btnMoveHome, ui->actionMoveHome},
        {ui->btnAddFiles, ui->actionAdd_Files},
        {ui->btnNewFolder, ui->actionNew_Folder},
        {ui->btnCopyItem, ui->actionCopyItem},
        {ui->btnCutItem, ui->actionCutItem},
        {ui->btnPasteItem, ui->actionPasteItem},
        {ui->btnBrowseComputer, ui->actionBrowseComputer},
        {ui->btnBrowseDesktop, ui->actionBrowseDesktop},
        {ui->btnBrowseMyDocuments, ui->actionBrowseMyDocuments}};
    for (const auto &b : buttons)
        b.first->setDefaultAction(b.second);

    QFileIconProvider shellIcons;
    ui->actionBrowseDesktop->setIcon(shellIcons.icon(QFileIconProvider::Desktop));
    ui->actionBrowseMyDocuments->setIcon(shellIcons.icon(QFileIconProvider::Folder));
    ui->actionBrowseComputer->setIcon(shellIcons.icon(QFileIconProvider::Computer));

    // A build without a support page has nothing to open.
    ui->actionSupport_Center->setVisible(*ProductLinks::supportUrl != '\0');

    ui->main_ToolBar->setContentsMargins(5, 0, 5, 0);
    auto *lead = new QWidget(ui->main_ToolBar);
    lead->setFixedSize(10, 42);
    ui->main_ToolBar->addWidget(lead);
    auto *spacer = new QWidget(ui->main_ToolBar);
    spacer->setObjectName(QStringLiteral("toolBarSpacer"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBarSpacerAction = ui->main_ToolBar->addWidget(spacer);
    auto *logo = new QLabel(ui->main_ToolBar);
    logo->setObjectName(QStringLiteral("lblLogo"));
    logo->setFixedSize(190, 38);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/br_logo_veltaro.png")));
    ui->main_ToolBar->addWidget(logo);

    ui->statusBar->setContentsMargins(8, 0, 8, 0);
    vaultIconLabel = new QLabel(ui->statusBar);
    vaultIconLabel->setObjectName(QStringLiteral("lblVaultIcon"));
    vaultIconLabel->setFixedSize(40, 40);
    vaultIconLabel->setScaledContents(true);
    vaultIconLabel->setPixmap(QPixmap(QStringLiteral(":/res/vltr_vault.png")));
    vaultStatisticsLabel = new QLabel(ui->statusBar);
    vaultStatisticsLabel->setObjectName(QStringLiteral("lblVaultStatistics"));
    ui->statusBar->addWidget(vaultIconLabel);
    ui->statusBar->addWidget(vaultStatisticsLabel);
    vaultIconLabel->hide();
    vaultStatisticsLabel->hide();

    ui->splitter->setSizes({350, 250});
    ui->comp_splitter->setSizes({225, 575});

    ui->cboLanguage->blockSignals(true);
    ui->cboLanguage->addItems(languageNames);
    ui->cboLanguage->blockSignals(false);
}

int MainWindow::init()
{
    return init(StartupEnvironment::current());
}

int MainWindow::init(const StartupEnvironment &startup)
{
    environment = startup;
    if (!environment.sysfsRoot.isEmpty())
        SystemRoots::setSysfsRoot(environment.sysfsRoot);
    if (!environment.mountInfoPath.isEmpty())
        SystemRoots::setMountInfoPath(environment.mountInfoPath);
    if (environment.tempBase.isEmpty())
        environment.tempBase = RunTempFolder::defaultBase();

    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));
    doNotShowHowTo = false;
    vaultsOpen = false;
    vaultOpenedFromTree = false;
    languageFromCommandLine = false;
    loginAttempts = 0;

    fileWatcher = new VEKFileWatcher(this);
    languageList = languageCodes;

    setUpViews();

    const CommandLine commandLine(environment.arguments);
    if (commandLine.has(QStringLiteral("-d")) || commandLine.has(QStringLiteral("-dd")))
        setUpLogFile();
    logStart();

    QString language;
    if (commandLine.value(QStringLiteral("-lang"), language)) {
        languageFromCommandLine = true;
        currentLanguage = language;
        if (language != QLatin1String("en_US")) {
            translatorFile = QStringLiteral("brindlekit_") + language + QStringLiteral(".qm");
            VEKLOG(VEKLogger::Debug) << "Install translator" << translatorFile;
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        QApplication::setLayoutDirection(language.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                  : Qt::LeftToRight);
    }

    QString package;
    if (commandLine.value(QStringLiteral("-unbin"), package)) {
        startupExitCode = UpdateController::unpackCommandLinePackage(this, package);
        return 1;
    }
    updateController = new UpdateController(
        this, {environment.updateServer, environment.tempBase, environment.signingKey});

    VEKStickManager::update();
    pellmorDevice = VEKStickManager::isPellmorFlashDrive(environment.programFilePath, environment.arguments);
    if (pellmorDevice) {
        // Its vault password comes from the cloud account, which this version cannot reach;
        // treating it as a writable drive would be wrong.
        VEKLOG(VEKLogger::Error) << "special device detected; not supported by this version";
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                            tr("%1 cannot run on this device: its cloud account sign-in is not "
                               "available in this version.")
                                .arg(appTitle()));
        startupExitCode = 1;
        return 1;
    }

    mountPoint = VEKStickManager::getDrivePath(environment.programFilePath);
    settingsPath = mountPoint + QStringLiteral("Lockora Settings");
    settingFilePath = settingsPath + QStringLiteral("/config.dat");
    vaultPath = mountPoint + QStringLiteral("Lockora Vault");
    VEKFileSystem::getInstance()->setDriveFolder(mountPoint.isEmpty() ? QDir::currentPath() : mountPoint);
    VEKLOG(VEKLogger::Debug) << "mountPoint" << mountPoint;
    VEKLOG(VEKLogger::Debug) << "settingsPath" << settingsPath;
    VEKLOG(VEKLogger::Debug) << "settingFilePath" << settingFilePath;
    VEKLOG(VEKLogger::Debug) << "vaultPath" << vaultPath;

    // The earlier edition's settings are read in this run, and the lock lives in the renamed folder.
    migrateSettingsFolder();
    // The settings, the vault list and the keys are reached from the drive's root, through no
    // link: one in their place would lead every write somewhere else.
    VEKStoredFile::addWalkedFolder(settingsPath, mountPoint.isEmpty() ? QStringLiteral(".") : mountPoint);
    if (QFileInfo(settingsPath).isSymLink()) {
        VEKLOG(VEKLogger::Error) << "the settings folder is a link:" << settingsPath;
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                            tr("The settings folder %1 is damaged: it is a link to another place. Nothing was "
                               "written to it.")
                                .arg(QDir::toNativeSeparators(settingsPath)));
        startupExitCode = 1;
        return 1;
    }
    const bool settingsFolderExisted = QFileInfo(settingsPath).isDir();
    if (!FileUtils::mkpath(settingsPath))
        VEKLOG(VEKLogger::Warning) << "cannot create the settings folder" << settingsPath;
    // The hint and the vault list are the user's alone, where the file system keeps rights.
    FileUtils::restrictToOwner(settingsPath);
    VEKStoredFile::addPrivateFolder(settingsPath);
    VEKStoredFile::addPrivateFolder(vaultPath);

    const QString probeFolder = QFileInfo(settingsPath).isDir() ? settingsPath : VEKFileSystem::getInstance()->driveFolder();
    readOnlyDrive = environment.writeProbe ? !environment.writeProbe(probeFolder) : !folderTakesWrites(probeFolder);
    if (readOnlyDrive)
        VEKLOG(VEKLogger::Warning) << "the drive cannot be written:" << probeFolder;

    if (commandLine.has(QStringLiteral("-r")) && !readOnlyDrive) {
        VEKLOG(VEKLogger::Info) << "Option -r detected, removing config file" << settingFilePath;
        QFile::remove(settingFilePath);
    }

    readSettings();
    if (!languageFromCommandLine)
        setLanguage();

    if (!takeSingleInstanceLock())
        return 1;

    UpdateController::removeLeftovers(environment.tempBase);
    // An update replaces the program on the drive: not on one that takes no writes.
    if (!readOnlyDrive && updateController->autoCheckUpdate())
        return 1; // the updater runs and replaces the program

    migrateBackupFolder();

    ui->centralStackedWidget->setCurrentIndex(0);

    // A vault list means a set-up drive, also when config.dat went missing.
    const bool setUp = QFile::exists(settingFilePath) || QFile::exists(settingsPath + QStringLiteral("/filesystem.dat"));
    if (readOnlyDrive) {
        const QString drive = QDir::toNativeSeparators(VEKFileSystem::getInstance()->driveFolder());
        if (!setUp) {
            showMessage(QMessageBox::Critical, appTitle(),
                        tr("The drive %1 cannot be written (it may be write-protected or mounted read-only), "
                           "so %2 cannot be set up on it.")
                            .arg(drive, QStringLiteral("Lockora")),
                        {okText()});
            startupExitCode = 1;
            return 1;
        }
        showMessage(QMessageBox::Warning, appTitle(),
                    tr("The drive %1 cannot be written (it may be write-protected or mounted read-only). "
                       "%2 runs in read-only mode: you can open and extract your files, but nothing on "
                       "the drive can be changed.")
                        .arg(drive, QStringLiteral("Lockora")),
                    {okText()});
        keepWriteCommandsOff();
    }
    if (!setUp && !firstStart(settingsFolderExisted))
        return 1;

    setTempPath();

    idleTimer = new VEKClockTimer(this);
    idleTimer->setObjectName(QStringLiteral("idleTimer"));
    idleTimer->setSingleShot(true);
    connect(idleTimer, &VEKClockTimer::timeout, this, &MainWindow::timeout_timer);

    if (isLocked() && QFile::exists(settingFilePath)) {
        try {
            VEKFileSystem::getInstance()->unloadChildren();
            VEKLOG(VEKLogger::Debug) << "File" << settingFilePath << "read succesfull";
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "Exception:" << e.what();
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()));
        }
    }

    ui->actionDetails->setEnabled(vaultsOpen);
    ui->actionList->setEnabled(vaultsOpen);
    ui->actionThumbnail->setEnabled(vaultsOpen);
    ui->qSearchLed->setEnabled(vaultsOpen);

    if (QThreadPool::globalInstance()->maxThreadCount() < 16)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    ui->actionShowDateModified->setChecked(!ui->treeView->isColumnHidden(2));
    ui->actionShowDateCreated->setChecked(!ui->treeView->isColumnHidden(3));
    ui->actionShowOriginalSize->setChecked(!ui->treeView->isColumnHidden(4));

    ui->main_ToolBar->insertAction(toolBarSpacerAction, ui->actionLock);

    if (!isLocked()) {
        showHowTo();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionDetails->setEnabled(true);
        ui->actionList->setEnabled(true);
        ui->actionThumbnail->setEnabled(true);
        ui->qSearchLed->setEnabled(true);
        rebuildToolsMenu();
        idleTimer->setInterval(MinuteOfTimeOut * 60000);
        showContainer(VEKFileSystem::getInstance());
        searchIndexBuilt = false;
        showAddFileScreen();
        ui->qSearchLed->setFocus();
        startTimeOut();
    } else {
        setLockVisible(false);
        idleTimer->setInterval(300000);
        showContainer(VEKFileSystem::getInstance());
        ui->ledPassword->setFocus();
    }
    on_ledPassword_textChanged(ui->ledPassword->text());

    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint);
    ui->passwordHint->setVisible(!storedPasswordHint.isEmpty());

    addAction(ui->actionPasteItem);
    connectClipboard();
    startTimeOut();
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(this, &MainWindow::on_Cancel, VEKSearchIndex::getInstance(), &VEKSearchIndex::cancel);
    connect(this, &MainWindow::appLocked, VEKSearchIndex::getInstance(), &VEKSearchIndex::cancel);

    deviceMonitor = new DeviceMonitor(SystemRoots::mountInfoPath(), this);
    connect(deviceMonitor, &DeviceMonitor::drivesChanged, this, &MainWindow::drivesChanged);
    if (!deviceMonitor->start())
        VEKLOG(VEKLogger::Warning) << "cannot watch the mount table" << SystemRoots::mountInfoPath();
    return 0;
}

void MainWindow::setUpViews()
{
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QString());
    localDirModel->setFilter(QDir::Drives | QDir::AllDirs | QDir::System | QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    for (int column : {1, 2, 3})
        ui->fsDirView->setColumnHidden(column, true);
    ui->fsDirView->header()->setStretchLastSection(true);
    localDirModel->sort(0, Qt::AscendingOrder);

    VEKFileSystemTreeModel *folderTree = VEKFileSystemTreeModel::getInstance(this);
    folderTree->setView(ui->dirView);
    ui->dirView->setModel(folderTree);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);

    vaultModel = VEKFileSystemModel::getInstance(this);
    ui->treeView->setModel(vaultModel);
    ui->listView->setModel(vaultModel);
    ui->treeView->setColumnHidden(1, true);
    ui->treeView->setColumnHidden(3, true);
    // The form's widths; a date column grows to hold a whole date in this desktop's font.
    const int dateWidth = qMax(140, ui->treeView->fontMetrics().horizontalAdvance(QLocale().toString(
                                        QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat))
                                        + 20);
    // Sizes in KB up to 9.3 TB fit whole.
    const int sizeWidth = qMax(70, ui->treeView->fontMetrics().horizontalAdvance(QStringLiteral("9999999999 KB")) + 20);
    const QList<QPair<int, int>> vaultWidths{{0, 250}, {2, dateWidth}, {3, dateWidth}, {4, sizeWidth}, {5, 70}};
    for (const auto &width : vaultWidths)
        ui->treeView->header()->resizeSection(width.first, width.second);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);

    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->setColumnHidden(1, true);
    ui->fsTreeView->setColumnHidden(2, true);
    const QList<QPair<int, int>> localWidths{{0, 250}, {3, dateWidth}, {4, 60}};
    for (const auto &width : localWidths)
        ui->fsTreeView->header()->resizeSection(width.first, width.second);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    connectNavigation();
}

void MainWindow::setUpLogFile()
{
    if (VEKLogger::isFileLoggingEnabled())
        return;
    QString folder = QFileInfo(environment.programFilePath).absolutePath();
    if (!FileUtils::isDirWritable(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString logFile = folder + QStringLiteral("/Lockora.log");
    VEKLogger::setLogFileName(logFile);
    VEKLogger::setMinimumLevel(VEKLogger::Debug);
    VEKLogger::startFileLogging();
    VEKMessageBox::show(this, QMessageBox::Information, appTitle(),
                        tr("Logging enabled. The logfile will be created here:\n%1").arg(logFile));
}

void MainWindow::logStart()
{
    VEKLOG(VEKLogger::Info).noquote() << "Starting " + QStringLiteral("Lockora") + " version: " + programVersion + "W";
    VEKLOG(VEKLogger::Info).noquote()
        << "Date: " + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    VEKLOG(VEKLogger::Info).noquote() << "Qt library version: " + QString::fromLatin1(qVersion());
    VEKLOG(VEKLogger::Info).noquote() << "OpenSSL system library:" + QSslSocket::sslLibraryVersionString();
    VEKLOG(VEKLogger::Info).noquote() << "OpenSSL version:" << "OpenSSL 1.0.2q-fips  20 Nov 2018";
    VEKLogger::LogPlatformInfo();
}

QString MainWindow::readOnlyDriveLockPath() const
{
    const QByteArray drive = QDir(VEKFileSystem::getInstance()->driveFolder()).absolutePath().toUtf8();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(drive, QCryptographicHash::Sha256).toHex().left(32));
    return QFileInfo(environment.tempBase).absolutePath() + QStringLiteral("/Lockora-drive-") + key + QStringLiteral(".lock");
}

bool MainWindow::takeSingleInstanceLock()
{
    const QString lockPath = readOnlyDrive ? readOnlyDriveLockPath() : settingsPath + QStringLiteral("/lock");
    if (readOnlyDrive && !FileUtils::mkpath(QFileInfo(lockPath).absolutePath()))
        VEKLOG(VEKLogger::Warning) << "cannot create the folder of the lock" << lockPath;
    lockFile = new QLockFile(lockPath);
    // A lock is stale only when its process is gone, however long the other instance runs.
    lockFile->setStaleLockTime(0);
    VEKLOG(VEKLogger::Debug) << "placing lock file" << lockPath;
    if (lockFile->tryLock(0))
        return true;
    if (lockFile->error() != QLockFile::LockFailedError) {
        // Nowhere to keep a lock: better a run without one than none at all.
        VEKLOG(VEKLogger::Warning) << "cannot place the lock file" << lockPath;
        return true;
    }

    // A drive is mounted on one machine at a time: a lock left by another machine is stale.
    qint64 pid = 0;
    QString host, application;
    if (lockFile->getLockInfo(&pid, &host, &application)
        && host != QSysInfo::machineHostName() && lockFile->removeStaleLockFile()
        && lockFile->tryLock(0))
        return true;

    VEKLOG(VEKLogger::Info) << "Application already running";
    showMessage(QMessageBox::Warning, appTitle(), tr("%1 is already running.").arg(QStringLiteral("Lockora")),
                {okText()});
    delete lockFile;
    lockFile = nullptr;
    return false;
}

void MainWindow::migrateSettingsFolder()
{
    settingsFolderRenamed = false;
    const QString oldFolder = mountPoint + QStringLiteral("VeltaroKeepwell Settings");
    if (!QFile::exists(vaultPath) && !QFile::exists(settingFilePath)
        && QFile::exists(oldFolder + QStringLiteral("/config.dat")))
        settingsFolderRenamed = QDir().rename(oldFolder, settingsPath);
}

void MainWindow::migrateBackupFolder()
{
    // The options dialog changes the location later: one rule for both.
    backupPath = OptionsDialog::backupLocationFolder(backupLocation);
    QString oldPath;
    if (backupLocation == 0) {
        QStringList parts = backupPath.split(QLatin1Char('/'));
        parts.erase(parts.end() - qMin(3, parts.size()), parts.end());
        oldPath = parts.join(QLatin1Char('/')) + QStringLiteral("/VEK Security Systems BV/VeltaroKeepwell/Backup");
    } else {
        const QString documents = QDir::cleanPath(backupPath + QStringLiteral("/../.."));
        oldPath = documents + QStringLiteral("/VeltaroKeepwell/Backup");
    }
    VEKLOG(VEKLogger::Info) << "backupPath " << backupPath;
    VEKLOG(VEKLogger::Info) << "oldBackupPath " << oldPath;
    if (!QFileInfo(oldPath).isDir())
        return;

    VEKLOG(VEKLogger::Info) << "Old BackupPath exist, will try to move it to new location";
    const QString productParent = QDir::cleanPath(oldPath + QStringLiteral("/../.."));
    QDir(productParent).rename(QStringLiteral("VeltaroKeepwell"), QStringLiteral("Lockora"));
    // Only the application data folder has a company folder above the product's; in
    // Documents the folder above is the user's home, which is not ours to rearrange.
    if (backupLocation != 0)
        return;

    const QString companyParent = QDir::cleanPath(productParent + QStringLiteral("/.."));
    const QString oldCompany = companyParent + QStringLiteral("/VEK Security Systems BV");
    const QString newCompany = companyParent + QStringLiteral("/VEK Security BV");
    if (QDir(companyParent).rename(QStringLiteral("VEK Security Systems BV"), QStringLiteral("VEK Security BV")))
        return;
    VEKLOG(VEKLogger::Info) << "Target backup path exist: " << oldCompany << "Try to revert to copy the folder";
    if (FileUtils::mkpath(newCompany) && Utils::copyDirectory(oldCompany, newCompany)) {
        VEKLOG(VEKLogger::Info) << "Copy of old backup path into new was succesful. Removing old backup location";
        if (!FileUtils::removeDir(oldCompany, false))
            VEKLOG(VEKLogger::Error) << "Removing old backup location failed.";
    } else {
        VEKLOG(VEKLogger::Error) << "Copy of old backup path into new failed";
    }
}

void MainWindow::setTempPath()
{
    // Transfers to other programs end before their folder goes: watching stops first, so the
    // wipe never counts as a delivery.
    COLEData::endTransfers();
    runTempFolder.reset();
    VEKLOG(VEKLogger::Info) << "Application path" << environment.programFilePath;
    auto folder = std::make_unique<RunTempFolder>(environment.tempBase);
    if (!folder->create() || !FileUtils::setTempPath(folder->path())) {
        showMessage(QMessageBox::Warning, appTitle(),
                    tr("The temporary folder %1 cannot be used, so vault files cannot be opened "
                       "in their programs.")
                        .arg(QDir::toNativeSeparators(environment.tempBase)),
                    {okText()});
        return;
    }
    runTempFolder = std::move(folder);
    tempCopiesPath = runTempFolder->path();
    fileWatcher->setTempFolder(tempCopiesPath);
}

void MainWindow::keepWriteCommandsOff()
{
    // Whatever enables them later (a selection, a shown folder), they go off again. New
    // Folder and Paste also serve the computer side: those refuse only for the vault side.
    const QList<QAction *> writing{ui->actionAdd_Files,       ui->actionRenameItem,   ui->actionDeleteItem,
                                   ui->actionCutItem,         ui->actionMoveItem,     ui->actionChange_Password,
                                   ui->actionRestore_Vault,   ui->actionRestoreItem,  ui->actionOptions,
                                   ui->actionAddSyncPeer,     ui->actionSynchronize};
    for (QAction *action : writing) {
        action->setEnabled(false);
        connect(action, &QAction::changed, this, [action] {
            if (action->isEnabled())
                action->setEnabled(false);
        });
    }
}

QString MainWindow::getTempPath() const
{
    return runTempFolder ? runTempFolder->path() : QString();
}

bool MainWindow::isLocked() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}
