#include "startupcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "buildsettings.h"
#include "coledata.h"
#include "commandline.h"
#include "devicecontroller.h"
#include "devicemonitor.h"
#include "firststartcontroller.h"
#include "programreplacer.h"
#include "programversion.h"
#include "settingscontroller.h"
#include "fileutils.h"
#include "optionsdialog.h"
#include "processvalues.h"
#include "runtempfolder.h"
#include "systemroots.h"
#include "updatecontroller.h"
#include "updateserver.h"
#include "utils.h"
#include "vekclocktimer.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksearchindex.h"
#include "vekstickmanager.h"
#include "vekstoredfile.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QSslSocket>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUuid>

#include <cstdlib>

using Hollin::FileUtils;

namespace {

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

MainWindow::StartupEnvironment MainWindow::StartupEnvironment::current()
{
    StartupEnvironment environment;
    environment.programFilePath = QCoreApplication::applicationFilePath();
    environment.arguments = QCoreApplication::arguments();
    environment.sysfsRoot = SystemRoots::sysfsRoot();
    environment.mountInfoPath = SystemRoots::mountInfoPath();
    environment.tempBase = RunTempFolder::defaultBase();
    environment.updateServer = UpdateServer::address();
    environment.signingKey = BuildSettings::signingPublicKey();
    environment.cloud = VeltaroLoginManager::Addresses::built();
    return environment;
}

StartupController::StartupController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

int StartupController::run(const MainWindow::StartupEnvironment &startup)
{
    prepare(startup);
    if (!readCommandLine() || stopRequested() || !findDrive() || !takeDrive() || stopRequested())
        return 1;
    showFirstPage();
    connectWindow();
    return 0;
}

void StartupController::prepare(const MainWindow::StartupEnvironment &startup)
{
    m_window->environment = startup;
    if (!m_window->environment.sysfsRoot.isEmpty())
        SystemRoots::setSysfsRoot(m_window->environment.sysfsRoot);
    if (!m_window->environment.mountInfoPath.isEmpty())
        SystemRoots::setMountInfoPath(m_window->environment.mountInfoPath);
    if (m_window->environment.tempBase.isEmpty())
        m_window->environment.tempBase = RunTempFolder::defaultBase();

    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));
    m_window->doNotShowHowTo = false;
    m_window->vaultsOpen = false;
    m_window->vaultOpenedFromTree = false;
    m_window->languageFromCommandLine = false;
    m_window->loginAttempts = 0;

    m_window->fileWatcher = new VEKFileWatcher(m_window);
    m_window->languageList = languageCodes;

    m_window->setUpViews();
}

bool StartupController::readCommandLine()
{
    const CommandLine commandLine(m_window->environment.arguments);
    if (commandLine.has(QStringLiteral("-d")) || commandLine.has(QStringLiteral("-dd")))
        setUpLogFile();
    logStart();

    QString language;
    if (commandLine.value(QStringLiteral("-lang"), language)) {
        m_window->languageFromCommandLine = true;
        currentLanguage = language;
        if (language != QLatin1String("en_US")) {
            m_window->windowSettings()->installLanguage(language);
        }
        m_window->windowSettings()->followLanguage(language);
    }

    QString package;
    if (commandLine.value(QStringLiteral("-unbin"), package)) {
        m_window->startupExitCode = UpdateController::unpackCommandLinePackage(m_window, package);
        return false;
    }
    m_window->updateController = new UpdateController(
        m_window, {m_window->environment.updateServer, m_window->environment.tempBase, m_window->environment.signingKey});
    return true;
}

bool StartupController::findDrive()
{
    VEKStickManager::update();
    m_window->pellmorDevice = VEKStickManager::isPellmorFlashDrive(m_window->environment.programFilePath, m_window->environment.arguments);
    mountPoint = VEKStickManager::getDrivePath(m_window->environment.programFilePath);
    // Off a USB stick the drive is the program's own folder: a start from a terminal elsewhere
    // must neither set up nor update a drive in the working folder.
    programDriveRoot = mountPoint;
    if (programDriveRoot.isEmpty()) {
        programDriveRoot = QFileInfo(m_window->environment.programFilePath).absolutePath();
        if (!programDriveRoot.endsWith(QLatin1Char('/')))
            programDriveRoot += QLatin1Char('/');
    }
    m_window->settingsPath = programDriveRoot + QStringLiteral("Lockora Settings");
    m_window->settingFilePath = m_window->settingsPath + QStringLiteral("/config.dat");
    m_window->vaultPath = programDriveRoot + QStringLiteral("Lockora Vault");
    VEKFileSystem::getInstance()->setDriveFolder(programDriveRoot);
    VEKLOG(VEKLogger::Debug) << "mountPoint" << mountPoint;
    VEKLOG(VEKLogger::Debug) << "drive folder" << programDriveRoot;
    VEKLOG(VEKLogger::Debug) << "settingsPath" << m_window->settingsPath;
    VEKLOG(VEKLogger::Debug) << "settingFilePath" << m_window->settingFilePath;
    VEKLOG(VEKLogger::Debug) << "vaultPath" << m_window->vaultPath;

    // The earlier edition's settings are read in this run, and the lock lives in the renamed folder.
    migrateSettingsFolder();
    // The settings, the vault list and the keys are reached from the drive's root, through no
    // link: one in their place would lead every write somewhere else.
    VEKStoredFile::addWalkedFolder(m_window->settingsPath, programDriveRoot);
    if (QFileInfo(m_window->settingsPath).isSymLink()) {
        VEKLOG(VEKLogger::Error) << "the settings folder is a link:" << m_window->settingsPath;
        VEKMessageBox::show(m_window, QMessageBox::Critical, m_window->appTitle(),
                            MainWindow::tr("The settings folder %1 is damaged: it is a link to another place. Nothing was "
                               "written to it.")
                                .arg(QDir::toNativeSeparators(m_window->settingsPath)));
        m_window->startupExitCode = 1;
        return false;
    }
    m_settingsFolderExisted = QFileInfo(m_window->settingsPath).isDir();
    if (!FileUtils::mkpath(m_window->settingsPath))
        VEKLOG(VEKLogger::Warning) << "cannot create the settings folder" << m_window->settingsPath;
    // The hint and the vault list are the user's alone, where the file system keeps rights.
    FileUtils::restrictToOwner(m_window->settingsPath);
    VEKStoredFile::addPrivateFolder(m_window->settingsPath);
    VEKStoredFile::addPrivateFolder(m_window->vaultPath);
    if (m_window->pellmorDevice)
        m_window->deviceController->startUp(m_window->environment.cloud, m_window->environment.arguments);

    const QString probeFolder = QFileInfo(m_window->settingsPath).isDir() ? m_window->settingsPath : VEKFileSystem::getInstance()->driveFolder();
    m_window->readOnlyDrive = m_window->environment.writeProbe ? !m_window->environment.writeProbe(probeFolder) : !folderTakesWrites(probeFolder);
    if (m_window->readOnlyDrive)
        VEKLOG(VEKLogger::Warning) << "the drive cannot be written:" << probeFolder;

    return true;
}

bool StartupController::takeDrive()
{
    const CommandLine commandLine(m_window->environment.arguments);
    if (commandLine.has(QStringLiteral("-r")) && !m_window->readOnlyDrive) {
        VEKLOG(VEKLogger::Info) << "Option -r detected, removing config file" << m_window->settingFilePath;
        QFile::remove(m_window->settingFilePath);
    }

    m_window->readSettings();
    if (!m_window->languageFromCommandLine)
        m_window->setLanguage();

    if (!takeSingleInstanceLock())
        return false;

    // An update the stick was pulled from is finished (or dropped) before anything else runs,
    // and what came of the last update is told.
    if (!m_window->readOnlyDrive) {
        ProgramReplacer replacer(VEKFileSystem::getInstance()->driveFolder());
        const bool recovered = replacer.recover();
        if (!recovered)
            VEKLOG(VEKLogger::Error) << "cannot finish an interrupted update:" << replacer.errorString();
        m_window->updateController->reportLastUpdate(recovered ? UpdateOutcome::Reason::None : replacer.failure(),
                                                     replacer.finishedInterrupted());
    }
    if (stopRequested())
        return false;

    UpdateController::removeLeftovers(m_window->environment.tempBase);
    // An update replaces the program on the drive: not on one that takes no writes.
    if (!m_window->readOnlyDrive && m_window->updateController->autoCheckUpdate())
        return false; // the updater runs and replaces the program
    if (stopRequested())
        return false;

    migrateBackupFolder();

    m_window->ui->centralStackedWidget->setCurrentIndex(0);
    if (m_window->pellmorDevice)
        m_window->deviceController->showVaultPage();

    // A vault list means a set-up drive, also when config.dat went missing.
    const bool setUp = QFile::exists(m_window->settingFilePath) || QFile::exists(m_window->settingsPath + QStringLiteral("/filesystem.dat"));
    if (m_window->readOnlyDrive) {
        const QString drive = QDir::toNativeSeparators(VEKFileSystem::getInstance()->driveFolder());
        if (!setUp) {
            m_window->showMessage(QMessageBox::Critical, m_window->appTitle(),
                        MainWindow::tr("The drive %1 cannot be written (it may be write-protected or mounted read-only), "
                           "so %2 cannot be set up on it.")
                            .arg(drive, QStringLiteral("Lockora")),
                        {m_window->okText()});
            m_window->startupExitCode = 1;
            return false;
        }
        m_window->showMessage(QMessageBox::Warning, m_window->appTitle(),
                    MainWindow::tr("The drive %1 cannot be written (it may be write-protected or mounted read-only). "
                       "%2 runs in read-only mode: you can open and extract your files, but nothing on "
                       "the drive can be changed.")
                        .arg(drive, QStringLiteral("Lockora")),
                    {m_window->okText()});
        keepWriteCommandsOff();
    }
    if (stopRequested())
        return false;
    if (!setUp && !m_window->firstStart()->run(m_settingsFolderExisted))
        return false;

    return true;
}

void StartupController::showFirstPage()
{
    setUpTempFolder();

    m_window->idleTimer = new VEKClockTimer(m_window);
    m_window->idleTimer->setObjectName(QStringLiteral("idleTimer"));
    m_window->idleTimer->setSingleShot(true);
    connect(m_window->idleTimer, &VEKClockTimer::timeout, m_window, &MainWindow::timeout_timer);
    // The stored minutes from the start, on every page: the login page never starts the timer,
    // and a session that begins without an unlock (the first start) keeps what Options shows.
    m_window->idleTimer->setInterval(m_window->MinuteOfTimeOut * 60000);

    if (m_window->isLocked() && QFile::exists(m_window->settingFilePath)) {
        try {
            VEKFileSystem::getInstance()->unloadChildren();
            VEKLOG(VEKLogger::Debug) << "File" << m_window->settingFilePath << "read succesfull";
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "Exception:" << e.what();
            VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), QString::fromUtf8(e.what()));
        }
    }

    m_window->ui->actionDetails->setEnabled(m_window->vaultsOpen);
    m_window->ui->actionList->setEnabled(m_window->vaultsOpen);
    m_window->ui->actionThumbnail->setEnabled(m_window->vaultsOpen);
    m_window->ui->qSearchLed->setEnabled(m_window->vaultsOpen);

    if (QThreadPool::globalInstance()->maxThreadCount() < 16)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    m_window->ui->actionShowDateModified->setChecked(!m_window->ui->treeView->isColumnHidden(2));
    m_window->ui->actionShowDateCreated->setChecked(!m_window->ui->treeView->isColumnHidden(3));
    m_window->ui->actionShowOriginalSize->setChecked(!m_window->ui->treeView->isColumnHidden(4));

    m_window->ui->main_ToolBar->insertAction(m_window->toolBarSpacerAction, m_window->ui->actionLock);

    if (!m_window->isLocked()) {
        m_window->showHowTo();
        m_window->ui->actionDetails->setChecked(true);
        m_window->ui->actionThumbnail->setChecked(false);
        m_window->ui->actionDetails->setEnabled(true);
        m_window->ui->actionList->setEnabled(true);
        m_window->ui->actionThumbnail->setEnabled(true);
        m_window->ui->qSearchLed->setEnabled(true);
        m_window->rebuildToolsMenu();
        m_window->showContainer(VEKFileSystem::getInstance());
        m_window->searchIndexBuilt = false;
        if (!m_window->pellmorDevice)
            m_window->showAddFileScreen();
        m_window->ui->qSearchLed->setFocus();
        m_window->startTimeOut();
    } else {
        m_window->setLockVisible(false);
        m_window->showContainer(VEKFileSystem::getInstance());
        m_window->ui->ledPassword->setFocus();
    }
    m_window->on_ledPassword_textChanged(m_window->ui->ledPassword->text());
}

void StartupController::connectWindow()
{
    connect(m_window->ui->passwordHint, &QPushButton::clicked, m_window, &MainWindow::showPasswordHint);
    m_window->ui->passwordHint->setVisible(!m_window->storedPasswordHint.isEmpty());

    m_window->addAction(m_window->ui->actionPasteItem);
    m_window->connectClipboard();
    m_window->startTimeOut();
    m_window->setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_window, &MainWindow::on_Cancel, VEKSearchIndex::getInstance(), &VEKSearchIndex::cancel);
    connect(m_window, &MainWindow::appLocked, VEKSearchIndex::getInstance(), &VEKSearchIndex::cancel);

    m_window->deviceMonitor = new DeviceMonitor(SystemRoots::mountInfoPath(), m_window);
    // The program's own drive goes away also when it is no USB stick: a card in a built-in
    // reader, or off a stick the mount its folder lies on.
    m_window->deviceMonitor->watchPath(programDriveRoot);
    connect(m_window->deviceMonitor, &DeviceMonitor::drivesChanged, m_window, &MainWindow::drivesChanged);
    if (!m_window->deviceMonitor->start())
        VEKLOG(VEKLogger::Warning) << "cannot watch the mount table" << SystemRoots::mountInfoPath();
    if (m_window->pellmorDevice)
        m_window->deviceController->findLocalVaults();
}

bool StartupController::stopRequested() const
{
    if (!m_window->isTerminationRequested())
        return false;
    VEKLOG(VEKLogger::Info) << "start-up ended: termination requested";
    return true;
}

void StartupController::setUpLogFile()
{
    if (VEKLogger::isFileLoggingEnabled())
        return;
    QString folder = QFileInfo(m_window->environment.programFilePath).absolutePath();
    if (!FileUtils::isDirWritable(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString logFile = folder + QStringLiteral("/Lockora.log");
    VEKLogger::setLogFileName(logFile);
    VEKLogger::setMinimumLevel(VEKLogger::Debug);
    VEKLogger::startFileLogging();
    VEKMessageBox::show(m_window, QMessageBox::Information, m_window->appTitle(),
                        MainWindow::tr("Logging enabled. The logfile will be created here:\n%1").arg(logFile));
}

void StartupController::logStart()
{
    VEKLOG(VEKLogger::Info).noquote() << "Starting " + QStringLiteral("Lockora") + " version: " + ProgramVersion::text() + "W";
    VEKLOG(VEKLogger::Info).noquote()
        << "Date: " + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    VEKLOG(VEKLogger::Info).noquote() << "Qt library version: " + QString::fromLatin1(qVersion());
    VEKLOG(VEKLogger::Info).noquote() << "OpenSSL system library:" + QSslSocket::sslLibraryVersionString();
    VEKLOG(VEKLogger::Info).noquote() << "OpenSSL version:" << "OpenSSL 1.0.2q-fips  20 Nov 2018";
    VEKLogger::LogPlatformInfo();
}

QString StartupController::readOnlyDriveLockPath() const
{
    const QByteArray drive = QDir(VEKFileSystem::getInstance()->driveFolder()).absolutePath().toUtf8();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(drive, QCryptographicHash::Sha256).toHex().left(32));
    return QFileInfo(m_window->environment.tempBase).absolutePath() + QStringLiteral("/Lockora-drive-") + key + QStringLiteral(".lock");
}

bool StartupController::takeSingleInstanceLock()
{
    const QString lockPath = m_window->readOnlyDrive ? readOnlyDriveLockPath() : m_window->settingsPath + QStringLiteral("/lock");
    if (m_window->readOnlyDrive && !FileUtils::mkpath(QFileInfo(lockPath).absolutePath()))
        VEKLOG(VEKLogger::Warning) << "cannot create the folder of the lock" << lockPath;
    m_window->lockFile = new QLockFile(lockPath);
    // A lock is stale only when its process is gone, however long the other instance runs.
    m_window->lockFile->setStaleLockTime(0);
    VEKLOG(VEKLogger::Debug) << "placing lock file" << lockPath;
    if (m_window->lockFile->tryLock(0))
        return true;
    if (m_window->lockFile->error() != QLockFile::LockFailedError) {
        // Nowhere to keep a lock: better a run without one than none at all.
        VEKLOG(VEKLogger::Warning) << "cannot place the lock file" << lockPath;
        return true;
    }

    // A drive is mounted on one machine at a time: a lock left by another machine is stale.
    qint64 pid = 0;
    QString host, application;
    if (m_window->lockFile->getLockInfo(&pid, &host, &application)
        && host != QSysInfo::machineHostName() && m_window->lockFile->removeStaleLockFile()
        && m_window->lockFile->tryLock(0))
        return true;

    VEKLOG(VEKLogger::Info) << "Application already running";
    m_window->showMessage(QMessageBox::Warning, m_window->appTitle(), MainWindow::tr("%1 is already running.").arg(QStringLiteral("Lockora")),
                {m_window->okText()});
    delete m_window->lockFile;
    m_window->lockFile = nullptr;
    return false;
}

void StartupController::migrateSettingsFolder()
{
    m_window->settingsFolderRenamed = false;
    const QString oldFolder = programDriveRoot + QStringLiteral("VeltaroKeepwell Settings");
    if (!QFile::exists(m_window->vaultPath) && !QFile::exists(m_window->settingFilePath)
        && QFile::exists(oldFolder + QStringLiteral("/config.dat")))
        m_window->settingsFolderRenamed = QDir().rename(oldFolder, m_window->settingsPath);
}

void StartupController::migrateBackupFolder()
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

void StartupController::keepWriteCommandsOff()
{
    // Whatever enables them later (a selection, a shown folder), they go off again. New
    // Folder and Paste also serve the computer side: those refuse only for the vault side.
    const QList<QAction *> writing{m_window->ui->actionAdd_Files,       m_window->ui->actionRenameItem,   m_window->ui->actionDeleteItem,
                                   m_window->ui->actionCutItem,         m_window->ui->actionMoveItem,     m_window->ui->actionChange_Password,
                                   m_window->ui->actionRestore_Vault,   m_window->ui->actionRestoreItem,  m_window->ui->actionOptions,
                                   m_window->ui->actionAddSyncPeer,     m_window->ui->actionSynchronize};
    for (QAction *action : writing) {
        action->setEnabled(false);
        connect(action, &QAction::changed, m_window, [action] {
            if (action->isEnabled())
                action->setEnabled(false);
        });
    }
}

void StartupController::setUpTempFolder()
{
    // Transfers to other programs end before their folder goes: watching stops first, so the
    // wipe never counts as a delivery.
    COLEData::endTransfers();
    m_window->runTempFolder.reset();
    VEKLOG(VEKLogger::Info) << "Application path" << m_window->environment.programFilePath;
    auto folder = std::make_unique<RunTempFolder>(m_window->environment.tempBase);
    if (!folder->create() || !FileUtils::setTempPath(folder->path())) {
        m_window->showMessage(QMessageBox::Warning, MainWindow::appTitle(),
                              tr("The temporary folder %1 cannot be used, so vault files cannot be opened "
                                 "in their programs.")
                                  .arg(QDir::toNativeSeparators(m_window->environment.tempBase)),
                              {MainWindow::okText()});
        return;
    }
    m_window->runTempFolder = std::move(folder);
    tempCopiesPath = m_window->runTempFolder->path();
    m_window->fileWatcher->setTempFolder(tempCopiesPath);
}
