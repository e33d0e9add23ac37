#include "vekexception.h"

#include <QDebug>

namespace {

const char *const messages[] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB "
    "flash drive file system or the drive is full.",
    "", // 6 is reserved
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data from disk.",
    "Action cancelled.",
    "Vault not found.",
    "Encryption error.",
    "Access denied.",
    "File not found.",
};
constexpr int messageCount = int(sizeof(messages) / sizeof(messages[0]));

} // namespace

QString VEKException::messageFor(int code)
{
    if (code < 0 || code >= messageCount)
        code = GeneralError;
    return QString::fromUtf8(messages[code]);
}

VEKException::VEKException(int code)
    : m_message(messageFor(code)), m_code(code), m_utf8(m_message.toUtf8())
{
    qDebug() << "Throwing exception: " << m_message;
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
