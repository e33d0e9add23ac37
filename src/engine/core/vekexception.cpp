#include "vekexception.h"

#include "fileutils.h"
#include "utils.h"
#include "vekstoredfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const messages[] = {
    QT_TRANSLATE_NOOP("VEKException", "No error."),
    QT_TRANSLATE_NOOP("VEKException", "General error."),
    QT_TRANSLATE_NOOP("VEKException", "Disk is full."),
    QT_TRANSLATE_NOOP("VEKException",
                      "The filename contains characters that are not allowed on all platforms and cannot be copied."),
    QT_TRANSLATE_NOOP("VEKException", "File already exists."),
    QT_TRANSLATE_NOOP("VEKException", "It is not possible to encrypt the selected file. This may be due to a "
                                      "restriction of the USB flash drive file system or the drive is full."),
    "", // 6 is reserved
    QT_TRANSLATE_NOOP("VEKException", "Unable to copy the file."),
    QT_TRANSLATE_NOOP("VEKException", "The item was not found."),
    QT_TRANSLATE_NOOP("VEKException", "Destination directory does not exist."),
    QT_TRANSLATE_NOOP("VEKException", "Invalid pointer."),
    QT_TRANSLATE_NOOP("VEKException", "Vault is write protected."),
    QT_TRANSLATE_NOOP("VEKException", "Wrong key."),
    QT_TRANSLATE_NOOP("VEKException", "Item is locked by another thread."),
    QT_TRANSLATE_NOOP("VEKException", "Cannot write data to disk."),
    QT_TRANSLATE_NOOP("VEKException", "Cannot read data from disk."),
    QT_TRANSLATE_NOOP("VEKException", "Action cancelled."),
    QT_TRANSLATE_NOOP("VEKException", "Vault not found."),
    QT_TRANSLATE_NOOP("VEKException", "Encryption error."),
    QT_TRANSLATE_NOOP("VEKException", "Access denied."),
    QT_TRANSLATE_NOOP("VEKException", "File not found."),
    QT_TRANSLATE_NOOP("VEKException", "The file changed while it was being added."),
    QT_TRANSLATE_NOOP("VEKException", "The file system of the target drive cannot hold a file this large (4 GiB or "
                                      "more)."),
};
constexpr int messageCount = int(sizeof(messages) / sizeof(messages[0]));

} // namespace

QString VEKException::messageFor(int code)
{
    if (code < 0 || code >= messageCount)
        code = GeneralError;
    return QCoreApplication::translate("VEKException", messages[code]);
}

int VEKException::writeFailure(const QFileDevice &file)
{
    // Qt reports ENOSPC as a ResourceError when a write wrote nothing; a short write it does not
    // explain, so the drive is asked while the file is open. A stored file keeps what it met.
    const auto *stored = qobject_cast<const VEKStoredFile *>(&file);
    // Its flush writes past writeData, so a short write there is asked of the drive too.
    const bool full = (stored ? stored->isFull() : file.error() == QFileDevice::ResourceError)
                      || (file.isOpen() && VEKStoredFile::noRoomLeft(file.handle()));
    return full ? DiskFull : WriteError;
}

QString VEKException::diskFullMessage(const QString &folder, qint64 neededBytes)
{
    // The work may have removed what it wrote: what is free now is what it found.
    QString existing = QDir::cleanPath(folder);
    while (!existing.isEmpty() && !QFileInfo(existing).isDir() && existing != QDir::rootPath())
        existing = QFileInfo(existing).path();
    quint64 freeBytes = 0;
    const bool known = Utils::getFreeDisk(existing, freeBytes);
    const QString where = QDir::toNativeSeparators(folder);
    if (neededBytes < 0) {
        return known ? QCoreApplication::translate("VEKException", "The drive of %1 is full: %2 are free.")
                           .arg(where, Hollin::FileUtils::formatSize(freeBytes))
                     : QCoreApplication::translate("VEKException", "The drive of %1 is full.").arg(where);
    }
    const QString needed = Hollin::FileUtils::formatSize(quint64(neededBytes));
    return known ? QCoreApplication::translate("VEKException",
                                               "The drive of %1 is full: this needs at least %2 of free space "
                                               "there, and %3 are free.")
                       .arg(where, needed, Hollin::FileUtils::formatSize(freeBytes))
                 : QCoreApplication::translate("VEKException",
                                               "The drive of %1 is full: this needs at least %2 of free space there.")
                       .arg(where, needed);
}

VEKException::VEKException(int code)
    : m_message(messageFor(code)), m_code(code), m_utf8(m_message.toUtf8())
{
    // The log keeps the English text, whatever the user's language.
    qDebug() << "Throwing exception: " << QString::fromUtf8(messages[code < 0 || code >= messageCount ? int(GeneralError) : code]);
}

VEKException::VEKException(const QString &message)
    : m_message(message), m_code(GeneralError), m_utf8(message.toUtf8())
{
    qDebug() << "Throwing exception: " << m_message;
}

VEKException::VEKException(const VEKException &other)
    : std::exception(other), m_message(other.m_message), m_code(other.m_code), m_utf8(other.m_utf8)
{
}

VEKException &VEKException::operator=(const VEKException &other)
{
    std::exception::operator=(other);
    m_message = other.m_message;
    m_code = other.m_code;
    m_utf8 = other.m_utf8;
    return *this;
}

VEKException::~VEKException() = default;

const char *VEKException::what() const noexcept
{
    return m_utf8.constData();
}

int VEKException::code() const
{
    return m_code;
}
