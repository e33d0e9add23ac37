#include "windowsutils.h"

#include "fileattributes.h"
#include "fileopener.h"
#include "filetimes.h"
#include "signaturecheck.h"
#include "systeminfo.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

// Outside any namespace, as the resource system wants it.
static void initEngineResources()
{
    Q_INIT_RESOURCE(lockoraengine);
}

namespace {

void writeFromResource(const QString &resource, const QString &target)
{
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error).noquote() << "missing resource" << resource;
        return;
    }
    const QByteArray bytes = in.readAll();
    VEKStoredFile out(target, QFileInfo(target).path());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !VEKStoredFile::replaced(out.commit()))
        VEKLOG(VEKLogger::Error).noquote() << "cannot write" << target;
}

// A dangling link counts as present too: it is not ours to replace.
bool isPresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The result codes and texts the update code has always relied on.
int signatureResultCode(const QString &path, SignatureCheck::Result result)
{
    switch (result) {
    case SignatureCheck::FileMissing:
        VEKLOG(VEKLogger::Error).noquote() << "file" << path << "does not exist";
        return 4;
    case SignatureCheck::Valid:
        VEKLOG(VEKLogger::Info).noquote()
            << QStringLiteral("The file %1 is signed and the signature was verified.").arg(path);
        return 0;
    case SignatureCheck::Unsigned:
        VEKLOG(VEKLogger::Error).noquote() << QStringLiteral("The file %1 is not signed.").arg(path);
        return 1;
    case SignatureCheck::BadSignatureFile:
        VEKLOG(VEKLogger::Error).noquote()
            << QStringLiteral("An unknown error occurred trying to verify the signature of the "
                              "%1 file.")
                   .arg(path);
        return 1;
    case SignatureCheck::NotOurSignature:
    case SignatureCheck::NoKey:
        VEKLOG(VEKLogger::Error).noquote()
            << QStringLiteral("The signature is present, but not trusted. %1 file.").arg(path);
        return 3;
    case SignatureCheck::Error:
        break;
    }
    const int failure = -1;
    VEKLOG(VEKLogger::Error).noquote() << QStringLiteral("Error is %1").arg(failure);
    return failure;
}

} // namespace

bool WindowsUtils::openFileInEditor(const QString &path, bool logPath)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (logPath)
        VEKLOG(VEKLogger::Debug).noquote() << "opening filename" << absolute;
    FileOpener *opener = FileOpener::instance();
    if (!opener) {
        VEKLOG(VEKLogger::Error).noquote() << "no program is set up to open files";
        return false;
    }
    return opener->open(absolute);
}

int WindowsUtils::VerifyEmbeddedSignature(const QString &path)
{
    return signatureResultCode(path, SignatureCheck::verifyFile(path));
}

int WindowsUtils::VerifyEmbeddedSignature(const QString &path, const QByteArray &publicKey)
{
    return signatureResultCode(path, SignatureCheck::verifyFile(path, publicKey));
}

bool WindowsUtils::is64BitWindows()
{
    return SystemInfo::is64BitSystem();
}

void setFileAttribute_worker(const QString &path, unsigned attributes)
{
    quint32 current = 0;
    if (!FileAttributes::read(path, current)) {
        VEKLOG(VEKLogger::Debug).noquote() << path << "invalid attributes for file";
        return;
    }
    if ((current & attributes) == attributes) {
        VEKLOG(VEKLogger::Debug).noquote() << path << "attributes already set for file";
        return;
    }
    if (!FileAttributes::write(path, attributes))
        VEKLOG(VEKLogger::Debug).noquote() << path << "cannot set attributes for file";
}

bool setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified)
{
    Q_UNUSED(created)
    if (!modified.isValid())
        return false;
    const qint64 msecs = modified.toMSecsSinceEpoch();
    int error = 0;
    return FileTimes::setTimes(path, msecs, msecs, error);
}

void setVaultFolderIcon(const QString &folder)
{
    initEngineResources();
    const QString icon = folder + QStringLiteral("/vault.ico");
    const QString ini = folder + QStringLiteral("/desktop.ini");
    if (!isPresent(icon))
        writeFromResource(QStringLiteral(":/res/vltr_vault.ico"), icon);
    if (!isPresent(ini))
        writeFromResource(QStringLiteral(":/res/vltr_desktop.ini"), ini);

    // The other platform's shell reads desktop.ini only in a system folder.
    QThreadPool *pool = QThreadPool::globalInstance();
    QtConcurrent::run(pool, &setFileAttribute_worker, icon, unsigned(FileAttributes::Hidden));
    QtConcurrent::run(pool, &setFileAttribute_worker, ini, unsigned(FileAttributes::Hidden));
    QtConcurrent::run(pool, &setFileAttribute_worker, folder, unsigned(FileAttributes::System));
}
