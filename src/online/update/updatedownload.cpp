#include "updatedownload.h"

#include "fileutils.h"
#include "foldercompressor.h"
#include "httphelper.h"
#include "signaturecheck.h"
#include "updatecheck.h"
#include "vekexception.h"
#include "vekclocktimer.h"
#include "veklogger.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QVersionNumber>

using Hollin::FileUtils;

namespace {
const QString folderPrefix = QStringLiteral("update-");
const QString filesFolder = QStringLiteral("files");

// Whether a package that failed its signature check is cut short: its records, walked by their
// lengths alone (nothing of it is unpacked), run past its end.
bool endsInsideARecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    qint64 at = 0;
    while (at < size) {
        // A path, then the data: each a 32-bit big-endian length and that many bytes.
        for (int part = 0; part < 2; ++part) {
            uchar count[4];
            if (!file.seek(at) || file.read(reinterpret_cast<char *>(count), 4) != 4)
                return true;
            const quint32 length = (quint32(count[0]) << 24) | (quint32(count[1]) << 16) | (quint32(count[2]) << 8) | count[3];
            at += 4 + (length == 0xFFFFFFFFu ? 0 : qint64(length));
            if (at > size)
                return true;
        }
    }
    return false;
}

} // namespace

UpdateDownload::UpdateDownload(const QString &tempBase, const QByteArray &publicKey, QObject *parent)
    : QObject(parent)
    , m_base(QDir::cleanPath(tempBase))
    , m_publicKey(publicKey)
    , m_timer(new VEKClockTimer(this))
    , m_runningVersion(UpdateCheck::version())
{
    // Repeating: each interval must bring its share of bytes, so a trickle cannot keep a
    // transfer alive for ever.
    m_timer->setInterval(DefaultTransferTimeout);
    connect(m_timer, &VEKClockTimer::timeout, this, &UpdateDownload::onTimeout);
}

void UpdateDownload::setTransferTimeout(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void UpdateDownload::setVersions(const QString &running, const QString &offered)
{
    m_runningVersion = running;
    m_offeredVersion = offered;
}

UpdateDownload::~UpdateDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // A package that was not checked and handed over is of no use to anyone.
    if (!m_ready)
        removeFolder();
}

void UpdateDownload::removeLeftovers(const QString &tempBase)
{
    const QFileInfoList folders = QDir(tempBase).entryInfoList(
        {folderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        VEKLOG(VEKLogger::Info) << "removing an earlier update folder" << folder.absoluteFilePath();
        // A link is removed as a link; folders are removed without following any.
        const bool removed = folder.isSymLink() || !folder.isDir()
                                 ? QFile::remove(folder.absoluteFilePath())
                                 : FileUtils::removeDir(folder.absoluteFilePath(), false);
        if (!removed)
            VEKLOG(VEKLogger::Warning) << "cannot remove" << folder.absoluteFilePath();
    }
}

QString UpdateDownload::updaterPath() const
{
    return m_folder.isEmpty() ? QString() : filesPath() + QLatin1Char('/') + updaterName();
}

QString UpdateDownload::filesPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + filesFolder;
}

bool UpdateDownload::start(const QUrl &url)
{
    m_error.clear();
    const QString fileName = url.fileName();
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || fileName.isEmpty()
        || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        m_error = tr("The update address %1 is not an https address of a file.").arg(url.toString());
        return false;
    }
    if (!FileUtils::makePrivateFolder(m_base)) {
        m_error = tr("The temporary folder %1 is not private.").arg(m_base);
        return false;
    }
    for (int attempt = 0; attempt < 8 && m_folder.isEmpty(); ++attempt) {
        const QString folder = m_base + QLatin1Char('/') + folderPrefix
                               + QString::number(QRandomGenerator::system()->generate64(), 16);
        if (FileUtils::makePrivateFolder(folder, true))
            m_folder = folder;
    }
    m_packagePath = m_folder + QLatin1Char('/') + fileName;
    VEKLOG(VEKLogger::Debug) << "Download file name set to" << m_packagePath;
    m_file = std::make_unique<QFile>(m_packagePath);
    if (m_folder.isEmpty() || !m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_error = tr("Unable to save the file %1: %2.").arg(m_packagePath, m_file->errorString());
        m_file.reset();
        removeFolder();
        return false;
    }
    m_packageUrl = url;
    m_redirects = 0;
    m_cancelled = false;
    m_fetchingSignature = false;
    get(url);
    return true;
}

void UpdateDownload::get(const QUrl &url)
{
    m_current = url;
    m_timedOut = false;
    m_certificateRefused = false;
    m_tooLarge = false;
    m_received = 0;
    m_written = 0;
    m_total = -1;
    m_intervalBytes = 0;
    m_reply = m_manager.get(HttpHelper::secureRequest(url));
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::onFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        m_certificateRefused = true;
        for (const QSslError &error : errors)
            VEKLOG(VEKLogger::Error) << error.errorString();
    });
    if (!m_fetchingSignature)
        connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDownload::progress);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDownload::onProgress);
    m_timer->start();
}

void UpdateDownload::onProgress(qint64 received, qint64 total)
{
    if (!m_reply)
        return;
    m_intervalBytes += qMax<qint64>(0, received - m_received);
    m_received = qMax(m_received, received);
    m_total = total;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return;
    // The announced size ends it at once; without one, what arrived does.
    const qint64 limit = m_fetchingSignature ? MaxSignatureSize : m_maxPackageSize;
    if (qMax(received, total) > limit) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

bool UpdateDownload::fitsTheCap(qint64 more)
{
    m_written += more;
    const qint64 limit = m_fetchingSignature ? MaxSignatureSize : m_maxPackageSize;
    if (m_written <= limit)
        return true;
    if (!m_tooLarge && m_reply)
        m_reply->abort();
    m_tooLarge = true;
    return false;
}

QString UpdateDownload::saveFailure() const
{
    if (VEKException::writeFailure(*m_file) != VEKException::DiskFull)
        return tr("Unable to save the file %1: %2.").arg(m_file->fileName(), m_file->errorString());
    // The package's size as the server announced it; the signature needs a few bytes more.
    qint64 needed = m_total;
    if (needed <= 0 && m_reply)
        needed = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return tr("The update package could not be saved.") + QLatin1Char(' ')
           + VEKException::diskFullMessage(m_base, m_fetchingSignature || needed <= 0 ? -1 : needed);
}

void UpdateDownload::onReadyRead()
{
    // A redirect's body is no part of the package.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        m_reply->readAll();
        return;
    }
    const QByteArray data = m_reply->readAll();
    if (!fitsTheCap(data.size()))
        return;
    if (m_file && m_file->write(data) != data.size()) {
        m_error = saveFailure();
        m_reply->abort();
    }
}

void UpdateDownload::cancel()
{
    if (!m_reply)
        return;
    VEKLOG(VEKLogger::Debug) << "download was cancelled";
    m_cancelled = true;
    m_reply->abort();
}

void UpdateDownload::onTimeout()
{
    if (!m_reply)
        return;
    const qint64 arrived = m_intervalBytes;
    m_intervalBytes = 0;
    // A transfer whose announced rest is smaller than the share only owes that rest.
    qint64 owed = m_minimumBytes;
    if (m_total > 0)
        owed = qMin(owed, qMax<qint64>(1, m_total - (m_received - arrived)));
    if (arrived >= owed || m_reply->isFinished())
        return;
    VEKLOG(VEKLogger::Warning) << "download stalled:" << arrived << "bytes in" << m_timer->interval() << "ms";
    m_timedOut = true;
    m_reply->abort();
}

void UpdateDownload::onFinished()
{
    m_timer->stop();
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Progress the ended reply still reports would be counted against the next one (the
    // package's size against the signature's cap).
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    if (m_cancelled) {
        finish(Cancelled);
        return;
    }
    QByteArray rest;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && !(status >= 300 && status < 400)) {
        rest = reply->readAll();
        fitsTheCap(rest.size());
    }
    if (m_tooLarge) {
        const QString text = tr("The download is larger than %1 MiB and was stopped.")
                                 .arg((m_fetchingSignature ? MaxSignatureSize : m_maxPackageSize) / (1024 * 1024));
        VEKLOG(VEKLogger::Error) << QStringLiteral("Download failed: %1.").arg(text);
        finish(DownloadFailed, text);
        return;
    }
    if (reply->error() == QNetworkReply::NoError) {
        if (!(status >= 300 && status < 400) && m_file && m_file->write(rest) != rest.size())
            m_error = saveFailure();
    }
    if (!m_error.isEmpty()) {
        finish(SaveFailed, m_error);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        QString text = HttpHelper::failureText(reply, m_certificateRefused);
        if (m_timedOut)
            text = HttpHelper::tr("The connection to the remote server is timed out");
        VEKLOG(VEKLogger::Error) << QStringLiteral("Download failed: %1.").arg(text);
        // Without its signature the package counts as unsigned.
        if (m_fetchingSignature)
            finish(SignatureFailed, tr("The update package has no signature file: %1").arg(text));
        else
            finish(DownloadFailed, text);
        return;
    }
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isValid()) {
        const QUrl next = m_current.resolved(target);
        if (next.scheme() != QLatin1String("https") || ++m_redirects > MaxRedirects) {
            const QString text = tr("The download was redirected to %1, which is refused.").arg(next.toString());
            VEKLOG(VEKLogger::Error) << QStringLiteral("Download failed: %1.").arg(text);
            finish(DownloadFailed, text);
            return;
        }
        get(next);
        return;
    }
    // Why it failed is asked while the file is open.
    const bool flushed = m_file->flush();
    const QString failure = flushed ? QString() : saveFailure();
    m_file->close();
    if (!flushed || m_file->error() != QFileDevice::NoError) {
        finish(SaveFailed, flushed ? saveFailure() : failure);
        return;
    }
    if (!m_fetchingSignature) {
        // The package is complete; its detached signature lies beside it on the server.
        m_fetchingSignature = true;
        m_redirects = 0;
        m_file = std::make_unique<QFile>(SignatureCheck::signaturePathFor(m_packagePath));
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            finish(SaveFailed, tr("Unable to save the file %1: %2.").arg(m_file->fileName(), m_file->errorString()));
            return;
        }
        QUrl signatureUrl = m_packageUrl;
        signatureUrl.setPath(m_packageUrl.path() + QStringLiteral(".sig"));
        get(signatureUrl);
        return;
    }
    m_file.reset();
    verifyAndUnpack();
}

void UpdateDownload::verifyAndUnpack()
{
    const SignatureCheck::Result package = SignatureCheck::verifyFile(m_packagePath, m_publicKey);
    if (package != SignatureCheck::Valid) {
        VEKLOG(VEKLogger::Error) << "update package signature check failed:" << int(package);
        finish(SignatureFailed, signatureFailure(package));
        return;
    }
    FolderCompressor compressor;
    const QString files = m_folder + QLatin1Char('/') + filesFolder;
    if (!compressor.decompressFolder(m_packagePath, files)) {
        VEKLOG(VEKLogger::Error) << "decompressFolder failed";
        finish(UnpackFailed, compressor.isDiskFull()
                                 ? tr("The update package could not be unpacked.") + QLatin1Char(' ')
                                       + VEKException::diskFullMessage(m_base)
                                 : tr("The update package could not be unpacked: %1").arg(compressor.errorString()));
        return;
    }
    if (m_versionChecked && !checkVersion(files))
        return;
    for (const QString &name : qAsConst(m_checkedFiles)) {
        const SignatureCheck::Result checked = SignatureCheck::verifyFile(files + QLatin1Char('/') + name, m_publicKey);
        if (checked != SignatureCheck::Valid) {
            VEKLOG(VEKLogger::Error) << "signature check failed:" << name << int(checked);
            finish(SignatureFailed, checked == SignatureCheck::NotOurSignature
                                        ? tr("The file %1 in the update package is not signed with the key this "
                                             "program trusts.").arg(name)
                                        : signatureFailure(checked));
            return;
        }
    }
    // The package is no longer needed; the checked files stay for the updater.
    if (!QFile::remove(m_packagePath))
        VEKLOG(VEKLogger::Warning) << "cannot remove" << m_packagePath;
    m_ready = true;
    finish(Ready);
}

QString UpdateDownload::signatureFailure(int result) const
{
    switch (result) {
    case SignatureCheck::NoKey:
        return tr("This build of Lockora has no key to check update packages with.");
    case SignatureCheck::Unsigned:
        return tr("The update package has no signature file.");
    case SignatureCheck::BadSignatureFile:
        return tr("The signature file of the update package holds no signature.");
    case SignatureCheck::NotOurSignature:
        // Ed25519 cannot tell a changed package from another key; a cut one shows in its records.
        if (endsInsideARecord(m_packagePath))
            return tr("The update package is incomplete: it ends inside a record.");
        return tr("The update package is not signed with the key this program trusts, or it was changed.");
    default:
        return tr("The update package could not be read to check its signature.");
    }
}

bool UpdateDownload::checkVersion(const QString &files)
{
    QFile file(files + QLatin1Char('/') + versionName());
    QString version;
    if (file.open(QIODevice::ReadOnly))
        version = QString::fromUtf8(file.read(64)).trimmed();
    file.close();
    const QVersionNumber package = QVersionNumber::fromString(version);
    QString refusal;
    if (package.isNull())
        refusal = tr("The update package does not name its version.");
    else if (!m_offeredVersion.isEmpty() && package != QVersionNumber::fromString(m_offeredVersion))
        refusal = tr("The update package is version %1, not the offered version %2.").arg(version, m_offeredVersion);
    else if (package <= QVersionNumber::fromString(m_runningVersion))
        refusal = tr("The update package (version %1) is not newer than this program (version %2).")
                      .arg(version, m_runningVersion);
    if (refusal.isEmpty())
        return true;
    VEKLOG(VEKLogger::Error) << "update package refused:" << refusal;
    finish(WrongVersion, refusal);
    return false;
}

void UpdateDownload::finish(Outcome outcome, const QString &error)
{
    m_error = error;
    if (outcome != Ready) {
        m_file.reset();
        removeFolder();
    }
    emit finished(outcome);
}

void UpdateDownload::removeFolder()
{
    if (m_folder.isEmpty())
        return;
    if (!FileUtils::removeDir(m_folder, false))
        VEKLOG(VEKLogger::Warning) << "cannot remove" << m_folder;
    m_folder.clear();
}

bool UpdateDownload::startUpdater(const QStringList &arguments)
{
    if (!m_ready)
        return false;
    const QString program = updaterPath();
    if (!QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        m_error = tr("Cannot make %1 executable.").arg(program);
        return false;
    }
    if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath())) {
        m_error = tr("Cannot start %1.").arg(program);
        return false;
    }
    return true;
}
