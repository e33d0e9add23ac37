#include "newdevicewizard.h"
#include "ui_newdevicewizard.h"

#include "fileutils.h"
#include "processvalues.h"
#include "programcopy.h"
#include "programversion.h"
#include "utils.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystementrylist.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTransform>
#include <QtConcurrent>

using Hollin::FileUtils;

namespace {

const QString windowsProgram = QStringLiteral("Lockora_win.exe");
const QString macProgram = QStringLiteral("Lockora_mac.app");
const QString linuxProgram = QStringLiteral("lockora");
const QString settingsFolderName = QStringLiteral("Lockora Settings");
const QString vaultFolderName = QStringLiteral("Lockora Vault");

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

NewDeviceWizard::NewDeviceWizard(const Services &services, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NewDeviceWizard)
    , m_services(services)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    addDeviceItems();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("%1 - New Flash Drive").arg(QStringLiteral("Lockora") + QChar(0x2122)));

    // Next never acts without a chosen drive.
    const auto updateNext = [this] { ui->btnUSBSelectionNext->setEnabled(ui->treeWidget->currentItem() != nullptr); };
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, updateNext);
    updateNext();

    m_spinPixmap = QPixmap(QStringLiteral(":/res/spinning.png"));
    m_spinTimer.setInterval(100);
    connect(&m_spinTimer, &QTimer::timeout, this, [this] {
        if (!m_spinning)
            return;
        m_spinAngle = (m_spinAngle + 30) % 360;
        const QPixmap turned = m_spinPixmap.transformed(QTransform().rotate(m_spinAngle), Qt::SmoothTransformation);
        static_cast<QLabel *>(m_spinning)
            ->setPixmap(turned.copy((turned.width() - 16) / 2, (turned.height() - 16) / 2, 16, 16));
    });
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] {
        if (m_copy)
            ui->progressBar->setValue(int(m_copy->copiedBytes() / 1024));
    });
    connect(&m_copyWatcher, &QFutureWatcher<int>::finished, this, &NewDeviceWizard::copyFinished);
}

NewDeviceWizard::~NewDeviceWizard()
{
    // The owner waits for the work before it lets the wizard go; this is the last guard.
    m_copyWatcher.waitForFinished();
    delete ui;
}

QUrl NewDeviceWizard::packageUrl(const QUrl &server)
{
    QUrl url = server;
    url.setPath(QStringLiteral("/hollin/%1/vekhollin_%2.bin").arg(ProgramVersion::text(), ProgramVersion::text()));
    return url;
}

void NewDeviceWizard::addDeviceItems()
{
    const QHash<QString, UsbDriveInfo> drives = Utils::getUsbDrives();
    QList<QTreeWidgetItem *> rows;
    int last = 0;
    for (auto it = drives.cbegin(); it != drives.cend(); ++it) {
        const QString root = withSlash(it->driveRoot);
        VEKLOG(VEKLogger::Debug) << "found flashdrive" << root << it->serialNumber;
        if (!m_services.ownDriveRoot.isEmpty()
            && QDir::cleanPath(root) == QDir::cleanPath(m_services.ownDriveRoot)) {
            VEKLOG(VEKLogger::Debug) << "the program's own drive is not offered";
            continue;
        }
        if (!QDir(root).isReadable()) {
            VEKLOG(VEKLogger::Debug) << "not readable";
            continue;
        }
        quint64 total = 0;
        if (!Utils::getTotalDisk(root, total)) {
            VEKLOG(VEKLogger::Error) << "Error detecting toal disk space, skipping";
            continue;
        }
        auto *row = new QTreeWidgetItem;
        row->setText(0, root);
        row->setData(0, Qt::UserRole, root);
        row->setText(1, it->serialNumber);
        row->setText(2, FileUtils::formatSize(total));
        last = rows.size();
        rows.append(row);
    }
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    if (rows.isEmpty())
        return;
    ui->treeWidget->setCurrentItem(rows.first());
    ui->treeWidget->setColumnWidth(0, 50);
    ui->treeWidget->setColumnWidth(1, 140);
    // Mount points are longer than drive letters: the user must see which stick is which.
    ui->treeWidget->resizeColumnToContents(0);
    ui->treeWidget->setColumnWidth(0, qMax(50, ui->treeWidget->columnWidth(0)));
    ui->treeWidget->setCurrentItem(rows.at(last));
}

bool NewDeviceWizard::holdsVault(const QString &driveRoot)
{
    const QStringList names{settingsFolderName, vaultFolderName, QStringLiteral("VeltaroKeepwell Settings"),
                            QStringLiteral("VeltaroKeepwell Vault")};
    for (const QString &name : names) {
        const QFileInfo info(driveRoot + name);
        if (info.exists() || info.isSymLink())
            return true;
    }
    return false;
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    const QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row || m_state != State::Choosing)
        return;
    chooseDrive(row->text(1), row->data(0, Qt::UserRole).toString());
}

void NewDeviceWizard::handleURLDropped(const QUrl &url)
{
    const QString path = url.toLocalFile();
    VEKLOG(VEKLogger::Debug) << "--drop target =" << path;
    if (m_state != State::Choosing)
        return;
    const QHash<QString, UsbDriveInfo> drives = Utils::getUsbDrives();
    for (const UsbDriveInfo &drive : drives) {
        if (withSlash(drive.driveRoot) != path)
            continue;
        if (QDir::cleanPath(path) == QDir::cleanPath(m_services.ownDriveRoot))
            return;
        VEKLOG(VEKLogger::Debug) << "found device" << drive.serialNumber;
        chooseDrive(drive.serialNumber, path);
        return;
    }
}

void NewDeviceWizard::chooseDrive(const QString &hardwareId, const QString &driveRoot)
{
    m_hardwareId = hardwareId;
    m_driveRoot = withSlash(driveRoot);
    m_settingsFolder = m_driveRoot + settingsFolderName;
    m_settingsFile = m_settingsFolder + QStringLiteral("/config.dat");
    m_vaultFolder = m_driveRoot + vaultFolderName;
    // Setting it up again would replace its vault list and its vault's key and index.
    if (holdsVault(m_driveRoot)) {
        VEKLOG(VEKLogger::Info) << "drive holds a vault already:" << m_driveRoot;
        showFailure(tr("The drive %1 holds a vault already. It is not set up again, so that nothing on it is lost.")
                        .arg(QDir::toNativeSeparators(m_driveRoot)));
        return;
    }
    m_state = State::Downloading;
    showPage(DownloadPage);
    emit vekDownload(packageUrl(m_server));
}

void NewDeviceWizard::updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (m_state != State::Downloading)
        return;
    startSpinner(ui->downloadSpin);
    // The bar counts KiB, so packages beyond 2 GiB still fit.
    if (bytesTotal < 0)
        bytesTotal = bytesReceived;
    ui->progressBar->setMaximum(int(qMax(bytesTotal, bytesReceived) / 1024));
    ui->progressBar->setValue(int(bytesReceived / 1024));
}

void NewDeviceWizard::downloadFail(const QString &error)
{
    if (m_state != State::Downloading)
        return;
    showFailure(error);
}

void NewDeviceWizard::copyAppToFlash(const QString &packageFolder)
{
    // A download that did not come from this run's Next changes nothing.
    if (m_state != State::Downloading) {
        VEKLOG(VEKLogger::Info) << "package not for this wizard, ignored";
        return;
    }
    stopSpinner(ui->downloadSpin, true);
    // The stick may have gone during the download: its empty mount folder is no stick.
    bool mounted = false;
    const QHash<QString, UsbDriveInfo> drives = Utils::getUsbDrives();
    for (const UsbDriveInfo &drive : drives)
        mounted = mounted || (withSlash(drive.driveRoot) == m_driveRoot && drive.serialNumber == m_hardwareId);
    if (!mounted || holdsVault(m_driveRoot)) {
        showFailure(tr("The drive %1 is no longer there or holds a vault now. Nothing was written to it.")
                        .arg(QDir::toNativeSeparators(m_driveRoot)));
        return;
    }
    m_copy = std::make_unique<ProgramCopy>();
    const QString windows = packageFolder + QLatin1Char('/') + windowsProgram;
    if (!m_copy->addFile(windows, m_driveRoot + windowsProgram)) {
        showFailure(tr("The downloaded package holds no %1. Nothing was written to the drive.").arg(windowsProgram));
        return;
    }
    const QString mac = packageFolder + QLatin1Char('/') + macProgram;
    if (QFileInfo(mac).isDir() && !QFileInfo(mac).isSymLink())
        m_copy->collect(mac, m_driveRoot);
    if (!m_services.linuxProgram.isEmpty() && !m_copy->addFile(m_services.linuxProgram, m_driveRoot + linuxProgram, true)) {
        showFailure(tr("The program %1 cannot be read. Nothing was written to the drive.")
                        .arg(QDir::toNativeSeparators(m_services.linuxProgram)));
        return;
    }
    ui->progressBar->setRange(0, int(m_copy->totalBytes() / 1024));
    ui->progressBar->setValue(0);
    startSpinner(ui->copySpin);
    m_state = State::Copying;
    m_progressTimer.start();
    ProgramCopy *copy = m_copy.get();
    m_copyWatcher.setFuture(QtConcurrent::run([copy] { return int(copy->run()); }));
}

void NewDeviceWizard::copyFinished()
{
    m_progressTimer.stop();
    const int result = m_copyWatcher.result();
    if (m_closeRequested || result == ProgramCopy::Cancelled) {
        takeBack();
        m_state = State::Closed;
        QDialog::reject();
        return;
    }
    if (result != ProgramCopy::Copied) {
        takeBack();
        showFailure(m_copy->errorString());
        return;
    }
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(100);
    copyFileDone();
}

void NewDeviceWizard::copyFileDone()
{
    if (m_state != State::Copying)
        return;
    m_state = State::SettingUp;
    bool ok = false;
    try {
        ok = setUpDrive();
    } catch (const VEKException &e) {
        m_failure = e.message();
    } catch (const std::exception &e) {
        VEKLOG(VEKLogger::Error) << "drive set-up failed:" << e.what();
        m_failure = tr("Unable to write vault structure. This program cannot continue.");
    }
    if (m_closeRequested) {
        takeBack();
        m_state = State::Closed;
        QDialog::reject();
        return;
    }
    if (!ok) {
        takeBack();
        showFailure(m_failure);
        return;
    }
    stopSpinner(ui->copySpin, true);
    m_copy.reset();
    m_state = State::Done;
    m_setUp = true;
    showPage(DonePage);
}

bool NewDeviceWizard::setUpDrive()
{
    const auto fail = [this](const QString &text) {
        m_failure = text;
        return false;
    };
    const QString cannotWrite = tr("%1 cannot be written. Please make sure that the flash drive is not write-protected.");
    m_madeSettingsFolder = !QFileInfo::exists(m_settingsFolder);
    if (!FileUtils::mkpath(m_settingsFolder))
        return fail(cannotWrite.arg(QDir::toNativeSeparators(m_settingsFolder)));
    m_madeVaultFolder = !QFileInfo::exists(m_vaultFolder);
    if (!QDir().mkpath(m_vaultFolder))
        return fail(cannotWrite.arg(QDir::toNativeSeparators(m_vaultFolder)));
    Utils::setVaultFolderIcon(m_vaultFolder);

    // Both folders take the running drive's key file: the stick then opens with its password.
    for (const QString &folder : {m_settingsFolder, m_vaultFolder}) {
        const QString target = folder + QStringLiteral("/vekkey.dat");
        if (!FileUtils::copyFile(m_services.settingsFolder + QStringLiteral("/vekkey.dat"), target))
            return fail(cannotWrite.arg(QDir::toNativeSeparators(target)));
    }

    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString name = root->getUniqueVaultName(QCoreApplication::translate("MainWindowClass", "USB Flash Drive"));
    const VEKKey key;
    if (!newFlashVault(name, m_vaultFolder, key))
        return false;

    const QString listPath = m_settingsFolder + QStringLiteral("/filesystem.dat");
    if (VEKFileSystemEntryList(m_newDriveList).writeToFile(listPath, sessionKey()) != 0) {
        VEKLOG(VEKLogger::Error) << "error saving vault list";
        return fail(cannotWrite.arg(QDir::toNativeSeparators(listPath)));
    }
    if (!m_services.saveRunningList || !m_services.saveRunningList()) {
        VEKLOG(VEKLogger::Error) << "error saving vault list";
        return fail(tr("The list of vaults of this drive could not be saved."));
    }
    // The stick may go once the done page shows: everything is on it.
    if (!VEKStoredFile::syncFileSystem(m_driveRoot))
        return fail(tr("The flash drive %1 could not be flushed.").arg(QDir::toNativeSeparators(m_driveRoot)));
    return true;
}

bool NewDeviceWizard::newFlashVault(const QString &name, const QString &vaultFolder, const VEKKey &key)
{
    const QString structureText = tr("Unable to write vault structure. This program cannot continue.");
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = root->addVault(name, QFileInfo(vaultFolder).absoluteFilePath(), 1, key);
    if (!vault) {
        m_failure = structureText;
        return false;
    }
    m_vaultName = vault->getName();
    m_vaultInTree = true;
    vault->setLoaded(true);

    VEKKey wrapped = key;
    wrapped.encryptKey(sessionKey());
    if (VEKKeyChain(vault->keychainFilePath()).setKey(QString(), wrapped) != 0) {
        VEKLOG(VEKLogger::Error) << "unable to write key file";
        m_failure = structureText;
        return false;
    }
    if (root->addVaultItem(vault) != 0) {
        m_failure = structureText;
        return false;
    }

    VEKFileSystemEntry entry;
    entry.id = vault->getId();
    entry.location = m_hardwareId;
    entry.name = vault->getName();
    entry.path = vault->getPhysicalPath().mid(m_driveRoot.length());
    entry.locationType = int(vault->getLocationType());
    entry.cipherId = 1;
    entry.key = vault->getKey();
    m_newDriveList.append(entry);

    if (vault->saveVaultVersion() != 0 || vault->save() != 0) {
        m_failure = structureText;
        return false;
    }
    return true;
}

void NewDeviceWizard::takeBack()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (m_vaultInTree) {
        m_vaultInTree = false;
        try {
            root->removeVaultItem(m_vaultName);
            if (root->getVaultByName(m_vaultName))
                root->removeItem(m_vaultName);
            // The running list may hold the vault already.
            if (m_services.saveRunningList && !m_services.saveRunningList())
                VEKLOG(VEKLogger::Error) << "error saving vault list";
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "the new vault could not be taken back:" << e.message();
        }
    }
    m_newDriveList.clear();
    if (m_madeVaultFolder && !FileUtils::removeDir(m_vaultFolder, false))
        VEKLOG(VEKLogger::Warning) << "cannot remove" << m_vaultFolder;
    if (m_madeSettingsFolder && !FileUtils::removeDir(m_settingsFolder, false))
        VEKLOG(VEKLogger::Warning) << "cannot remove" << m_settingsFolder;
    m_madeVaultFolder = m_madeSettingsFolder = false;
    if (m_copy && !m_copy->removeCreated())
        VEKLOG(VEKLogger::Warning) << "the program copy could not be removed from" << m_driveRoot;
    m_copy.reset();
}

void NewDeviceWizard::showFailure(const QString &text)
{
    m_spinTimer.stop();
    m_state = State::Failed;
    ui->lbWarning->setText(text);
    showPage(MessagePage);
}

void NewDeviceWizard::showPage(Page page)
{
    QWidget *const pages[] = {ui->page_1, ui->page_6, ui->page_7, ui->page};
    ui->stackedWidget->setCurrentWidget(pages[page]);
}

void NewDeviceWizard::startSpinner(QWidget *label)
{
    if (m_spinning == label && m_spinTimer.isActive())
        return;
    m_spinning = label;
    m_spinTimer.start();
}

void NewDeviceWizard::stopSpinner(QWidget *label, bool done)
{
    if (m_spinning == label) {
        m_spinTimer.stop();
        m_spinning = nullptr;
    }
    if (done)
        static_cast<QLabel *>(label)->setPixmap(QPixmap(QStringLiteral(":/res/accept.png")).scaled(16, 16));
}

void NewDeviceWizard::reject()
{
    switch (m_state) {
    case State::Downloading:
        m_state = State::Closed;
        emit copyFileCancel();
        QDialog::reject();
        return;
    case State::Copying:
        // The copy stops before its next file; what it made goes before the wizard closes.
        m_closeRequested = true;
        if (m_copy)
            m_copy->cancel();
        ui->btnCopyCancel->setEnabled(false);
        return;
    case State::SettingUp:
        m_closeRequested = true;
        ui->btnCopyCancel->setEnabled(false);
        return;
    default:
        m_state = State::Closed;
        QDialog::reject();
        return;
    }
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
    close();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}
