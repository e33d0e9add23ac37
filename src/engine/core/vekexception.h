#ifndef VEKEXCEPTION_H
#define VEKEXCEPTION_H

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <exception>

// The one exception of the vault engine. The codes double as the integer results of
// functions that report failure by return value (0 = success).
class VEKException : public std::exception
{
public:
    enum Code {
        NoError = 0,
        GeneralError = 1,
        DiskFull = 2,
        BadFileName = 3,
        FileExists = 4,
        CannotEncrypt = 5,
        CannotCopy = 7,
        ItemNotFound = 8,
        NoDestination = 9,
        InvalidPointer = 10,
        WriteProtected = 11,
        WrongKey = 12,
        ItemLocked = 13,
        WriteError = 14,
        ReadError = 15,
        Cancelled = 16,
        VaultNotFound = 17,
        EncryptionError = 18,
        AccessDenied = 19,
        FileNotFound = 20,
        SourceChanged = 21, // the file changed while it was being added
        TooLargeForDrive = 22, // the target's file system cannot hold a file of that size
    };

    explicit VEKException(int code);
    explicit VEKException(const QString &message);
    VEKException(const VEKException &other);
    VEKException &operator=(const VEKException &other);
    ~VEKException() override;

    const char *what() const noexcept override;
    virtual int code() const;
    // The code as a failed call's result: a thrown NoError still reads as a general error.
    int result() const { return code() != 0 ? code() : int(GeneralError); }
    QString message() const { return m_message; }

    // The table text of a result code; a code outside the table reads as a general error.
    static QString messageFor(int code);
    // The result of a failed write to the file: DiskFull when its drive is full.
    static int writeFailure(const QFileDevice &file);
    // What the user reads of a full drive: the folder written to, the room the work needs there
    // (-1 when not known) and what is free now.
    static QString diskFullMessage(const QString &folder, qint64 neededBytes = -1);

private:
    QString m_message;
    int m_code;
    QByteArray m_utf8; // what() hands out these bytes, so they live as long as the exception
};

#endif // VEKEXCEPTION_H
