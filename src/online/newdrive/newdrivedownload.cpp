#include "newdrivedownload.h"

#include "fileutils.h"
#include "newdevicewizard.h"
#include "updatedownload.h"
#include "veklogger.h"

using Hollin::FileUtils;

NewDriveDownload::NewDriveDownload(NewDeviceWizard *wizard, const QString &tempBase, const QByteArray &publicKey)
    : QObject(wizard)
    , m_wizard(wizard)
    , m_tempBase(tempBase)
    , m_publicKey(publicKey)
{
    connect(wizard, &NewDeviceWizard::vekDownload, this, &NewDriveDownload::start);
    connect(wizard, &NewDeviceWizard::copyFileCancel, this, &NewDriveDownload::cancel);
}

NewDriveDownload::~NewDriveDownload()
{
    removePackage();
}

bool NewDriveDownload::isRunning() const
{
    return m_download && m_download->isRunning();
}

void NewDriveDownload::start(const QUrl &url)
{
    if (isRunning())
        return;
    removePackage();
    m_download = std::make_unique<UpdateDownload>(m_tempBase, m_publicKey);
    // The package's own signature covers every file in it; nothing in it is started.
    m_download->setCheckedFiles({});
    // The program package is copied as it is, not run as an update of this program.
    m_download->setVersionChecked(false);
    if (m_timeout > 0)
        m_download->setTransferTimeout(m_timeout);
    connect(m_download.get(), &UpdateDownload::progress, this, [this](qint64 received, qint64 total) {
        if (m_wizard)
            m_wizard->updateDownLoadProgress(received, total);
    });
    connect(m_download.get(), &UpdateDownload::finished, this, &NewDriveDownload::finished);
    if (!m_download->start(url)) {
        VEKLOG(VEKLogger::Error) << "new drive download not started:" << m_download->errorString();
        if (m_wizard)
            m_wizard->downloadFail(m_download->errorString());
    }
}

void NewDriveDownload::cancel()
{
    if (m_download)
        m_download->cancel();
}

void NewDriveDownload::finished(int outcome)
{
    if (!m_wizard)
        return;
    switch (outcome) {
    case UpdateDownload::Ready:
        m_wizard->copyAppToFlash(m_download->filesPath());
        return;
    case UpdateDownload::Cancelled:
        return;
    case UpdateDownload::DownloadFailed:
        m_wizard->downloadFail(tr("Failed: %1").arg(m_download->errorString()));
        return;
    case UpdateDownload::UnpackFailed:
        m_wizard->downloadFail(tr("The process failed to install."));
        return;
    case UpdateDownload::SignatureFailed:
        m_wizard->downloadFail(tr("Download signature failed."));
        return;
    default:
        m_wizard->downloadFail(m_download->errorString());
        return;
    }
}

void NewDriveDownload::removePackage()
{
    if (!m_download || m_download->folder().isEmpty())
        return;
    // Unpacked programs are of no use once the copy ended; the run's folder goes at shut-down.
    if (!FileUtils::removeDir(m_download->folder(), false))
        VEKLOG(VEKLogger::Warning) << "cannot remove" << m_download->folder();
}
